// The S-2200 builder: every admission of VetorTS2200 into one admission event. The job title and
// its CBO come from the payroll's job table (fptabfun), which the export lacks.
//
// A value of the record reaches the event only when it is not empty (unless a row says "always");
// its conversion is one of copy, upper case, integer, ordinal of an enumeration, date, decimal or
// the payroll's yes/no. A value that does not convert is an error naming the file's section, key
// and value: the builder's error path reports it and removes the event of that record.
#include <cmath>
#include <string>
#include <string_view>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2200.h"
#include "esocial/pcesLeitorIni.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2200.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"

using namespace folhaconstrutor;

namespace {

// Admissions before this date are part of the employer's initial registration (cadIni "S").
const TDateTime kInicioCadastroInicial = EncodeDate(2018, 10, 1);

const char* const kCboVazio = "CBONO VAZIO\rFAVOR INFORMAR O MESMO";
// A file (or folder) of this name in the program's folder shows every job query before it runs.
const char* const kMostrarSql = "MOSTRASQL.TXT";

void CopiarSe(std::string& Alvo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = Valor;
}

void MaiusculasSe(std::string& Alvo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = UpperCase(Valor);
}

void InteiroSe(int& Alvo, std::string_view Campo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = Inteiro32(Campo, Valor);
}

void DataSe(TDateTime& Alvo, std::string_view Campo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = Data(Campo, Valor);
}

// A yes/no that states a fact about the worker (a disability, the first job): the event's flags
// start as "yes", so a file that is silent must give "no", never a fact nobody stated.
tpSimNao SimNaoOuNao(std::string_view Campo, const std::string& Valor) {
  return Informado(Valor) ? SimNao(Campo, Valor) : tpNao;
}

// The same for an element the event may leave out: always informed here.
tpSimNaoFacultativo SimNaoOuNaoInformado(std::string_view Campo, const std::string& Valor) {
  return SimNaoOuNao(Campo, Valor) == tpSim ? snfSim : snfNao;
}

// The ordinal of an enumeration whose last value is Ultimo.
template <auto Ultimo>
decltype(Ultimo) Enumerado(std::string_view Campo, const std::string& Valor) {
  return Ordinal<decltype(Ultimo)>(Campo, Valor, static_cast<int>(Ultimo) + 1);
}

template <auto Ultimo>
void EnumeradoSe(decltype(Ultimo)& Alvo, std::string_view Campo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = Enumerado<Ultimo>(Campo, Valor);
}

// A code the reader mapped from the file's codes 1 to Ultimo + 1: its ordinal; a value it kept as
// read is refused naming it and the file's codes.
template <auto Ultimo>
void CodigoDoArquivoSe(decltype(Ultimo)& Alvo, std::string_view Campo, const std::string& Valor) {
  if (Informado(Valor)) Alvo = OrdinalDoArquivo<decltype(Ultimo)>(Campo, Valor, static_cast<int>(Ultimo) + 1);
}

// The driving-licence categories in the order of tpCnh.
tpCnh CategoriaCnh(const std::string& Valor) {
  static const char* const kCategorias[] = {"A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"};
  const std::string v = UpperCase(TrimView(Valor));
  for (int i = 0; i <= cnAE; ++i)
    if (v == kCategorias[i]) return static_cast<tpCnh>(i);
  ErroCampo("[CNH] categoriaCnh", Valor, "categoria fora da lista (A, B, C, D, E, AB, AC, AD, AE)");
}

bool ApenasAlgarismos(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Two codes of digits only that are the same number ("0012" and "12").
bool MesmoNumero(std::string_view a, std::string_view b) {
  if (!ApenasAlgarismos(a) || !ApenasAlgarismos(b)) return false;
  while (!a.empty() && a.front() == '0') a.remove_prefix(1);
  while (!b.empty() && b.front() == '0') b.remove_prefix(1);
  return a == b;
}

// The job title and CBO of a job code. The payroll's query selects every code that contains the
// code; of its rows the one taken is the first whose trimmed code equals the code, else the first
// that is the same number ("0012" for "12"), so that code 12 never takes the job of 112 or 120. A
// row without CBO asks the user to fill the CBO in; the event is built all the same. A code of no
// row is refused naming it where the layout sends the job's name (S-1.0); in 2.x, which sends
// neither name nor CBO, the user is told which code was not found and the event is built.
void BuscarCargo(TFolha& Folha, const std::string& CodCargo, TInfoContrato& Contrato, bool MostrarSql) {
  // The code as the writer writes it: blanks around it are no part of it.
  const std::string codigo = Trim(CodCargo);
  platform::TVfpQuery& qry = Folha.Banco.qryFuncao;
  qry.Close();
  qry.SetSQL(" select * from fptabfun where codigo like " + QuotedStr("%" + codigo + "%"));
  qry.Open();
  if (MostrarSql) Folha.Janela().MostrarMensagem(qry.SQL() + "\r\n");

  std::string nome, cbo;
  bool mesmoNumero = false, achou = false;
  for (qry.First(); !qry.Eof(); qry.Next()) {
    const std::string c = Trim(qry.FieldByName("codigo").AsString());
    const bool igual = c == codigo;
    if (!igual && (mesmoNumero || !MesmoNumero(c, codigo))) continue;
    nome = qry.FieldByName("nome").AsString();
    cbo = qry.FieldByName("cbono").AsString();
    achou = true;
    if (igual) break;
    mesmoNumero = true;
  }
  if (!achou) {
    const char* campo = "[infoContrato] CodCargo";
    const std::string motivo = "cargo não encontrado na tabela de cargos (fptabfun)";
    if (Folha.Leiaute() == veS01_00_00)
      ErroCampo(campo, CodCargo, motivo + ": o leiaute S-1.0 exige o nome do cargo");
    Folha.Janela().MostrarMensagem("Arquivo S2200.ini: campo " + std::string(campo) + ", valor " + ValorCitado(CodCargo) +
                                   ": " + motivo + "\r" + kCboVazio);
    return;
  }
  Contrato.nmCargo = Trim(nome);
  Contrato.CBOCargo = Trim(cbo);
  if (Contrato.CBOCargo.empty()) Folha.Janela().MostrarMensagem(kCboVazio);
}

// A group of keys written only with its identifying key: values given without it are refused naming
// it, never dropped with the group.
void ExigirSeHouver(std::string_view Campo, const std::string& Valor, std::initializer_list<const std::string*> Outros,
                    const std::string& Motivo) {
  if (Informado(Valor)) return;
  for (const std::string* o : Outros)
    if (Informado(*o)) ErroCampo(Campo, Valor, Motivo);
}

void PreencherTrabalhador(TTrabalhador& t, const TS2200& r, TVersaoeSocial Versao) {
  const bool em2x = Versao < veS01_00_00;
  CopiarSe(t.CpfTrab, r.CpfTrab);
  if (em2x) CopiarSe(t.NisTrab, r.NisTrab);  // the NIS only where the layout writes it
  CopiarSe(t.NmTrab, r.NmTrab);
  CopiarSe(t.Sexo, r.Sexo);
  // Required by every layout: never a default race.
  if (!Informado(r.RacaCor)) ErroCampo("[trabalhador] RacaCor", r.RacaCor, "raça/cor não informada");
  InteiroSe(t.RacaCor, "[trabalhador] RacaCor", r.RacaCor);
  t.EstCiv = CodigoOpcional("[trabalhador] EstCiv", r.EstCiv, 5);
  CopiarSe(t.GrauInstr, r.GrauInstr);
  // Optional in the event: a file that is silent states no first job either way.
  t.IndPriEmpr = Informado(r.IndPriEmpr) ? SimNaoOuNaoInformado("[trabalhador] IndPriEmpr", r.IndPriEmpr) : snfNada;
  CopiarSe(t.nmSoc, r.nmSoc);

  TNascimento& n = t.Nascimento;
  DataSe(n.dtNascto, "[Nascimento] DtNascto", r.NascimentoDtNascto);
  InteiroSe(n.codMunic, "[Nascimento] codMunic", r.NascimentocodMunic);
  CopiarSe(n.UF, r.Nascimentouf);
  CopiarSe(n.PaisNascto, r.NascimentoPaisNascto);
  CopiarSe(n.PaisNac, r.NascimentoPaisNac);
  CopiarSe(n.NmMae, r.NascimentoNmMae);
  CopiarSe(n.NmPai, r.NascimentoNmPai);

  TDocumentos& d = t.Documentos;
  // The documents exist in the 2.x layouts only (S-1.0 has none, and its writer names what it does
  // not send): there each document given goes with every element the layout requires of it.
  if (em2x) {
    ExigirChavesDoGrupo({{"[CTPS] NrCtps", &r.CTPSNrCtps, true},
                         {"[CTPS] SerieCtps", &r.CTPSSerieCtps, true},
                         {"[CTPS] UfCtps", &r.CTPSUfCtps, true}});
    ExigirChavesDoGrupo({{"[RIC] NrRic", &r.RICNrRic, true},
                         {"[RIC] OrgaoEmissor", &r.RICOrgaoEmissor, true},
                         {"[RIC] DtExped", &r.RICDtExped, false}});
    ExigirChavesDoGrupo({{"[RG] NrRg", &r.RGNrRg, true},
                         {"[RG] OrgaoEmissor", &r.RGOrgaoEmissor, true},
                         {"[RG] DtExped", &r.RGDtExped, false}});
    ExigirChavesDoGrupo({{"[RNE] NrRne", &r.RNENrRne, true},
                         {"[RNE] OrgaoEmissor", &r.RNEOrgaoEmissor, true},
                         {"[RNE] DtExped", &r.RNEDtExped, false}});
    ExigirChavesDoGrupo({{"[OC] NrOc", &r.OCNrOc, true},
                         {"[OC] OrgaoEmissor", &r.OCOrgaoEmissor, true},
                         {"[OC] DtExped", &r.OCDtExped, false},
                         {"[OC] DtValid", &r.OCDtValid, false}});
    ExigirChavesDoGrupo({{"[CNH] nrRegCnh", &r.CNHnrRegCnh, true},
                         {"[CNH] ufCnh", &r.CNHufCnh, true},
                         {"[CNH] DtValid", &r.CNHDtValid, true},
                         {"[CNH] categoriaCnh", &r.CNHcategoriaCnh, true},
                         {"[CNH] DtExped", &r.CNHDtExped, false},
                         {"[CNH] dtPriHab", &r.CNHdtPriHab, false}});
  }
  CopiarSe(d.CTPS.NrCtps, r.CTPSNrCtps);
  CopiarSe(d.CTPS.SerieCtps, r.CTPSSerieCtps);
  CopiarSe(d.CTPS.UfCtps, r.CTPSUfCtps);
  CopiarSe(d.RIC.NrRic, r.RICNrRic);
  CopiarSe(d.RIC.OrgaoEmissor, r.RICOrgaoEmissor);
  DataSe(d.RIC.DtExped, "[RIC] DtExped", r.RICDtExped);
  CopiarSe(d.RG.NrRg, r.RGNrRg);
  CopiarSe(d.RG.OrgaoEmissor, r.RGOrgaoEmissor);
  DataSe(d.RG.DtExped, "[RG] DtExped", r.RGDtExped);
  CopiarSe(d.RNE.NrRne, r.RNENrRne);
  CopiarSe(d.RNE.OrgaoEmissor, r.RNEOrgaoEmissor);
  DataSe(d.RNE.DtExped, "[RNE] DtExped", r.RNEDtExped);
  CopiarSe(d.OC.NrOc, r.OCNrOc);
  CopiarSe(d.OC.OrgaoEmissor, r.OCOrgaoEmissor);
  DataSe(d.OC.DtExped, "[OC] DtExped", r.OCDtExped);
  DataSe(d.OC.DtValid, "[OC] DtValid", r.OCDtValid);
  CopiarSe(d.CNH.nrRegCnh, r.CNHnrRegCnh);
  DataSe(d.CNH.DtExped, "[CNH] DtExped", r.CNHDtExped);
  MaiusculasSe(d.CNH.ufCnh, r.CNHufCnh);
  DataSe(d.CNH.DtValid, "[CNH] DtValid", r.CNHDtValid);
  DataSe(d.CNH.dtPriHab, "[CNH] dtPriHab", r.CNHdtPriHab);
  if (Informado(r.CNHcategoriaCnh)) d.CNH.categoriaCnh = CategoriaCnh(r.CNHcategoriaCnh);

  TBrasil& b = t.Endereco.Brasil;
  CopiarSe(b.TpLograd, r.BrasilTpLograd);
  CopiarSe(b.DscLograd, r.BrasilDscLograd);
  CopiarSe(b.NrLograd, r.BrasilNrLograd);
  CopiarSe(b.Complemento, r.BrasilComplemento);
  CopiarSe(b.Bairro, r.BrasilBairro);
  CopiarSe(b.Cep, r.BrasilCep);
  ExigirSeHouver("[enderecoBrasil] codMunic", r.BrasilcodMunic,
                 {&r.BrasilTpLograd, &r.BrasilDscLograd, &r.BrasilNrLograd, &r.BrasilComplemento, &r.BrasilBairro,
                  &r.BrasilCep, &r.Brasiluf},
                 "município do endereço não informado");
  InteiroSe(b.CodMunic, "[enderecoBrasil] codMunic", r.BrasilcodMunic);
  MaiusculasSe(b.UF, r.Brasiluf);
  TExterior& e = t.Endereco.Exterior;
  CopiarSe(e.PaisResid, r.ExteriorPaisResid);
  CopiarSe(e.DscLograd, r.ExteriorDscLograd);
  CopiarSe(e.NrLograd, r.ExteriorNrLograd);
  CopiarSe(e.Complemento, r.ExteriorComplemento);
  CopiarSe(e.Bairro, r.ExteriorBairro);
  CopiarSe(e.NmCid, r.ExteriorNmCid);
  CopiarSe(e.CodPostal, r.ExteriorCodPostal);

  TTrabEstrangeiro& estrangeiro = t.TrabEstrangeiro;
  // 2.x only (S-1.0 has no such group): given, it goes with its classification and its answers.
  if (em2x) {
    ExigirChavesDoGrupo({{"[trabEstrangeiro] DtChegada", &r.TrabEstrangeiroDtChegada, false},
                         {"[trabEstrangeiro] ClassTrabEstrang", &r.TrabEstrangeiroClassTrabEstrang, true},
                         {"[trabEstrangeiro] CasadoBr", &r.TrabEstrangeiroCasadoBr, true},
                         {"[trabEstrangeiro] FilhosBr", &r.TrabEstrangeiroFilhosBr, true}});
    // Given without its arrival date, the group still goes (the date is optional there).
    estrangeiro.Informado = Informado(r.TrabEstrangeiroClassTrabEstrang);
  }
  // The classification by the layout's own codes (1 to 12, with or without the leading zero), never a
  // default one.
  if (std::string classe = Trim(r.TrabEstrangeiroClassTrabEstrang); !classe.empty()) {
    if (classe.size() == 1) classe = "0" + classe;
    estrangeiro.ClassTrabEstrang = Codigo("[trabEstrangeiro] ClassTrabEstrang", classe, StrToClassTrabEstrang);
    if (estrangeiro.ClassTrabEstrang == ctVazio)
      ErroCampo("[trabEstrangeiro] ClassTrabEstrang", r.TrabEstrangeiroClassTrabEstrang, "código fora da tabela (aceitos: 1 a 12)");
  }
  DataSe(estrangeiro.DtChegada, "[trabEstrangeiro] DtChegada", r.TrabEstrangeiroDtChegada);
  CopiarSe(estrangeiro.CasadoBr, r.TrabEstrangeiroCasadoBr);
  CopiarSe(estrangeiro.FilhosBr, r.TrabEstrangeiroFilhosBr);

  TInfoDeficiencia& def = t.InfoDeficiencia;
  // The group is sent for a worker with a disability (a flag "S"): then every flag is the file's to
  // state, never "N" for a flag left out; infoCota too where the layout requires it (2.x).
  const bool comDeficiencia =
      UpperCase(Trim(r.InfoDeficienciaDefFisica)) == "S" || UpperCase(Trim(r.InfoDeficienciaDefVisual)) == "S" ||
      UpperCase(Trim(r.InfoDeficienciaDefAuditiva)) == "S" || UpperCase(Trim(r.InfoDeficienciaDefMental)) == "S" ||
      UpperCase(Trim(r.InfoDeficienciaDefIntelectual)) == "S" || UpperCase(Trim(r.InfoDeficienciaReabReadap)) == "S" ||
      Informado(r.InfoDeficienciaobservacao);
  if (comDeficiencia) {
    for (const auto& [campo, valor] :
         {std::pair{"[infoDeficiencia] DefFisica", &r.InfoDeficienciaDefFisica},
          std::pair{"[infoDeficiencia] DefVisual", &r.InfoDeficienciaDefVisual},
          std::pair{"[infoDeficiencia] DefAuditiva", &r.InfoDeficienciaDefAuditiva},
          std::pair{"[infoDeficiencia] DefMental", &r.InfoDeficienciaDefMental},
          std::pair{"[infoDeficiencia] DefIntelectual", &r.InfoDeficienciaDefIntelectual},
          std::pair{"[infoDeficiencia] ReabReadap", &r.InfoDeficienciaReabReadap}})
      if (!Informado(*valor)) ErroCampo(campo, *valor, std::string(kValorNaoInformado) + " (o trabalhador tem deficiência informada)");
    if (em2x && !Informado(r.InfoDeficienciainfoCota))
      ErroCampo("[infoDeficiencia] infoCota", r.InfoDeficienciainfoCota,
                std::string(kValorNaoInformado) + " (o leiaute " + NomeLeiaute(Versao) + " exige o elemento)");
  }
  def.DefFisica = SimNaoOuNao("[infoDeficiencia] DefFisica", r.InfoDeficienciaDefFisica);
  def.DefVisual = SimNaoOuNao("[infoDeficiencia] DefVisual", r.InfoDeficienciaDefVisual);
  def.DefAuditiva = SimNaoOuNao("[infoDeficiencia] DefAuditiva", r.InfoDeficienciaDefAuditiva);
  def.DefMental = SimNaoOuNao("[infoDeficiencia] DefMental", r.InfoDeficienciaDefMental);
  def.DefIntelectual = SimNaoOuNao("[infoDeficiencia] DefIntelectual", r.InfoDeficienciaDefIntelectual);
  def.ReabReadap = SimNaoOuNao("[infoDeficiencia] ReabReadap", r.InfoDeficienciaReabReadap);
  def.infoCota = !Informado(r.InfoDeficienciainfoCota)
                     ? snfNada
                     : SimNaoOuNaoInformado("[infoDeficiencia] infoCota", r.InfoDeficienciainfoCota);
  CopiarSe(def.Observacao, r.InfoDeficienciaobservacao);
  for (const std::string* valor :
       {&r.InfoDeficienciaDefFisica, &r.InfoDeficienciaDefVisual, &r.InfoDeficienciaDefAuditiva,
        &r.InfoDeficienciaDefMental, &r.InfoDeficienciaDefIntelectual, &r.InfoDeficienciaReabReadap,
        &r.InfoDeficienciainfoCota, &r.InfoDeficienciaobservacao})
    def.Informado = def.Informado || Informado(*valor);
  if (InfoCotaSemDeficiencia(Versao, def))
    ErroCampo("[infoDeficiencia] infoCota", r.InfoDeficienciainfoCota,
              "S com todas as deficiências e ReabReadap N: o leiaute S-1.0 não o admite");

  // Dependants: every value is required but the name and the CPF, which are copied as they are.
  int numero = 0;
  for (const auto& dep : r.ListaDependentes) {
    const std::string secao = "[dependente0" + IntToStr(++numero) + "] ";
    TDependenteCollectionItem& item = *t.Dependente.New();
    CodigoDoArquivoSe<tdAgregadoOutros>(item.tpDep, secao + "tpDep", dep->tpDep);
    item.nmDep = dep->nmDep;
    item.dtNascto = Data(secao + "DtNascto", dep->DtNascto);
    item.cpfDep = dep->cpfDep;
    item.depIRRF = SimNao(secao + "depIRRF", dep->depIRRF);
    item.depSF = SimNao(secao + "depSF", dep->depSF);
    item.incTrab = SimNao(secao + "incTrab", dep->incTrab);
  }

  // Retirement: "S" is a retired worker; "N", and a file that is silent, is not (the reader refuses
  // any other value where the layout sends the group).
  t.Aposentadoria.TrabAposent = UpperCase(Trim(r.AposentadoriaTrabAposent)) == "S" ? tpSim : tpNao;

  CopiarSe(t.Contato.FonePrinc, r.ContatoFonePrinc);
  CopiarSe(t.Contato.FoneAlternat, r.ContatoFoneAlternat);
  CopiarSe(t.Contato.EmailPrinc, r.ContatoEmailPrinc);
  CopiarSe(t.Contato.EmailAlternat, r.ContatoEmailAlternat);
}

// The kind of admission: code 7 (the last value) exists in S-1.0 only. The group of a CLT worker
// (sent with the union's CNPJ) states its kind: none is assumed.
void PreencherTpAdmissao(TFolha& Folha, TInfoCeletista& c, const TS2200& r) {
  const char* campo = "[infoCeletista] TpAdmissao";
  if (!Informado(r.TpAdmissao)) {
    if (GrupoCeletistaEnviado(c)) ErroCampo(campo, r.TpAdmissao, "tipo de admissão não informado");
    return;
  }
  c.TpAdmissao = Enumerado<taTransfEmpresaSucedidaInapta>(campo, r.TpAdmissao);
  const TVersaoeSocial versao = Folha.Leiaute();
  if (c.TpAdmissao == taTransfEmpresaSucedidaInapta && versao != veS01_00_00)
    ErroCampo(campo, CodigoDaFaixa<1, 7>(r.TpAdmissao),
              "o tipo de admissão 7 do arquivo não existe no leiaute " + NomeLeiaute(versao) + " (só no S-1.0)");
}

void PreencherCeletista(TFolha& Folha, TInfoCeletista& c, const TS2200& r) {
  // The CLT group is written with its union's CNPJ (GrupoCeletistaEnviado): what it requires is
  // asked of it below.
  CopiarSe(c.cnpjSindCategProf, r.cnpjSindCategProf);
  PreencherTpAdmissao(Folha, c, r);
  if (!Informado(r.IndAdmissao) && GrupoCeletistaEnviado(c))
    ErroCampo("[infoCeletista] IndAdmissao", r.IndAdmissao, kValorNaoInformado);
  CodigoDoArquivoSe<iaDecorrenteDecisaoJudicial>(c.IndAdmissao, "[infoCeletista] IndAdmissao", r.IndAdmissao);
  // A CLT bond writes the group; the workday regime is required in it (never the first regime, nor
  // the activity left unset for it).
  if (!GrupoCeletistaEnviado(c) && Trim(r.TpRegTrab) == "1")
    ErroCampo("[infoCeletista] cnpjSindCategProf", r.cnpjSindCategProf,
              "CNPJ do sindicato da categoria profissional não informado (o grupo do celetista exige)");
  if (!Informado(r.TpRegJor) && GrupoCeletistaEnviado(c))
    ErroCampo("[infoCeletista] TpRegJor", r.TpRegJor, "regime de jornada não informado");
  if (Informado(r.TpRegJor)) {
    CodigoDoArquivoSe<rjTeletrabalhoPrevistoIncisoIIIArt62CLT>(c.TpRegJor, "[infoCeletista] TpRegJor", r.TpRegJor);
    c.NatAtividade = Enumerado<navRural>("[infoCeletista] NatAtividade", r.NatAtividade);
  }
  c.dtBase = CodigoOpcional("[infoCeletista] dtBase", r.dtBase, 12);
  // The 2.x layouts require the FGTS option of every CLT worker: never "optant".
  if (!Informado(r.FGTSOpcFGTS) && Folha.Leiaute() != veS01_00_00 &&
      Trim(r.TpRegTrab) == "1")
    ErroCampo("[FGTS] OpcFGTS", r.FGTSOpcFGTS, "opção pelo FGTS não informada");
  CodigoDoArquivoSe<ofNaoOptante>(c.FGTS.OpcFGTS, "[FGTS] OpcFGTS", r.FGTSOpcFGTS);
  DataSe(c.FGTS.DtOpcFGTS, "[FGTS] DtOpcFGTS", r.FGTSDtOpcFGTS);

  // Temporary work: the service taker and the substituted worker are the file's own; what the file
  // leaves empty stays empty, never an invented identity.
  TTrabTemporario& tmp = c.TrabTemporario;
  InteiroSe(tmp.hipLeg, "hipLeg", r.hipLeg);
  CopiarSe(tmp.justContr, r.justContr);
  EnumeradoSe<icContratacaoSuperior3Meses>(tmp.tpinclContr, "tpinclContr", r.tpinclContr);
  if (Informado(r.hipLeg)) {
    TIdeTomadorServ& tomador = tmp.IdeTomadorServ;
    if (Informado(r.IdeTomadorServTpInsc))
      tomador.TpInsc = Codigo("[ideTomadorServ] TpInsc", r.IdeTomadorServTpInsc, StrToTpInsc);
    CopiarSe(tomador.NrInsc, r.IdeTomadorServNrInsc);
    if (Informado(r.IdeTomadorServideEstabVincTpInsc))
      tomador.ideEstabVinc.TpInsc =
          Codigo("[ideEstabVinc] TpInsc", r.IdeTomadorServideEstabVincTpInsc, StrToTpInsc);
    CopiarSe(tomador.ideEstabVinc.NrInsc, r.IdeTomadorServideEstabVincNrInsc);
    if (Informado(r.CpfTrabSubst)) tmp.IdeTrabSubstituido.New()->CpfTrabSubst = r.CpfTrabSubst;
  }

  // The apprentice's registration kind is the employer's, whatever the file's code says.
  ExigirChavesDoGrupo({{"[aprend] NrInsc", &r.aprendNrInsc, true}, {"[aprend] TpInsc", &r.aprendTpInsc, true}});
  if (Informado(r.aprendTpInsc)) c.aprend.TpInsc = TpInscDoEmpregador(Folha.Janela().Indice("cbTEmpregador"));
  CopiarSe(c.aprend.NrInsc, r.aprendNrInsc);
}

// Celetista and DtDeslig: the bond's CLT group and termination, already filled (the working hours
// follow the writer's rule, HorContratualEnviado).
void PreencherContrato(TFolha& Folha, TInfoContrato& c, const TS2200& r, bool MostrarSql,
                       const TInfoCeletista& Celetista, TDateTime DtDeslig) {
  // S-1.0 sends the job's name (required but for a commissioned servant, which the payroll does not
  // export): without the job's code there is none to send.
  if (!Informado(r.CodCargo) && Folha.Leiaute() == veS01_00_00 &&
      Trim(r.TpRegTrab) != "2")
    ErroCampo("[infoContrato] CodCargo", r.CodCargo,
              "código do cargo não informado: o leiaute S-1.0 exige o nome do cargo");
  if (Informado(r.CodCargo)) BuscarCargo(Folha, r.CodCargo, c, MostrarSql);
  CopiarSe(c.CodFuncao, r.CodFuncao);
  // The worker's category is required: never 0.
  if (!Informado(r.CodCateg)) ErroCampo("[infoContrato] CodCateg", r.CodCateg, "categoria do trabalhador não informada");
  {
    // The payroll writes the first category (101) as 1.
    const int categoria = Inteiro32("[infoContrato] CodCateg", r.CodCateg);
    c.CodCateg = categoria == 1 ? 101 : categoria;
  }
  if (Informado(r.codCarreira)) c.codCarreira = folhaini::SemBrancos(r.codCarreira);
  DataSe(c.dtIngrCarr, "[infoContrato] dtIngrCarr", r.dtIngrCarr);

  // The remuneration is required by 2.x always, and by S-1.0 of a worker under the labour laws
  // (TpRegTrab 1) not dismissed ("O (se tpRegTrab = [1] e se grupo desligamento não estiver
  // preenchido)"); elsewhere a record that gives none has the group left out (no salary of 0).
  // A salary unit or description given without the salary: the remuneration is never dropped.
  const bool remuneracaoVazia =
      !Informado(r.RemuneracaoVrSalFx) && !Informado(r.RemuneracaoUndSalFixo) && !Informado(r.RemuneracaoDscSalVar);
  const bool remuneracaoExigida =
      Folha.Leiaute() != veS01_00_00 || (Trim(r.TpRegTrab) == "1" && !Informado(r.DesligamentoDtDeslig));
  // A servant (TpRegTrab 2) has neither the remuneration nor the term in S-1.0 ("N (se tpRegTrab =
  // [2])"): given, they are refused naming both keys, never sent.
  const bool servidorS10 = Folha.Leiaute() == veS01_00_00 && Trim(r.TpRegTrab) == "2";
  if (servidorS10 && !remuneracaoVazia)
    ErroCampo("[remuneracao] VrSalFx", r.RemuneracaoVrSalFx,
              "remuneração informada com [vinculo] TpRegTrab 2, que não a admite no leiaute S-1.0");
  if (servidorS10 && (Informado(r.DuracaoTpContr) || Informado(r.DuracaodtTerm)))
    ErroCampo("[duracao] TpContr", CodigoDaFaixa<1, 3>(r.DuracaoTpContr),
              "duração do contrato informada com [vinculo] TpRegTrab 2, que não a admite no leiaute S-1.0");
  // Where S-1.0 requires the remuneration and the term by the regime and the dismissal, the message of
  // one left out names both keys, as the file gives them.
  const std::string exigidaPor = Folha.Leiaute() == veS01_00_00 && remuneracaoExigida
                                     ? "; " + ExigidoPeloCodigo("[vinculo] TpRegTrab", r.TpRegTrab) +
                                           " sem [desligamento] DtDeslig"
                                     : "";
  if (!Informado(r.RemuneracaoVrSalFx) && (!remuneracaoVazia || remuneracaoExigida))
    ErroCampo("[remuneracao] VrSalFx", r.RemuneracaoVrSalFx, kValorNaoInformado + exigidaPor);
  c.Remuneracao.Omitido = remuneracaoVazia;
  if (Informado(r.RemuneracaoVrSalFx)) {
    c.Remuneracao.VrSalFx = Decimal("[remuneracao] VrSalFx", r.RemuneracaoVrSalFx);
    if (!Informado(r.RemuneracaoUndSalFixo))
      ErroCampo("[remuneracao] UndSalFixo", r.RemuneracaoUndSalFixo, kValorNaoInformado);
    c.Remuneracao.UndSalFixo =
        OrdinalDoArquivo<tpUndSalFixo>("[remuneracao] UndSalFixo", r.RemuneracaoUndSalFixo, sfNaoaplicavel + 1);
    c.Remuneracao.DscSalVar = r.RemuneracaoDscSalVar;
  }
  // The term of the contract: required where the remuneration is (the layout's same condition),
  // and left out elsewhere when the record gives none of it; a term date given without its kind is
  // never dropped.
  const bool duracaoVazia = !Informado(r.DuracaoTpContr) && !Informado(r.DuracaodtTerm);
  if (!Informado(r.DuracaoTpContr) && (!duracaoVazia || remuneracaoExigida))
    ErroCampo("[duracao] TpContr", r.DuracaoTpContr, "tipo de contrato não informado" + exigidaPor);
  c.Duracao.Omitido = duracaoVazia;
  CodigoDoArquivoSe<PrazoDeterminadoVincOcDeUmFato>(c.Duracao.TpContr, "[duracao] TpContr", r.DuracaoTpContr);
  DataSe(c.Duracao.dtTerm, "[duracao] dtTerm", r.DuracaodtTerm);

  // S-1.0 tells by the category which workplace the worker has (the employer's establishment but for
  // a domestic worker, the address of a domestic or temporary worker alone) and whose apprentice's
  // employer goes: the rules the INI road follows, the category named as the file writes it. The
  // domestic workplace goes with every element of its address the layout requires (the kind of
  // street in 2.x only): never without its municipality, never dropped.
  const bool em2x = Folha.Leiaute() < veS01_00_00;
  const std::initializer_list<TChaveDoGrupo> endereco = {
      {"[localTrabDom] TpLograd", &r.LocalTrabDomTpLograd, em2x},
      {"[localTrabDom] DscLograd", &r.LocalTrabDomDscLograd, true},
      {"[localTrabDom] NrLograd", &r.LocalTrabDomNrLograd, true},
      {"[localTrabDom] Complemento", &r.LocalTrabDomComplemento, false},
      {"[localTrabDom] Bairro", &r.LocalTrabDomBairro, false},
      {"[localTrabDom] Cep", &r.LocalTrabDomCep, true},
      {"[localTrabDom] CodMunic", &r.LocalTrabDomCodMunic, true},
      {"[localTrabDom] Uf", &r.LocalTrabDomUf, true}};
  {
    const bool desligado = std::trunc(DtDeslig) > 0;
    const TVersaoeSocial versao = Folha.Leiaute();
    GrupoPeloCodigo({{"[LocalTrabGeral] NrInsc", &r.LocalTrabGeralNrInsc, true},
                     {"[LocalTrabGeral] TpInsc", &r.LocalTrabGeralTpInsc, true, CodigoDaFaixa<1, 4>},
                     {"[LocalTrabGeral] DescComp", &r.LocalTrabGeralDescComp, false}},
                    LocalTrabGeralExigencia(versao, c.CodCateg, desligado), "[infoContrato] CodCateg", r.CodCateg);
    GrupoPeloCodigo(endereco, LocalTempDomExigencia(versao, c.CodCateg, desligado), "[infoContrato] CodCateg",
                    r.CodCateg);
    GrupoPeloCodigo({{"[aprend] NrInsc", &r.aprendNrInsc, true}, {"[aprend] TpInsc", &r.aprendTpInsc, true}},
                    AprendExigencia(versao, c.CodCateg), "[infoContrato] CodCateg", r.CodCateg);
    GrupoPeloCodigo({{"[trabTemporario] hipLeg", &r.hipLeg, true},
                     {"[trabTemporario] justContr", &r.justContr, true},
                     {"[trabTemporario] tpinclContr", &r.tpinclContr, false}},
                    TrabTemporarioExigencia(versao, c.CodCateg, true, desligado), "[infoContrato] CodCateg",
                    r.CodCateg);
  }

  TLocalTrabGeral& geral = c.LocalTrabalho.LocalTrabGeral;
  // The place of work is identified by its inscription's kind and number together.
  ExigirSeHouver("[LocalTrabGeral] TpInsc", r.LocalTrabGeralTpInsc, {&r.LocalTrabGeralNrInsc, &r.LocalTrabGeralDescComp},
                 "tipo de inscrição do local de trabalho não informado");
  ExigirSeHouver("[LocalTrabGeral] NrInsc", r.LocalTrabGeralNrInsc, {&r.LocalTrabGeralTpInsc, &r.LocalTrabGeralDescComp},
                 "número de inscrição do local de trabalho não informado");
  if (Informado(r.LocalTrabGeralTpInsc))
    geral.TpInsc = TpInscDoArquivo("[LocalTrabGeral] TpInsc", r.LocalTrabGeralTpInsc,
                                   Folha.Leiaute(), {1, 3, 4},
                                   "localTrabGeral");
  CopiarSe(geral.NrInsc, r.LocalTrabGeralNrInsc);
  CopiarSe(geral.DescComp, r.LocalTrabGeralDescComp);
  TLocalTrabDom& dom = c.LocalTrabalho.LocalTrabDom;
  ExigirChavesDoGrupo(endereco);
  CopiarSe(dom.TpLograd, r.LocalTrabDomTpLograd);
  CopiarSe(dom.DscLograd, r.LocalTrabDomDscLograd);
  CopiarSe(dom.NrLograd, r.LocalTrabDomNrLograd);
  CopiarSe(dom.Complemento, r.LocalTrabDomComplemento);
  CopiarSe(dom.Bairro, r.LocalTrabDomBairro);
  CopiarSe(dom.Cep, r.LocalTrabDomCep);
  InteiroSe(dom.CodMunic, "[localTrabDom] CodMunic", r.LocalTrabDomCodMunic);
  MaiusculasSe(dom.Uf, r.LocalTrabDomUf);

  THorContratual& h = c.HorContratual;
  // The weekly hours are read as the regional settings write them: "44,5", never "44.5".
  if (Informado(r.HorContratualQtdHrsSem))
    h.qtdHrsSem = DecimalRegional("[HorContratual] QtdHrsSem", r.HorContratualQtdHrsSem);
  // The working hours are sent by the writer's rule: required of a worker under a schedule, and
  // otherwise when the record gives a key of them or, where the layout writes them (2.x), schedule
  // days. Sent, the journey's kind is required: never the first kind.
  h.Informado = Informado(r.HorContratualQtdHrsSem) || Informado(r.HorContratualTpJornada) ||
                Informado(r.HorContratualDscTpJorn) || Informado(r.HorContratualtmpParc) ||
                Informado(r.HorContratualhorNoturno) || Informado(r.HorContratualdscJorn);
  const bool comHorario =
      HorContratualEnviado(Folha.Leiaute(), Celetista, DtDeslig, h.Informado, !r.ListaHorarios.empty());
  // Required by the workday regime, the message names it as the file writes it.
  if (comHorario && !Informado(r.HorContratualTpJornada))
    ErroCampo("[HorContratual] TpJornada", r.HorContratualTpJornada,
              std::string("tipo de jornada não informado") +
                  (HorContratualExigido(Folha.Leiaute(), Celetista, DtDeslig)
                       ? "; " + ExigidoPeloCodigo("[infoCeletista] TpRegJor", CodigoDaFaixa<1, 4>(r.TpRegJor))
                       : ""));
  if (Informado(r.HorContratualTpJornada))
    h.tpJornada = OrdinalOuRecusa<tpTpJornada>("[HorContratual] TpJornada", r.HorContratualTpJornada,
                                               tjDemaisTiposJornada + 1, "1 a 7, 9");
  CopiarSe(h.dscTpJorn, r.HorContratualDscTpJorn);
  // The part-time kind is sent wherever the working hours are (a worker under a schedule): one the
  // file does not state is never "not part-time".
  if (comHorario && !Informado(r.HorContratualtmpParc))
    ErroCampo("[HorContratual] tmpParc", r.HorContratualtmpParc,
              "tipo de contrato em tempo parcial não informado (aceitos: 0 a 4)");
  if (Informado(r.HorContratualtmpParc))
    h.tmpParc = OrdinalOuRecusa<tpTmpParc>("[HorContratual] tmpParc", r.HorContratualtmpParc, 4, "0 a 4");
  // Night work as the file states it ("S" or "N", in any case); nothing stated sends nothing, and any
  // other text is refused: night work is a fact the file must give.
  {
    const std::string noturno = UpperCase(Trim(r.HorContratualhorNoturno));
    if (noturno == "S") h.horNoturno = snfSim;
    else if (noturno == "N") h.horNoturno = snfNao;
    else if (!noturno.empty()) ErroCampo("[HorContratual] horNoturno", r.HorContratualhorNoturno, "esperado S ou N");
    else h.horNoturno = snfNada;
  }
  if (comHorario && !Informado(r.HorContratualdscJorn) &&
      Folha.Leiaute() == veS01_00_00)
    ErroCampo("[HorContratual] dscJornada", r.HorContratualdscJorn,
              "a descrição da jornada é obrigatória no leiaute S-1.0");
  // The description of the working day exists in S-1.0 only: given for a 2.x layout it is named in
  // the Log as the file writes it, and not sent.
  if (Folha.Leiaute() == veS01_00_00)
    h.dscJorn = r.HorContratualdscJorn;
  else if (Informado(r.HorContratualdscJorn))
    Folha.Janela().AdicionarLog("S-2200: [HorContratual] dscJornada não cabe no leiaute " +
                                NomeLeiaute(Folha.Leiaute()) + " e não será enviado.");
  int numero = 0;
  // The schedule days exist in the 2.x layouts only, where each goes with its day and code. S-1.0
  // describes the working day in words: there nothing is demanded of them, and the writer names them
  // in the Log as not sent.
  const bool horarioEnviado = HorarioNoLeiaute(Folha.Leiaute());
  for (const auto& horario : r.ListaHorarios) {
    const std::string secao = "[horario0" + IntToStr(++numero) + "]";
    THorarioCollectionItem& item = *h.horario.New();
    item.CodHorContrat = horario->codHorContrat;
    if (!horarioEnviado) continue;
    item.Dia = DiaDoHorario(secao + " dia", horario->Dia);
    item.CodHorContrat = ValorExigido(secao + " codHorContrat", horario->codHorContrat);
  }

  if (Informado(r.CnpjSindTrab)) c.FiliacaoSindical.Add()->CnpjSindTrab = r.CnpjSindTrab;
  CopiarSe(c.AlvaraJudicial.NrProcJud, r.AlvaraJudicialnrProcJud);
  if (Informado(r.observacao)) c.observacoes.New()->observacao = r.observacao;
}

void PreencherVinculo(TFolha& Folha, TVinculo& v, const TS2200& r, bool MostrarSql) {
  CopiarSe(v.matricula, r.Matricula);
  // The regimes are required by every layout: never assumed.
  if (!Informado(r.TpRegTrab)) ErroCampo("[vinculo] TpRegTrab", r.TpRegTrab, "regime trabalhista não informado");
  v.tpRegTrab = Codigo("[vinculo] TpRegTrab", r.TpRegTrab, StrToTpRegTrab);
  if (!Informado(r.TpRegPrev)) ErroCampo("[vinculo] TpRegPrev", r.TpRegPrev, "regime previdenciário não informado");
  CodigoDoArquivoSe<rpRPPE>(v.tpRegPrev, "[vinculo] TpRegPrev", r.TpRegPrev);
  CopiarSe(v.nrRecInfPrelim, r.NrRecInfPrelim);

  // An admission before 1 October 2018 belongs to the initial registration, whatever the file's
  // cadIni says.
  std::string cadIni = r.cadIni;
  TInfoCeletista& celetista = v.infoRegimeTrab.InfoCeletista;
  if (Informado(r.DtAdm)) {
    celetista.DtAdm = Data("[infoCeletista] DtAdm", folhaini::HifenParaBarra(folhaini::SemBrancos(r.DtAdm)));
    if (celetista.DtAdm < kInicioCadastroInicial) cadIni = "0";
  }
  // Required by every layout: an initial registration is never assumed.
  if (!Informado(cadIni)) ErroCampo("[vinculo] cadIni", r.cadIni, "indicativo de carga inicial não informado");
  v.cadIni = SimNao("[vinculo] cadIni", cadIni);
  PreencherCeletista(Folha, celetista, r);
  DataSe(v.desligamento.DtDeslig, "[desligamento] DtDeslig", r.DesligamentoDtDeslig);

  PreencherContrato(Folha, v.infoContrato, r, MostrarSql, celetista, v.desligamento.DtDeslig);
  NomearEstatutarioNaoEnviado(Folha, "S-2200",
                              {{"IndProvim", &r.InfoEstatutarioIndProvim},
                               {"TpProv", &r.InfoEstatutarioTpProv},
                               {"DtNomeacao", &r.InfoEstatutarioDtNomeacao},
                               {"DtPosse", &r.InfoEstatutarioDtPosse},
                               {"DtExercicio", &r.InfoEstatutarioDtExercicio},
                               {"tpPlanRP", &r.InfoEstatutariotpPlanRP},
                               {"nrProcJud", &r.InfoEstatutarionrProcJud}},
                              GrupoCeletistaEnviado(celetista), TLeitorIniEvento::esRegimeAdmissao);
  // S-1.0 writes a servant's admission with the statutory group ("infoEstatutario: O (se tpRegTrab =
  // [2])"), which this builder does not send (it sends the CLT group): refused naming the regime,
  // never built without it for the authority to refuse.
  if (InfoEstatutarioExigencia(Folha.Leiaute(), v.tpRegTrab) == TExigenciaGrupo::Exigido)
    ErroCampo("[vinculo] TpRegTrab", r.TpRegTrab,
              "o leiaute S-1.0 exige de um servidor o grupo infoEstatutario, que a admissão da folha não envia");

  // The succession of the bond, by the kind of admission (S-1.0: only and always with the kinds of a
  // succession, the INI road's rule), named by the file's code; without the CLT group the payroll
  // states no kind, and the labour regime is what leaves it out.
  const std::initializer_list<TChaveDoGrupo> sucessao = {
      {"[sucessaoVinc] cnpjEmpregAnt", &r.SucessaoVinccnpjEmpregAnt, true},
      {"[sucessaoVinc] dtTransf", &r.SucessaoVincdtTransf, true},
      {"[sucessaoVinc] MatricAnt", &r.SucessaoVincMatricAnt, false},
      {"[sucessaoVinc] observacao", &r.SucessaoVincobservacao, false}};
  const bool celetistaDado = Informado(r.TpAdmissao);
  GrupoPeloCodigo(sucessao,
                  SucessaoVincExigencia(Folha.Leiaute(), celetistaDado ? TpAdmissaoToStr(celetista.TpAdmissao) : "", ""),
                  celetistaDado ? "[infoCeletista] TpAdmissao" : "[vinculo] TpRegTrab",
                  celetistaDado ? CodigoDaFaixa<1, 7>(r.TpAdmissao) : r.TpRegTrab);
  // Each group given goes with the elements the layouts require of it, never dropped.
  ExigirChavesDoGrupo(sucessao);
  ExigirChavesDoGrupo({{"[transfDom] cpfSubstituido", &r.transfDomcpfSubstituido, true},
                       {"[transfDom] dtTransf", &r.transfDomdtTransf, true},
                       {"[transfDom] MatricAnt", &r.transfDomMatricAnt, false}});
  ExigirChavesDoGrupo({{"[Afastamento] DtIniAfast", &r.AfastamentoDtIniAfast, true},
                       {"[Afastamento] codMotAfast", &r.AfastamentocodMotAfast, true, CodigoDaFaixa<1, 30>}});
  CopiarSe(v.sucessaoVinc.cnpjEmpregAnt(), r.SucessaoVinccnpjEmpregAnt);
  CopiarSe(v.sucessaoVinc.matricAnt, r.SucessaoVincMatricAnt);
  DataSe(v.sucessaoVinc.dtTransf, "[sucessaoVinc] dtTransf", r.SucessaoVincdtTransf);
  CopiarSe(v.sucessaoVinc.observacao, r.SucessaoVincobservacao);
  CopiarSe(v.transfDom.cpfSubstituido, r.transfDomcpfSubstituido);
  CopiarSe(v.transfDom.matricAnt, r.transfDomMatricAnt);
  DataSe(v.transfDom.dtTransf, "[transfDom] dtTransf", r.transfDomdtTransf);
  DataSe(v.afastamento.DtIniAfast, "[Afastamento] DtIniAfast", r.AfastamentoDtIniAfast);
  // A leave states its reason, one of the file's 30 (the reader's ordinals 0 to 29, the first 30
  // values of the component's list): none is assumed for it. Without a leave start nothing is sent.
  if (Informado(r.AfastamentoDtIniAfast)) {
    if (!Informado(r.AfastamentocodMotAfast))
      ErroCampo("[Afastamento] codMotAfast", r.AfastamentocodMotAfast, "motivo do afastamento não informado");
    v.afastamento.codMotAfast =
        Ordinal<tpMotivosAfastamento>("[Afastamento] codMotAfast", r.AfastamentocodMotAfast, 30);
  }
}

}  // namespace

void TFolha::GerarS2200() {
  TConstrucao construcao(*this, "S2200.ini", "S2200");
  construcao.Executar([&](TConstrucao& c) {
    TS2200Collection& lista = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2200();
    int sequencial = 0;
    // Looked for once per run: the file is the user's switch, not something that changes meanwhile.
    const bool mostrarSql =
        !PastaErro.empty() &&
        !platform::FindPathIgnoringCase(platform::IncludeTrailingPathDelimiter(PastaErro) + kMostrarSql).empty();
    ConstruirRegistros(c, lista, VetorTS2200, [&](TS2200CollectionItem& item, const TS2200& r) {
      TEvtAdmissao& ev = *item.EvtAdmissao();
      ev.Sequencial = sequencial++;
      PreencherIdentificacao(*this, ev.IdeEvento, ev.IdeEmpregador, r.IdeEventoVerProc, true);
      ConferirRetificacao("[ideEvento] indRetif", r.IdeEventoindRetif, "[ideEvento] NrRecibo", r.IdeEventoNrRecibo);
      CodigoDoArquivoSe<ireRetificacao>(ev.IdeEvento.indRetif, "[ideEvento] indRetif", r.IdeEventoindRetif);
      CopiarSe(ev.IdeEvento.NrRecibo, r.IdeEventoNrRecibo);
      PreencherTrabalhador(ev.Trabalhador, r, Leiaute());
      PreencherVinculo(*this, ev.Vinculo, r, mostrarSql);
    });
  });
}
