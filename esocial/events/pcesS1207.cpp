#include "esocial/events/pcesS1207.h"

#include <functional>

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"

namespace {

constexpr const char* kEventoS1207 = "evtBenPrRP";

}  // namespace

TEvtBenPrRP::TEvtBenPrRP(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtBenPrRP::~TEvtBenPrRP() = default;

bool TEvtBenPrRP::GerarXML() {
  return GerarXMLEvento(kEventoS1207, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento3(ideEvento, true);
    GerarIdeEmpregador(ideEmpregador);

    Gerador.wGrupo("ideBenef");
    Gerador.wCampo(tcStr, "", "cpfBenef", 11, 11, 1, ideBenef.cpfBenef);
    Gerador.wGrupo("/ideBenef");

    const bool s10 = VersaoDF == veS01_00_00;
    for (pcesS1207::TDMDevCollectionItem* d : dmDev) s10 ? GerarDmDevS10(*d) : GerarDmDev2x(*d);
    AlertarExcessoOcorrencias("dmDev", "Lista de Demostrativos", dmDev.Count(), s10 ? 999 : 99);
  });
}

void TEvtBenPrRP::GerarDmDev2x(pcesS1207::TDMDevCollectionItem& d) {
  Gerador.wGrupo("dmDev");
  Gerador.wCampo(tcInt, "", "tpBenef", 2, 2, 1, d.tpBenef);
  Gerador.wCampo(tcStr, "", "nrBenefic", 1, 200, 1, d.nrBenefic);
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d.ideDmDev);
  for (const TItensCollectionItem* i : d.itens) {
    Gerador.wGrupo("itens");
    Gerador.wCampo(tcStr, "", "codRubr", 1, 30, 1, i->codRubr);
    Gerador.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, i->ideTabRubr);
    Gerador.wCampo(tcDe2, "", "vrRubr", 1, 14, 1, i->vrRubr);
    Gerador.wGrupo("/itens");
  }
  AlertarExcessoOcorrencias("itens", "Lista de Detalhamento de Valores", d.itens.Count(), 99);
  // The rubrics by establishment are the S-1.0 shape: lost here when the 2.x shape does not give them.
  if (d.itens.Count() == 0) {
    if (d.infoPerApurInst() && d.infoPerApur().ideEstab.Count() > 0) AlertarDadoSemLugar("infoPerApur");
    if (d.infoPerAntInst() && d.infoPerAnt().idePeriodo.Count() > 0) AlertarDadoSemLugar("infoPerAnt");
  }
  Gerador.wGrupo("/dmDev");
}

void TEvtBenPrRP::GerarDmDevS10(pcesS1207::TDMDevCollectionItem& d) {
  Gerador.wGrupo("dmDev");
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d.ideDmDev);
  Gerador.wCampo(tcStr, "", "nrBeneficio", 1, 20, 1, d.nrBenefic);
  if (d.tpBenef != 0) AlertarDadoSemLugar("tpBenef");
  // The 2.x rubric items are lost when the S-1.0 shape does not give the rubrics.
  const bool s10Informado = (d.infoPerApurInst() && d.infoPerApur().ideEstab.Count() > 0) ||
                            (d.infoPerAntInst() && d.infoPerAnt().idePeriodo.Count() > 0);
  if (d.itens.Count() > 0 && !s10Informado) AlertarDadoSemLugar("itens");
  if (d.infoPerApurInst()) {
    Gerador.wGrupo("infoPerApur");
    GerarIdeEstab(d.infoPerApur().ideEstab);
    Gerador.wGrupo("/infoPerApur");
  }
  if (d.infoPerAntInst()) {
    pcesS1207::TIdePeriodoCollection& periodos = d.infoPerAnt().idePeriodo;
    Gerador.wGrupo("infoPerAnt");
    for (pcesS1207::TIdePeriodoCollectionItem* p : periodos) {
      Gerador.wGrupo("idePeriodo");
      Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, p->perRef);
      GerarIdeEstab(p->ideEstab);
      Gerador.wGrupo("/idePeriodo");
    }
    AlertarExcessoOcorrencias("idePeriodo", "Lista de Periodos", periodos.Count(), 180);
    Gerador.wGrupo("/infoPerAnt");
  }
  Gerador.wGrupo("/dmDev");
}

void TEvtBenPrRP::GerarIdeEstab(pcesS1207::TIdeEstabCollection& lista) {
  for (pcesS1207::TIdeEstabCollectionItem* e : lista) {
    Gerador.wGrupo("ideEstab");
    Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(e->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 14, 14, 1, e->nrInsc);
    GerarItensRemun(e->itensRemun, "itensRemun");
    Gerador.wGrupo("/ideEstab");
  }
  AlertarExcessoOcorrencias("ideEstab", "Lista de Estabelecimentos", lista.Count(), 500);
}

// INI, two digits per ordinal unless said otherwise:
//  [dmDevDD] (end key nrBenefic, or nrBeneficio, its S-1.0 element's name: both given must agree):
//  tpBenef, ideDmDev;
//  2.x: [itensDDMM] (end key codRubr): ideTabRubr, vrRubr;
//  S-1.0, the period: [ideEstabDDEE] (end key nrInsc): tpInsc; [itensRemunDDEEIII] (end key codRubr):
//  ideTabRubr, qtdRubr, fatorRubr, vrRubr, indApurIR (required);
//  S-1.0, earlier periods: [idePeriodoDDQQQ] (end key perRef); [ideEstabDDQQQEE];
//  [itensRemunDDQQQEEIII], with the same keys.
namespace {

void LerIdeEstab(const TLeitorIniEvento& ini, bool s10, const std::string& sufixo,
                 const std::function<pcesS1207::TIdeEstabCollection&()>& Lista) {
  ini.ParaCadaSecaoNumerada("ideEstab" + sufixo, 2, "nrInsc", [&](const std::string& se, const std::string& nrInsc) {
    pcesS1207::TIdeEstabCollectionItem* e = Lista().New();
    // Written in S-1.0 only (the 2.x establishment is a CNPJ): required there, never assumed.
    e->tpInsc = s10 ? ini.TipoInscricao(se, "tpInsc", nrInsc, false) : ini.Codigo(se, "tpInsc", "", StrToTpInsc);
    e->nrInsc = nrInsc;
    ini.ParaCadaSecaoNumerada("itensRemun" + sufixo + se.substr(se.size() - 2), 3, "codRubr",
                              [&](const std::string& si, const std::string& codRubr) {
                                TRubricaCollectionItem& item = *e->itensRemun.New();
                                // Written in S-1.0 only: required there, read as given elsewhere.
                                pcesLeitorIniGrupos::LerRubricaSe(ini, s10, si, codRubr, item, true);
                                // S-1.0 requires the kind of income-tax calculation of every rubric.
                                item.indApurIR = ini.CodigoObrigatorioSe(s10, si, "indApurIR", StrToIndApurIR);
                              }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  });
}

}  // namespace

bool TEvtBenPrRP::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1207, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(ideEvento, true);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ideBenef.cpfBenef = ini.TextoObrigatorio("ideBenef", "cpfBenef");
    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    // A statement exists while its benefit number is given: nrBenefic, or nrBeneficio (the element's
    // name in S-1.0).
    // Both names given must agree (TextoDeDoisNomes); "FIM" under either ends the list.
    auto numeroDoBeneficio = [&](const std::string& D) {
      const std::string sd = "dmDev" + D;
      if (ini.Texto(sd, "nrBenefic") == "FIM" || ini.Texto(sd, "nrBeneficio") == "FIM") return std::string();
      if (!ini.TemChave(sd, "nrBenefic") && !ini.TemChave(sd, "nrBeneficio")) return std::string();
      return ini.TextoDeDoisNomes(sd, "nrBenefic", "nrBeneficio");
    };
    // The number is required: a statement section that gives other values without it is its
    // missing-key error naming both names, never a statement dropped with the list cut short.
    auto secaoDoBeneficio = [&](const std::string& D) {
      const std::string sd = "dmDev" + D;
      if (!numeroDoBeneficio(D).empty()) return sd;
      if (ini.Texto(sd, "nrBenefic") != "FIM" && ini.Texto(sd, "nrBeneficio") != "FIM" && ini.ExisteSecao(sd) &&
          !ini.SecaoEmBranco(sd)) {
        if (s10) ini.ChaveAusenteOu(sd, "nrBeneficio", "nrBenefic");
        ini.ChaveAusenteOu(sd, "nrBenefic", "nrBeneficio");
      }
      return std::string();
    };
    int lidos = 0;
    ini.ParaCadaItemNumerado(2, secaoDoBeneficio, [&](const std::string& D) {
      ++lidos;
      const std::string sd = "dmDev" + D;
      const std::string nrBenefic = numeroDoBeneficio(D);
      pcesS1207::TDMDevCollectionItem* d = dmDev.New();
      // The kind of benefit is written by 2.x only, where it is required: never "00".
      d->tpBenef = ini.Inteiro32ObrigatorioSe(!s10, sd, "tpBenef");
      d->nrBenefic = nrBenefic;
      d->ideDmDev = ini.TextoObrigatorio(sd, "ideDmDev");
      // Each layout's shape of the rubrics is read in that layout alone: the other one's sections, given
      // beside it or alone, are named as not read (never read and dropped in silence).
      if (!s10)
        ini.ParaCadaSecaoNumerada("itens" + D, 2, "codRubr", [&](const std::string& si, const std::string& codRubr) {
          TItensCollectionItem* i = d->itens.New();
          i->codRubr = codRubr;
          i->ideTabRubr = ini.TextoObrigatorio(si, "ideTabRubr");
          i->vrRubr = ini.DecimalObrigatorio(si, "vrRubr");
        }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
      if (!s10) return;
      LerIdeEstab(ini, true, D, [&]() -> pcesS1207::TIdeEstabCollection& { return d->infoPerApur().ideEstab; });
      ini.ParaCadaSecaoNumerada("idePeriodo" + D, 3, "perRef", [&](const std::string& sq, const std::string& perRef) {
        pcesS1207::TIdePeriodoCollectionItem* p = d->infoPerAnt().idePeriodo.New();
        p->perRef = perRef;
        LerIdeEstab(ini, true, D + sq.substr(sq.size() - 3), [&]() -> pcesS1207::TIdeEstabCollection& { return p->ideEstab; });
      });
    });
    // A statement numbered after the list's end would not be read: refused naming it.
    ini.RecusarSecoesAposOFim("dmDev", 2, lidos + 1, TLeitorIniEvento::SecaoNumerada("dmDev", lidos + 1, 2));
  });
}
