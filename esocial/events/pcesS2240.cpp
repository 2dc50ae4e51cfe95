#include "esocial/events/pcesS2240.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS2240 = "evtExpRisco";
constexpr int kMaximoAgentesS2240 = 999;
constexpr int kMaximoEpi = 50;

bool EmS10S2240(TVersaoeSocial v) { return v == veS01_00_00; }

// The code of "no harmful agent": S-1.0 gives it no protective equipment (epcEpi).
bool SemAgenteNocivo(const std::string& CodAgNoc) { return Trim(CodAgNoc) == "09.01.001"; }

// Whether the equipment group says more than "does not apply": a use, an efficacy or an item.
bool EpcEpiComDados(TEpcEpi& e) {
  return e.utilizEPC != uEPCNaoAplica || e.utilizEPI != uEPINaoAplica || e.eficEpc != snfNada ||
         (e.epiInst() && e.epi().Count() > 0);
}

// The six conditions of use of protective equipment, held alike by an item (written in 2.x) and by
// the agent's complement (written in S-1.0).
// usoInint exists from 2.05.00 on.
bool ComUsoInint(TVersaoeSocial v) { return v != ve02_04_01 && v != ve02_04_02; }

template <class TCondicoes>
void GerarCondicoesEpi(TGerador& g, const TCondicoes& c, TVersaoeSocial v) {
  g.wCampo(tcStr, "", "medProtecao", 1, 1, 1, SimNaoToStr(c.medProtecao));
  g.wCampo(tcStr, "", "condFuncto", 1, 1, 1, SimNaoToStr(c.condFuncto));
  if (ComUsoInint(v)) g.wCampo(tcStr, "", "usoInint", 1, 1, 1, SimNaoToStr(c.usoInint));
  g.wCampo(tcStr, "", "przValid", 1, 1, 1, SimNaoToStr(c.przValid));
  g.wCampo(tcStr, "", "periodicTroca", 1, 1, 1, SimNaoToStr(c.periodicTroca));
  g.wCampo(tcStr, "", "higienizacao", 1, 1, 1, SimNaoToStr(c.higienizacao));
}

// The same six read from a section. Where they are written (Escritas) each is required and never
// assumed, usoInint where the layout has it; elsewhere a missing key reads "N" and is not written.
template <class TCondicoes>
void LerCondicoesEpi(const TLeitorIniEvento& ini, const std::string& secao, TCondicoes& c, bool Escritas,
                     TVersaoeSocial v) {
  auto ler = [&](const char* chave, bool obrigatoria) {
    return obrigatoria ? ini.CodigoObrigatorio(secao, chave, StrToSimNao) : ini.Codigo(secao, chave, "", StrToSimNao);
  };
  c.medProtecao = ler("medProtecao", Escritas);
  c.condFuncto = ler("condFuncto", Escritas);
  c.usoInint = ler("usoInint", Escritas && ComUsoInint(v));
  c.przValid = ler("przValid", Escritas);
  c.periodicTroca = ler("periodicTroca", Escritas);
  c.higienizacao = ler("higienizacao", Escritas);
}

}  // namespace

TEvtExpRisco::TEvtExpRisco(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtExpRisco::~TEvtExpRisco() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtExpRisco::GerarXML() {
  return GerarXMLEvento(kEventoS2240, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    TinfoExpRisco& ie = infoExpRisco;
    Gerador.wGrupo("infoExpRisco");
    Gerador.wCampo(tcDat, "", "dtIniCondicao", 10, 10, 1, Variant::DataHora(ie.dtIniCondicao));
    GerarInfoAmb(ie.InfoAmb);
    Gerador.wGrupo("infoAtiv");
    Gerador.wCampo(tcStr, "", "dscAtivDes", 1, 999, 1, ie.infoAtiv.dscAtivDes);
    if (!EmS10S2240(VersaoDF)) {
      for (const TAtivPericInsalItem* a : ie.infoAtiv.ativPericInsal) {
        Gerador.wGrupo("ativPericInsal");
        Gerador.wCampo(tcStr, "", "codAtiv", 6, 6, 1, a->codAtiv);
        Gerador.wGrupo("/ativPericInsal");
      }
      AlertarExcessoOcorrencias("ativPericInsal", "Lista de Atividades Perigosas, Insalubres e/ou Especiais",
                                ie.infoAtiv.ativPericInsal.Count(), 99);
    }
    Gerador.wGrupo("/infoAtiv");
    GerarAgNoc(ie.agNoc);
    GerarRespReg(ie.respReg());
    GerarObs(ie.obs);
    Gerador.wGrupo("/infoExpRisco");
  });
}

void TEvtExpRisco::GerarInfoAmb(const TInfoAmbCollection& lista) {
  const bool s10 = EmS10S2240(VersaoDF);
  for (const TInfoAmbCollectionItem* a : lista) {
    Gerador.wGrupo("infoAmb");
    if (!s10) {
      Gerador.wCampo(tcStr, "", "codAmb", 1, 30, 1, a->codAmb);
    } else {
      Gerador.wCampo(tcStr, "", "localAmb", 1, 1, 1, LocalAmbToStr(a->localAmb));
      Gerador.wCampo(tcStr, "", "dscSetor", 1, 100, 1, a->dscSetor);
      Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(a->tpInsc));
      Gerador.wCampo(tcStr, "", "nrInsc", 12, 14, 1, a->nrInsc);
    }
    Gerador.wGrupo("/infoAmb");
  }
  // The S-1.0 schema takes 9 environments, the 2.x schemas 99.
  AlertarExcessoOcorrencias("infoAmb", "Lista de Informações Ambientais", lista.Count(), s10 ? 9 : 99);
}

void TEvtExpRisco::GerarAgNoc(TAgNocCollection& lista) {
  // 2.05.00 names the agent a risk factor, with the same code, and has no description of it.
  const bool s10 = EmS10S2240(VersaoDF);
  const std::string grupo = s10 ? "agNoc" : "fatRisco";
  for (TAgNocCollectionItem* a : lista) {
    Gerador.wGrupo(grupo);
    if (s10) {
      Gerador.wCampo(tcStr, "", "codAgNoc", 1, 10, 1, a->codAgNoc);
      Gerador.wCampo(tcStr, "", "dscAgNoc", 1, 10, 0, a->dscAgNoc);
    } else {
      Gerador.wCampo(tcStr, "", "codFatRis", 9, 9, 1, a->codAgNoc);
    }
    if (a->tpAvalInformado) Gerador.wCampo(tcStr, "", "tpAval", 1, 1, 1, TpAvalToStr(a->tpAval));
    Gerador.wCampo(tcDe4, "", "intConc", 1, 10, 0, a->intConc);
    Gerador.wCampo(tcDe4, "", "limTol", 1, 10, 0, a->limTol);
    Gerador.wCampo(tcInt, "", "unMed", 1, 2, 0, a->unMed);
    Gerador.wCampo(tcStr, "", "tecMedicao", 1, 40, 0, a->tecMedicao);
    // S-1.0 has no equipment for the absence of a harmful agent: given data there is told, not sent.
    if (!s10 || !SemAgenteNocivo(a->codAgNoc))
      GerarEpcEpi(a->epcEpi(), a->codAgNoc);
    else if (EpcEpiComDados(a->epcEpi()))
      AlertarDadoSemLugar("epcEpi do agente 09.01.001");
    Gerador.wGrupo("/" + grupo);
  }
  AlertarExcessoOcorrencias("agNoc", "Lista de Fatores de Riscos", lista.Count(), kMaximoAgentesS2240);
}

void TEvtExpRisco::GerarEpcEpi(TEpcEpi& e, const std::string& CodAgNoc) {
  const bool s10 = EmS10S2240(VersaoDF);
  Gerador.wGrupo("epcEpi");
  Gerador.wCampo(tcInt, "", "utilizEPC", 1, 1, 1, UtilizEPCToStr(e.utilizEPC));
  // The layout takes the efficacy of the collective protection with an implemented one (utilizEPC 2)
  // only: elsewhere an efficacy given is told, not sent.
  if (e.utilizEPC == uEPCImplementa && e.eficEpc != snfNada)
    Gerador.wCampo(tcStr, "", "eficEpc", 1, 1, 0, SimNaoFacultativoToStr(e.eficEpc));
  else if (e.eficEpc != snfNada)
    AlertarDadoSemEfeito("eficEpc", "informado com utilizEPC diferente de 2");
  Gerador.wCampo(tcInt, "", "utilizEPI", 1, 1, 1, UtilizEPIToStr(e.utilizEPI));
  if (s10 && e.epiInst()) {
    // S-1.0 carries the efficacy once per agent: not effective when any item is not, effective
    // when every informed item is; items that differ are told in an alert.
    bool sim = false, nao = false;
    for (const TEpiCollectionItem* i : e.epi()) {
      sim = sim || i->eficEpi == snfSim;
      nao = nao || i->eficEpi == snfNao;
    }
    // The layout takes it with a used individual protection (utilizEPI 2) only: elsewhere an
    // efficacy given is told, not sent.
    const bool usado = e.utilizEPI == uEPIUtilizado;
    if ((nao || sim) && usado) Gerador.wCampo(tcStr, "", "eficEpi", 1, 1, 0, nao ? "N" : "S");
    if ((nao || sim) && !usado) AlertarDadoSemEfeito("eficEpi", "informado com utilizEPI diferente de 2");
    // The "S" of the other items is not sent: told in the Log with the writer's other lines.
    if (nao && sim && usado)
      AlertarDadoSemEfeito("eficEpi", "\"S\" dos EPIs do agente nocivo " + CodAgNoc +
                                          " com eficácias diferentes: informado \"N\",");
  }
  if (e.epiInst()) {
    for (const TEpiCollectionItem* i : e.epi()) {
      Gerador.wGrupo("epi");
      if (!s10)
        Gerador.wCampo(tcStr, "", "caEPI", 1, 20, 0, i->caEPI);
      else
        Gerador.wCampo(tcStr, "", "docAval", 1, 255, 0, i->docAval);
      Gerador.wCampo(tcStr, "", "dscEPI", 1, 999, 0, i->dscEPI);
      if (!s10) {
        Gerador.wCampo(tcStr, "", "eficEpi", 1, 1, 1, SimNaoFacultativoToStr(i->eficEpi));
        GerarCondicoesEpi(Gerador, *i, VersaoDF);
      }
      Gerador.wGrupo("/epi");
    }
    AlertarExcessoOcorrencias("epi", "Lista de EPI", e.epi().Count(), kMaximoEpi);
    if (s10 && e.epiComplInformado) {
      Gerador.wGrupo("epiCompl");
      GerarCondicoesEpi(Gerador, e.epiCompl, VersaoDF);
      Gerador.wGrupo("/epiCompl");
    }
  }
  Gerador.wGrupo("/epcEpi");
}

void TEvtExpRisco::GerarRespReg(const TRespRegCollection& lista) {
  const bool s10 = EmS10S2240(VersaoDF);
  for (const TRespRegCollectionItem* r : lista) {
    Gerador.wGrupo("respReg");
    Gerador.wCampo(tcStr, "", "cpfResp", 1, 11, 1, r->cpfResp);
    if (!s10) {
      Gerador.wCampo(tcStr, "", "nisResp", 1, 11, 1, r->nisResp);
      Gerador.wCampo(tcStr, "", "nmResp", 1, 70, 1, r->nmResp);
    }
    if (r->ideOCInformado) {
      Gerador.wCampo(tcStr, "", "ideOC", 1, 1, 1, IdeOCToStr(r->ideOC));
      if (r->ideOC == idOutros) Gerador.wCampo(tcStr, "", "dscOC", 1, 20, 1, r->dscOC);
    }
    Gerador.wCampo(tcStr, "", "nrOC", 1, 14, s10 ? 0 : 1, r->nrOC);
    Gerador.wCampo(tcStr, "", "ufOC", 2, 2, 0, r->ufOC);
    Gerador.wGrupo("/respReg");
  }
  // The S-1.0 schema takes 99 responsibles, the 2.x schemas 9.
  AlertarExcessoOcorrencias("respReg", "Lista de Responsáveis pelo registro", lista.Count(), s10 ? 99 : 9);
}

void TEvtExpRisco::GerarObs(const TObs& o) {
  const bool s10 = EmS10S2240(VersaoDF);
  if (s10 ? o.obsCompl.empty() : o.metErg.empty() && o.obsCompl.empty()) return;
  Gerador.wGrupo("obs");
  if (!s10) Gerador.wCampo(tcStr, "", "metErg", 1, 999, 0, o.metErg);
  Gerador.wCampo(tcStr, "", "obsCompl", 1, 999, 0, o.obsCompl);
  Gerador.wGrupo("/obs");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtExpRisco::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2240, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    const bool s10 = EmS10S2240(Configuracoes().Geral()->VersaoDF);

    // No nisTrab here; a worker without registration number is identified by the category (a file
    // without the key writes no codCateg).
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvCodCateg);

    TinfoExpRisco& ie = infoExpRisco;
    std::string_view sec = "infoExpRisco";
    // The group is required from 2.05.00 on: its start date too (the environments are never dropped
    // for it). 2.04.x read it when given.
    const bool desde0205 = Configuracoes().Geral()->VersaoDF == ve02_05_00 || s10;
    if (desde0205 || !ini.Texto(sec, "dtIniCondicao").empty()) {
      ie.dtIniCondicao = ini.DataObrigatoriaSe(desde0205, sec, "dtIniCondicao");
      int q = 0;
      std::string secAtivDada;  // the first section that gives the activities' description
      // S-1.0 writes the place of each environment, required: the list ends at a missing section or
      // localAmb "FIM", and a section without localAmb is the required-key error (never the
      // employer's own establishment assumed, nor the environment and its agents dropped). 2.x has no
      // place for it: there the list still ends at a first localAmb "FIM" or empty.
      ini.ParaCadaSecaoNumerada("infoAmb", 2, "localAmb", [&](const std::string& secao, const std::string&) {
        ++q;
        TInfoAmbCollectionItem* a = ie.InfoAmb.New();
        a->localAmb = ini.CodigoObrigatorioSe(s10, secao, "localAmb", StrToLocalAmb);
        a->dscSetor = ini.TextoObrigatorioSe(s10, secao, "dscSetor");
        a->nrInsc = ini.TextoObrigatorioSe(s10, secao, "nrInsc");
        // The kind goes with the number: S-1.0 writes both and requires the kind; 2.x neither.
        if (Configuracoes().Geral()->VersaoDF == veS01_00_00)
          a->tpInsc = ini.TipoInscricao(secao, "tpInsc", a->nrInsc, false);
        else
          a->tpInsc = ini.Codigo(secao, "tpInsc", "", StrToTpInsc);

        const std::string amb = IntParaTextoComZeros(q, 2);
        // The layout holds one description of the activities per event, where the text gives one
        // per environment: the same text in each (or given in some only) is that one; two that
        // differ are refused naming both, neither sent in place of the other.
        const std::string secAtiv = "infoAtiv" + amb;
        const std::string dsc = ini.Texto(secAtiv, "dscAtivDes");
        if (!dsc.empty()) {
          if (!secAtivDada.empty() && dsc != ie.infoAtiv.dscAtivDes)
            ini.ValoresDiferentesDeUmElemento(secAtiv, "dscAtivDes", secAtivDada);
          ie.infoAtiv.dscAtivDes = dsc;
          secAtivDada = secAtiv;
        }

        int r = 0;  // the agents of the environment
        ini.ParaCadaSecaoNumerada("agNoc" + amb, 3, "codAgNoc", [&](const std::string& secAg, const std::string& cod) {
          ++r;
          TAgNocCollectionItem* ag = ie.agNoc.New();
          ag->codAgNoc = cod;
          ag->dscAgNoc = ini.Texto(secAg, "dscAgNoc");
          // The kind of assessment is never assumed: required in 2.05.00, left out when missing in S-1.0
          // (optional there) and in 2.04.x (no place for it).
          const bool tpAvalExigido = Configuracoes().Geral()->VersaoDF == ve02_05_00;
          if (!tpAvalExigido && ini.Texto(secAg, "tpAval").empty())
            ag->tpAvalInformado = false;
          else
            ag->tpAval = ini.CodigoObrigatorioSe(tpAvalExigido, secAg, "tpAval", StrToTpAval);
          ag->intConc = ini.Decimal(secAg, "intConc");
          ag->limTol = ini.Decimal(secAg, "limTol");
          ag->unMed = ini.Inteiro32(secAg, "unMed", 0);
          ag->tecMedicao = ini.Texto(secAg, "tecMedicao");
          TEpcEpi& e = ag->epcEpi();
          // Written for every agent (epcEpi) in 2.x, and in S-1.0 for every agent but the absence
          // of one (09.01.001): there neither the use of collective nor of individual protection
          // is assumed; a value given where it is not written is read, and told by the writer.
          const bool epcEpiEscrito = !s10 || !SemAgenteNocivo(cod);
          e.utilizEPC = ini.CodigoObrigatorioSe(epcEpiEscrito, secAg, "utilizEPC", StrToUtilizEPC);
          e.eficEpc = ini.Codigo(secAg, "eficEpc", "", StrToSimNaoFacultativo);
          // The efficacy of the collective protection is written with an implemented one alone
          // (utilizEPC 2; S-1.0: "Preenchimento obrigatório e exclusivo se utilizEPC = [2]"): given
          // with another use, the account names it with its section and the use given.
          if (epcEpiEscrito && e.utilizEPC != uEPCImplementa && e.eficEpc != snfNada) {
            ini.NaoEnviado(secAg, "eficEpc",
                           "a eficácia do EPC só é enviada com utilizEPC 2 (EPC implementado); utilizEPC informado "
                           "\"" + ini.Texto(secAg, "utilizEPC") + "\"");
            e.eficEpc = snfNada;
          }
          e.utilizEPI = ini.CodigoObrigatorioSe(epcEpiEscrito, secAg, "utilizEPI", StrToUtilizEPI);

          const std::string ambAg = secAg.substr(5);  // the environment's and the agent's digits
          // An item is a section that gives a value (2.x: its CA, its description or its efficacy;
          // S-1.0: opened by its document, required where the item is written), unless its CA or
          // document says "FIM"; a missing section or a blank template ends the list, and an item
          // numbered after the end is refused naming it.
          int n = 1;
          for (;; ++n) {
            const std::string secEpi = "epi" + ambAg + IntParaTextoComZeros(n, n < 100 ? 2 : 3);
            // The CA is 2.x's: in S-1.0 its "FIM" still ends the list, looked at without reading
            // the key (a CA given there is named as not sent).
            const auto caFim = [&] { return s10 ? ini.ValorFim(secEpi, "caEPI") : ini.Texto(secEpi, "caEPI") == "FIM"; };
            const bool item = ini.ExisteSecao(secEpi) && !caFim() && ini.Texto(secEpi, "docAval") != "FIM" &&
                              !ini.SecaoEmBranco(secEpi);
            if (!item) break;
            // S-1.0 takes the items with a used individual protection (utilizEPI 2) only: given
            // with another use they are refused naming both keys, never sent against the rule.
            if (s10 && epcEpiEscrito && e.utilizEPI != uEPIUtilizado)
              ini.DependenteSemLugarEm(secEpi, ini.PrimeiraChaveComValor(secEpi), secAg, "utilizEPI",
                                       ini.Texto(secAg, "utilizEPI"));
            if (n == 100) ini.SecaoAlemDoLimite(secEpi);  // two digits hold 99 items
            TEpiCollectionItem* i = e.epi().New();
            if (!s10) i->caEPI = ini.Texto(secEpi, "caEPI");
            i->docAval = ini.TextoObrigatorioSe(s10 && epcEpiEscrito, secEpi, "docAval");
            i->dscEPI = ini.Texto(secEpi, "dscEPI");
            // Required for each item in 2.x. In S-1.0 the informed items make the agent's value,
            // which the layout requires of an agent whose individual protection is used
            // (utilizEPI 2, the only use that takes items): there each item's efficacy is required,
            // never assumed from the others. Where S-1.0 writes no equipment (09.01.001) neither is
            // required.
            const bool eficEpiExigida = !s10 || epcEpiEscrito;
            i->eficEpi = eficEpiExigida ? ini.CodigoObrigatorio(secEpi, "eficEpi", StrToSimNaoFacultativo)
                                        : ini.Codigo(secEpi, "eficEpi", "", StrToSimNaoFacultativo);
            // The conditions of use are each item's in 2.x; S-1.0 holds them once for the agent
            // (epiCompl) and has no place for an item's: there they are not read, and so, given,
            // are named as not sent.
            if (!s10) LerCondicoesEpi(ini, secEpi, *i, true, Configuracoes().Geral()->VersaoDF);
          }
          if (n < 100) ini.RecusarSecoesAposOFim("epi" + ambAg, 2, n, "epi" + ambAg + IntParaTextoComZeros(n, 2));

          // A missing complement (the 2.x files have none) leaves the agent without one; the
          // agents that follow are still read.
          const std::string secCompl = "epiCompl" + ambAg;
          // Read when its section gives any value (its first key then required), not for "FIM".
          const std::string med = ini.Texto(secCompl, "medProtecao");
          if (!ini.SecaoComValor(secCompl) || med == "FIM") {
            e.epiComplInformado = false;
            return;
          }
          // The same rule as the items' for the requirements they meet.
          if (s10 && epcEpiEscrito && e.utilizEPI != uEPIUtilizado)
            ini.DependenteSemLugarEm(secCompl, ini.PrimeiraChaveComValor(secCompl), secAg, "utilizEPI",
                                     ini.Texto(secAg, "utilizEPI"));
          LerCondicoesEpi(ini, secCompl, e.epiCompl, true, Configuracoes().Geral()->VersaoDF);
        });
        // The items and complements of an agent numbered after the environment's last one would
        // not be read: refused naming them and the agent's missing section.
        const std::string fimAgentes = "agNoc" + amb + IntParaTextoComZeros(r + 1, 3);
        ini.RecusarSecoesAposOFim("epiCompl" + amb, 3, r, fimAgentes);
        ini.RecusarSecoesAposOFim("epi" + amb, 5, r * 100 + 99, fimAgentes);
      }, s10 ? TLeitorIniEvento::flSecaoAusenteOuFim : TLeitorIniEvento::flFimOuVazio);
      // The same for the activities and the agents of an environment not given.
      const std::string fimAmbientes = TLeitorIniEvento::SecaoNumerada("infoAmb", q + 1, 2);
      ini.RecusarSecoesAposOFim("infoAtiv", 2, q, fimAmbientes);
      ini.RecusarSecoesAposOFim("agNoc", 5, q * 1000 + 999, fimAmbientes);
      // Required from 2.05.00 on, once for the event: given in any environment's section.
      if (desde0205 && q > 0 && secAtivDada.empty() && !ini.Explorando()) ini.ChaveAusente("infoAtiv01", "dscAtivDes");
    }

    // Each responsible opens with dtIni in 2.04.x, with cpfResp (required) from 2.05.00 on.
    ini.ParaCadaSecaoNumerada("respReg", 1, desde0205 ? "cpfResp" : "dtIni", [&](const std::string& secao, const std::string&) {
      TRespRegCollectionItem* r = ie.respReg().New();
      r->cpfResp = ini.TextoObrigatorioSe(desde0205, secao, "cpfResp");
      // The name is 2.x's (S-1.0 identifies the responsible by CPF): read there alone.
      if (!s10) r->nmResp = ini.Texto(secao, "nmResp");
      // The council: required in 2.x, optional in S-1.0 (not written when missing); its description
      // belongs to the other councils (9) only: given for another one, it is refused naming both.
      const bool v0205 = Configuracoes().Geral()->VersaoDF == ve02_05_00;
      r->ideOC = ini.CodigoObrigatorioSe(v0205, secao, "ideOC", StrToIdeOC, &r->ideOCInformado);
      r->dscOC = ini.TextoObrigatorioSe((v0205 || s10) && r->ideOCInformado && r->ideOC == idOutros, secao, "dscOC");
      if (!r->dscOC.empty() && !(r->ideOCInformado && r->ideOC == idOutros)) {
        if (!r->ideOCInformado) ini.ChaveAusente(secao, "ideOC");
        ini.DependenteSemLugar(secao, "dscOC", "ideOC", ini.Texto(secao, "ideOC"));
      }
      r->nrOC = ini.TextoObrigatorioSe(!s10, secao, "nrOc");
      // Required in 2.05.00 only; never assumed.
      r->ufOC = Configuracoes().Geral()->VersaoDF == ve02_05_00 ? ini.TextoObrigatorio(secao, "ufOC") : ini.Texto(secao, "ufOC");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  });
}
