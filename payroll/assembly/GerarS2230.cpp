// The S-2230 builder: every leave record of VetorTS2230 into one temporary-leave event: the start of
// the leave with at most one medical certificate and its issuer, and the end of the leave.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2230.h"
#include "esocial/events/pcesS2230Motivos.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2230.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// Every pair of blanks becomes one, in one pass from the left: four blanks become two.
std::string BrancosDuplosReduzidos(const std::string& Texto) {
  std::string r;
  r.reserve(Texto.size());
  for (size_t i = 0; i < Texto.size(); ++i) {
    r += Texto[i];
    if (Texto[i] == ' ' && i + 1 < Texto.size() && Texto[i + 1] == ' ') ++i;
  }
  return r;
}

// A part of the start given where the reason's rule (pcesS2230::LugarDaParte) does not take it in
// the layout is refused naming its key as the file writes it, its value and the reason's code;
// one the layout has not (the certificate in S-1.0) is filled all the same, and the writer names
// it in the Log. The same rule as the INI reader's, so that both roads agree.
void RecusarSeFora(const TFolha& Folha, const TiniAfastamento& ini, pcesS2230::TParteDoMotivo Parte,
                   std::string_view Campo, const std::string& Valor) {
  if (pcesS2230::LugarDaParte(Parte, ini.codMotAfast, Folha.Leiaute()) == pcesS2230::lpRecusada)
    ErroCampo(Campo, Valor,
              "não cabe com o motivo do afastamento (CodMotAfast " + MotivosAfastamentoToStr(ini.codMotAfast) +
                  ") no leiaute " + NomeLeiaute(Folha.Leiaute()));
}

// The file's codes of the keys the reader stores as ordinals: the leave reasons (the reader maps each
// code to its own reason, whose code the component's list gives) and the issuer's councils 1 to 4
// and 9.
std::string MotivoDoArquivo(std::string_view Valor) {
  return CodigoDoOrdinal(Valor, mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso + 1,
                         [](int n) { return MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(n)); });
}
std::string ConselhoDoArquivo(std::string_view Valor) { return CodigoDaLista(Valor, {"1", "2", "3", "4", "9"}); }

// The first key given of a group, with its value as the file writes it ({nullptr, ""} when none).
std::pair<std::string_view, std::string> PrimeiraDada(std::initializer_list<TChaveDoGrupo> Chaves) {
  for (const TChaveDoGrupo& c : Chaves)
    if (Informado(*c.Valor)) return {c.Campo, c.DoArquivo()};
  return {};
}

void PreencherAtestado(TFolha& Folha, TiniAfastamento& ini, const TS2230& r) {
  // The certificate goes with its days, its diagnosis when given; its issuer, when given, with
  // name, council and number. A value left out is refused naming it: never the certificate
  // dropped, never a council assumed. Its elements are asked for where it is written (2.x, for
  // the reasons that take it).
  const auto [campo, valor] = PrimeiraDada({{"[infoAtestado] CodCid", &r.CodCid, false},
                                            {"[infoAtestado] qtDiasAfast", &r.qtDiasAfast, false},
                                            {"[emitente] nmEmit", &r.nmEmit, false},
                                            {"[emitente] ideOC", &r.ideOC, false, ConselhoDoArquivo},
                                            {"[emitente] nrOc", &r.nrOc, false},
                                            {"[emitente] ufOc", &r.ufOc, false}});
  if (campo.empty()) return;
  // The codes are checked first: a value outside its list is refused as such, whatever the reason.
  TinfoAtestadoItem item;
  item.codCID = r.CodCid;
  if (Informado(r.qtDiasAfast)) item.qtDiasAfast = Inteiro32("[infoAtestado] qtDiasAfast", r.qtDiasAfast);
  if (Informado(r.ideOC))
    item.Emitente().ideOC = OrdinalOuRecusa<tpIdeOC>("[emitente] ideOC", r.ideOC, 5, "1 a 4, 9");
  RecusarSeFora(Folha, ini, pcesS2230::pmInfoAtestado, campo, valor);
  if (pcesS2230::LugarDaParte(pcesS2230::pmInfoAtestado, ini.codMotAfast, Folha.Leiaute()) ==
      pcesS2230::lpEnviada) {
    ExigirChavesDoGrupo({{"[infoAtestado] qtDiasAfast", &r.qtDiasAfast, true},
                         {"[infoAtestado] CodCid", &r.CodCid, false},
                         {"[emitente] nmEmit", &r.nmEmit, false},
                         {"[emitente] ideOC", &r.ideOC, false, ConselhoDoArquivo},
                         {"[emitente] nrOc", &r.nrOc, false},
                         {"[emitente] ufOc", &r.ufOc, false}});
    ExigirChavesDoGrupo({{"[emitente] nmEmit", &r.nmEmit, true},
                         {"[emitente] ideOC", &r.ideOC, true, ConselhoDoArquivo},
                         {"[emitente] nrOc", &r.nrOc, true},
                         {"[emitente] ufOc", &r.ufOc, false}});
  }
  TinfoAtestadoItem& a = *ini.infoAtestado().New();
  a.codCID = item.codCID;
  a.qtDiasAfast = item.qtDiasAfast;
  if (Informado(r.nmEmit) || Informado(r.ideOC) || Informado(r.nrOc) || Informado(r.ufOc)) {
    TEmitente& e = a.Emitente();
    e.nmEmit = r.nmEmit;
    if (Informado(r.ideOC)) e.ideOC = item.Emitente().ideOC;
    e.nrOc = r.nrOc;
    e.ufOC = r.ufOc;
  }
}

void PreencherAfastTemp(TFolha& Folha, TEvtAfastTemp& ev, const TS2230& r) {
  PreencherCabecaVinculo(Folha, ev.IdeEvento, ev.IdeEmpregador, ev.IdeVinculo,
                         {r.VerProc, r.indRetif, r.nrRecibo, r.cpfTrab, r.nisTrab, r.matricula});

  TiniAfastamento& ini = ev.infoAfastamento.iniAfastamento;
  // A fact of the start given without its date: the start (and the fact) is never dropped.
  if (!Informado(r.DtIniAfast)) {
    const auto [campo, valor] = PrimeiraDada({{"CodMotAfast", &r.CodMotAfast, false, MotivoDoArquivo},
                                              {"InfoMesmoMtv", &r.InfoMesmoMtv, false, SimNaoDoArquivo},
                                              {"TpAcidTransito", &r.TpAcidTransito, false, CodigoDaFaixa<1, 4>},
                                              {"observacao", &r.observacao, false},
                                              {"[infoAtestado] CodCid", &r.CodCid, false},
                                              {"[infoAtestado] qtDiasAfast", &r.qtDiasAfast, false},
                                              {"[emitente] nmEmit", &r.nmEmit, false},
                                              {"[emitente] ideOC", &r.ideOC, false, ConselhoDoArquivo},
                                              {"[emitente] nrOc", &r.nrOc, false},
                                              {"[emitente] ufOc", &r.ufOc, false},
                                              {"[infoCessao] cnpjCess", &r.cnpjCess, false},
                                              {"[infoCessao] infOnus", &r.infOnus, false},
                                              {"[infoMandSind] cnpjSind", &r.cnpjSind, false},
                                              {"[infoMandSind] infOnusRemun", &r.infOnusRemun, false}});
    if (!campo.empty())
      ErroCampo("DtIniAfast", r.DtIniAfast,
                "data de início do afastamento não informada (o início é dado pelo campo " + std::string(campo) + ")");
  }
  if (Informado(r.DtIniAfast)) ini.DtIniAfast = Data("DtIniAfast", r.DtIniAfast);
  // A leave states its reason: none is assumed for it.
  if (Informado(r.CodMotAfast))
    ini.codMotAfast = Ordinal<tpMotivosAfastamento>("CodMotAfast", r.CodMotAfast, 33);
  else if (Informado(r.DtIniAfast))
    ErroCampo("CodMotAfast", r.CodMotAfast, "motivo do afastamento não informado");
  if (Informado(r.InfoMesmoMtv)) {  // the ordinal of "S", "N"
    ini.infoMesmoMtv = static_cast<tpSimNaoFacultativo>(SimNao("InfoMesmoMtv", r.InfoMesmoMtv) + 1);
    RecusarSeFora(Folha, ini, pcesS2230::pmInfoMesmoMtv, "InfoMesmoMtv", SimNaoFacultativoToStr(ini.infoMesmoMtv));
  }
  if (Informado(r.TpAcidTransito)) {
    ini.tpAcidTransito = OrdinalDoArquivo<tpTpAcidTransito>("TpAcidTransito", r.TpAcidTransito, 4);
    RecusarSeFora(Folha, ini, pcesS2230::pmTpAcidTransito, "TpAcidTransito", CodigoDaFaixa<1, 4>(r.TpAcidTransito));
  }
  if (Informado(r.observacao)) ini.Observacao = BrancosDuplosReduzidos(r.observacao);
  PreencherAtestado(Folha, ini, r);
  // The cession and the union mandate, each with the elements the layouts require of it (by the
  // layouts' own codes), where the reason takes it; required where the reason requires it.
  auto grupo = [&](pcesS2230::TParteDoMotivo Parte, const TChaveDoGrupo& Chave, const TChaveDoGrupo& Onus) {
    const auto [campo, valor] = PrimeiraDada({Chave, Onus});
    if (!campo.empty()) RecusarSeFora(Folha, ini, Parte, campo, valor);
    // Required by the reason: a missing one is refused naming the reason that demands it.
    if (Informado(r.DtIniAfast) && pcesS2230::ParteExigida(Parte, ini.codMotAfast, Folha.Leiaute()) &&
        !Informado(*Chave.Valor))
      ErroCampo(Chave.Campo, *Chave.Valor,
                std::string(kValorNaoInformado) + "; " +
                    ExigidoPeloCodigo("CodMotAfast", MotivosAfastamentoToStr(ini.codMotAfast)));
    ExigirChavesDoGrupo({Chave, Onus});
  };
  grupo(pcesS2230::pmInfoCessao, {"[infoCessao] cnpjCess", &r.cnpjCess, true},
        {"[infoCessao] infOnus", &r.infOnus, true});
  if (Informado(r.cnpjCess)) {
    ini.infoCessao.cnpjCess = Trim(r.cnpjCess);
    ini.infoCessao.infOnus = Codigo("[infoCessao] infOnus", Trim(r.infOnus), StrToInfOnus);
  }
  grupo(pcesS2230::pmInfoMandSind, {"[infoMandSind] cnpjSind", &r.cnpjSind, true},
        {"[infoMandSind] infOnusRemun", &r.infOnusRemun, true});
  if (Informado(r.cnpjSind)) {
    ini.infoMandSind.cnpjSind = Trim(r.cnpjSind);
    ini.infoMandSind.infOnusRemun = Codigo("[infoMandSind] infOnusRemun", Trim(r.infOnusRemun), StrToOnusRemun);
  }
  // The retification's origin.
  ExigirChavesDoGrupo({{"[infoRetif] origRetif", &r.origRetif, true},
                       {"[infoRetif] tProc", &r.tProc, false},
                       {"[infoRetif] nrProc", &r.nrProc, false}});
  if (Informado(r.origRetif)) {
    if (!pcesS2230::InfoRetifCabe(ev.IdeEvento.indRetif, Informado(r.DtIniAfast), Folha.Leiaute()))
      ErroCampo("[infoRetif] origRetif", r.origRetif,
                ev.IdeEvento.indRetif != ireRetificacao
                    ? "a origem da retificação só cabe num evento retificador (indRetif 2) no leiaute S-1.0"
                    : "a origem da retificação só cabe com o início do afastamento (DtIniAfast) no leiaute S-1.0");
    TinfoRetif& retif = ev.infoAfastamento.infoRetif;
    retif.origRetif = Inteiro32("[infoRetif] origRetif", Trim(r.origRetif));
    if (retif.origRetif < 1 || retif.origRetif > 3)
      ErroCampo("[infoRetif] origRetif", r.origRetif, "código fora da tabela (aceitos: 1 a 3)");
    retif.tpProcInformado = Informado(r.tProc);
    if (retif.tpProcInformado) retif.tpProc = Codigo("[infoRetif] tProc", Trim(r.tProc), StrToTpProc);
    retif.nrProc = Trim(r.nrProc);
  }

  if (Informado(r.dttermAfast))
    ev.infoAfastamento.fimAfastamento.dtTermAfast = Data("dttermAfast", r.dttermAfast);
}

}  // namespace

void TFolha::GerarS2230() {
  ConstruirEventosNumerados(*this, "S2230", *FJanela.Componente().Eventos()->NaoPeriodicos()->S2230(),
                            VetorTS2230, [](TS2230CollectionItem& i) { return i.EvtAfastTemp(); },
                            [&](TEvtAfastTemp& ev, const TS2230& r) { PreencherAfastTemp(*this, ev, r); });
}
