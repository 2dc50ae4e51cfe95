#pragma once
// What the tests of the leave and termination events share (S-2230, S-2250, S-2260, S-2298, S-2299,
// S-2399): each event filled in code, variant by variant, with every optional group its writer knows
// and lists at two items, values every layout's schema accepts; the same events as INI fixtures
// (tests/fixtures/esocial/S2299-17.ini ...), whose identifiers the fillers take.
//
// ParaIni leaves out what the INI format has no key for (the S-2299 notes and the earlier periods'
// harmful-agent and simplified-tax groups), so the code-filled event and its fixture give one text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2230.h"
#include "esocial/events/pcesS2250.h"
#include "esocial/events/pcesS2260.h"
#include "esocial/events/pcesS2298.h"
#include "esocial/events/pcesS2299.h"
#include "esocial/events/pcesS2399.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"

namespace esocialtest {

struct VarianteDesligamento {
  TTipoEvento tipo;
  std::string variante;  // "17", "aviso", "tpReint1" ... (names the fixture too)
};

// Every kind with its variants, in the group's order.
inline std::vector<VarianteDesligamento> VariantesDesligamento() {
  return {{teS2230, "completo"}, {teS2250, "aviso"},   {teS2250, "cancelamento"},
          {teS2260, "completo"}, {teS2298, "tpReint1"}, {teS2298, "tpReint2"},
          {teS2299, "17"},       {teS2299, "10"},       {teS2299, "11"},
          {teS2299, "34"},       {teS2299, "36"},       {teS2399, "01"},
          {teS2399, "07"},       {teS2399, "01-semMatricula"}};
}

inline std::string FixtureDesligamento(TTipoEvento tipo, const std::string& variante) {
  std::string codigo = TipoEventoToStr(tipo);  // "S-2299"
  codigo.erase(1, 1);
  return Fixture(codigo + "-" + variante + ".ini");
}

// Where two texts part: some characters of each from the first difference on.
inline std::string PrimeiraDiferenca(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t ini = i > 60 ? i - 60 : 0;
  return "at " + std::to_string(i) + ":\n  " + a.substr(ini, 200) + "\n  " + b.substr(ini, 200);
}

// What every event of the fixtures shares: the Id "ID11234567800000020240315102030" + the 5-digit
// code of the kind, a rectification of receipt "1.1.1234567890123456789", the employer.
template <class TEvento>
void PreencherCabecalhoNaoPeriodico(TEvento& ev, int sequencial) {
  ev.Id = "ID11234567800000020240315102030" + IntParaTextoComZeros(sequencial, 5);
  ev.Sequencial = sequencial;
  ev.IdeEvento.indRetif = ireRetificacao;
  ev.IdeEvento.NrRecibo = "1.1.1234567890123456789";
  ev.IdeEvento.ProcEmi = peAplicEmpregador;
  ev.IdeEvento.VerProc = "1.0";
  ev.IdeEmpregador.TpInsc = tiCNPJ;
  ev.IdeEmpregador.NrInsc = "12345678000190";
}

inline void PreencherVinculo(TIdeVinculo& v) {
  v.cpfTrab = "52998224725";
  v.nisTrab = "12345678901";
  v.matricula = "MAT-0001";
}

inline void PreencherS2230(TEvtAfastTemp& ev) {
  PreencherCabecalhoNaoPeriodico(ev, 2230);
  PreencherVinculo(ev.IdeVinculo);
  ev.IdeVinculo.codCateg = 101;
  TiniAfastamento& i = ev.infoAfastamento.iniAfastamento;
  i.DtIniAfast = Dia(2024, 3, 1);
  i.codMotAfast = mtvAcidenteDoencaTrabalho;
  i.infoMesmoMtv = snfNao;
  i.tpAcidTransito = tpatColisao;
  i.Observacao = "Afastamento por acidente no trajeto";
  for (int n = 1; n <= 2; ++n) {
    TinfoAtestadoItem* a = i.infoAtestado().New();
    a->codCID = n == 1 ? "J11" : "S822";
    a->qtDiasAfast = 3 * n;
    a->Emitente() = {n == 1 ? "JOAO DA SILVA" : "MARIA SOUZA", idCRM, n == 1 ? "123456" : "654321", "SP"};
  }
  i.infoCessao = {"11222333000181", ocCessionario};
  i.infoMandSind = {"11444777000161", orSindicato};
  i.perAquis = {Dia(2023, 3, 1), Dia(2024, 2, 28)};
  i.infoMandElet = {"11222333000181", snfNao};
  ev.infoAfastamento.infoRetif = {1, tpJudicial, "00012345620248260100"};
  ev.infoAfastamento.fimAfastamento.dtTermAfast = Dia(2024, 3, 20);
}

inline void PreencherS2250(TEvtAvPrevio& ev, const std::string& variante) {
  PreencherCabecalhoNaoPeriodico(ev, 2250);
  PreencherVinculo(ev.IdeVinculo);
  if (variante == "aviso") {
    ev.InfoAvPrevio.DetAvPrevio = {Dia(2024, 3, 1), Dia(2024, 3, 31),
                                   tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRedDiasCorridos, "Aviso trabalhado"};
  } else {
    ev.InfoAvPrevio.CancAvPrevio = {Dia(2024, 3, 5), "Reconsideracao do empregador", mcDeterminacaoJudicial};
  }
}

inline void PreencherS2260(TEvtConvInterm& ev) {
  PreencherCabecalhoNaoPeriodico(ev, 2260);
  PreencherVinculo(ev.IdeVinculo);
  TInfoConvInterm& i = ev.InfoConvInterm;
  i.codConv = "CONV-001";
  i.dtInicio = Dia(2024, 3, 4);
  i.dtFim = Dia(2024, 3, 8);
  i.dtPrevPgto = Dia(2024, 4, 5);
  i.jornada = {"HOR-01", "Das 8h as 17h com uma hora de intervalo"};
  i.localTrab.indLocal = "2";
  i.localTrab.localTrabInterm = {"R", "DAS FLORES", "100", "SALA 1", "CENTRO", "01001000", 3550308, "SP"};
}

inline void PreencherS2298(TEvtReintegr& ev, const std::string& variante) {
  PreencherCabecalhoNaoPeriodico(ev, 2298);
  PreencherVinculo(ev.IdeVinculo);
  TInfoReintegr& i = ev.InfoReintegr;
  if (variante == "tpReint1") {
    i.tpReint = trReintegracaoDecisaoJudicial;
    i.nrProcJud = "00012345620248260100";
  } else {
    i.tpReint = trReintegracaoAnistiaLegal;
    i.nrLeiAnistia = "LEI66831979";
  }
  i.dtEfetRetorno = Dia(2024, 3, 10);
  i.dtEfeito = Dia(2024, 3, 1);
  i.indPagtoJuizo = tpNao;
}

// Two payment items R<n>01, R<n>02; the first ComIndApurIR of them with indApurIR "0".
inline void PreencherVerbas(TRubricaCollection& lista, const std::string& prefixo, int ComIndApurIR) {
  for (int n = 1; n <= 2; ++n) {
    TRubricaCollectionItem* r = lista.New();
    r->codRubr = prefixo + IntParaTextoComZeros(n, 2);
    r->ideTabRubr = "TAB1";
    r->qtdRubr = 2;
    r->fatorRubr = 1.5;
    r->vrUnit = 100.25;
    r->vrRubr = 1500 + n;
    if (n <= ComIndApurIR) r->indApurIR = tiaiNormal;
  }
}

// Two operators of a health plan, each with two dependants.
inline void PreencherSaude(TInfoSaudeColet& s) {
  for (int o = 1; o <= 2; ++o) {
    TDetOperCollectionItem* op = s.detOper.New();
    op->cnpjOper = o == 1 ? "11222333000181" : "11444777000161";
    op->regANS = "12345" + std::to_string(o);
    op->vrPgTit = 100 * o;
    for (int p = 1; p <= 2; ++p) {
      TDetPlanoCollectionItem* d = op->detPlano.New();
      *d = {p == 1 ? tdConjuge : tdFilhoOuEnteado, p == 1 ? "11144477735" : "", Dia(1990 + p, 5, 1),
            p == 1 ? "ANA DA SILVA" : "PEDRO DA SILVA", 50.0 * p};
    }
  }
}

inline void PreencherProcessosEOutrasEmpresas(TVerbasResc& v) {
  for (int n = 1; n <= 2; ++n) {
    TProcJudTrabCollectionItem* p = v.procJudTrab().New();
    *p = {n == 1 ? tptIRRF : tptPrevidenciaria, "0001234562024826010" + std::to_string(n), std::to_string(n)};
  }
  v.infoMV().indMV = imvDescontadaoutras;
  for (int n = 1; n <= 2; ++n) *v.infoMV().remunOutrEmpr.New() = {tiCNPJ, n == 1 ? "11222333000181" : "11444777000161", 101, 2000.0 * n};
}

inline void PreencherS2299(TEvtDeslig& ev, const std::string& mtv, bool ParaIni = false) {
  PreencherCabecalhoNaoPeriodico(ev, 2299);
  PreencherVinculo(ev.IdeVinculo);
  TInfoDeslig& i = ev.InfoDeslig;
  i.mtvDeslig = mtv;
  i.dtDeslig = Dia(2024, 3, 10);
  i.dtAvPrv = Dia(2024, 2, 9);
  i.indPagtoAPI = tpSim;
  i.dtProjFimAPI = Dia(2024, 4, 10);
  i.pensAlim = paPercentualeValordePensaoAlimenticia;
  i.percAliment = 10.5;
  i.vrAlim = 250;
  i.nrCertObito = "12345678901234567890123456789012";
  // The reason that takes a labour process (S-1.0 would write one given with any reason).
  if (mtv == "17") i.nrProcTrab = "00012345620248260100";
  i.indCumprParc = cpaCumprimentoParcialEmpregador;
  i.QtdDiasInterm = 5;
  i.Observacao = "Termino do contrato por prazo";
  if (ParaIni) {
    i.observacoes.New()->observacao = i.Observacao;  // the text's observation is the list's one item
  } else {
    i.observacoes.New()->observacao = "Primeira nota";
    i.observacoes.New()->observacao = "Segunda nota";
  }
  i.infoInterm().New()->dia = 5;
  i.infoInterm().New()->dia = 12;
  i.SucessaoVinc.tpInsc = tiCNPJ;
  i.SucessaoVinc.nrInsc = "12345678000199";
  i.transfTit = {"11144477735", Dia(2000, 1, 15)};
  i.mudancaCPF.novoCPF = "11144477735";
  i.Quarentena.dtFimQuar = Dia(2024, 6, 30);
  *i.consigFGTS.New() = {tpSim, "12345", "1234567"};
  *i.consigFGTS.New() = {tpSim, "54321", "7654321"};

  TVerbasRescS2299& v = i.VerbasResc();
  for (int d = 1; d <= 2; ++d) {
    TDMDevCollectionItemS2299* dm = v.dmDev.New();
    dm->ideDmDev = "D" + std::to_string(d);
    for (int e = 1; e <= 2; ++e) {
      TideEstabLotItem* est = dm->infoPerApur().ideEstabLot.New();
      est->tpInsc = tiCNPJ;
      est->nrInsc = e == 1 ? "12345678000190" : "12345678000270";
      est->codLotacao = "LOT0" + std::to_string(e);
      PreencherVerbas(est->detVerbas, "R" + std::to_string(d) + std::to_string(e), 2);
      if (e == 1) {
        PreencherSaude(est->infoSaudeColet());
        est->infoAgNocivo().grauExp = ge2;
        est->infoSimples().indSimples = idsNaosubstituida;
      }
    }
    // The earlier periods come with the first establishment.
    for (int a = 1; a <= 2; ++a) {
      TIdeADCItem* adc = dm->infoPerAnt().ideADC.New();
      adc->dtAcConv = Dia(2024, 1, 10 + a);
      adc->tpAcConv = a == 1 ? tacAcordoColTrab : tacConvencaoColTrab;
      adc->compAcConv = "2023-12";
      adc->dtEfAcConv = Dia(2024, 2, a);
      adc->dsc = "REAJUSTE " + std::to_string(a);
      for (int q = 1; q <= 2; ++q) {
        TIdePeriodoItem* per = adc->idePeriodo.New();
        per->perRef = "2023-1" + std::to_string(q);
        for (int l = 1; l <= 2; ++l) {
          TideEstabLotItem* est = per->ideEstabLot.New();
          est->tpInsc = tiCNPJ;
          est->nrInsc = l == 1 ? "12345678000190" : "12345678000270";
          est->codLotacao = "LOT0" + std::to_string(l);
          PreencherVerbas(est->detVerbas, "A" + std::to_string(a) + std::to_string(q) + std::to_string(l), 0);
          if (!ParaIni && l == 1) {
            est->infoAgNocivo().grauExp = ge3;
            est->infoSimples().indSimples = idsIntegralmente;
          }
        }
      }
    }
    dm->infoTrabInterm.New()->codConv = "CONV-" + std::to_string(d) + "1";
    dm->infoTrabInterm.New()->codConv = "CONV-" + std::to_string(d) + "2";
  }
  PreencherProcessosEOutrasEmpresas(v);
  v.ProcCS.nrProcJud = "00012345620248260199";
}

// Every variant ("01", "07", "01-semMatricula") identifies the worker by the category, which every
// layout takes: the registration number is S-1.0's, and there excludes the category.
inline void PreencherS2399(TEvtTSVTermino& ev, const std::string& variante) {
  PreencherCabecalhoNaoPeriodico(ev, 2399);
  TideTrabSemVinc& t = ev.IdeTrabSemVInc;
  t.cpfTrab = "52998224725";
  t.nisTrab = "12345678901";
  t.codCateg = 201;
  TInfoTSVTermino& i = ev.InfoTSVTermino;
  i.dtTerm = Dia(2024, 3, 10);
  i.mtvDesligTSV = variante == "07" ? "07" : "01";
  i.pensAlim = paPercentualeValordePensaoAlimenticia;
  i.percAliment = 10.5;
  i.vrAlim = 250;
  i.mudancaCPF.novoCPF = "11144477735";
  i.quarentena.dtFimQuar = Dia(2024, 6, 30);
  for (int d = 1; d <= 2; ++d) {
    pcesS2399::TDmDevCollectionItem* dm = ev.InfoTSVTermino.verbasResc.dmDev.New();
    dm->ideDmDev = "D" + std::to_string(d);
    for (int e = 1; e <= 2; ++e) {
      TideEstabLotItem* est = dm->ideEstabLot.New();
      est->tpInsc = tiCNPJ;
      est->nrInsc = e == 1 ? "12345678000190" : "12345678000270";
      est->codLotacao = "LOT0" + std::to_string(e);
      PreencherVerbas(est->detVerbas, "R" + std::to_string(d) + std::to_string(e), 1);
      if (e == 1) {
        PreencherSaude(est->infoSaudeColet());
        est->infoAgNocivo().grauExp = ge2;
        est->infoSimples().indSimples = idsNaosubstituida;
      }
    }
  }
  PreencherProcessosEOutrasEmpresas(i.verbasResc);
}

inline bool Tem(const std::string& xml, const std::string& parte) { return xml.find(parte) != std::string::npos; }

// The component ready to sign and validate (schema failures reported short), events written in a
// layout, and INI texts read into new events whatever the schema then says of them.
template <class TEvento>
class TesteEventoNaoPeriodico : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
  }
  std::string Gerar(TeSocialEvento& ev, TVersaoeSocial versao = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // The event read from the INI text in the layout (a refusal by the schema, or a layout without
  // the kind's schema, does not matter here); kept by the test.
  template <class E = TEvento>
  E& Ler(const std::string& texto, TVersaoeSocial versao = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = versao;
    FLidos.push_back(std::make_unique<E>(c.get()));
    E& ev = static_cast<E&>(*FLidos.back());
    try {
      ev.LerArqIni(texto);
    } catch (const EVAZaZIdException&) {
    }
    return ev;
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;

private:
  std::vector<std::unique_ptr<TeSocialEvento>> FLidos;  // freed before the component
};

// A new event of the kind and variant in the component's list, filled as above.
inline TeSocialEvento* NovoDesligamento(TROZodIvavuv& c, TTipoEvento tipo, const std::string& variante,
                                         bool ParaIni = false) {
  TNaoPeriodicos& g = *c.Eventos()->NaoPeriodicos();
  switch (tipo) {
    case teS2230: {
      TEvtAfastTemp* ev = g.S2230()->New()->EvtAfastTemp();
      PreencherS2230(*ev);
      return ev;
    }
    case teS2250: {
      TEvtAvPrevio* ev = g.S2250()->New()->EvtAvPrevio();
      PreencherS2250(*ev, variante);
      return ev;
    }
    case teS2260: {
      TEvtConvInterm* ev = g.S2260()->New()->EvtConvInterm();
      PreencherS2260(*ev);
      return ev;
    }
    case teS2298: {
      TEvtReintegr* ev = g.S2298()->New()->EvtReintegr();
      PreencherS2298(*ev, variante);
      return ev;
    }
    case teS2299: {
      TEvtDeslig* ev = g.S2299()->New()->EvtDeslig();
      PreencherS2299(*ev, variante, ParaIni);
      return ev;
    }
    default: {
      TEvtTSVTermino* ev = g.S2399()->New()->EvtTSVTermino();
      PreencherS2399(*ev, variante);
      return ev;
    }
  }
}

}  // namespace esocialtest
