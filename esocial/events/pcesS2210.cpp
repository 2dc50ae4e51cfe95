#include "esocial/events/pcesS2210.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS2210 = "evtCAT";
constexpr int kMaximoPartes = 99;
constexpr int kMaximoAgentes = 99;

// An item of a list by its INI section: the tag and its ordinal with at least two digits
// ("agenteCausador02"; a list filled in code may pass 99: "agenteCausador100").
std::string NomeItem(const std::string& tag, int indice) {
  const int n = indice + 1;
  return tag + (n < 100 ? IntParaTextoComZeros(n, 2) : std::to_string(n));
}

}  // namespace

TEvtCAT::TEvtCAT(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtCAT::~TEvtCAT() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtCAT::GerarXML() {
  return GerarXMLEvento(kEventoS2210, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    // An occupational disease has no hour: from 2.05.00 on the hour (and in S-1.0 the hours worked
    // before it) are written only when given.
    const bool horaOpcional = VersaoDF == ve02_05_00 || VersaoDF == veS01_00_00;
    const TCat& c = Cat;
    Gerador.wGrupo("cat");
    Gerador.wCampo(tcDat, "", "dtAcid", 10, 10, 1, Variant::DataHora(c.dtAcid));
    Gerador.wCampo(tcStr, "", "tpAcid", 1, 6, 1, c.tpAcid);
    Gerador.wCampo(tcStr, "", "hrAcid", 4, 4, horaOpcional ? 0 : 1, c.hrAcid);
    Gerador.wCampo(tcStr, "", "hrsTrabAntesAcid", 4, 4, VersaoDF == veS01_00_00 ? 0 : 1, c.hrsTrabAntesAcid);
    Gerador.wCampo(tcStr, "", "tpCat", 1, 1, 1, TpCatToStr(c.tpCat));
    Gerador.wCampo(tcStr, "", "indCatObito", 1, 1, 1, SimNaoToStr(c.indCatObito));
    Gerador.wCampo(tcDat, "", "dtObito", 10, 10, 0, Variant::DataHora(c.dtOBito));
    Gerador.wCampo(tcStr, "", "indComunPolicia", 1, 1, 1, SimNaoToStr(c.indComunPolicia));
    Gerador.wCampo(tcInt, "", "codSitGeradora", 1, 9, 0, c.codSitGeradora);
    Gerador.wCampo(tcStr, "", "iniciatCAT", 1, 1, 1, IniciatCATToStr(c.iniciatCAT));
    Gerador.wCampo(tcStr, "", "obsCAT", 1, 255, 0, c.obsCAT);
    GerarLocalAcidente(c.localAcidente);
    GerarParteAtingida(c.parteAtingida);
    GerarAgenteCausador(c.agenteCausador);
    if (c.atestado.dtAtendimento > 0) GerarAtestado(c.atestado);
    if (!c.catOrigem.nrRecCatOrig.empty()) {
      Gerador.wGrupo("catOrigem");
      Gerador.wCampo(tcStr, "", "nrRecCatOrig", 1, 40, 1, c.catOrigem.nrRecCatOrig);
      Gerador.wGrupo("/catOrigem");
    }
    Gerador.wGrupo("/cat");
  });
}

void TEvtCAT::GerarLocalAcidente(const TLocalAcidente& l) {
  Gerador.wGrupo("localAcidente");
  Gerador.wCampo(tcStr, "", "tpLocal", 1, 1, 1, TpLocalToStr(l.tpLocal));
  Gerador.wCampo(tcStr, "", "dscLocal", 1, 80, 0, l.dscLocal);
  if (VersaoDF != veS01_00_00)
    Gerador.wCampo(tcStr, "", "codAmb", 1, 30, 0, l.codAmb);
  else if (!Trim(l.codAmb).empty())
    AlertarDadoSemLugar("codAmb");
  Gerador.wCampo(tcStr, "", "tpLograd", 1, 4, 0, l.tpLograd);
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 100, 0, l.dscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 0, l.nrLograd);
  Gerador.wCampo(tcStr, "", "complemento", 1, 30, 0, l.complemento);
  Gerador.wCampo(tcStr, "", "bairro", 1, 90, 0, l.bairro);
  Gerador.wCampo(tcStr, "", "cep", 1, 8, 0, l.cep);
  Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 0, l.codMunic);
  Gerador.wCampo(tcStr, "", "uf", 2, 2, 0, l.uf);
  Gerador.wCampo(tcStr, "", "pais", 1, 3, 0, l.pais);
  Gerador.wCampo(tcStr, "", "codPostal", 1, 12, 0, l.codPostal);
  if (!l.ideLocalAcid.nrInsc.empty()) {
    Gerador.wGrupo("ideLocalAcid");
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(l.ideLocalAcid.tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, l.ideLocalAcid.nrInsc);
    Gerador.wGrupo("/ideLocalAcid");
  }
  Gerador.wGrupo("/localAcidente");
}

// S-1.0 takes one body part and one causing agent: the first of each list is written and every
// other one is left out with an alert.
void TEvtCAT::GerarParteAtingida(const TParteAtingidaCollection& lista) {
  const bool s10 = VersaoDF == veS01_00_00;
  const int quantos = s10 && lista.Count() > 0 ? 1 : lista.Count();
  for (int i = 0; i < quantos; ++i) {
    Gerador.wGrupo("parteAtingida");
    Gerador.wCampo(tcInt, "", "codParteAting", 1, 9, 1, lista[i]->codParteAting);
    Gerador.wCampo(tcStr, "", "lateralidade", 1, 1, 1, LateralidadeToStr(lista[i]->lateralidade));
    Gerador.wGrupo("/parteAtingida");
  }
  if (s10)
    for (int i = quantos; i < lista.Count(); ++i) AlertarDadoSemLugar(NomeItem("parteAtingida", i));
  else
    AlertarExcessoOcorrencias("parteAtingida", "Lista de Partes Atingidas", lista.Count(), kMaximoPartes);
}

void TEvtCAT::GerarAgenteCausador(const TAgenteCausadorCollection& lista) {
  const bool s10 = VersaoDF == veS01_00_00;
  const int quantos = s10 && lista.Count() > 0 ? 1 : lista.Count();
  for (int i = 0; i < quantos; ++i) {
    Gerador.wGrupo("agenteCausador");
    Gerador.wCampo(tcInt, "", "codAgntCausador", 1, 9, 1, lista[i]->codAgntCausador);
    Gerador.wGrupo("/agenteCausador");
  }
  if (s10)
    for (int i = quantos; i < lista.Count(); ++i) AlertarDadoSemLugar(NomeItem("agenteCausador", i));
  else
    AlertarExcessoOcorrencias("agenteCausador", "Lista de Agentes Causadores", lista.Count(), kMaximoAgentes);
}

void TEvtCAT::GerarAtestado(const TAtestado& a) {
  Gerador.wGrupo("atestado");
  if (VersaoDF != veS01_00_00)
    Gerador.wCampo(tcStr, "", "codCNES", 1, 7, 0, a.codCNES);
  else if (!Trim(a.codCNES).empty())
    AlertarDadoSemLugar("codCNES");
  Gerador.wCampo(tcDat, "", "dtAtendimento", 10, 10, 1, Variant::DataHora(a.dtAtendimento));
  Gerador.wCampo(tcStr, "", "hrAtendimento", 4, 4, 1, a.hrAtendimento);
  Gerador.wCampo(tcStr, "", "indInternacao", 1, 1, 1, SimNaoToStr(a.indInternacao));
  Gerador.wCampo(tcInt, "", "durTrat", 1, 4, 1, a.durTrat);
  Gerador.wCampo(tcStr, "", "indAfast", 1, 1, 1, SimNaoToStr(a.indAfast));
  Gerador.wCampo(tcInt, "", "dscLesao", 1, 9, 0, a.dscLesao);
  Gerador.wCampo(tcStr, "", "dscCompLesao", 1, 200, 0, a.dscCompLesao);
  Gerador.wCampo(tcStr, "", "diagProvavel", 1, 100, 0, a.diagProvavel);
  Gerador.wCampo(tcStr, "", "codCID", 1, 4, 1, a.codCID);
  Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, a.observacao);
  GerarEmitente(a.emitente, teS2210);
  Gerador.wGrupo("/atestado");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtCAT::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2210, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrab | TLeitorIniEvento::cvCodCateg);

    TCat& c = Cat;
    std::string_view sec = "cat";
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool v2x = versao != veS01_00_00;
    c.dtAcid = ini.DataObrigatoria(sec, "dtAcid");
    c.tpAcid = ini.TextoObrigatorio(sec, "tpAcid");
    c.hrAcid = ini.Texto(sec, "hrAcid");
    c.hrsTrabAntesAcid = ini.TextoObrigatorioSe(v2x, sec, "hrsTrabAntesAcid");
    c.tpCat = ini.CodigoObrigatorio(sec, "tpCat", StrToTpCat);  // required: no kind of report assumed
    // Required: a death, a police report, a hospital stay or a leave is never assumed.
    c.indCatObito = ini.CodigoObrigatorio(sec, "indCatObito", StrToSimNao);
    c.dtOBito = ini.Data(sec, "dtObito");
    c.indComunPolicia = ini.CodigoObrigatorio(sec, "indComunPolicia", StrToSimNao);
    // Required from 2.05.00 on: no situation assumed.
    const bool desde0205 = versao == ve02_05_00 || versao == veS01_00_00;
    c.codSitGeradora = desde0205 ? ini.Inteiro32Obrigatorio(sec, "codSitGeradora") : ini.Inteiro32(sec, "codSitGeradora", 0);
    c.iniciatCAT = ini.CodigoObrigatorio(sec, "iniciatCAT", StrToIniciatCAT);  // required: never assumed
    c.obsCAT = ini.Texto(sec, "obsCAT");

    sec = "localAcidente";
    TLocalAcidente& l = c.localAcidente;
    l.tpLocal = ini.CodigoObrigatorio(sec, "tpLocal", StrToTpLocal);  // required: no place assumed
    l.dscLocal = ini.Texto(sec, "dscLocal");
    l.codAmb = ini.Texto(sec, "codAmb");
    // The street is required from 2.05.00 on (its kind in 2.05.00 only); optional in 2.04.x.
    l.tpLograd = ini.TextoObrigatorioSe(versao == ve02_05_00, sec, "tpLograd");
    l.dscLograd = ini.TextoObrigatorioSe(desde0205, sec, "dscLograd");
    l.nrLograd = ini.TextoObrigatorioSe(desde0205, sec, "nrLograd");
    l.complemento = ini.Texto(sec, "complemento");
    l.bairro = ini.Texto(sec, "bairro");
    l.cep = ini.Texto(sec, "cep");
    l.codMunic = ini.Inteiro32(sec, "codMunic", 0);  // optional: 0 is not written
    l.uf = ini.Texto(sec, "uf");  // optional: no state assumed
    l.pais = ini.Texto(sec, "pais");
    l.codPostal = ini.Texto(sec, "codPostal");
    // The place's registration, when its number or its kind is given: the number is then required.
    if (!ini.Texto(sec, "nrInsc").empty() || !ini.Texto(sec, "tpInsc").empty()) {
      l.ideLocalAcid.nrInsc = ini.TextoObrigatorioSe(desde0205, sec, "nrInsc");
      // The 2.04.x layouts have no kind there: from 2.05.00 on it is required, never assumed.
      l.ideLocalAcid.tpInsc = versao != ve02_04_01 && versao != ve02_04_02
                                  ? ini.TipoInscricao(sec, "tpInsc", l.ideLocalAcid.nrInsc, false)
                                  : ini.Codigo(sec, "tpInsc", "", StrToTpInsc);
    }

    // S-1.0 takes one body part and one causing agent: a second one given cannot be sent, and the
    // layout leaves the choice to the text: refused naming it (past the last number the list
    // takes there), never dropped.
    ini.ParaCadaSecaoNumerada("parteAtingida", 2, "codParteAting", [&](const std::string& secao, const std::string&) {
      if (!v2x && c.parteAtingida.Count() == 1) ini.SecaoAlemDoLimite(secao);
      TParteAtingidaItem* p = c.parteAtingida.New();
      p->codParteAting = ini.Inteiro32(secao, "codParteAting");
      p->lateralidade = ini.CodigoObrigatorio(secao, "lateralidade", StrToLateralidade);  // required: no side assumed
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    ini.ParaCadaSecaoNumerada("agenteCausador", 2, "codAgntCausador",
                              [&](const std::string& secao, const std::string&) {
                                if (!v2x && c.agenteCausador.Count() == 1) ini.SecaoAlemDoLimite(secao);
                                c.agenteCausador.New()->codAgntCausador = ini.Inteiro32(secao, "codAgntCausador");
                              }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    // Every layout requires a body part and a causing agent: a text without one (a blank template
    // ends its list) is its first key's error, never an event the schema refuses.
    if (c.parteAtingida.Count() == 0) ini.ChaveAusente("parteAtingida01", "codParteAting");
    if (c.agenteCausador.Count() == 0) ini.ChaveAusente("agenteCausador01", "codAgntCausador");

    // The medical certificate (required in S-1.0): read when its section gives any value, its
    // required keys then required (never dropped for its date missing, no duration assumed).
    sec = "atestado";
    if (ini.SecaoComValor(sec) || !v2x) {
      TAtestado& a = c.atestado;
      a.dtAtendimento = ini.DataObrigatoria(sec, "dtAtendimento");
      a.codCNES = ini.Texto(sec, "codCNES");
      a.hrAtendimento = ini.TextoObrigatorio(sec, "hrAtendimento");
      a.indInternacao = ini.CodigoObrigatorio(sec, "indInternacao", StrToSimNao);
      a.durTrat = ini.Inteiro32Obrigatorio(sec, "durTrat");
      a.indAfast = ini.CodigoObrigatorio(sec, "indAfast", StrToSimNao);
      a.dscLesao = desde0205 ? ini.Inteiro32Obrigatorio(sec, "dscLesao") : ini.Inteiro32(sec, "dscLesao", 0);
      a.dscCompLesao = ini.Texto(sec, "dscCompLesao");
      a.diagProvavel = ini.Texto(sec, "diagProvavel");
      a.codCID = ini.TextoObrigatorio(sec, "codCID");
      a.observacao = ini.Texto(sec, "observacao");

      sec = "emitente";
      a.emitente.nmEmit = ini.TextoObrigatorio(sec, "nmEmit");
      a.emitente.ideOC = ini.CodigoObrigatorio(sec, "ideOC", StrToIdeOC);  // required: no council assumed
      a.emitente.nrOc = ini.TextoObrigatorio(sec, "nrOc");
      a.emitente.ufOC = ini.Texto(sec, "ufOC");  // optional: no state assumed
    }

    sec = "catOrigem";
    if (!ini.Texto(sec, "nrRecCatOrig").empty()) c.catOrigem.nrRecCatOrig = ini.Texto(sec, "nrRecCatOrig");
  });
}
