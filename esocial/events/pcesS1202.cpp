#include "esocial/events/pcesS1202.h"

#include <functional>

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1202 = "evtRmnRPPS";

Variant DataS1202(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

TEvtRemunRPPS::TEvtRemunRPPS(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtRemunRPPS::~TEvtRemunRPPS() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtRemunRPPS::GerarXML() {
  return GerarXMLEvento(kEventoS1202, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento3(ideEvento, true);
    GerarIdeEmpregador(ideEmpregador);

    Gerador.wGrupo("ideTrabalhador");
    Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, ideTrabalhador.cpfTrab);
    if (VersaoDF != veS01_00_00) {
      Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, 0, ideTrabalhador.nisTrab);
      Gerador.wCampo(tcInt, "", "qtdDepFP", 1, 2, 0, ideTrabalhador.qtdDepFP);
      if (ideTrabalhador.procJudTrabInst()) GerarProcJudTrab(ideTrabalhador.procJudTrab(), true);
    } else {
      if (!ideTrabalhador.nisTrab.empty()) AlertarDadoSemLugar("nisTrab");
      if (ideTrabalhador.qtdDepFP != 0) AlertarDadoSemLugar("qtdDepFP");
      if (ideTrabalhador.procJudTrabInst() && ideTrabalhador.procJudTrab().Count() > 0)
        AlertarDadoSemLugar("procJudTrab");
    }
    Gerador.wGrupo("/ideTrabalhador");

    for (pcesS1202::TDMDevCollectionItem* d : dmDev) GerarDmDev(*d);
    AlertarExcessoOcorrencias("dmDev", "Lista de Identificação de Demostrativos", dmDev.Count(), 99);
  });
}

void TEvtRemunRPPS::GerarDmDev(pcesS1202::TDMDevCollectionItem& d) {
  const bool s10 = VersaoDF == veS01_00_00;
  Gerador.wGrupo("dmDev");
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d.ideDmDev);
  if (s10) Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, CategoriaDoDemonstrativo(d));
  if (d.infoPerApurInst()) {
    Gerador.wGrupo("infoPerApur");
    GerarIdeEstab(d.infoPerApur().ideEstab, true);
    Gerador.wGrupo("/infoPerApur");
  }
  if (d.infoPerAntInst()) {
    pcesS1202::TIdeADCCollection& leis = d.infoPerAnt().ideADC;
    Gerador.wGrupo("infoPerAnt");
    if (s10) {
      // S-1.0 has no laws: the periods of every law follow remunOrgSuc directly.
      Gerador.wCampo(tcStr, "", "remunOrgSuc", 1, 1, 1, SimNaoToStr(d.remunOrgSuc));
      for (pcesS1202::TIdeADCCollectionItem* a : leis) {
        if (a->DtLei > 0 || !a->nrLei.empty() || a->DtEf > 0) AlertarDadoSemLugar("ideADC");
        GerarIdePeriodo(a->idePeriodo);
      }
    } else {
      for (pcesS1202::TIdeADCCollectionItem* a : leis) {
        Gerador.wGrupo("ideADC");
        Gerador.wCampo(tcDat, "", "dtLei", 10, 10, 1, DataS1202(a->DtLei));
        Gerador.wCampo(tcStr, "", "nrLei", 1, 12, 1, a->nrLei);
        Gerador.wCampo(tcDat, "", "dtEf", 10, 10, 0, DataS1202(a->DtEf));
        GerarIdePeriodo(a->idePeriodo);
        Gerador.wGrupo("/ideADC");
      }
      AlertarExcessoOcorrencias("ideADC", "Lista de Leis", leis.Count(), 8);
    }
    Gerador.wGrupo("/infoPerAnt");
  }
  Gerador.wGrupo("/dmDev");
}

// S-1.0 has one category per demonstrative: the one given for it, else the category of its first
// remuneration item of the period (or, without one, of an earlier period).
int TEvtRemunRPPS::CategoriaDoDemonstrativo(pcesS1202::TDMDevCollectionItem& d) {
  if (d.codCateg != 0) return d.codCateg;
  auto primeira = [](pcesS1202::TIdeEstabCollection& estabs, bool PerApur) {
    for (pcesS1202::TIdeEstabCollectionItem* e : estabs) {
      TRemunPer1202Collection& itens = PerApur ? e->remunPerApur : e->remunPerAnt;
      if (itens.Count() > 0) return itens[0]->codCateg;
    }
    return 0;
  };
  if (d.infoPerApurInst())
    if (const int c = primeira(d.infoPerApur().ideEstab, true); c != 0) return c;
  if (d.infoPerAntInst())
    for (pcesS1202::TIdeADCCollectionItem* a : d.infoPerAnt().ideADC)
      for (pcesS1202::TIdePeriodoCollectionItem* p : a->idePeriodo)
        if (const int c = primeira(p->ideEstab, false); c != 0) return c;
  return 0;
}

void TEvtRemunRPPS::GerarIdePeriodo(pcesS1202::TIdePeriodoCollection& lista) {
  for (pcesS1202::TIdePeriodoCollectionItem* p : lista) {
    Gerador.wGrupo("idePeriodo");
    Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, p->perRef);
    GerarIdeEstab(p->ideEstab, false);
    Gerador.wGrupo("/idePeriodo");
  }
  AlertarExcessoOcorrencias("idePeriodo", "Lista de Periodos", lista.Count(), 200);
}

void TEvtRemunRPPS::GerarIdeEstab(pcesS1202::TIdeEstabCollection& lista, bool PerApur) {
  const std::string tag = PerApur ? "remunPerApur" : "remunPerAnt";
  for (pcesS1202::TIdeEstabCollectionItem* e : lista) {
    Gerador.wGrupo("ideEstab");
    Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(e->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, e->nrInsc);
    GerarRemunPer(PerApur ? e->remunPerApur : e->remunPerAnt, tag);
    Gerador.wGrupo("/ideEstab");
  }
  AlertarExcessoOcorrencias("ideEstab", "Lista de " + tag, lista.Count(), 24);
}

void TEvtRemunRPPS::GerarRemunPer(TRemunPer1202Collection& lista, const std::string& Tag) {
  const bool s10 = VersaoDF == veS01_00_00;
  for (TRemunPer1202CollectionItem* r : lista) {
    Gerador.wGrupo(Tag);
    Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, r->matricula);
    if (!s10) Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, r->codCateg);
    GerarItensRemun(r->itensRemun, "itensRemun");
    if (!s10 && Tag == "remunPerApur" && r->infoSaudeColetInst()) GerarInfoSaudeColet(r->infoSaudeColet());
    if (s10 && Tag == "remunPerApur" && r->infoSaudeColetInst() && r->infoSaudeColet().detOper.Count() > 0)
      AlertarDadoSemLugar("infoSaudeColet");
    Gerador.wGrupo("/" + Tag);
  }
  AlertarExcessoOcorrencias(Tag, "Lista de " + Tag, lista.Count(), 10);
}

// ---- INI reader ------------------------------------------------------------------------------------
// Ordinal widths: dmDev 2, ideEstab 2, remunPerApur/remunPerAnt 2, itensRemun 3, detOper 2,
// detPlano 2, ideADC 1, idePeriodo 3. A health-plan dependant's section is an item even without
// cpfDep; its list ends at a missing section or cpfDep=FIM.

namespace {

void LerItemRemun(const TLeitorIniEvento& ini, const std::string& sufixo, TRemunPer1202CollectionItem& r,
                  bool ComSaude, bool Em2x) {
  ini.ParaCadaSecaoNumerada("itensRemun" + sufixo, 3, "codRubr", [&](const std::string& si, const std::string& cod) {
    TRubricaCollectionItem& item = *r.itensRemun.New();
    ini.LerRubrica(si, cod, item, false);
    // S-1.0 requires the kind of income-tax calculation of every rubric: never assumed. 2.x has no
    // such element: given there, it is named as not read.
    if (!Em2x) item.indApurIR = ini.CodigoObrigatorio(si, "indApurIR", StrToIndApurIR);
  }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  if (!ComSaude) return;
  ini.LerPlanosSaude(sufixo, [&]() -> TDetOperCollection& { return r.infoSaudeColet().detOper; }, "cpfDep");
}

// The establishments below a prefix ("ideEstab" + ordinals), each with its remuneration items;
// Lista gives the list when the first establishment is found (a lazy group is created then only).
void LerIdeEstab(const TLeitorIniEvento& ini, const std::string& sufixo,
                 const std::function<pcesS1202::TIdeEstabCollection&()>& Lista, bool PerApur, bool Em2x) {
  ini.ParaCadaSecaoNumerada("ideEstab" + sufixo, 2, "nrInsc", [&](const std::string& se, const std::string& nrInsc) {
    pcesS1202::TIdeEstabCollectionItem* e = Lista().New();
    e->tpInsc = ini.TipoInscricao(se, "tpInsc", nrInsc, false);
    e->nrInsc = nrInsc;
    const std::string sufixoE = sufixo + se.substr(se.size() - 2);
    const std::string tag = PerApur ? "remunPerApur" : "remunPerAnt";
    // The registration is optional: a remuneration item's section is an item by its presence. Its
    // category is required where written (2.x); S-1.0 has the statement's only, and does not read
    // the item's (the account of the text names one given).
    ini.ParaCadaSecaoNumerada(
        tag + sufixoE, 2, "matricula",
        [&](const std::string& sr, const std::string& matricula) {
          TRemunPer1202CollectionItem* r = (PerApur ? e->remunPerApur : e->remunPerAnt).New();
          r->matricula = matricula;
          if (Em2x) r->codCateg = ini.Inteiro32Obrigatorio(sr, "codCateg");
          LerItemRemun(ini, sufixoE + sr.substr(sr.size() - 2), *r, PerApur, Em2x);
        },
        TLeitorIniEvento::flSecaoAusenteOuFim);
  });
}

}  // namespace

bool TEvtRemunRPPS::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1202, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(ideEvento, true);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    const bool em2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    ideTrabalhador.cpfTrab = ini.TextoObrigatorio("ideTrabalhador", "cpfTrab");
    ideTrabalhador.nisTrab = ini.Texto("ideTrabalhador", "nisTrab");
    ideTrabalhador.qtdDepFP = ini.Inteiro32("ideTrabalhador", "qtdDepFP");
    ini.ParaCadaSecaoNumerada("procJudTrab", 2, "nrProcJud", [&](const std::string& s, const std::string& nrProcJud) {
      TProcJudTrabCollectionItem* p = ideTrabalhador.procJudTrab().New();
      // Required where written (2.x): no kind of tax is assumed.
      p->tpTrib = ini.CodigoObrigatorioSe(em2x, s, "tpTrib", StrToTpTributo);
      p->nrProcJud = nrProcJud;
      p->codSusp = ini.TextoObrigatorioSe(versao == ve02_04_01, s, "codSusp");  // optional from 2.04.02 on
    }, TLeitorIniEvento::FimSe(em2x), TLeitorIniEvento::gsNenhum);  // S-1.0 has none: no key demanded

    ini.ParaCadaSecaoNumerada("dmDev", 2, "ideDmDev", [&](const std::string& sd, const std::string& ideDmDev) {
      pcesS1202::TDMDevCollectionItem* d = dmDev.New();
      d->ideDmDev = ideDmDev;
      // S-1.0 writes one category per statement: required there, never taken from another group.
      // 2.x has the items' categories only: there the statement's is not read.
      if (!em2x) d->codCateg = ini.Inteiro32Obrigatorio(sd, "codCateg");
      const std::string D = sd.substr(sd.size() - 2);
      LerIdeEstab(ini, D, [&]() -> pcesS1202::TIdeEstabCollection& { return d->infoPerApur().ideEstab; }, true, em2x);
      // A law is there while its date is given or its first earlier period is: S-1.0 has no law data,
      // and the earlier periods of a text without it must not be lost. "FIM" still ends the list.
      // 2.x requires the law's date: a law section that gives other values without it is its
      // missing-key error, never a law dropped; a law numbered after the list's end is refused.
      const auto lei = [&](const std::string& A) -> std::string {
        const std::string sa = "ideADC" + D + A;
        const std::string dtLei = ini.Texto(sa, "dtLei");
        if (dtLei == "FIM") return "";
        if (!dtLei.empty()) return sa;
        const std::string periodo = TLeitorIniEvento::SecaoNumerada("idePeriodo" + D + A, 1, 3);
        if (ini.ExisteSecao(periodo)) return periodo;
        if (em2x && ini.SecaoComValor(sa)) ini.ChaveAusente(sa, "dtLei");
        return "";
      };
      int leis = 0;
      ini.ParaCadaItemNumerado(1, lei, [&](const std::string& A) {
        ++leis;
        const std::string sa = "ideADC" + D + A;
        pcesS1202::TIdeADCCollectionItem* a = d->infoPerAnt().ideADC.New();
        // 2.x writes the law's date and number in every law: a law given without them is named, never
        // written with an empty date for the schema to refuse.
        const bool comLei = Configuracoes().Geral()->VersaoDF != veS01_00_00;
        ini.TextoObrigatorioSe(comLei, sa, "dtLei");
        a->DtLei = ini.Data(sa, "dtLei");
        a->nrLei = ini.TextoObrigatorioSe(comLei, sa, "nrLei");
        a->DtEf = ini.Data(sa, "dtEf");
        const std::string DA = D + A;
        ini.ParaCadaSecaoNumerada("idePeriodo" + DA, 3, "perRef", [&](const std::string& sq, const std::string& perRef) {
          pcesS1202::TIdePeriodoCollectionItem* p = a->idePeriodo.New();
          p->perRef = perRef;
          LerIdeEstab(
              ini, DA + sq.substr(sq.size() - 3), [&]() -> pcesS1202::TIdeEstabCollection& { return p->ideEstab; }, false,
              em2x);
        });
      });
      // The law where the list ended has no first period (a law is told by it in S-1.0): a later
      // period of that law is after its periods' end, refused naming the missing first one.
      {
        const std::string fimLeis = "idePeriodo" + D + std::to_string(leis + 1);
        ini.RecusarSecoesAposOFim(fimLeis, 3, 0, TLeitorIniEvento::SecaoNumerada(fimLeis, 1, 3));
      }
      ini.RecusarSecoesAposOFim(
          1, leis + 1,
          [&](const std::string& A) {
            for (const std::string& s : {"ideADC" + D + A, TLeitorIniEvento::SecaoNumerada("idePeriodo" + D + A, 1, 3)})
              if (ini.ExisteSecao(s) && !ini.SecaoEmBranco(s)) return s;
            return std::string();
          },
          "ideADC" + D + std::to_string(leis + 1));
      // S-1.0 states in the earlier periods whether the pay comes from a succession of bodies:
      // required there, never assumed. Elsewhere (2.x, or no earlier period) it has no element: not
      // read (the account of the text names one given), and "N".
      d->remunOrgSuc = tpNao;
      if (!em2x && d->infoPerAntInst()) d->remunOrgSuc = ini.CodigoObrigatorio(sd, "remunOrgSuc", StrToSimNao);
    });
  });
}
