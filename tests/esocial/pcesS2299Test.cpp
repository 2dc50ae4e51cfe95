// S-2299, termination: what the reason decides, what each layout writes, the payment tree read from
// its numbered sections, the successor's two pairs of keys, the loans of 2.04.01, the list limits,
// and values that do not convert.
#include "esocial/events/pcesS2299.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/StrUtils.h"
#include "tests/esocial/EventosDesligamentoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Dia;
using esocialtest::FixtureDesligamento;
using esocialtest::Grupo;
using esocialtest::MensagemDe;
using esocialtest::PreencherS2299;

using esocialtest::Tem;

class S2299 : public esocialtest::TesteEventoNaoPeriodico<TEvtDeslig> {
protected:
  void SetUp() override {
    TesteEventoNaoPeriodico::SetUp();
    base = testpki::ReadFileBytes(FixtureDesligamento(teS2299, "17"));
  }
  // The fixture's text from its first payment section on replaced by Cauda.
  std::string SemPagamentos(const std::string& Cauda = "") const { return base.substr(0, base.find("[dmDev01]")) + Cauda; }
  // Texto (a text of the fixture) with the reason Motivo, less the lawsuit's number that belongs to
  // the fixture's reason 17 only.
  static std::string ComMotivo(const std::string& Texto, const std::string& Motivo) {
    const std::string t = SubstituirTexto(Texto, "nrProcTrab=00012345620248260100\n", "", 0);
    return SubstituirTexto(t, "mtvDeslig=17", "mtvDeslig=" + Motivo, 0);
  }
  std::string base;
};

TEST_F(S2299, TheReasonDecidesSuccessorSubstituteNewCpfAndPayments) {
  // The successor and the payments by layout: 2.x, and S-1.0 ("sucessaoVinc: O (se mtvDeslig = [11, 12,
  // 13, 28, 29, 37, 43]); N (nos demais casos)"; "verbasResc: N (se mtvDeslig = [11, 12, 13, 25, 28,
  // 29, 30, 34, 36, 43, 44] ...)").
  const struct {
    std::string mtv;
    bool sucessao, sucessaoS10, verbas, verbasS10, transf, mudanca;
  } casos[] = {
      {"11", true, true, false, false, false, false},   {"12", true, true, false, false, false, false},
      {"13", true, true, false, false, false, false},   {"25", true, false, false, false, false, false},
      {"28", true, true, false, false, false, false},   {"29", true, true, false, false, false, false},
      {"30", true, false, false, false, false, false},  {"37", false, true, true, true, false, false},
      {"43", false, true, true, false, false, false},   {"44", false, false, true, false, false, false},
      {"011", true, true, true, true, false, false},    {"34", false, false, false, false, true, false},
      {"36", false, false, false, false, false, true},  {"17", false, false, true, true, false, false},
      {"X1", false, false, true, true, false, false},
  };
  for (const auto& k : casos)
    for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
      TEvtDeslig ev(c.get());
      PreencherS2299(ev, k.mtv);
      const std::string xml = Gerar(ev, v);
      SCOPED_TRACE(k.mtv + " " + VersaoeSocialToStr(v));
      EXPECT_EQ(Tem(xml, "<sucessaoVinc>"), v == veS01_00_00 ? k.sucessaoS10 : k.sucessao);
      EXPECT_EQ(Tem(xml, "<verbasResc>"), v == veS01_00_00 ? k.verbasS10 : k.verbas);
      EXPECT_EQ(Tem(xml, "<transfTit><cpfSubstituto>11144477735</cpfSubstituto><dtNascto>2000-01-15</dtNascto>"
                         "</transfTit>"),
                k.transf);
      EXPECT_EQ(Tem(xml, "<mudancaCPF><novoCPF>11144477735</novoCPF></mudancaCPF>"), k.mudanca);
      EXPECT_EQ(Tem(xml, "<nrProcTrab>00012345620248260100</nrProcTrab>"), k.mtv == "17");
    }

  // "34" without a substitute: neither group. "36" before 2.05.00: no new CPF, still no payments.
  TEvtDeslig sem(c.get());
  PreencherS2299(sem, "34");
  sem.InfoDeslig.transfTit.cpfSubstituto.clear();
  std::string xml = Gerar(sem);
  EXPECT_FALSE(Tem(xml, "transfTit"));
  EXPECT_FALSE(Tem(xml, "verbasResc"));
  TEvtDeslig cpf(c.get());
  PreencherS2299(cpf, "36");
  xml = Gerar(cpf, ve02_04_02);
  EXPECT_FALSE(Tem(xml, "mudancaCPF"));
  EXPECT_FALSE(Tem(xml, "verbasResc"));
}

// A group the writer writes for some reasons only, given in the text with a reason that does not
// take it: refused naming the group's key and the reason, never left out; with a reason that takes
// it, written.
TEST_F(S2299, AGroupGivenForAReasonThatDoesNotTakeItIsRefusedNamingBothKeys) {
  const std::string com = "\" informado com a chave mtvDeslig \"";
  const std::string fim = "\" da seção [infoDeslig], que não o admite; o evento não foi carregado.";
  const struct {
    std::string grupo;      // keys of [infoDeslig] ("chave=valor\n"), or sections appended to the text
    std::string cabe, naoCabe;
    std::vector<TVersaoeSocial> leiautes;
    std::string recusa;     // the message up to the reason's value
    std::string fimRecusa;  // after it
    std::string escrito;    // in the XML with the reason that takes it; "" not checked
  } casos[] = {
      {"nrCertObito=12345678901234567890123456789012\n", "09", "17", {ve02_04_02, ve02_05_00},
       "Evento evtDeslig, seção [infoDeslig], chave nrCertObito: valor \"12345678901234567890123456789012\" "
       "informado com mtvDeslig \"",
       "\", que não o admite.", "<nrCertObito>12345678901234567890123456789012</nrCertObito>"},
      // S-1.0 takes the process with any reason (IniListasEVariantes): refused in 2.x only.
      {"nrProcTrab=00012345620248260100\n", "17", "10", {ve02_05_00},
       "Evento evtDeslig, seção [infoDeslig], chave nrProcTrab: valor \"00012345620248260100\" informado com "
       "mtvDeslig \"",
       "\", que não o admite.", "<nrProcTrab>00012345620248260100</nrProcTrab>"},
      {"[sucessaoVinc]\ntpInsc=1\nnrInsc=12345678000199\n", "11", "34", {ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [sucessaoVinc], chave tpInsc: valor \"1" + com, fim, "12345678000199</"},
      {"[sucessaoVinc]\nnrInsc=12345678000199\n", "30", "17", {ve02_04_02},
       "Evento evtDeslig, seção [sucessaoVinc], chave nrInsc: valor \"12345678000199" + com, fim,
       "<sucessaoVinc><cnpjSucessora>12345678000199</cnpjSucessora></sucessaoVinc>"},
      {"[transfTit]\ncpfSubstituto=11144477735\ndtNascto=15/01/2000\n", "34", "36", {ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [transfTit], chave cpfSubstituto: valor \"11144477735" + com, fim,
       "<transfTit><cpfSubstituto>11144477735</cpfSubstituto><dtNascto>2000-01-15</dtNascto></transfTit>"},
      {"[mudancaCPF]\nnovoCPF=11144477735\n", "36", "11", {ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [mudancaCPF], chave novoCPF: valor \"11144477735" + com, fim,
       "<mudancaCPF><novoCPF>11144477735</novoCPF></mudancaCPF>"},
      {"[dmDev01]\nideDmDev=D1\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n"
       "[detVerbas0101001]\ncodRubr=R001\nideTabRubr=TAB1\nvrRubr=1500,00\n",
       "10", "11", {ve02_04_02, ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [dmDev01], chave ideDmDev: valor \"D1" + com, fim,
       "<verbasResc><dmDev><ideDmDev>D1</ideDmDev>"},
      {"[procJudTrab01]\ntpTrib=1\nnrProcJud=00012345620248260101\ncodSusp=1\n", "17", "34",
       {ve02_05_00, veS01_00_00}, "Evento evtDeslig, seção [procJudTrab01], chave tpTrib: valor \"1" + com, fim,
       "<procJudTrab><tpTrib>1</tpTrib><nrProcJud>00012345620248260101</nrProcJud>"},
      {"[infoMV]\nindMV=2\n[remunOutrEmpr01]\ntpInsc=1\nnrInsc=11222333000181\ncodCateg=101\nvlrRemunOE=2000,00\n",
       "02", "36", {ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [infoMV], chave indMV: valor \"2" + com, fim, "<infoMV><indMV>2</indMV>"},
      // The other employments without their guard key: still the reason's refusal.
      {"[remunOutrEmpr01]\ntpInsc=1\nnrInsc=11222333000181\ncodCateg=101\nvlrRemunOE=2000,00\n", "", "12",
       {ve02_05_00, veS01_00_00}, "Evento evtDeslig, seção [remunOutrEmpr01], chave tpInsc: valor \"1" + com, fim, ""},
      {"[ProcCS]\nnrProcJud=00012345620248260199\n", "17", "13", {ve02_04_02, ve02_05_00, veS01_00_00},
       "Evento evtDeslig, seção [ProcCS], chave nrProcJud: valor \"00012345620248260199" + com, fim,
       "<procCS><nrProcJud>00012345620248260199</nrProcJud></procCS></verbasResc>"},
  };
  // The text of a reason with the group given.
  const auto texto = [&](const std::string& grupo, const std::string& mtv) {
    const std::string t = ComMotivo(SemPagamentos(), mtv);
    if (grupo[0] == '[') return t + grupo;
    return SubstituirTexto(t, "[infoDeslig]\n", "[infoDeslig]\n" + grupo, 0);
  };
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  for (const auto& k : casos)
    for (TVersaoeSocial v : k.leiautes) {
      SCOPED_TRACE(k.grupo.substr(0, 16) + " " + VersaoeSocialToStr(v));
      c->Configuracoes()->Geral()->VersaoDF = v;
      EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(texto(k.grupo, k.naoCabe)); }), k.recusa + k.naoCabe + k.fimRecusa);
      EXPECT_EQ(g.S2299()->Count(), 0);
      if (k.escrito.empty()) continue;
      const std::string xml = Ler(texto(k.grupo, k.cabe), v).XML();
      EXPECT_TRUE(Tem(xml, k.escrito)) << xml;
    }

  // A group the layout has no place for whatever the reason is the layout's: the death certificate
  // in S-1.0, the new CPF before 2.05.00, the state contribution's process in 2.04.01.
  const std::string obito = Ler(texto("nrCertObito=123\n", "17"), veS01_00_00).XML();
  EXPECT_TRUE(Tem(obito, "<mtvDeslig>17</mtvDeslig>")) << obito;
  EXPECT_FALSE(Tem(obito, "nrCertObito"));
  const std::string cpf = Ler(texto("[mudancaCPF]\nnovoCPF=11144477735\n", "17"), ve02_04_02).XML();
  EXPECT_TRUE(Tem(cpf, "<mtvDeslig>17</mtvDeslig>")) << cpf;
  EXPECT_FALSE(Tem(cpf, "mudancaCPF"));
  // The process is not read there, and is named once with its line, with a reason that admits
  // payments as with one that does not.
  for (const std::string mtv : {"11", "17"}) {
    SCOPED_TRACE(mtv);
    const std::string t = texto("[ProcCS]\nnrProcJud=00012345620248260199\n", mtv);
    const std::string linha = std::to_string(std::count(t.begin(), t.begin() + t.find("[ProcCS]"), '\n') + 2);
    c->Configuracoes()->Geral()->VersaoDF = ve02_04_01;
    TEvtDeslig ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
    EXPECT_TRUE(Tem(ev.XML(), "<mtvDeslig>" + mtv + "</mtvDeslig>")) << ev.XML();
    EXPECT_FALSE(Tem(ev.XML(), "procCS"));
    EXPECT_FALSE(Tem(ev.XML(), "verbasResc"));
    EXPECT_EQ(Contar(ev.Alertas(), "chave nrProcJud"), 1) << ev.Alertas();
    EXPECT_TRUE(Tem(ev.Alertas(), "S-2299: seção [ProcCS], chave nrProcJud (linha " + linha +
                                      "), valor \"00012345620248260199\": não será enviado; o leiaute 2.04.01 não "
                                      "tem o processo da contribuição social rescisória (procCS)"))
        << ev.Alertas();
  }
}

TEST_F(S2299, DeathCertificateAndNoticeFieldsByReasonAndLayout) {
  for (const std::string mtv : {"09", "10", "17"}) {
    TEvtDeslig ev(c.get());
    PreencherS2299(ev, mtv);
    const bool obito = mtv != "17";
    EXPECT_EQ(Tem(Gerar(ev, ve02_04_01), "<nrCertObito>12345678901234567890123456789012</nrCertObito>"), obito);
    EXPECT_FALSE(Tem(Gerar(ev, veS01_00_00), "nrCertObito"));
  }
  TEvtDeslig ev(c.get());
  PreencherS2299(ev, "17");
  std::string xml = Gerar(ev);
  EXPECT_TRUE(Tem(xml, "<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2024-04-10</dtProjFimAPI><pensAlim>3</pensAlim>"
                       "<percAliment>10.50</percAliment><vrAlim>250.00</vrAlim>"))
      << xml;
  EXPECT_TRUE(Tem(xml, "<indCumprParc>2</indCumprParc><qtdDiasInterm>5</qtdDiasInterm>"));
  EXPECT_FALSE(Tem(xml, "dtAvPrv"));
  xml = Gerar(ev, veS01_00_00);
  EXPECT_TRUE(Tem(xml, "<dtDeslig>2024-03-10</dtDeslig><dtAvPrv>2024-02-09</dtAvPrv><indPagtoAPI>S</indPagtoAPI>"));
  EXPECT_FALSE(Tem(xml, "indCumprParc"));
  EXPECT_FALSE(Tem(xml, "qtdDiasInterm"));
  ev.InfoDeslig.dtAvPrv = 0;
  ev.InfoDeslig.indPagtoAPI = tpNao;
  ev.InfoDeslig.pensAlim = paNaoExistePensaoAlimenticia;
  xml = Gerar(ev, veS01_00_00);
  // S-1.0 only requires the projected end with indPagtoAPI S: a date given with N is written.
  EXPECT_TRUE(Tem(xml, "<indPagtoAPI>N</indPagtoAPI><dtProjFimAPI>2024-04-10</dtProjFimAPI><pensAlim>0</pensAlim>"))
      << xml;
  ev.InfoDeslig.dtProjFimAPI = 0;
  xml = Gerar(ev, veS01_00_00);
  EXPECT_TRUE(Tem(xml, "<dtDeslig>2024-03-10</dtDeslig><indPagtoAPI>N</indPagtoAPI><pensAlim>0</pensAlim>")) << xml;
}

TEST_F(S2299, IntermittentDaysByLayoutAndCategory) {
  const struct {
    TVersaoeSocial v;
    int codCateg, qtd;
    std::string esperado;  // "" when not written
  } casos[] = {
      {ve02_04_02, 111, -1, "<qtdDiasInterm>-1</qtdDiasInterm>"},
      {ve02_05_00, 111, 0, "<qtdDiasInterm>0</qtdDiasInterm>"},
      {ve02_05_00, 101, 0, ""},
      {ve02_05_00, 101, -1, ""},
      {ve02_04_02, 101, 7, "<qtdDiasInterm>7</qtdDiasInterm>"},
      {ve02_04_01, 111, 7, ""},
      {veS01_00_00, 111, 7, ""},
  };
  for (const auto& k : casos) {
    TEvtDeslig ev(c.get());
    PreencherS2299(ev, "17");
    ev.InfoDeslig.CodCateg = k.codCateg;
    ev.InfoDeslig.QtdDiasInterm = k.qtd;
    const std::string xml = Gerar(ev, k.v);
    SCOPED_TRACE(VersaoeSocialToStr(k.v) + " " + std::to_string(k.codCateg) + " " + std::to_string(k.qtd));
    if (k.esperado.empty())
      EXPECT_FALSE(Tem(xml, "qtdDiasInterm"));
    else
      EXPECT_TRUE(Tem(xml, "<indCumprParc>2</indCumprParc>" + k.esperado));
  }
  // The days of S-1.0, the calls of 2.x.
  TEvtDeslig ev(c.get());
  PreencherS2299(ev, "17");
  std::string xml = Gerar(ev, veS01_00_00);
  EXPECT_TRUE(Tem(xml, "<infoInterm><dia>5</dia></infoInterm><infoInterm><dia>12</dia></infoInterm><observacoes>"));
  EXPECT_FALSE(Tem(xml, "infoTrabInterm"));
  xml = Gerar(ev);
  EXPECT_FALSE(Tem(xml, "infoInterm>"));
  EXPECT_TRUE(Tem(xml, "<infoTrabInterm><codConv>CONV-11</codConv></infoTrabInterm><infoTrabInterm><codConv>CONV-12"));
}

// S-1.0 requires the substitute holder of 34 and the new CPF of 36 ("O (se mtvDeslig = [34])", "O (se
// mtvDeslig = [36])"); 2.x writes them when given.
TEST_F(S2299, InS10TheSubstituteAndTheNewCpfOfTheirReasonsAreRequired) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(ComMotivo(SemPagamentos(), "34")); }),
            "Evento evtDeslig, seção [transfTit], chave cpfSubstituto: valor não informado.");
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(ComMotivo(SemPagamentos(), "36")); }),
            "Evento evtDeslig, seção [mudancaCPF], chave novoCPF: valor não informado.");
  for (const std::string mtv : {"34", "36"}) {
    const std::string xml = Ler(ComMotivo(SemPagamentos(), mtv), ve02_05_00).XML();
    EXPECT_TRUE(Tem(xml, "<mtvDeslig>" + mtv + "</mtvDeslig>")) << xml;
    EXPECT_FALSE(Tem(xml, "transfTit"));
    EXPECT_FALSE(Tem(xml, "mudancaCPF"));
  }
}

// The days worked are an S-1.0 list: 2.x demands none of their keys and names the group in the Log.
TEST_F(S2299, IntermittentDaysDemandNothingWhereTheLayoutHasNoneAndAreNamedInTheLog) {
  const std::string sem = SubstituirTexto(base, "[infoInterm01]\ndia=5\n", "[infoInterm01]\ndia=\n", 0);
  const std::string invalido = SubstituirTexto(base, "[infoInterm01]\ndia=5\n", "[infoInterm01]\ndia=x\n", 0);
  ASSERT_NE(sem, base);
  for (const auto& [v, nome] : {std::pair{ve02_04_02, "2.04.02"}, std::pair{ve02_05_00, "2.05.00"}}) {
    SCOPED_TRACE(nome);
    for (const std::string& texto : {sem, invalido}) {
      c->Eventos()->Clear();
      c->Configuracoes()->Geral()->VersaoDF = v;
      c->Eventos()->NaoPeriodicos()->LoadFromIni(texto);
      ASSERT_EQ(c->Eventos()->NaoPeriodicos()->S2299()->Count(), 1);
      TEvtDeslig& ev = *(*c->Eventos()->NaoPeriodicos()->S2299())[0]->EvtDeslig();
      EXPECT_FALSE(Tem(ev.XML(), "infoInterm>"));
      // The writer's one line (the text's keys of other layouts are named besides as not read: the
      // notice's date, each loan's idConsig and the items' indApurIR).
      std::vector<std::string> alertas;
      for (const std::string& a : ev.AlertasLeiaute())
        if (!Tem(a, "chave não lida")) alertas.push_back(a);
      ASSERT_EQ(alertas.size(), 1u) << ev.AlertasLeiaute().Text();
      EXPECT_TRUE(Tem(alertas[0], "S-2299: infoInterm não cabe no leiaute " + std::string(nome) +
                                      " e não será enviado."))
          << alertas[0];
      const std::string todos = ev.AlertasLeiaute().Text();
      for (const char* chave : {"S-2299: seção [infoDeslig], chave dtAvPrv (linha ",
                                "S-2299: seção [consigFGTS01], chave idConsig (linha ",
                                "S-2299: seção [consigFGTS02], chave idConsig (linha "})
        EXPECT_TRUE(Tem(todos, chave)) << chave << todos;
    }
  }
  // S-1.0 writes them: the day is required and must be a day.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(sem); }),
            "Evento evtDeslig, seção [infoInterm01], chave dia: valor não informado.");
  EXPECT_EQ(MensagemDe([&] {
              TEvtDeslig(c.get()).LerArqIni(SubstituirTexto(base, "[infoInterm01]\ndia=5", "[infoInterm01]\ndia=300", 0));
            }),
            "Evento evtDeslig, seção [infoInterm01], chave dia: valor \"300\" inválido.");
}

TEST_F(S2299, SuccessorNotesLoansAndStateContributionProcessByLayout) {
  TEvtDeslig ev(c.get());
  PreencherS2299(ev, "11");
  const std::string s10 = Gerar(ev, veS01_00_00);
  EXPECT_TRUE(Tem(s10, "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc></sucessaoVinc>"));
  EXPECT_TRUE(Tem(Gerar(ev), "<sucessaoVinc><tpInscSuc>1</tpInscSuc><cnpjSucessora>12345678000199</cnpjSucessora>"
                             "</sucessaoVinc>"));
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02})
    EXPECT_TRUE(Tem(Gerar(ev, v), "<sucessaoVinc><cnpjSucessora>12345678000199</cnpjSucessora></sucessaoVinc>"));
  ev.InfoDeslig.SucessaoVinc.nrInsc.clear();
  EXPECT_FALSE(Tem(Gerar(ev), "sucessaoVinc"));

  TEvtDeslig p(c.get());
  PreencherS2299(p, "17");
  std::string xml = Gerar(p, ve02_04_01);
  EXPECT_TRUE(Tem(xml, "<observacao>Termino do contrato por prazo</observacao>"));
  EXPECT_FALSE(Tem(xml, "observacoes"));
  EXPECT_FALSE(Tem(xml, "procCS"));
  xml = Gerar(p, ve02_04_02);
  EXPECT_TRUE(Tem(xml, "<observacoes><observacao>Primeira nota</observacao></observacoes><observacoes>"));
  EXPECT_FALSE(Tem(xml, "<observacao>Termino"));
  EXPECT_TRUE(Tem(xml, "<procCS><nrProcJud>00012345620248260199</nrProcJud></procCS></verbasResc>"));
  EXPECT_TRUE(Tem(xml, "<consigFGTS><insConsig>12345</insConsig><nrContr>1234567</nrContr></consigFGTS>"
                       "<consigFGTS><insConsig>54321</insConsig>"));

  // 2.04.01 has room for exactly one loan: none tells idConsig "N", two cannot be told.
  TConsigFGTSCollection& lista = p.InfoDeslig.consigFGTS;
  EXPECT_EQ(Contar(Gerar(p, ve02_04_01), "consigFGTS"), 0);
  lista.Delete(1);
  EXPECT_TRUE(Tem(Gerar(p, ve02_04_01), "</quarentena><consigFGTS><idConsig>S</idConsig><insConsig>12345</insConsig>"
                                        "<nrContr>1234567</nrContr></consigFGTS></infoDeslig>"));
  lista.Clear();
  EXPECT_TRUE(Tem(Gerar(p, ve02_04_01), "<consigFGTS><idConsig>N</idConsig></consigFGTS></infoDeslig>"));
  EXPECT_FALSE(Tem(Gerar(p), "consigFGTS"));
  // An INI text with two loans in 2.04.01 is refused naming the second, never loaded to lose both.
  const std::string doisEmprestimos = testpki::ReadFileBytes(esocialtest::Fixture("S2299-17.ini"));
  const std::string erro = MensagemDe([&] { Ler<TEvtDeslig>(doisEmprestimos, ve02_04_01); });
  EXPECT_NE(erro.find("[consigFGTS02]"), std::string::npos) << erro;
  EXPECT_NE(erro.find("[consigFGTS02] (linha "), std::string::npos) << erro;
  EXPECT_NE(erro.find("o leiaute 2.04.01 admite um só empréstimo consignado"), std::string::npos) << erro;
  EXPECT_NE(Ler<TEvtDeslig>(doisEmprestimos, ve02_04_02).XML().find("<insConsig>54321</insConsig>"), std::string::npos);
}

TEST_F(S2299, PaymentsTreeNeverTouchedEmptyOrWithoutHealthPlanDataWhereTheSchemaHasNoRoom) {
  TEvtDeslig vazio(c.get());
  vazio.InfoDeslig.mtvDeslig = "17";
  (void)vazio.InfoDeslig.VerbasResc();
  EXPECT_TRUE(Tem(Gerar(vazio), "<verbasResc></verbasResc>"));
  TEvtDeslig semArvore(c.get());
  semArvore.InfoDeslig.mtvDeslig = "17";
  EXPECT_FALSE(Tem(Gerar(semArvore), "verbasResc"));
  EXPECT_FALSE(semArvore.InfoDeslig.verbasRescInst());

  // Health plans in the current period of 2.x only; never in earlier periods; harmful agents and
  // the simplified tax in both.
  TEvtDeslig ev(c.get());
  PreencherS2299(ev, "17");
  esocialtest::PreencherSaude(
      ev.InfoDeslig.VerbasResc().dmDev[0]->infoPerAnt().ideADC[0]->idePeriodo[0]->ideEstabLot[0]->infoSaudeColet());
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    const std::string xml = Gerar(ev, v);
    const std::string atual = Grupo(xml, "infoPerApur");
    const std::string anterior = Grupo(xml, "infoPerAnt");
    EXPECT_EQ(Contar(atual, "<infoSaudeColet>"), v == ve02_05_00 ? 1 : 0);
    EXPECT_EQ(Contar(anterior, "<infoSaudeColet>"), 0);
    EXPECT_EQ(Contar(atual, "<infoAgNocivo><grauExp>2</grauExp></infoAgNocivo><infoSimples><indSimples>2"), 1);
    EXPECT_TRUE(Tem(anterior, "<infoAgNocivo><grauExp>3</grauExp></infoAgNocivo><infoSimples><indSimples>1"));
  }
}

// The payment tree of the INI format, section by section, into the text each layout wants.
TEST_F(S2299, ThePaymentTreeFromItsSectionsAsEachLayoutWritesIt) {
  const std::string arvore =
      "[dmDev01]\nideDmDev=D1\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n"
      "[detVerbas0101001]\ncodRubr=R001\nideTabRubr=TAB1\nvrRubr=1500,00\n"
      "[ideADC01011]\ndtAcConv=10/01/2024\ntpAcConv=A\ndtEfAcConv=01/02/2024\ndsc=REAJUSTE\n"
      "[idePeriodo01011001]\nperRef=2023-12\n"
      "[ideEstabLot0101100101]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n"
      "[detVerbas0101100101001]\ncodRubr=R002\nideTabRubr=TAB1\nvrRubr=80,00\n";
  const std::string texto = SemPagamentos(arvore);
  const std::string estab =
      "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT01</codLotacao><detVerbas>";
  TEvtDeslig& ev = Ler(texto);
  EXPECT_EQ(Grupo(ev.XML(), "verbasResc"),
            "<verbasResc><dmDev><ideDmDev>D1</ideDmDev><infoPerApur>" + estab +
                "<codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr><vrRubr>1500.00</vrRubr></detVerbas>"
                "</ideEstabLot></infoPerApur><infoPerAnt><ideADC><dtAcConv>2024-01-10</dtAcConv><tpAcConv>A</tpAcConv>"
                "<dtEfAcConv>2024-02-01</dtEfAcConv><dsc>REAJUSTE</dsc><idePeriodo><perRef>2023-12</perRef>" +
                estab + "<codRubr>R002</codRubr><ideTabRubr>TAB1</ideTabRubr><vrRubr>80.00</vrRubr></detVerbas>"
                        "</ideEstabLot></idePeriodo></ideADC></infoPerAnt></dmDev></verbasResc>");

  TEvtDeslig& s10 = Ler(texto, veS01_00_00);
  const std::string xml = Grupo(s10.XML(), "verbasResc");
  // indApurIR not given: optional in S-1.0, left out (no kind of calculation assumed).
  EXPECT_TRUE(Tem(xml, "<vrRubr>1500.00</vrRubr></detVerbas>")) << xml;
  EXPECT_FALSE(Tem(xml, "indApurIR")) << xml;
  EXPECT_TRUE(Tem(xml, "<vrRubr>80.00</vrRubr></detVerbas>")) << xml;
  EXPECT_TRUE(Tem(xml, "<ideADC><dtAcConv>2024-01-10</dtAcConv><tpAcConv>A</tpAcConv><dsc>REAJUSTE</dsc><idePeriodo>"))
      << xml;
  // Without an agreement date S-1.0 leaves the element out.
  s10.InfoDeslig.VerbasResc().dmDev[0]->infoPerAnt().ideADC[0]->dtAcConv = 0;
  EXPECT_TRUE(Tem(Gerar(s10, veS01_00_00), "<ideADC><tpAcConv>A</tpAcConv><dsc>REAJUSTE</dsc>"));
}

TEST_F(S2299, ReadingRulesOfTheNumberedSectionsAndGuards) {
  // The full fixture: every group where its section names it.
  TEvtDeslig& ev = Ler(base);
  ASSERT_TRUE(ev.InfoDeslig.verbasRescInst());
  const TVerbasRescS2299& v = ev.InfoDeslig.VerbasResc();
  ASSERT_EQ(v.dmDev.Count(), 2);
  const TDMDevCollectionItemS2299& d = *v.dmDev[0];
  ASSERT_EQ(d.infoPerApur().ideEstabLot.Count(), 2);
  const TideEstabLotItem& e = *d.infoPerApur().ideEstabLot[0];
  ASSERT_TRUE(e.infoSaudeColetInst());
  ASSERT_EQ(e.infoSaudeColet().detOper.Count(), 2);
  EXPECT_EQ(e.infoSaudeColet().detOper[1]->detPlano.Count(), 2);
  EXPECT_EQ(e.infoSaudeColet().detOper[1]->detPlano[1]->tpDep, tdFilhoOuEnteado);
  EXPECT_TRUE(e.infoAgNocivoInst());
  EXPECT_FALSE(d.infoPerApur().ideEstabLot[1]->infoAgNocivoInst());
  EXPECT_EQ(d.infoPerAnt().ideADC.Count(), 2);
  EXPECT_EQ(d.infoPerAnt().ideADC[1]->idePeriodo[1]->ideEstabLot[1]->detVerbas[1]->indApurIR, tiaiNenhum);
  // The kind of income-tax calculation is S-1.0's: 2.05.00 does not read it (it is named as not read).
  EXPECT_EQ(e.detVerbas[1]->indApurIR, tiaiNenhum);
  EXPECT_EQ(Ler(base, veS01_00_00).InfoDeslig.VerbasResc().dmDev[0]->infoPerApur().ideEstabLot[0]->detVerbas[1]->indApurIR,
            tiaiNormal);
  EXPECT_EQ(d.infoTrabInterm.Count(), 2);
  EXPECT_EQ(v.procJudTrab().Count(), 2);
  EXPECT_EQ(v.infoMV().remunOutrEmpr.Count(), 2);
  EXPECT_EQ(ev.InfoDeslig.consigFGTS.Count(), 2);
  EXPECT_EQ(ev.InfoDeslig.QtdDiasInterm, 5);

  // No establishment 01: its payment items and the earlier periods numbered with it ([ideADC01011])
  // have no item to be read under, and are refused naming it, never dropped.
  std::string texto = SubstituirTexto(base, "[ideEstabLot0101]", "[outra0101]", 0);
  texto = SubstituirTexto(texto, "[ideEstabLot0102]", "[outra0102]", 0);
  texto = SubstituirTexto(texto, "[ideEstabLot0201]", "[outra0201]", 0);
  texto = SubstituirTexto(texto, "[ideEstabLot0202]", "[outra0202]", 0);
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(texto); }),
            "Evento evtDeslig: a seção [detVerbas0101001] não foi lida: não há a seção [ideEstabLot0101] acima dela; o "
            "evento não foi carregado.");

  // A section after a gap is refused naming it; "fim" is data; ProcCS and quarentena only with
  // their guard key.
  EXPECT_EQ(MensagemDe([&] {
              TEvtDeslig(c.get()).LerArqIni(SubstituirTexto(base, "[dmDev02]\nideDmDev=D2", "[dmDev03]\nideDmDev=D3", 0));
            }),
            "Evento evtDeslig, seção [dmDev03]: a lista terminou antes, na seção [dmDev02] (ausente, vazia ou com "
            "\"FIM\"); a seção não seria lida e o evento não foi carregado.");
  texto = SubstituirTexto(base, "[dmDev01]\nideDmDev=D1", "[dmDev01]\nideDmDev=fim", 0);
  texto = SubstituirTexto(texto, "[ProcCS]\nnrProcJud=", "[ProcCS]\nnrProcJud=\nx=", 0);
  texto = SubstituirTexto(texto, "dtFimQuar=", "dtFimQuarx=", 0);
  TEvtDeslig& lacuna = Ler(texto);
  ASSERT_EQ(lacuna.InfoDeslig.VerbasResc().dmDev.Count(), 2);
  EXPECT_EQ(lacuna.InfoDeslig.VerbasResc().dmDev[0]->ideDmDev, "fim");
  EXPECT_TRUE(lacuna.InfoDeslig.VerbasResc().ProcCS.nrProcJud.empty());
  EXPECT_EQ(lacuna.InfoDeslig.Quarentena.dtFimQuar, 0);

  // infoMV giving its other employers without its guard key is that key's error, never dropped.
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(SubstituirTexto(base, "indMV=2", "indMVx=2", 0)); }),
            "Evento evtDeslig, seção [infoMV], chave indMV: valor não informado.");

  // Without any payment section the tree stays untouched; without qtdDiasInterm the days stay -1.
  TEvtDeslig& nada = Ler(SubstituirTexto(SemPagamentos(), "qtdDiasInterm=5\n", "", 0));
  EXPECT_FALSE(nada.InfoDeslig.verbasRescInst());
  EXPECT_EQ(nada.InfoDeslig.QtdDiasInterm, -1);
  EXPECT_FALSE(Tem(nada.XML(), "verbasResc"));
}

TEST_F(S2299, EitherPairOfSuccessorKeysAndTheSecondPairDecides) {
  const std::string resto = ComMotivo(SemPagamentos(), "11");
  const auto com = [&](const std::string& chaves) { return resto + "[sucessaoVinc]\n" + chaves + "\n"; };
  TEvtDeslig& velhas = Ler(com("tpInscSuc=1\ncnpjSucessora=12345678000199"));
  EXPECT_TRUE(Tem(velhas.XML(), "<sucessaoVinc><tpInscSuc>1</tpInscSuc><cnpjSucessora>12345678000199</cnpjSucessora>"));
  TEvtDeslig& ambas = Ler(com("tpInscSuc=2\ncnpjSucessora=11111111111111\ntpInsc=1\nnrInsc=12345678000199"));
  EXPECT_EQ(ambas.InfoDeslig.SucessaoVinc.nrInsc, "12345678000199");
  EXPECT_EQ(ambas.InfoDeslig.SucessaoVinc.tpInsc, tiCNPJ);
  // A kind without a number, where the layout writes the kind (2.05.00 on): the number's
  // required-key error under both its names (never the successor dropped); a number without a kind
  // the same. 2.04.02 writes the number only: a kind alone gives nothing it writes and loads.
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(com("tpInsc=1")); }),
            "Evento evtDeslig, seção [sucessaoVinc], chave nrInsc (ou chave cnpjSucessora): valor não informado.");
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(com("tpInscSuc=1\ncnpjSucessora=")); }),
            "Evento evtDeslig, seção [sucessaoVinc], chave cnpjSucessora (ou chave nrInsc): valor não informado.");
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(com("cnpjSucessora=12345678000199")); }),
            "Evento evtDeslig, seção [sucessaoVinc], chave tpInscSuc (ou chave tpInsc): valor não informado.");
  // S-1.0 requires the successor of its succession reasons ("O (se mtvDeslig = [11, 12, 13, 28, 29,
  // 37, 43])"), 37 among them, and has none for 25 and 30 ("N (nos demais casos)").
  const auto comMotivo = [&](const std::string& chaves, const std::string& mtv) {
    return ComMotivo(SemPagamentos(), mtv) + "[sucessaoVinc]\n" + chaves + "\n";
  };
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  for (const std::string mtv : {"11", "37", "43"})
    EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(ComMotivo(SemPagamentos(), mtv)); }),
              "Evento evtDeslig, seção [sucessaoVinc], chave nrInsc (ou chave cnpjSucessora): valor não informado.")
        << mtv;
  EXPECT_TRUE(Tem(Ler(comMotivo("tpInsc=1\nnrInsc=12345678000199", "37"), veS01_00_00).XML(),
                  "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc></sucessaoVinc>"));
  EXPECT_EQ(MensagemDe([&] { TEvtDeslig(c.get()).LerArqIni(comMotivo("tpInsc=1\nnrInsc=12345678000199", "25")); }),
            "Evento evtDeslig, seção [sucessaoVinc], chave tpInsc: valor \"1\" informado com a chave mtvDeslig \"25\" "
            "da seção [infoDeslig], que não o admite; o evento não foi carregado.");
  TEvtDeslig& v0402 = Ler(com("tpInscSuc=1"), ve02_04_02);
  EXPECT_FALSE(Tem(v0402.XML(), "sucessaoVinc")) << v0402.XML();
  EXPECT_TRUE(Tem(Ler(com("cnpjSucessora=12345678000199"), ve02_04_02).XML(),
                  "<sucessaoVinc><cnpjSucessora>12345678000199</cnpjSucessora></sucessaoVinc>"));
}

TEST_F(S2299, ListsAboveTheirMaximumAreWrittenWholeWithOneAlert) {
  const auto alerta = [](const TGerador& g, const std::string& tag, const std::string& descricao, int maximo) {
    for (const std::string& a : g.ListaDeAlertas)
      if (Tem(a, tag + "(" + descricao + ") - Número de ocorrências maior que o máximo permitido - Máximo " +
                     std::to_string(maximo) + "."))
        return true;
    return false;
  };
  TEvtDeslig ev(c.get());
  ev.InfoDeslig.mtvDeslig = "17";
  for (int i = 0; i < 32; ++i) ev.InfoDeslig.infoInterm().New()->dia = 1;
  for (int i = 0; i < 100; ++i) ev.InfoDeslig.consigFGTS.New();
  TVerbasRescS2299& v = ev.InfoDeslig.VerbasResc();
  for (int i = 0; i < 51; ++i) v.dmDev.New()->ideDmDev = "D";
  for (int i = 0; i < 9; ++i) v.dmDev[0]->infoPerAnt().ideADC.New();
  for (int i = 0; i < 181; ++i) v.dmDev[0]->infoPerAnt().ideADC[0]->idePeriodo.New();
  for (int i = 0; i < 100; ++i) v.dmDev[0]->infoTrabInterm.New();

  std::string xml = Gerar(ev, veS01_00_00);
  EXPECT_EQ(Contar(xml, "<infoInterm>"), 32);
  EXPECT_TRUE(alerta(ev.Gerador, "infoInterm", "Informações relativas ao trabalho intermitente", 31));
  EXPECT_EQ(Contar(xml, "<consigFGTS>"), 100);
  EXPECT_TRUE(alerta(ev.Gerador, "consigFGTS",
                     "Informações sobre operação de crédito consignado com garantia de FGTS", 99));
  EXPECT_EQ(Contar(xml, "<dmDev>"), 51);
  EXPECT_TRUE(alerta(ev.Gerador, "dmDev", "Lista de Demonstrativos", 50));
  EXPECT_EQ(Contar(xml, "<ideADC>"), 9);
  EXPECT_TRUE(alerta(ev.Gerador, "ideADC", "Lista de Identificação de ADC", 8));
  EXPECT_EQ(Contar(xml, "<idePeriodo>"), 181);
  EXPECT_TRUE(alerta(ev.Gerador, "idePeriodo", "Lista de Identificação de Periodos", 180));
  int ocorrencias = 0;
  for (const std::string& a : ev.Gerador.ListaDeAlertas) ocorrencias += Tem(a, "Número de ocorrências") ? 1 : 0;
  EXPECT_EQ(ocorrencias, 5);

  xml = Gerar(ev);
  EXPECT_EQ(Contar(xml, "<infoTrabInterm>"), 100);
  EXPECT_TRUE(alerta(ev.Gerador, "infoTrabInterm", "Lista de Trabalhos Intermitente", 99));
  Gerar(ev, ve02_04_01);  // no loan written, so no loan alert
  EXPECT_FALSE(alerta(ev.Gerador, "consigFGTS",
                      "Informações sobre operação de crédito consignado com garantia de FGTS", 99));
}

TEST_F(S2299, NumberedSectionsStopAtTheLastNumberTheirWidthCanWrite) {
  // Nine agreements of one establishment (one digit); a section numbered past them, which the
  // width cannot name, fails the load instead of being dropped.
  std::string adc;
  for (int a = 1; a <= 9; ++a)
    adc += "[ideADC0101" + std::to_string(a) + "]\ndtAcConv=10/01/2024\ntpAcConv=A\ndtEfAcConv=01/02/2024\ndsc=A" +
           std::to_string(a) + "\n";
  const std::string cabeca = "[dmDev01]\nideDmDev=D1\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=12345678000190\n"
                             "codLotacao=LOT01\n[detVerbas0101001]\ncodRubr=R\nideTabRubr=T\nvrRubr=1\n";
  TEvtDeslig& ev = Ler(SemPagamentos(cabeca + adc));
  ASSERT_EQ(ev.InfoDeslig.VerbasResc().dmDev[0]->infoPerAnt().ideADC.Count(), 9);
  EXPECT_EQ(ev.InfoDeslig.VerbasResc().dmDev[0]->infoPerAnt().ideADC[8]->dsc, "A9");
  EXPECT_EQ(MensagemDe([&] {
              TEvtDeslig(c.get()).LerArqIni(SemPagamentos(cabeca + adc + "[ideADC010110]\ndtAcConv=10/01/2024\n"));
            }),
            "Evento evtDeslig, seção [ideADC010110]: número acima do último que a lista aceita; o evento não foi "
            "carregado.");

  // 999 payment items of a three-digit group.
  std::string verbas = "[dmDev01]\nideDmDev=D1\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n";
  for (int r = 1; r <= 999; ++r)
    verbas += "[detVerbas0101" + IntParaTextoComZeros(r, 3) + "]\ncodRubr=R\nideTabRubr=T\nvrRubr=1\n";
  TEvtDeslig& muitas = Ler(SemPagamentos(verbas));
  EXPECT_EQ(muitas.InfoDeslig.VerbasResc().dmDev[0]->infoPerApur().ideEstabLot[0]->detVerbas.Count(), 999);
}

TEST_F(S2299, ValuesThatDoNotConvertNameSectionKeyAndValueAndNothingStays) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"dtDeslig=10/03/2024", "dtDeslig=31/02/2024",
       "Evento evtDeslig, seção [infoDeslig], chave dtDeslig: valor \"31/02/2024\" inválido."},
      {"[ideADC01011]\ndtAcConv=11/01/2024", "[ideADC01011]\ndtAcConv=abc",
       "Evento evtDeslig, seção [ideADC01011], chave dtAcConv: valor \"abc\" inválido."},
      {"qtdDiasInterm=5", "qtdDiasInterm=abc",
       "Evento evtDeslig, seção [infoDeslig], chave qtdDiasInterm: valor \"abc\" inválido."},
      {"[ideEstabLot0101]\ntpInsc=1", "[ideEstabLot0101]\ntpInsc=9",
       "Evento evtDeslig, seção [ideEstabLot0101], chave tpInsc: valor \"9\" inválido."},
      {"indCumprParc=2", "indCumprParc=7",
       "Evento evtDeslig, seção [infoDeslig], chave indCumprParc: valor \"7\" inválido."},
      {"[detPlano01010101]\ntpDep=01", "[detPlano01010101]\ntpDep=05",
       "Evento evtDeslig, seção [detPlano01010101], chave tpDep: valor \"05\" inválido."},
      // The reason decides which groups are written: one outside the layout's table is refused.
      {"mtvDeslig=17", "mtvDeslig=97", "Evento evtDeslig, seção [infoDeslig], chave mtvDeslig: valor \"97\" inválido."},
      {"mtvDeslig=17", "mtvDeslig=00", "Evento evtDeslig, seção [infoDeslig], chave mtvDeslig: valor \"00\" inválido."},
      {"mtvDeslig=17", "mtvDeslig=7", "Evento evtDeslig, seção [infoDeslig], chave mtvDeslig: valor \"7\" inválido."},
      {"mtvDeslig=17", "mtvDeslig=017", "Evento evtDeslig, seção [infoDeslig], chave mtvDeslig: valor \"017\" inválido."},
      {"mtvDeslig=17", "mtvDeslig=41", "Evento evtDeslig, seção [infoDeslig], chave mtvDeslig: valor \"41\" inválido."},
  };
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  for (const auto& k : casos) {
    const std::string ruim = SubstituirTexto(base, k.antes, k.depois, 0);
    ASSERT_NE(ruim, base) << k.antes;
    EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(ruim); }), k.mensagem);
    EXPECT_EQ(g.S2299()->Count(), 0);
  }
  // The last codes of each layout's table are read as given.
  EXPECT_EQ(Ler(ComMotivo(base, "40")).InfoDeslig.mtvDeslig, "40");
  EXPECT_TRUE(Tem(Ler(ComMotivo(base, "47"), veS01_00_00).XML(), "<mtvDeslig>47</mtvDeslig>"));
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtDeslig ev(c.get());
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(""); }), "String INI informada não é válida.");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni("<evtDeslig>"); }), "String INI informada não é válida.");
  const std::string faltando = dir.File("S2299-nao-existe.ini");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(faltando); }), "Arquivo: " + faltando + " não encontrado.");
  EXPECT_TRUE(ev.XML().empty());
}

TEST_F(S2299, AWindows1252CopyReadsAsItsUtf8Text) {
  const std::string cp1252 = testpki::ReadFileBytes(FixtureDesligamento(teS2299, "17-cp1252"));
  ASSERT_FALSE(platform::IsValidUtf8(cp1252));
  TEvtDeslig& ansi = Ler(FixtureDesligamento(teS2299, "17-cp1252"));
  TEvtDeslig& utf8 = Ler(platform::Cp1252ToUtf8(cp1252));
  EXPECT_EQ(ansi.InfoDeslig.Observacao, "Término do contrato; indenização paga");
  EXPECT_EQ(ansi.InfoDeslig.Observacao, utf8.InfoDeslig.Observacao);
  EXPECT_EQ(ansi.XML(), utf8.XML());
}

}  // namespace
