#include "esocial/events/pcesS2230.h"
#include "esocial/events/pcesS2230Motivos.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"
#include "framework/ZIDiUtil.h"

namespace pcesS2230 {

namespace {

// Reasons that take a part; an empty list: any reason.
using TMotivos = std::vector<tpMotivosAfastamento>;

struct TRegraDaParte {
  TParteDoMotivo Parte;
  const char* Nome;
  bool Em2x, EmS10;   // the layout has the element or group
  TMotivos Motivos2x;  // the reasons that take it (empty: every reason)
  TMotivos MotivosS10;
  TMotivos ExigidaS10;  // the reasons that require it in S-1.0
};

// The rules, by layout. S-1.0 quotes its schema; 2.x writes the elements for the reasons of the
// layout's own tables only (its schema holds no condition).
//  - infoMesmoMtv: "Informar se o afastamento decorre da mesma doença que gerou o afastamento
//    anterior ({codMotAfast} = [01, 03]), dentro de 60 dias."
//  - tpAcidTransito: "Somente pode ser preenchido se {codMotAfast} = [01, 03]."
//  - infoAtestado: 2.x, accidents and illnesses and the extended maternity leave (01, 03, 35);
//    S-1.0 has no certificates.
//  - perAquis (S-1.0 only): "O (se {codMotAfast} = [15] E (o código de categoria ...) E
//    {dtIniAfast} >= [2021-07-19]); N (nos demais casos)". The category is not in the event, so
//    the group is never demanded; with another reason it is refused.
//  - infoCessao: S-1.0 "O (se {codMotAfast} = [14]); N (nos demais casos)".
//  - infoMandSind: S-1.0 "O (se {codMotAfast} = [24]); N (nos demais casos)".
//  - infoMandElet (S-1.0 only): "O (se {codMotAfast} = [22] e se a natureza jurídica do declarante
//    for igual a 1XX-X, 201-1 ou 203-8); N (nos demais casos)". The legal nature is not in the
//    event: never demanded; with another reason it is refused.
const TRegraDaParte kRegrasDasPartes[] = {  // in the order of TParteDoMotivo
    {pmInfoMesmoMtv, "infoMesmoMtv", true, true, {mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho},
     {mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho}, {}},
    {pmTpAcidTransito, "tpAcidTransito", true, true, {mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho},
     {mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho}, {}},
    {pmInfoAtestado, "infoAtestado", true, false,
     {mtvAcidenteDoencaTrabalho, mtvAcidenteDoencaNaoTrabalho, mtvLicencaMaternidadeAntecipacaoProrrogacao}, {}, {}},
    {pmPerAquis, "perAquis", false, true, {}, {mtvGozoFeriasRecesso}, {}},
    {pmInfoCessao, "infoCessao", true, true, {}, {mtvCessaoRequisicao}, {mtvCessaoRequisicao}},
    {pmInfoMandSind, "infoMandSind", true, true, {}, {mtvMandatoSindical}, {mtvMandatoSindical}},
    {pmInfoMandElet, "infoMandElet", false, true, {}, {mtvMandatoEleitoralSemRemuneracao}, {}},
};

static_assert(std::size(kRegrasDasPartes) == pmInfoMandElet + 1);

// The table is in the parts' order.
const TRegraDaParte& RegraDaParte(TParteDoMotivo Parte) { return kRegrasDasPartes[Parte]; }

bool MotivoNaLista(tpMotivosAfastamento Motivo, const TMotivos& Lista) {
  for (tpMotivosAfastamento m : Lista)
    if (m == Motivo) return true;
  return false;
}

}  // namespace

TLugarDaParte LugarDaParte(TParteDoMotivo Parte, tpMotivosAfastamento Motivo, TVersaoeSocial Versao) {
  const TRegraDaParte& r = RegraDaParte(Parte);
  const bool s10 = Versao == veS01_00_00;
  if (!(s10 ? r.EmS10 : r.Em2x)) return lpSemLugar;
  const TMotivos& motivos = s10 ? r.MotivosS10 : r.Motivos2x;
  return motivos.empty() || MotivoNaLista(Motivo, motivos) ? lpEnviada : lpRecusada;
}

bool ParteExigida(TParteDoMotivo Parte, tpMotivosAfastamento Motivo, TVersaoeSocial Versao) {
  return Versao == veS01_00_00 && MotivoNaLista(Motivo, RegraDaParte(Parte).ExigidaS10);
}

const char* NomeDaParte(TParteDoMotivo Parte) { return RegraDaParte(Parte).Nome; }

bool InfoRetifCabe(tpIndRetificacao IndRetif, bool ComInicio, TVersaoeSocial Versao) {
  return Versao != veS01_00_00 || (IndRetif == ireRetificacao && ComInicio);
}

}  // namespace pcesS2230

namespace {

constexpr const char* kEventoS2230 = "evtAfastTemp";

// A date counts when its day is after day zero, whatever the regional date format.
bool DataInformada(TDateTime d) { return std::trunc(d) > 0; }
Variant DataS2230(TDateTime d) { return Variant::DataHora(d); }

// A start without its date (not written) that holds a part given all the same.
bool InicioComPartes(const TiniAfastamento& i) {
  return i.infoMesmoMtv != snfNada || i.tpAcidTransito != tpatNao || !i.Observacao.empty() ||
         (i.infoAtestadoInst() && i.infoAtestado().Count() > 0) || DataInformada(i.perAquis.dtInicio) ||
         DataInformada(i.perAquis.dtFim) || !i.infoCessao.cnpjCess.empty() || !i.infoMandSind.cnpjSind.empty() ||
         !i.infoMandElet.cnpjMandElet.empty();
}

}  // namespace

TEvtAfastTemp::TEvtAfastTemp(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAfastTemp::~TEvtAfastTemp() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAfastTemp::GerarXML() {
  return GerarXMLEvento(kEventoS2230, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    const TinfoAfastamento& a = infoAfastamento;
    Gerador.wGrupo("infoAfastamento");
    if (DataInformada(a.iniAfastamento.DtIniAfast))
      GerarIniAfastamento(a.iniAfastamento);
    else if (InicioComPartes(a.iniAfastamento))
      AlertarDadoSemEfeito("iniAfastamento", "sem a data de início (dtIniAfast) não tem lugar");
    const bool retificacao = a.infoRetif.origRetif > 0;
    if (retificacao && !pcesS2230::InfoRetifCabe(IdeEvento.indRetif, DataInformada(a.iniAfastamento.DtIniAfast),
                                                 VersaoDF))
      AlertarDadoSemEfeito("infoRetif", "só cabe na retificação de um início de afastamento");
    else if (retificacao) {
      Gerador.wGrupo("infoRetif");
      Gerador.wCampo(tcInt, "", "origRetif", 1, 1, 1, a.infoRetif.origRetif);
      if (a.infoRetif.tpProcInformado) Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 0, TpProcToStr(a.infoRetif.tpProc));
      Gerador.wCampo(tcStr, "", "nrProc", 1, 20, 0, a.infoRetif.nrProc);
      Gerador.wGrupo("/infoRetif");
    }
    if (DataInformada(a.fimAfastamento.dtTermAfast)) {
      Gerador.wGrupo("fimAfastamento");
      Gerador.wCampo(tcDat, "", "dtTermAfast", 10, 10, 1, DataS2230(a.fimAfastamento.dtTermAfast));
      Gerador.wGrupo("/fimAfastamento");
    }
    Gerador.wGrupo("/infoAfastamento");
  });
}

void TEvtAfastTemp::GerarIniAfastamento(const TiniAfastamento& i) {
  using namespace pcesS2230;
  // A part given goes where the reason's rule places it; one the rule does not send is named in
  // the Log (the readers refuse, before writing, a part the layout has for other reasons only).
  auto escrita = [&](TParteDoMotivo Parte, bool Dada, int Vezes = 1) {
    if (!Dada) return false;
    switch (LugarDaParte(Parte, i.codMotAfast, VersaoDF)) {
      case lpEnviada: return true;
      case lpSemLugar:
        for (int n = 0; n < Vezes; ++n) AlertarDadoSemLugar(NomeDaParte(Parte));
        return false;
      case lpRecusada:
        AlertarDadoSemEfeito(NomeDaParte(Parte),
                             "não cabe com o motivo codMotAfast \"" + MotivosAfastamentoToStr(i.codMotAfast) + "\"");
        return false;
    }
    return false;
  };
  Gerador.wGrupo("iniAfastamento");
  Gerador.wCampo(tcDat, "", "dtIniAfast", 10, 10, 1, DataS2230(i.DtIniAfast));
  Gerador.wCampo(tcStr, "", "codMotAfast", 1, 2, 1, MotivosAfastamentoToStr(i.codMotAfast));
  if (escrita(pmInfoMesmoMtv, i.infoMesmoMtv != snfNada))
    Gerador.wCampo(tcStr, "", "infoMesmoMtv", 1, 1, 0, SimNaoFacultativoToStr(i.infoMesmoMtv));
  if (escrita(pmTpAcidTransito, i.tpAcidTransito != tpatNao))
    Gerador.wCampo(tcStr, "", "tpAcidTransito", 1, 1, 0, TpAcidTransitoToStr(i.tpAcidTransito));
  Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, i.Observacao);
  if (escrita(pmPerAquis, DataInformada(i.perAquis.dtInicio) || DataInformada(i.perAquis.dtFim))) {
    Gerador.wGrupo("perAquis");
    Gerador.wCampo(tcDat, "", "dtInicio", 10, 10, 1, DataS2230(i.perAquis.dtInicio));
    if (DataInformada(i.perAquis.dtFim)) Gerador.wCampo(tcDat, "", "dtFim", 10, 10, 0, DataS2230(i.perAquis.dtFim));
    Gerador.wGrupo("/perAquis");
  }
  // Each certificate given and not sent is named in the Log.
  const int atestados = i.infoAtestadoInst() ? i.infoAtestado().Count() : 0;
  if (escrita(pmInfoAtestado, atestados > 0, atestados)) GerarInfoAtestado(i.infoAtestado());
  if (escrita(pmInfoCessao, !i.infoCessao.cnpjCess.empty())) {
    Gerador.wGrupo("infoCessao");
    Gerador.wCampo(tcStr, "", "cnpjCess", 14, 14, 1, i.infoCessao.cnpjCess);
    Gerador.wCampo(tcStr, "", "infOnus", 1, 1, 1, InfOnusToStr(i.infoCessao.infOnus));
    Gerador.wGrupo("/infoCessao");
  }
  if (escrita(pmInfoMandSind, !i.infoMandSind.cnpjSind.empty())) {
    Gerador.wGrupo("infoMandSind");
    Gerador.wCampo(tcStr, "", "cnpjSind", 14, 14, 1, i.infoMandSind.cnpjSind);
    Gerador.wCampo(tcStr, "", "infOnusRemun", 1, 1, 1, OnusRemunToStr(i.infoMandSind.infOnusRemun));
    Gerador.wGrupo("/infoMandSind");
  }
  // The S-1.0 schema places the elective mandate last.
  if (escrita(pmInfoMandElet, !i.infoMandElet.cnpjMandElet.empty() || i.infoMandElet.indRemunCargo != snfNada)) {
    Gerador.wGrupo("infoMandElet");
    Gerador.wCampo(tcStr, "", "cnpjMandElet", 14, 14, 1, i.infoMandElet.cnpjMandElet);
    if (i.infoMandElet.indRemunCargo != snfNada)
      Gerador.wCampo(tcStr, "", "indRemunCargo", 1, 1, 0, SimNaoFacultativoToStr(i.infoMandElet.indRemunCargo));
    Gerador.wGrupo("/infoMandElet");
  }
  Gerador.wGrupo("/iniAfastamento");
}

void TEvtAfastTemp::GerarInfoAtestado(const TinfoAtestado& lista) {
  for (const TinfoAtestadoItem* a : lista) {
    Gerador.wGrupo("infoAtestado");
    Gerador.wCampo(tcStr, "", "codCID", 1, 4, 0, a->codCID);
    Gerador.wCampo(tcInt, "", "qtdDiasAfast", 1, 3, 0, a->qtDiasAfast);
    if (a->emitenteInst()) GerarEmitente(a->Emitente(), teS2230);
    Gerador.wGrupo("/infoAtestado");
  }
  AlertarExcessoOcorrencias("infoAtestado", "Lista de Informações de Atestados", lista.Count(), 9);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAfastTemp::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2230, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrab | TLeitorIniEvento::cvCodCateg);

    using namespace pcesS2230;
    TiniAfastamento& i = infoAfastamento.iniAfastamento;
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool v2x = versao != veS01_00_00;
    const std::string sec = "iniAfastamento";
    // The parts of the start given in their own sections: certificate N by its [infoAtestadoN] or
    // its issuer's [emitenteN] (one digit: at most 9; a first nmEmit "FIM" ends the list).
    bool atestados = false;
    for (int n = 1; n <= 9 && !atestados; ++n) {
      const std::string d = std::to_string(n);
      if (ini.Texto("emitente" + d, "nmEmit") == "FIM") break;
      atestados = ini.SecaoComValor("infoAtestado" + d) || ini.SecaoComValor("emitente" + d);
    }
    const bool partes = atestados || ini.SecaoComValor("perAquis") || ini.SecaoComValor("infoCessao") ||
                        ini.SecaoComValor("infoMandSind") || ini.SecaoComValor("infoMandElet");
    // The start is read when its section, or a section of its parts, gives any value: its date and
    // reason are then required (a certificate, a cession or a mandate is never dropped for a start
    // not given). Its groups are read when their section gives any value; their required keys are
    // then required.
    if (ini.SecaoComValor(sec) || partes) {
      i.DtIniAfast = ini.DataObrigatoria(sec, "dtIniAfast");
      // The reason is required and no default may state one; the accident's details are optional:
      // missing, they are not informed.
      i.codMotAfast = ini.CodigoObrigatorio(sec, "codMotAfast", StrToMotivosAfastamento);
    }
    const std::string motivo = ini.Texto(sec, "codMotAfast");
    auto lugar = [&](TParteDoMotivo Parte) { return LugarDaParte(Parte, i.codMotAfast, versao); };
    // A part the reason does not take in this layout is refused naming its first key given and the
    // reason (the rule of pcesS2230::LugarDaParte).
    auto recusarSeFora = [&](TParteDoMotivo Parte, const std::string& Secao) {
      if (lugar(Parte) == lpRecusada)
        ini.DependenteSemLugarEm(Secao, ini.PrimeiraChaveComValor(Secao), sec, "codMotAfast", motivo);
    };
    for (const auto& [parte, chave] :
         {std::pair{pmInfoMesmoMtv, "infoMesmoMtv"}, std::pair{pmTpAcidTransito, "tpAcidTransito"}})
      if (!ini.Texto(sec, chave).empty() && lugar(parte) == lpRecusada)
        ini.DependenteSemLugar(sec, chave, "codMotAfast", motivo);
    i.infoMesmoMtv = ini.Codigo(sec, "infoMesmoMtv", "", StrToSimNaoFacultativo);
    i.tpAcidTransito =
        ini.Texto(sec, "tpAcidTransito").empty() ? tpatNao : ini.Codigo(sec, "tpAcidTransito", "", StrToTpAcidTransito);
    i.Observacao = ini.Texto(sec, "observacao");

    // Certificate N is given by its [infoAtestadoN] or its issuer's [emitenteN], whichever gives a
    // value: from 2.04.02 on a certificate may have no issuer (the group is optional there), 2.04.01
    // requires it. An issuer given has its keys required where the certificates are written (2.x);
    // S-1.0 has none and demands none of their keys (the writer names each certificate in the Log
    // as not sent). A first nmEmit "FIM" ends the list. 2.x writes them for some reasons only: one
    // given with another reason is refused naming its first key and the reason.
    const bool comEmitente = versao == ve02_04_01;
    pcesLeitorIniGrupos::ParaCadaItemPorSecoes(
        ini, 1, [](const std::string& n) { return std::vector<std::string>{"infoAtestado" + n, "emitente" + n}; },
        [&](const std::string& n) {
          const std::string sa = "infoAtestado" + n, se = "emitente" + n;
          recusarSeFora(pmInfoAtestado, ini.SecaoComValor(sa) ? sa : se);
          TinfoAtestadoItem* a = i.infoAtestado().New();
          a->codCID = ini.Texto(sa, "codCID");
          // The days of leave, required where the certificate is written (2.x): none assumed.
          a->qtDiasAfast = ini.Inteiro32ObrigatorioSe(v2x, sa, "qtdDiasAfast");
          if (!comEmitente && !ini.SecaoComValor(se)) return;
          TEmitente& e = a->Emitente();
          e.nmEmit = ini.TextoObrigatorioSe(v2x, se, "nmEmit");
          e.ideOC = ini.CodigoObrigatorioSe(v2x, se, "ideOC", StrToIdeOC);  // no council assumed
          e.nrOc = ini.TextoObrigatorioSe(v2x, se, "nrOc");
          e.ufOC = ini.Texto(se, "ufOC");  // optional: no state assumed
        },
        [&](const std::string& n) { return ini.Texto("emitente" + n, "nmEmit") == "FIM"; });

    // The groups of the start. A group the layout has not (perAquis and infoMandElet in 2.x) is
    // read without demands and named in the Log by the writer; one the layout requires for the
    // reason and not given is refused naming its first key and the reason.
    auto grupo = [&](TParteDoMotivo Parte, const std::string& Secao, std::string_view PrimeiraChave) {
      const bool dado = ini.SecaoComValor(Secao);
      if (dado) recusarSeFora(Parte, Secao);
      if (!dado && ParteExigida(Parte, i.codMotAfast, versao))
        ini.ChaveExigidaPor(Secao, PrimeiraChave, sec, "codMotAfast", motivo);
      return dado;
    };
    if (grupo(pmPerAquis, "perAquis", "dtInicio")) {
      i.perAquis.dtInicio = ini.DataObrigatoriaSe(!v2x, "perAquis", "dtInicio");  // S-1.0's group
      i.perAquis.dtFim = ini.Data("perAquis", "dtFim");
    }
    if (grupo(pmInfoCessao, "infoCessao", "cnpjCess")) {
      i.infoCessao.cnpjCess = ini.TextoObrigatorio("infoCessao", "cnpjCess");
      // required: never assumed
      i.infoCessao.infOnus = ini.CodigoObrigatorio("infoCessao", "infOnus", StrToInfOnus);
    }
    if (grupo(pmInfoMandSind, "infoMandSind", "cnpjSind")) {
      i.infoMandSind.cnpjSind = ini.TextoObrigatorio("infoMandSind", "cnpjSind");
      // required: never assumed
      i.infoMandSind.infOnusRemun = ini.CodigoObrigatorio("infoMandSind", "infOnusRemun", StrToOnusRemun);
    }
    if (grupo(pmInfoMandElet, "infoMandElet", "cnpjMandElet")) {
      i.infoMandElet.cnpjMandElet = ini.TextoObrigatorioSe(!v2x, "infoMandElet", "cnpjMandElet");  // S-1.0's group
      i.infoMandElet.indRemunCargo = ini.Codigo("infoMandElet", "indRemunCargo", "", StrToSimNaoFacultativo);
    }

    std::string secao = "infoRetif";
    if (ini.SecaoComValor(secao)) {
      if (!InfoRetifCabe(IdeEvento.indRetif, DataInformada(i.DtIniAfast), versao)) {
        if (IdeEvento.indRetif != ireRetificacao)
          ini.DependenteSemLugarEm(secao, ini.PrimeiraChaveComValor(secao), "ideEvento", "indRetif",
                                   IndRetificacaoToStr(IdeEvento.indRetif));
        ini.DependenteSemSeletorEm(secao, ini.PrimeiraChaveComValor(secao), sec, "dtIniAfast");
      }
      TinfoRetif& r = infoAfastamento.infoRetif;
      r.origRetif = ini.Inteiro32Obrigatorio(secao, "origRetif");  // required: no origin assumed
      // Optional: a missing kind of process is not written, never an administrative one.
      r.tpProcInformado = !ini.Texto(secao, "tpProc").empty();
      if (r.tpProcInformado) r.tpProc = ini.Codigo(secao, "tpProc", "", StrToTpProc);
      r.nrProc = ini.Texto(secao, "nrProc");
    }

    secao = "fimAfastamento";
    if (!ini.Texto(secao, "dtTermAfast").empty())
      infoAfastamento.fimAfastamento.dtTermAfast = ini.Data(secao, "dtTermAfast");
  });
}
