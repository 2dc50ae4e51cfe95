#include "esocial/events/pcesS1200.h"

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"

namespace {

constexpr const char* kEventoS1200 = "evtRemun";

bool Layout2xS1200(TVersaoeSocial v) { return v != veS01_00_00; }

Variant Data(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

TEvtRemun::TEvtRemun(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtRemun::~TEvtRemun() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtRemun::GerarXML() {
  return GerarXMLEvento(kEventoS1200, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento3(ideEvento, true);
    GerarIdeEmpregador(ideEmpregador);
    GerarIdeTrabalhadorRemun();
    for (TDMDevCollectionItemS1200* d : dmDev) GerarDmDev(*d);
    AlertarExcessoOcorrencias("dmDev", "Lista de Demostrativo de Valores", dmDev.Count(), 999);
  });
}

void TEvtRemun::GerarIdeTrabalhadorRemun() {
  TeS1200IdeTrabalhador& t = ideTrabalhador;
  Gerador.wGrupo("ideTrabalhador");
  GerarIdeTrabalhador2(t, false);  // cpfTrab; nisTrab in 2.x only
  if (t.infoMVInst()) GerarInfoMV(t.infoMV());
  if (t.infoComplemInst()) GerarInfoComplem(t.infoComplem());
  if (t.procJudTrabInst()) GerarProcJudTrab(t.procJudTrab(), true);
  if (VersaoDF != ve02_04_01 && t.infoIntermInst() && t.infoInterm().Count() > 0) GerarInfoInterm(t.infoInterm());
  Gerador.wGrupo("/ideTrabalhador");
}

void TEvtRemun::GerarInfoComplem(pcesS1200::TInfoComplem& ic) {
  Gerador.wGrupo("infoComplem");
  Gerador.wCampo(tcStr, "", "nmTrab", 1, 70, 1, ic.nmTrab);
  Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, Data(ic.dtNascto));
  if (VersaoDF == ve02_04_01) {
    Gerador.wCampo(tcStr, "", "codCBO", 1, 6, 1, ic.codCBO);
    if (ic.natAtividade != navNaoInformar)
      Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 0, NatAtividadeToStr(ic.natAtividade));
    Gerador.wCampo(tcInt, "", "qtdDiasTrab", 1, 2, 0, ic.qtdDiasTrab);
  }
  if (ic.sucessaoVincInst()) {
    const pcesS1200::TSucessaoVinc& s = ic.sucessaoVinc();
    Gerador.wGrupo("sucessaoVinc");
    if (VersaoDF == veS01_00_00) {
      // S-1.0 names the former employer's identification tpInsc and nrInsc (CNPJ or CPF).
      Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(s.tpInscAnt));
      Gerador.wCampo(tcStr, "", "nrInsc", 11, 14, 1, s.cnpjEmpregAnt);
    } else {
      if (VersaoDF == ve02_05_00) Gerador.wCampo(tcInt, "", "tpInscAnt", 1, 1, 1, TpInscToStr(s.tpInscAnt));
      Gerador.wCampo(tcStr, "", "cnpjEmpregAnt", 14, 14, 1, s.cnpjEmpregAnt);
    }
    Gerador.wCampo(tcStr, "", "matricAnt", 1, 30, 0, s.matricAnt);
    Gerador.wCampo(tcDat, "", "dtAdm", 10, 10, 1, Data(s.dtAdm));
    Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, s.observacao);
    Gerador.wGrupo("/sucessaoVinc");
  }
  Gerador.wGrupo("/infoComplem");
}

void TEvtRemun::GerarInfoInterm(const pcesS1200::TinfoIntermCollection& lista) {
  if (VersaoDF == veS01_00_00) {
    for (const pcesS1200::TinfoIntermCollectionItem* i : lista) {
      Gerador.wGrupo("infoInterm");
      Gerador.wCampo(tcInt, "", "dia", 1, 2, 1, static_cast<int>(i->dia));
      Gerador.wGrupo("/infoInterm");
    }
  } else {
    // 2.04.02 and 2.05.00 hold one group with the number of days: the first item's.
    Gerador.wGrupo("infoInterm");
    Gerador.wCampo(tcInt, "", "qtdDiasInterm", 1, 2, 1, static_cast<int>(lista[0]->qtdDiasInterm));
    Gerador.wGrupo("/infoInterm");
  }
  AlertarExcessoOcorrencias("infoInterm", "Informações relativas ao trabalho intermitente", lista.Count(), 31);
}

void TEvtRemun::GerarDmDev(TDMDevCollectionItemS1200& d) {
  Gerador.wGrupo("dmDev");
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, d.ideDmDev);
  Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, d.codCateg);
  if (d.infoPerApurInst()) {
    Gerador.wGrupo("infoPerApur");
    GerarEstabLotRemun(d.infoPerApur().ideEstabLot, true);
    Gerador.wGrupo("/infoPerApur");
  }
  if (d.infoPerAntInst() && d.infoPerAnt().ideADC.Count() > 0) {
    Gerador.wGrupo("infoPerAnt");
    GerarIdeADC(d.infoPerAnt().ideADC);
    Gerador.wGrupo("/infoPerAnt");
  }
  if (VersaoDF == ve02_04_01)
    GerarInfoTrabInterm(d.infoTrabInterm);
  else if (d.infoTrabInterm.Count() > 0)
    AlertarDadoSemLugar("infoTrabInterm", true);
  if (VersaoDF != ve02_04_01 && d.infoComplContInst()) {
    const TInfoComplCont& c = d.infoComplCont();
    Gerador.wGrupo("infoComplCont");
    Gerador.wCampo(tcStr, "", "codCBO", 1, 6, 1, c.codCBO);
    if (c.natAtividade != navNaoInformar)
      Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 0, NatAtividadeToStr(c.natAtividade));
    Gerador.wCampo(tcInt, "", "qtdDiasTrab", 1, 2, 0, c.qtdDiasTrab);
    Gerador.wGrupo("/infoComplCont");
  }
  Gerador.wGrupo("/dmDev");
}

void TEvtRemun::GerarEstabLotRemun(TIdeEstabLotCollectionS1200& lista, bool PerApur) {
  for (TIdeEstabLotCollectionItemS1200* e : lista) {
    Gerador.wGrupo("ideEstabLot");
    Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(e->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, e->nrInsc);
    Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 1, e->codLotacao);
    if (PerApur) {
      Gerador.wCampo(tcInt, "", "qtdDiasAv", 1, 2, 0, e->qtdDiasAv);
      GerarRemunPer(e->remunPerApur, "remunPerApur");
    } else {
      GerarRemunPer(e->remunPerAnt, "remunPerAnt");
    }
    Gerador.wGrupo("/ideEstabLot");
  }
  if (PerApur)
    AlertarExcessoOcorrencias("ideEstabLot", "Lista de Estabelecimentos/Locação", lista.Count(), 500);
  else
    AlertarExcessoOcorrencias("ideEstabLot", "Lista de Estabelecimento/Lotação", lista.Count(), 99);
}

void TEvtRemun::GerarRemunPer(TRemunPer1200Collection& lista, const std::string& Tag) {
  const bool perApur = Tag == "remunPerApur";
  for (TRemunPer1200CollectionItem* r : lista) {
    Gerador.wGrupo(Tag);
    Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, r->matricula);
    if (r->indSimples != idsNenhum) Gerador.wCampo(tcStr, "", "indSimples", 1, 1, 0, IndSimplesToStr(r->indSimples));
    GerarItensRemun(r->itensRemun, "itensRemun");
    if (perApur && Layout2xS1200(VersaoDF) && r->infoSaudeColetInst()) GerarInfoSaudeColet(r->infoSaudeColet());
    if (perApur && !Layout2xS1200(VersaoDF) && r->infoSaudeColetInst() && r->infoSaudeColet().detOper.Count() > 0)
      AlertarDadoSemLugar("infoSaudeColet", true);
    if (r->infoAgNocivoInst()) GerarInfoAgNocivo(r->infoAgNocivo());
    // A remuneration item's convocations exist in the 2.04.02 and 2.05.00 schemas only.
    if (VersaoDF == ve02_04_02 || VersaoDF == ve02_05_00) GerarInfoTrabInterm(r->infoTrabInterm);
    Gerador.wGrupo("/" + Tag);
  }
  AlertarExcessoOcorrencias(Tag, "Lista de " + Tag, lista.Count(), 8);
}

void TEvtRemun::GerarIdeADC(pcesS1200::TIdeADCCollection& lista) {
  const bool v2x = Layout2xS1200(VersaoDF);
  for (pcesS1200::TIdeADCCollectionItem* a : lista) {
    Gerador.wGrupo("ideADC");
    Gerador.wCampo(tcDat, "", "dtAcConv", 10, 10, 0, Data(a->dtAcConv));
    Gerador.wCampo(tcStr, "", "tpAcConv", 1, 1, 1, TpAcConvToStr(a->tpAcConv));
    if (v2x) {
      Gerador.wCampo(tcStr, "", "compAcConv", 7, 7, 0, a->compAcConv);
      Gerador.wCampo(tcDat, "", "dtEfAcConv", 10, 10, 0, Data(a->dtEfAcConv));
    }
    Gerador.wCampo(tcStr, "", "dsc", 1, 255, 1, a->dsc);
    Gerador.wCampo(tcStr, "", "remunSuc", 1, 1, 1, SimNaoToStr(a->remunSuc));
    for (pcesS1200::TIdePeriodoCollectionItem* p : a->idePeriodo) {
      Gerador.wGrupo("idePeriodo");
      Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, p->perRef);
      GerarEstabLotRemun(p->ideEstabLot, false);
      Gerador.wGrupo("/idePeriodo");
    }
    AlertarExcessoOcorrencias("idePeriodo", "Lista de Periodos", a->idePeriodo.Count(), 180);
    Gerador.wGrupo("/ideADC");
  }
  AlertarExcessoOcorrencias("ideADC", "Lista de Identificação de Instrumentos", lista.Count(), 8);
}

void TEvtRemun::GerarInfoTrabInterm(const pcesS1200::TInfoTrabIntermCollection& lista) {
  for (const TInfoTrabIntermCollectionItem* i : lista) {
    Gerador.wGrupo("infoTrabInterm");
    Gerador.wCampo(tcStr, "", "codConv", 1, 30, 1, i->codConv);
    Gerador.wGrupo("/infoTrabInterm");
  }
  AlertarExcessoOcorrencias("infoTrabInterm", "Lista de Informações de Convocação", lista.Count(), 99);
}

// ---- INI reader ------------------------------------------------------------------------------------
// Ordinal widths: 2 for the worker's lists, detOper and detPlano; 3 for dmDev, ideEstabLot, itensRemun
// and idePeriodo; 1 for remunPerApur, remunPerAnt and ideADC. A section name carries the ordinals
// of every numbered group above it, outermost first. Every element the layout requires (inside a
// group that is written) is required in the text: a missing or blank key is the missing-key error,
// never 0, 0.00, a first code or a kind taken from a number.

namespace {

using pcesLeitorIniGrupos::GrupoInformado;
using pcesLeitorIniGrupos::ParaCadaItemPorSecoes;

void LerDetOper(const TLeitorIniEvento& ini, const std::string& sufixo, TRemunPerCollectionItem& r) {
  ini.LerPlanosSaude(sufixo, [&]() -> TDetOperCollection& { return r.infoSaudeColet().detOper; }, "nmDep");
}

void LerInfoAgNocivo(const TLeitorIniEvento& ini, const std::string& secao, TRemunPer1200CollectionItem& r) {
  if (GrupoInformado(ini, secao, "grauExp")) r.infoAgNocivo().grauExp = ini.Codigo(secao, "grauExp", "", StrToGrauExp);
}

// An establishment's inscription and lotation (both parts of it required).
void LerEstabLot(const TLeitorIniEvento& ini, const std::string& se, const std::string& nrInsc,
                 TIdeEstabLotCollectionItemS1200& e) {
  e.tpInsc = ini.TipoInscricao(se, "tpInsc", nrInsc, false);  // a CAEPF or CNO possible: never assumed
  e.nrInsc = nrInsc;
  e.codLotacao = ini.TextoObrigatorio(se, "codLotacao");
}

}  // namespace

bool TEvtRemun::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1200, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(ideEvento, true);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;

    std::string_view sec = "ideTrabalhador";
    ideTrabalhador.cpfTrab = ini.TextoObrigatorio(sec, "cpfTrab");
    ideTrabalhador.nisTrab = ini.Texto(sec, "nisTrab");

    sec = "infoMV";
    if (GrupoInformado(ini, sec, "indMV", {"remunOutrEmpr01"})) {
      TInfoMV& mv = ideTrabalhador.infoMV();
      mv.indMV = ini.Codigo(sec, "indMV", "", StrToIndMV);
      ini.ParaCadaSecaoNumerada("remunOutrEmpr", 2, "nrInsc", [&](const std::string& s, const std::string& nrInsc) {
        TRemunOutrEmprCollectionItem* r = mv.remunOutrEmpr.New();
        r->tpInsc = ini.CodigoObrigatorio(s, "tpInsc", StrToTpInsc);  // a company or a person: never assumed
        r->nrInsc = nrInsc;
        r->codCateg = ini.Inteiro32Obrigatorio(s, "codCateg");
        r->vlrRemunOE = ini.DecimalObrigatorio(s, "vlrRemunOE");
        // "Deve ser maior que 0 (zero)": the writer leaves such an item out whole, so it is refused.
        if (!(r->vlrRemunOE > 0) && !ini.Explorando()) ini.ValorInvalido(s, "vlrRemunOE", ini.Texto(s, "vlrRemunOE"));
      }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    }

    // The succession is written inside infoComplem, whose name and birth date it then requires.
    sec = "infoComplem";
    if (GrupoInformado(ini, sec, "nmTrab", {"sucessaoVinc"})) {
      pcesS1200::TInfoComplem& ic = ideTrabalhador.infoComplem();
      ic.nmTrab = ini.Texto(sec, "nmTrab");
      ic.dtNascto = ini.DataObrigatoria(sec, "dtNascto");
      // The occupation, the nature of the activity and the days worked are elements of infoComplem
      // in 2.04.01 only (later layouts have them per statement, in infoComplCont, which the text
      // does not carry): elsewhere they are not read, and the account of the text names them.
      if (versao == ve02_04_01) {
        ic.codCBO = ini.TextoObrigatorio(sec, "codCBO");
        ic.natAtividade = ini.Codigo(sec, "natAtividade", "0", StrToNatAtividade);  // optional: not written when missing
        ic.qtdDiasTrab = ini.Inteiro32(sec, "qtdDiasTrab");
      }
    }

    sec = "sucessaoVinc";
    if (GrupoInformado(ini, sec, "cnpjEmpregAnt")) {
      pcesS1200::TSucessaoVinc& s = ideTrabalhador.infoComplem().sucessaoVinc();
      s.cnpjEmpregAnt = ini.Texto(sec, "cnpjEmpregAnt");
      // A company or a person from 2.05.00 on, never taken from the number; 2.04.x writes no kind
      // and does not read it (the account of the text names one given).
      if (versao != ve02_04_01 && versao != ve02_04_02) s.tpInscAnt = ini.CodigoObrigatorio(sec, "tpInscAnt", StrToTpInsc);
      s.matricAnt = ini.Texto(sec, "matricAnt");
      s.dtAdm = ini.DataObrigatoria(sec, "dtAdm");
      s.observacao = ini.Texto(sec, "observacao");
    }

    // The suspension code is required in 2.04.01 and S-1.0, optional in 2.04.02 and 2.05.00.
    const bool codSuspObrigatorio = versao == ve02_04_01 || versao == veS01_00_00;
    ini.ParaCadaSecaoNumerada("procJudTrab", 2, "nrProcJud", [&](const std::string& s, const std::string& nrProcJud) {
      TProcJudTrabCollectionItem* p = ideTrabalhador.procJudTrab().New();
      p->tpTrib = ini.CodigoObrigatorio(s, "tpTrib", StrToTpTributo);  // required: no kind of tax assumed
      p->nrProcJud = nrProcJud;
      p->codSusp = ini.TextoObrigatorioSe(codSuspObrigatorio, s, "codSusp");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    // Intermittent work: the number of days in 2.04.02 and 2.05.00, the days themselves in S-1.0
    // (2.04.01 has neither). Each layout reads its own, so that no day count is written as 0.
    if (versao == ve02_04_02 || versao == ve02_05_00) {
      sec = "infoInterm";
      if (GrupoInformado(ini, sec, "qtdDiasInterm"))
        ideTrabalhador.infoInterm().New()->qtdDiasInterm = ini.Byte(sec, "qtdDiasInterm");
    } else if (versao == veS01_00_00) {
      ini.ParaCadaSecaoNumerada("infoInterm", 2, "dia", [&](const std::string& s, const std::string&) {
        ideTrabalhador.infoInterm().New()->dia = ini.Byte(s, "dia");
      }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    }

    ini.ParaCadaSecaoNumerada("dmDev", 3, "ideDmDev", [&](const std::string& sd, const std::string& ideDmDev) {
      TDMDevCollectionItemS1200* d = dmDev.New();
      d->ideDmDev = ideDmDev;
      d->codCateg = ini.Inteiro32Obrigatorio(sd, "codCateg");
      const std::string D = sd.substr(sd.size() - 3);

      // Current period: establishments, each with its remuneration items (no end key: an item
      // exists while its own section, its first rubric, its first operator or its harmful agents
      // exist).
      ini.ParaCadaSecaoNumerada("ideEstabLot" + D, 3, "nrInsc", [&](const std::string& se, const std::string& nrInsc) {
        TIdeEstabLotCollectionItemS1200* e = d->infoPerApur().ideEstabLot.New();
        LerEstabLot(ini, se, nrInsc, *e);
        e->qtdDiasAv = ini.Inteiro32(se, "qtdDiasAv");
        const std::string DE = D + se.substr(se.size() - 3);
        auto secoes = [&](const std::string& R) {
          const std::string DER = DE + R;
          return std::vector<std::string>{"remunPerApur" + DER, "itensRemun" + DER + "001", "detOper" + DER + "01",
                                          "infoAgNocivo" + DER};
        };
        ParaCadaItemPorSecoes(ini, 1, secoes, [&](const std::string& R) {
          const std::string DER = DE + R;
          TRemunPer1200CollectionItem* r = e->remunPerApur.New();
          r->matricula = ini.Texto("remunPerApur" + DER, "matricula");
          r->indSimples = ini.Codigo("remunPerApur" + DER, "indSimples", "0", StrToIndSimples);
          ini.ParaCadaSecaoNumerada("itensRemun" + DER, 3, "codRubr", [&](const std::string& si, const std::string& cod) {
            ini.LerRubrica(si, cod, *r->itensRemun.New(), true);
          }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
          LerDetOper(ini, DER, *r);
          LerInfoAgNocivo(ini, "infoAgNocivo" + DER, *r);
        });
      });

      // Earlier periods: instrument, period, establishment, remuneration item, rubric. The
      // instrument's date is optional: its section is an instrument by its presence.
      ini.ParaCadaSecaoNumerada(
          "ideADC" + D, 1, "dtAcConv",
          [&](const std::string& sa, const std::string&) {
            pcesS1200::TIdeADCCollectionItem* a = d->infoPerAnt().ideADC.New();
            a->dtAcConv = ini.Data(sa, "dtAcConv");
            // Required, and no default may state the instrument's kind nor a succession.
            a->tpAcConv = ini.CodigoObrigatorio(sa, "tpAcConv", StrToTpAcConv);
            // The competence and the effective date of the instrument exist in 2.x only: not read in
            // S-1.0 (the account of the text names them).
            if (Layout2xS1200(versao)) {
              a->compAcConv = ini.Texto(sa, "compAcConv");
              a->dtEfAcConv = ini.Data(sa, "dtEfAcConv");
            }
            a->dsc = ini.TextoObrigatorio(sa, "dsc");
            a->remunSuc = ini.CodigoObrigatorio(sa, "remunSuc", StrToSimNao);
            const std::string DA = D + sa.substr(sa.size() - 1);
            ini.ParaCadaSecaoNumerada("idePeriodo" + DA, 3, "perRef", [&](const std::string& sq, const std::string& perRef) {
              pcesS1200::TIdePeriodoCollectionItem* p = a->idePeriodo.New();
              p->perRef = perRef;
              const std::string DAQ = DA + sq.substr(sq.size() - 3);
              ini.ParaCadaSecaoNumerada(
                  "ideEstabLot" + DAQ, 3, "nrInsc", [&](const std::string& se, const std::string& nrInsc) {
                    TIdeEstabLotCollectionItemS1200* e = p->ideEstabLot.New();
                    LerEstabLot(ini, se, nrInsc, *e);
                    const std::string DAQE = DAQ + se.substr(se.size() - 3);
                    // The item's registration is optional: an item exists while its own section,
                    // its first rubric or its harmful agents exist; a registration "FIM" ends the list.
                    auto secoes = [&](const std::string& R) {
                      const std::string DAQER = DAQE + R;
                      return std::vector<std::string>{"remunPerAnt" + DAQER, "itensRemun" + DAQER + "001",
                                                      "infoAgNocivo" + DAQER};
                    };
                    auto termina = [&](const std::string& R) {
                      return ini.Texto("remunPerAnt" + DAQE + R, "matricula") == "FIM";
                    };
                    ParaCadaItemPorSecoes(ini, 1, secoes, [&](const std::string& R) {
                      const std::string DAQER = DAQE + R;
                      const std::string sr = "remunPerAnt" + DAQER;
                      TRemunPer1200CollectionItem* r = e->remunPerAnt.New();
                      r->matricula = ini.Texto(sr, "matricula");
                      r->indSimples = ini.Codigo(sr, "indSimples", "0", StrToIndSimples);
                      ini.ParaCadaSecaoNumerada("itensRemun" + DAQER, 3, "codRubr",
                                                [&](const std::string& si, const std::string& cod) {
                                                  ini.LerRubrica(si, cod, *r->itensRemun.New(), false);
                                                }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
                      LerInfoAgNocivo(ini, "infoAgNocivo" + DAQER, *r);
                    }, termina);
                  });
            });
          },
          TLeitorIniEvento::flSecaoAusenteOuFim);

      // The statement's convocations are written by 2.04.01 only: elsewhere none of their keys is
      // demanded (the writer names them in the Log as not sent).
      ini.ParaCadaSecaoNumerada("infoTrabInterm" + D, 2, "codConv", [&](const std::string&, const std::string& codConv) {
        d->infoTrabInterm.New()->codConv = codConv;
      }, TLeitorIniEvento::FimSe(versao == ve02_04_01), TLeitorIniEvento::gsNenhum);
    });
  });
}
