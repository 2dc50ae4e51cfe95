// The reader of "S2200.ini": the admissions into VetorTS2200, each with its dependants and its
// contractual working-hours entries.
#include <optional>
#include <utility>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/GruposIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2200.h"
#include "payroll/records/UUtil.h"
#include "platform/StrUtils.h"

namespace {

using folhaini::Campo;
using folhaini::CampoComo;
using folhaini::SemBrancos;
using folhaini::trHifenParaBarra;
using folhaini::trSemBrancos;

// Blanks removed; "105" (Brazil) when nothing is left.
std::string PaisOuBrasil(std::string_view v) {
  std::string p = SemBrancos(v);
  return p.empty() ? "105" : p;
}

// A date of an identity document: blanks removed and dashes to slashes; a text that is no date (an
// empty masked date included) is empty.
std::string DataDocumento(std::string_view v) {
  const std::string d = folhaini::HifenParaBarra(SemBrancos(v));
  return DataMascaraValida(d) ? d : std::string();
}

// Codes Primeiro to Ultimo give the code less Primeiro; any other value is stored as read.
auto Codigo(int Primeiro, int Ultimo) {
  return [=](std::string_view v) { return folhaini::FaixaOuComoEsta(v, Primeiro, Ultimo); };
}

// The kind of admission: codes 1 to 7 of the eSocial tables in the component's order (7, of S-1.0
// only, is its last value); a value of blanks only is empty (nothing stated). Any other value is
// refused: it would be sent as a kind of admission the file never stated.
std::string TipoAdmissao(std::string_view v) { return folhaini::FaixaOuRecusa(v, 1, 7, "um tipo de admissão"); }

// The leave reason of "[Afastamento]" (1 to 30: the position in the component's order, 1 its first
// value) met in the record being read, when it is no such position: the record is refused when it
// gives a leave start, since the reason would be sent as another one.
struct TMotivoForaDaTabela {
  bool Ha = false;
  int Linha = 0;
  std::string Secao;
  std::string Valor;
};

// As Codigo, for a value that must be an integer (the empty one included).
auto CodigoInteiro(int Primeiro, int Ultimo) {
  return [=](std::string_view v) {
    folhaini::InteiroDoCodigo(v);
    return folhaini::FaixaOuComoEsta(v, Primeiro, Ultimo);
  };
}

// Whether the worker is retired: "S" or "N" (any case), blanks removed; a value of blanks only is
// empty (the file is silent: no retirement group). Where the layout sends the group (Enviada: the
// 2.x layouts) any other value is refused, since the builder would send it as "not retired", a fact
// the file never gave; S-1.0 has no such group, and the value is kept as read.
std::string IndicativoAposentadoria(std::string_view v, bool Enviada) {
  const std::string s = SemBrancos(v);
  if (Enviada && !s.empty() && !folhaini::SimNaoParaOrdinal(s))
    throw EConvertError(folhaini::ValorCitado(v, '\'') + " não é um indicativo de aposentadoria (aceitos: S, N)");
  return s;
}

// Every key of "S2200.ini" outside the numbered groups; AposentadoriaEnviada: whether the layout in
// use sends the retirement group.
std::vector<folhaini::TCampoIni<TS2200>> CamposS2200(bool AposentadoriaEnviada) {
  using T = TS2200;
  std::vector<folhaini::TCampoIni<T>> c = {
      Campo("[evtAdmissao]", "sequencial", &T::sequencial),
      CampoComo("[ideEvento]", "indRetif", &T::IdeEventoindRetif, Codigo(1, 2)),
      Campo("[ideEvento]", "NrRecibo", &T::IdeEventoNrRecibo),
      CampoComo("[ideEvento]", "ProcEmi", &T::IdeEventoProcEmi, folhaini::OrdinalProcEmi),
      Campo("[ideEvento]", "VerProc", &T::IdeEventoVerProc),
      Campo("[ideEvento]", "ModoLancamento", &T::ModoLancamento, trSemBrancos),
      Campo("[ideEmpregador]", "TpInsc", &T::IdeEmpregadorTpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::IdeEmpregadorNrInsc),
      Campo("[trabalhador]", "CpfTrab", &T::CpfTrab),
      Campo("[trabalhador]", "NisTrab", &T::NisTrab),
      Campo("[trabalhador]", "NmTrab", &T::NmTrab),
      Campo("[trabalhador]", "Sexo", &T::Sexo),
      Campo("[trabalhador]", "RacaCor", &T::RacaCor),
      Campo("[trabalhador]", "EstCiv", &T::EstCiv),
      Campo("[trabalhador]", "GrauInstr", &T::GrauInstr),
      Campo("[trabalhador]", "IndPriEmpr", &T::IndPriEmpr),
      Campo("[trabalhador]", "nmSoc", &T::nmSoc),
      Campo("[Nascimento]", "DtNascto", &T::NascimentoDtNascto),
      Campo("[Nascimento]", "codMunic", &T::NascimentocodMunic),
      Campo("[Nascimento]", "uf", &T::Nascimentouf),
      CampoComo("[Nascimento]", "PaisNascto", &T::NascimentoPaisNascto, PaisOuBrasil),
      CampoComo("[Nascimento]", "PaisNac", &T::NascimentoPaisNac, PaisOuBrasil),
      // Names keep their inner blanks.
      CampoComo("[Nascimento]", "NmMae", &T::NascimentoNmMae,
                [](std::string_view v) { return std::string(folhaini::SemBrancosNasPontas(v)); }),
      CampoComo("[Nascimento]", "NmPai", &T::NascimentoNmPai,
                [](std::string_view v) { return std::string(folhaini::SemBrancosNasPontas(v)); }),
      Campo("[CTPS]", "NrCtps", &T::CTPSNrCtps, trSemBrancos),
      Campo("[CTPS]", "SerieCtps", &T::CTPSSerieCtps, trSemBrancos),
      Campo("[CTPS]", "UfCtps", &T::CTPSUfCtps, trSemBrancos),
      Campo("[RIC]", "DtExped", &T::RICDtExped, trSemBrancos),
      Campo("[RIC]", "NrRic", &T::RICNrRic),
      Campo("[RIC]", "OrgaoEmissor", &T::RICOrgaoEmissor),
      CampoComo("[RG]", "DtExped", &T::RGDtExped, DataDocumento),
      Campo("[RG]", "NrRg", &T::RGNrRg),
      Campo("[RG]", "OrgaoEmissor", &T::RGOrgaoEmissor, trSemBrancos),
      Campo("[RNE]", "DtExped", &T::RNEDtExped),
      Campo("[RNE]", "NrRne", &T::RNENrRne),
      Campo("[RNE]", "OrgaoEmissor", &T::RNEOrgaoEmissor),
      Campo("[OC]", "DtExped", &T::OCDtExped),
      Campo("[OC]", "DtValid", &T::OCDtValid),
      Campo("[OC]", "NrOc", &T::OCNrOc),
      Campo("[OC]", "OrgaoEmissor", &T::OCOrgaoEmissor),
      Campo("[CNH]", "categoriaCnh", &T::CNHcategoriaCnh),
      Campo("[CNH]", "DtExped", &T::CNHDtExped),
      Campo("[CNH]", "dtPriHab", &T::CNHdtPriHab),
      Campo("[CNH]", "DtValid", &T::CNHDtValid),
      Campo("[CNH]", "nrRegCnh", &T::CNHnrRegCnh),
      Campo("[CNH]", "ufCnh", &T::CNHufCnh),
      Campo("[enderecoBrasil]", "Bairro", &T::BrasilBairro),
      Campo("[enderecoBrasil]", "Cep", &T::BrasilCep),
      Campo("[enderecoBrasil]", "codMunic", &T::BrasilcodMunic),
      Campo("[enderecoBrasil]", "Complemento", &T::BrasilComplemento),
      Campo("[enderecoBrasil]", "DscLograd", &T::BrasilDscLograd),
      Campo("[enderecoBrasil]", "NrLograd", &T::BrasilNrLograd),
      Campo("[enderecoBrasil]", "TpLograd", &T::BrasilTpLograd),
      Campo("[enderecoBrasil]", "uf", &T::Brasiluf),
      Campo("[enderecoExterior]", "Bairro", &T::ExteriorBairro),
      Campo("[enderecoExterior]", "CodPostal", &T::ExteriorCodPostal),
      Campo("[enderecoExterior]", "Complemento", &T::ExteriorComplemento),
      Campo("[enderecoExterior]", "DscLograd", &T::ExteriorDscLograd),
      Campo("[enderecoExterior]", "NmCid", &T::ExteriorNmCid),
      Campo("[enderecoExterior]", "NrLograd", &T::ExteriorNrLograd),
      Campo("[enderecoExterior]", "PaisResid", &T::ExteriorPaisResid),
      Campo("[trabEstrangeiro]", "CasadoBr", &T::TrabEstrangeiroCasadoBr),
      Campo("[trabEstrangeiro]", "ClassTrabEstrang", &T::TrabEstrangeiroClassTrabEstrang),
      Campo("[trabEstrangeiro]", "DtChegada", &T::TrabEstrangeiroDtChegada),
      Campo("[trabEstrangeiro]", "FilhosBr", &T::TrabEstrangeiroFilhosBr),
      Campo("[infoDeficiencia]", "DefAuditiva", &T::InfoDeficienciaDefAuditiva),
      Campo("[infoDeficiencia]", "DefFisica", &T::InfoDeficienciaDefFisica),
      Campo("[infoDeficiencia]", "DefIntelectual", &T::InfoDeficienciaDefIntelectual),
      Campo("[infoDeficiencia]", "DefMental", &T::InfoDeficienciaDefMental),
      Campo("[infoDeficiencia]", "DefVisual", &T::InfoDeficienciaDefVisual),
      Campo("[infoDeficiencia]", "infoCota", &T::InfoDeficienciainfoCota),
      Campo("[infoDeficiencia]", "observacao", &T::InfoDeficienciaobservacao),
      Campo("[infoDeficiencia]", "ReabReadap", &T::InfoDeficienciaReabReadap),
      CampoComo("[Aposentadoria]", "TrabAposent", &T::AposentadoriaTrabAposent,
                [AposentadoriaEnviada](std::string_view v) { return IndicativoAposentadoria(v, AposentadoriaEnviada); }),
      Campo("[Afastamento]", "DtIniAfast", &T::AfastamentoDtIniAfast, trSemBrancos),
      Campo("[Contato]", "EmailAlternat", &T::ContatoEmailAlternat),
      Campo("[Contato]", "EmailPrinc", &T::ContatoEmailPrinc),
      Campo("[Contato]", "FoneAlternat", &T::ContatoFoneAlternat),
      Campo("[Contato]", "FonePrinc", &T::ContatoFonePrinc),
      Campo("[infoContrato]", "CodCargo", &T::CodCargo),
      Campo("[infoContrato]", "codCarreira", &T::codCarreira, trSemBrancos),
      Campo("[infoContrato]", "CodCateg", &T::CodCateg, trSemBrancos),
      Campo("[infoContrato]", "CodFuncao", &T::CodFuncao),
      Campo("[infoContrato]", "dtIngrCarr", &T::dtIngrCarr, trSemBrancos),
      Campo("[ideTomadorServ]", "NrInsc", &T::IdeTomadorServNrInsc),
      Campo("[ideTomadorServ]", "TpInsc", &T::IdeTomadorServTpInsc),
      Campo("[ideEstabVinc]", "NrInsc", &T::IdeTomadorServideEstabVincNrInsc),
      Campo("[ideEstabVinc]", "TpInsc", &T::IdeTomadorServideEstabVincTpInsc),
      Campo("[observacoes01]", "observacao", &T::observacao),
      Campo("[sucessaoVinc]", "cnpjEmpregAnt", &T::SucessaoVinccnpjEmpregAnt),
      Campo("[sucessaoVinc]", "dtTransf", &T::SucessaoVincdtTransf),
      Campo("[sucessaoVinc]", "MatricAnt", &T::SucessaoVincMatricAnt),
      Campo("[sucessaoVinc]", "observacao", &T::SucessaoVincobservacao),
      Campo("[transfDom]", "cpfSubstituido", &T::transfDomcpfSubstituido),
      Campo("[transfDom]", "dtTransf", &T::transfDomdtTransf),
      Campo("[transfDom]", "MatricAnt", &T::transfDomMatricAnt),
      Campo("[alvaraJudicial]", "nrProcJud", &T::AlvaraJudicialnrProcJud),
      Campo("[FGTS]", "DtOpcFGTS", &T::FGTSDtOpcFGTS, trHifenParaBarra),
      CampoComo("[FGTS]", "OpcFGTS", &T::FGTSOpcFGTS, Codigo(1, 2)),
      CampoComo("[vinculo]", "TpRegPrev", &T::TpRegPrev, [](std::string_view v) { return folhaini::FaixaOuComoEsta(SemBrancos(v), 1, 3); }),
      Campo("[vinculo]", "TpRegTrab", &T::TpRegTrab, trSemBrancos),
      Campo("[vinculo]", "Matricula", &T::Matricula, trSemBrancos),
      Campo("[vinculo]", "NrRecInfPrelim", &T::NrRecInfPrelim, trSemBrancos),
      CampoComo("[vinculo]", "cadIni", &T::cadIni, [](std::string_view v) { return folhaini::SimNaoOuComoEsta(SemBrancos(v)); }),
      CampoComo("[infoCeletista]", "IndAdmissao", &T::IndAdmissao, Codigo(1, 3)),
      Campo("[infoCeletista]", "DtAdm", &T::DtAdm),
      CampoComo("[infoCeletista]", "TpAdmissao", &T::TpAdmissao, TipoAdmissao),
      CampoComo("[infoCeletista]", "TpRegJor", &T::TpRegJor, CodigoInteiro(1, 4)),
      Campo("[infoCeletista]", "NatAtividade", &T::NatAtividade),
      Campo("[infoCeletista]", "dtBase", &T::dtBase, trSemBrancos),
      Campo("[infoCeletista]", "cnpjSindCategProf", &T::cnpjSindCategProf),
      Campo("[filiacaoSindical1]", "CnpjSindTrab", &T::CnpjSindTrab),
      Campo("[ideTrabSubstituido]", "CpfTrabSubst", &T::CpfTrabSubst),
      Campo("[aprend]", "NrInsc", &T::aprendNrInsc),
      Campo("[aprend]", "TpInsc", &T::aprendTpInsc),
      Campo("[infoEstatutario]", "IndProvim", &T::InfoEstatutarioIndProvim),
      Campo("[infoEstatutario]", "TpProv", &T::InfoEstatutarioTpProv),
      Campo("[infoEstatutario]", "DtNomeacao", &T::InfoEstatutarioDtNomeacao),
      Campo("[infoEstatutario]", "DtPosse", &T::InfoEstatutarioDtPosse),
      Campo("[infoEstatutario]", "DtExercicio", &T::InfoEstatutarioDtExercicio),
      Campo("[infoEstatutario]", "tpPlanRP", &T::InfoEstatutariotpPlanRP),
      Campo("[infoEstatutario]", "nrProcJud", &T::InfoEstatutarionrProcJud),
      Campo("[LocalTrabGeral]", "DescComp", &T::LocalTrabGeralDescComp),
      Campo("[LocalTrabGeral]", "NrInsc", &T::LocalTrabGeralNrInsc),
      CampoComo("[LocalTrabGeral]", "TpInsc", &T::LocalTrabGeralTpInsc, CodigoInteiro(1, 4)),
      Campo("[localTrabDom]", "TpLograd", &T::LocalTrabDomTpLograd),
      Campo("[localTrabDom]", "DscLograd", &T::LocalTrabDomDscLograd),
      Campo("[localTrabDom]", "NrLograd", &T::LocalTrabDomNrLograd),
      Campo("[localTrabDom]", "Complemento", &T::LocalTrabDomComplemento),
      Campo("[localTrabDom]", "Bairro", &T::LocalTrabDomBairro),
      Campo("[localTrabDom]", "Cep", &T::LocalTrabDomCep),
      Campo("[localTrabDom]", "CodMunic", &T::LocalTrabDomCodMunic),
      Campo("[localTrabDom]", "Uf", &T::LocalTrabDomUf, trSemBrancos),
      Campo("[HorContratual]", "QtdHrsSem", &T::HorContratualQtdHrsSem),
      CampoComo("[HorContratual]", "TpJornada", &T::HorContratualTpJornada, folhaini::OrdinalTpJornada),
      Campo("[HorContratual]", "DscTpJorn", &T::HorContratualDscTpJorn),
      CampoComo("[HorContratual]", "tmpParc", &T::HorContratualtmpParc, folhaini::TmpParc),
      CampoComo("[HorContratual]", "dtmpParc", &T::HorContratualtmpParc, folhaini::TmpParc),
      Campo("[duracao]", "dtTerm", &T::DuracaodtTerm),
      // The three kinds of contract the layouts list; another code is kept as read and refused by the
      // builder, naming it.
      CampoComo("[duracao]", "TpContr", &T::DuracaoTpContr, Codigo(1, 3)),
      Campo("[remuneracao]", "DscSalVar", &T::RemuneracaoDscSalVar),
      CampoComo("[remuneracao]", "UndSalFixo", &T::RemuneracaoUndSalFixo, Codigo(1, 7)),
      Campo("[remuneracao]", "VrSalFx", &T::RemuneracaoVrSalFx),
      CampoComo("[desligamento]", "DtDeslig", &T::DesligamentoDtDeslig,
                [](std::string_view v) { return folhaini::HifenParaBarra(v); }),
  };
  // Keys of the payroll's night-work and journey descriptions carry suffixes: compared by their start.
  folhaini::TCampoIni<T> noturno = Campo("[HorContratual]", "horNoturno", &T::HorContratualhorNoturno);
  noturno.Prefixo = true;
  folhaini::TCampoIni<T> jornada = Campo("[HorContratual]", "dscJorn", &T::HorContratualdscJorn);
  jornada.Prefixo = true;
  c.push_back(std::move(noturno));
  c.push_back(std::move(jornada));
  return c;
}

}  // namespace

int TFolha::LerIniS2200(const std::string& Caminho) {
  using folhaini::TGrupoNumerado;
  using folhaini::TLinhaIni;

  // Dependants: '[dependente01]' ... '[dependente010]', closed by "incTrab".
  TGrupoNumerado<TS2200> dependentes(
      "[DEPENDENTE", [](int n) { return "[DEPENDENTE0" + IntToStr(n) + "]"; }, "",
      {"tpDep", "nmDep", "DtNascto", "cpfDep", "depIRRF", "depSF", "incTrab"}, "incTrab",
      [](size_t i, std::string_view v) -> std::string {
        // A kind of dependant must be an integer; 1 to 11 give the number less one, others stay.
        if (i == 0) return folhaini::SemBrancosNasPontas(v).empty() ? std::string(v) : CodigoInteiro(1, 11)(v);
        if (i == 2) return folhaini::HifenParaBarra(SemBrancos(v));
        return std::string(v);
      },
      [](TS2200& r, const std::vector<std::string>& p, int, const TLinhaIni& l, bool ComValor,
         const folhaini::TGrupoFechado& g) {
        // A section that states nothing (the payroll writes every dependant slot, the unused ones
        // empty or with their flags at "N") states no dependant: named by its section's line, with
        // the flags it gives.
        if (!ComValor) {
          folhaini::AvisarLinha(l.Janela, l.Arquivo, g.LinhaSecao, "dependente sem valores não incluído", g.Secao,
                                g.FlagsDadas());
          return;
        }
        // A dependant without its kind or name is refused naming the key, at its line (or at the
        // section's, when the section does not give it): never dropped. The CPF is optional in every
        // layout: a dependant without it is sent with what was given.
        for (size_t i : {0, 1})
          if (!folhaini::Informado(p[i])) {
            const std::string chave = i == 0 ? "tpDep" : "nmDep";
            if (g.Dada(i))
              folhaini::ErroValor(l.Arquivo, g.Linhas[i], g.Secao, chave, g.Escritos[i],
                                  "dependente sem " + chave + ": não pode ser deixado de fora");
            throw Exception(l.Arquivo + ", linha " + IntToStr(g.LinhaSecao + 1) + ", seção " + g.Secao +
                            ": dependente sem a chave " + chave + ": não pode ser deixado de fora");
          }
        r.AdicionarDependentes(0, p[0], p[1], p[2], ApenasDigitos(p[3]), p[4], p[5], p[6], "");
      });
  dependentes.FechamentoExigido();
  // The yes/no flags of a dependant: "N" is what an unused slot holds; "S" is a fact about a dependant.
  dependentes.SimNaoComPadraoNao({"depIRRF", "depSF", "incTrab"});
  TGrupoNumerado<TS2200> horarios = folhaini::GrupoHorarios<TS2200>(HorarioNoLeiaute(Leiaute()));

  folhaini::TEsquemaIni<TS2200> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtAdmissao]";
  esquema.Campos = CamposS2200(Leiaute() != veS01_00_00);
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  TMotivoForaDaTabela motivo;
  esquema.Linha = [&](TS2200& r, const TLinhaIni& l) {
    if (l.Leitor.LinhaDeChave() && l.Leitor.Secao() == "[AFASTAMENTO]" && l.Leitor.Chave() == "CODMOTAFAST") {
      const std::optional<std::string> o = folhaini::OrdinalDaFaixa(l.Leitor.ValorLido(), 1, 30);
      r.AfastamentocodMotAfast = o.value_or(std::string(l.Leitor.ValorLido()));
      motivo = {!o, l.Leitor.Indice(), l.Leitor.SecaoEscrita(), std::string(l.Leitor.Valor())};
      return true;
    }
    const bool d = dependentes.Linha(r, l);
    const bool h = horarios.Linha(r, l);
    return d || h;
  };
  esquema.FimRegistro = [&](TS2200& r, const TLinhaIni* l) {
    dependentes.FimRegistro(l);
    horarios.FimRegistro(l);
    const TMotivoForaDaTabela m = std::exchange(motivo, TMotivoForaDaTabela{});
    if (m.Ha && !r.AfastamentoDtIniAfast.empty())
      folhaini::ErroValor(arquivo, m.Linha, m.Secao, "codMotAfast", m.Valor,
                          !folhaini::Informado(m.Valor)
                              ? "motivo do afastamento não informado para o afastamento iniciado em " +
                                    folhaini::ValorCitado(r.AfastamentoDtIniAfast)
                              : "motivo do afastamento fora da tabela (aceitos: 1 a 30)");
  };
  const int n = folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2200);
  // Each record, its dependants and its schedules carry the record's index.
  for (size_t i = 0; i < VetorTS2200.size(); ++i) {
    TS2200& r = *VetorTS2200[i];
    r.tpCodigoTS2200 = static_cast<int>(i);
    for (auto& d : r.ListaDependentes) d->tpCodigoTS2200 = r.tpCodigoTS2200;
    for (auto& h : r.ListaHorarios) h->tpCodigoTS2200 = r.tpCodigoTS2200;
  }
  return n;
}
