// S-1207, benefits of an own pension regime: the fully filled event in the four layouts (the 2.x
// shape and the S-1.0 shape, each layout writing its own and alerting the other), the S-1.0 INI
// text read, signed and validated, the alerts in the component's log, the INI reader (round trip,
// end rules, failures), the benefit type's two digits, the limits and the registration in the
// periodic group.
#include "esocial/events/pcesS1207.h"

#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/RemuneracaoTestSupport.h"

namespace {

using esocialtest::Contar;
using esocialtest::MensagemDe;
using remuneracaotest::Ord;
using remuneracaotest::TextoIni;

// Fills both shapes in each of the two statements: rubric items directly in the statement for 2.x,
// and establishments of the current and of one earlier period for S-1.0. Whichever layout is
// generated finds its own data and also meets the other family's.
void PreencherS1207(TEvtBenPrRP& ev) {
  ev.Id = remuneracaotest::kId;
  ev.Sequencial = 1;
  remuneracaotest::PreencherIdentificacao(ev.ideEvento, ev.ideEmpregador);
  ev.ideBenef.cpfBenef = "52998224725";
  for (int d = 1; d <= 2; ++d) {
    pcesS1207::TDMDevCollectionItem* dm = ev.dmDev.New();
    // A plain number: 1 and 2 here, which the 2.x writer turns into "01" and "02".
    dm->tpBenef = d;
    dm->nrBenefic = "BEN" + std::to_string(d);
    dm->ideDmDev = "DM" + std::to_string(d);
    for (int i = 1; i <= 2; ++i) {
      TItensCollectionItem* it = dm->itens.New();
      it->codRubr = "RUB" + std::to_string(i);
      it->ideTabRubr = "TAB01";
      // The values are 1234.50 and 2469.00, so the two rubrics of a statement differ in amount as
      // well as in code.
      it->vrRubr = 1234.5 * i;
    }
    // The S-1.0 shape: establishments of the period and of one earlier period.
    for (int e = 1; e <= 2; ++e) {
      pcesS1207::TIdeEstabCollectionItem* es = dm->infoPerApur().ideEstab.New();
      es->tpInsc = tiCNPJ;
      es->nrInsc = e == 1 ? "12345678000190" : "12345678000276";
      remuneracaotest::PreencherRubrica(*es->itensRemun.New(), "RUB" + std::to_string(e), tiaiNormal);
    }
    pcesS1207::TIdePeriodoCollectionItem* p = dm->infoPerAnt().idePeriodo.New();
    // d gives the month's second digit: 2023-11 in the first statement and 2023-12 in the second.
    p->perRef = "2023-1" + std::to_string(d);
    pcesS1207::TIdeEstabCollectionItem* es = p->ideEstab.New();
    es->tpInsc = tiCNPJ;
    es->nrInsc = "12345678000190";
    // RUB9 is used just for the earlier period, so a search for it cannot match a rubric of the
    // current one.
    remuneracaotest::PreencherRubrica(*es->itensRemun.New(), "RUB9", tiaiNormal);
  }
}

// Writes establishments and their rubrics; there is no remuneration item between them as in
// S-1202. It serves both periods: under statement "01" the first rubric is itensRemun0101001,
// under period "01001" it is itensRemun0100101001. The different lengths keep the two sets of
// names apart.
void IniEstabsS1207(TextoIni& t, const std::string& sufixo, pcesS1207::TIdeEstabCollection& l) {
  for (int e = 0; e < l.Count(); ++e) {
    const std::string E = sufixo + Ord(e + 1, 2);
    t.Secao("ideEstab" + E).Chave("tpInsc", TpInscToStr(l[e]->tpInsc)).Chave("nrInsc", l[e]->nrInsc);
    for (int i = 0; i < l[e]->itensRemun.Count(); ++i)
      remuneracaotest::IniRubrica(t, "itensRemun" + E + Ord(i + 1, 3), *l[e]->itensRemun[i], true);
  }
}

// Writes the filled event as INI text with the sections of both shapes, whatever the layout. The
// reader therefore meets the other family's sections too when the text is read back.
std::string IniS1207(TEvtBenPrRP& ev) {
  TextoIni t;
  remuneracaotest::IniIdentificacao(t, "evtBenPrRP", ev.ideEvento, ev.ideEmpregador);
  t.Secao("ideBenef").Chave("cpfBenef", ev.ideBenef.cpfBenef);
  for (int d = 0; d < ev.dmDev.Count(); ++d) {
    pcesS1207::TDMDevCollectionItem& dm = *ev.dmDev[d];
    t.Secao("dmDev" + Ord(d + 1, 2)).Chave("tpBenef", dm.tpBenef).Chave("nrBenefic", dm.nrBenefic);
    t.Chave("ideDmDev", dm.ideDmDev);
    for (int i = 0; i < dm.itens.Count(); ++i) {
      // Rubric items of 2.x are numbered with two digits under the statement's two: the second
      // item of the first statement is itens0102.
      t.Secao("itens" + Ord(d + 1, 2) + Ord(i + 1, 2)).Chave("codRubr", dm.itens[i]->codRubr);
      t.Chave("ideTabRubr", dm.itens[i]->ideTabRubr).Valor("vrRubr", dm.itens[i]->vrRubr);
    }
    // Each optional group is checked with its Inst method first, so a statement that lacks it
    // yields no sections for it.
    if (dm.infoPerApurInst()) IniEstabsS1207(t, Ord(d + 1, 2), dm.infoPerApur().ideEstab);
    if (dm.infoPerAntInst())
      for (int q = 0; q < dm.infoPerAnt().idePeriodo.Count(); ++q) {
        // Statement and period follow each other with no law in between, so the first period is
        // 01001, one digit shorter than in S-1202.
        const std::string Q = Ord(d + 1, 2) + Ord(q + 1, 3);
        t.Secao("idePeriodo" + Q).Chave("perRef", dm.infoPerAnt().idePeriodo[q]->perRef);
        IniEstabsS1207(t, Q, dm.infoPerAnt().idePeriodo[q]->ideEstab);
      }
  }
  return t.Texto();
}

// The alerts of data a layout leaves out, in the order raised.
std::vector<std::string> AlertasLeiaute(const TeSocialEvento& ev) {
  // Returns copies, so a list taken before the event is generated again can still be compared
  // afterwards.
  std::vector<std::string> r;
  for (const std::string& a : ev.AlertasLeiaute()) r.push_back(a);
  return r;
}

// True if texto ends with fim. The size test has to come first: the sizes are unsigned, and the
// subtraction would wrap round to a huge position for a shorter texto. The tests compare endings
// because an alert begins with the path of the groups open when it was raised.
bool Termina(const std::string& texto, const std::string& fim) {
  return texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}


// Gives the parameterized tests of this event a suite name of their own; the behaviour comes from
// the base.
class S1207Leiaute : public remuneracaotest::LeiauteOficial {};

// Checks the same filled event in four layouts. After the signature and schema checks it looks at
// the elements that set the shapes apart, and at the alerts for data that has no place. In 2.x it
// then removes the rubric items to see that the establishments' data is no longer passed over in
// silence.
TEST_P(S1207Leiaute, FullEventIsSignedAndValidInEveryLayoutEachWithItsShape) {
  TEvtBenPrRP ev(c.get());
  PreencherS1207(ev);
  ConferirAssinadoEValido(ev, "evtBenPrRP.xsd");
  const std::string xml = ev.XML();
  const std::vector<std::string> alertas = AlertasLeiaute(ev);
  // Both shapes give the rubrics: only the benefit type of each demonstrative and, once, the rubrics'
  // unit value, which S-1.0 has no place for, alert.
  ASSERT_EQ(alertas.size(), GetParam() == veS01_00_00 ? 3u : 0u) << ev.Gerador.ListaDeAlertas.Text();
  // The generator's full list is as long as the layout alerts alone, so no other kind of alert was
  // raised.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), static_cast<int>(alertas.size()));
  if (GetParam() == veS01_00_00) {
    EXPECT_NE(xml.find("<dmDev><ideDmDev>DM1</ideDmDev><nrBeneficio>BEN1</nrBeneficio><infoPerApur><ideEstab>"
                       "<tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><itensRemun><codRubr>RUB1</codRubr>"
                       "<ideTabRubr>TAB01</ideTabRubr><qtdRubr>1.50</qtdRubr><fatorRubr>2.25</fatorRubr>"
                       "<vrRubr>1234.56</vrRubr><indApurIR>0</indApurIR></itensRemun></ideEstab>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<infoPerAnt><idePeriodo><perRef>2023-11</perRef><ideEstab><tpInsc>1</tpInsc>"
                       "<nrInsc>12345678000190</nrInsc><itensRemun><codRubr>RUB9</codRubr>"),
              std::string::npos)
        << xml;
    // The closing bracket in "<nrBenefic>" matters: without it the search would match the S-1.0
    // element nrBeneficio, which is present.
    for (const char* ausente : {"<tpBenef>", "<nrBenefic>", "<itens>"}) EXPECT_EQ(xml.find(ausente), std::string::npos);
    // The order follows the writing: the type of statement 1, the unit value at the first rubric
    // that has one, the type of statement 2. The later rubrics do not repeat the unit value's
    // alert, hence 3 alerts.
    EXPECT_TRUE(Termina(alertas[0], "S-1207: tpBenef não cabe no leiaute S-1.0 e não será enviado.")) << alertas[0];
    EXPECT_TRUE(Termina(alertas[1], "S-1207: vrUnit não cabe no leiaute S-1.0 e não será enviado.")) << alertas[1];
    EXPECT_TRUE(Termina(alertas[2], "S-1207: tpBenef não cabe no leiaute S-1.0 e não será enviado.")) << alertas[2];
  } else {
    EXPECT_NE(xml.find("<dmDev><tpBenef>01</tpBenef><nrBenefic>BEN1</nrBenefic><ideDmDev>DM1</ideDmDev><itens>"),
              std::string::npos)
        << xml;
    // The reverse check for 2.x: the S-1.0 names must be missing although the event holds data for
    // them.
    for (const char* ausente : {"<nrBeneficio>", "<infoPerApur>", "<infoPerAnt>", "<ideEstab>"})
      EXPECT_EQ(xml.find(ausente), std::string::npos);
    // Without the 2.x rubric items the establishments' rubrics would be lost: each group alerts.
    for (pcesS1207::TDMDevCollectionItem* d : ev.dmDev) d->itens.Clear();
    // The change to the items shows in the XML and in the alerts only after the event is generated
    // again.
    ASSERT_TRUE(ev.GerarXML());
    const std::vector<std::string> sem = AlertasLeiaute(ev);
    // Two groups, infoPerApur and infoPerAnt, in each of the two statements give 4 alerts. The
    // checks below read the texts of the first statement's pair.
    ASSERT_EQ(sem.size(), 4u) << ev.Gerador.ListaDeAlertas.Text();
    // S-1.0 is excluded by the branch, so the value left after the two comparisons is 2.04.01.
    const std::string leiaute = GetParam() == ve02_05_00 ? "2.05.00" : GetParam() == ve02_04_02 ? "2.04.02" : "2.04.01";
    EXPECT_TRUE(Termina(sem[0], "S-1207: infoPerApur não cabe no leiaute " + leiaute + " e não será enviado.")) << sem[0];
    EXPECT_TRUE(Termina(sem[1], "S-1207: infoPerAnt não cabe no leiaute " + leiaute + " e não será enviado.")) << sem[1];
  }
}

// Runs in the four layouts with a text that holds both shapes, so each layout also has to cope
// with sections that belong to the other family.
TEST_P(S1207Leiaute, IniTextGivesTheSameDocumentAsTheFilledEvent) {
  ConferirIdaEVolta<TEvtBenPrRP>(PreencherS1207, IniS1207);
}

// Supplies the layouts: the two TEST_P bodies run once for each value, eight runs in all. A
// further layout is added to this list, and the branches on GetParam() need checking against it.
INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1207Leiaute, ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         remuneracaotest::NomeVersao);

// Smallest 2.x text: one statement with one rubric item. Tests append sections to it, which is why
// it ends with a line break, and continue its numbering with dmDev02 or itens0102. The amount has
// a decimal comma and is read as 10.5.
const std::string kIniMinimoS1207 =
    "[evtBenPrRP]\nId=" + remuneracaotest::kId +
    "\nSequencial=1\n"
    "[ideEvento]\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
    "[ideBenef]\ncpfBenef=52998224725\n"
    "[dmDev01]\ntpBenef=1\nnrBenefic=BEN1\nideDmDev=DM1\n"
    "[itens0101]\ncodRubr=RUB1\nideTabRubr=TAB01\nvrRubr=10,5\n";

class S1207Ini : public remuneracaotest::LeitorIni {};

// Reads a text written for S-1.0 and compares one whole stretch of the XML, from the beneficiary
// to the end of the first statement, so a wrong order of elements fails as well as a wrong value.
TEST_F(S1207Ini, FullS1_0TextIsReadSignedAndValidWithItsValues) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtBenPrRP ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(esocialtest::Fixture("S1207-S10-completo.ini"))) << ev.ErroValidacaoCompleto();
  // No alert means that each key of this text has its place in S-1.0, unlike the 2.x text used in
  // the next test.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();
  const std::string xml = ev.XML();
  // Without a signature there is nothing for xmlsec1 to verify, so the test stops here in that
  // case.
  ASSERT_TRUE(XMLContemAssinatura(xml));
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(xml, dir.Path(), &saida)) << saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(
      xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtBenPrRP.xsd"), dir.Path(), &saida))
      << saida;
  // RUB2 and RUB3 are expected without qtdRubr and fatorRubr, while RUB1 and RUB9 have both: the
  // elements may be missing from a rubric and are not filled in with 0.00.
  EXPECT_NE(xml.find("<ideBenef><cpfBenef>52998224725</cpfBenef></ideBenef><dmDev><ideDmDev>DM1</ideDmDev>"
                     "<nrBeneficio>BEN-0001</nrBeneficio><infoPerApur><ideEstab><tpInsc>1</tpInsc>"
                     "<nrInsc>12345678000190</nrInsc><itensRemun><codRubr>RUB1</codRubr><ideTabRubr>TAB01</ideTabRubr>"
                     "<qtdRubr>1.50</qtdRubr><fatorRubr>2.25</fatorRubr><vrRubr>1234.50</vrRubr><indApurIR>0</indApurIR>"
                     "</itensRemun><itensRemun><codRubr>RUB2</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>100.00</vrRubr>"
                     "<indApurIR>1</indApurIR></itensRemun></ideEstab><ideEstab><tpInsc>1</tpInsc>"
                     "<nrInsc>12345678000276</nrInsc><itensRemun><codRubr>RUB3</codRubr><ideTabRubr>TAB02</ideTabRubr>"
                     "<vrRubr>50.25</vrRubr><indApurIR>0</indApurIR></itensRemun></ideEstab></infoPerApur>"
                     "<infoPerAnt><idePeriodo><perRef>2023-11</perRef><ideEstab><tpInsc>1</tpInsc>"
                     "<nrInsc>12345678000190</nrInsc><itensRemun><codRubr>RUB9</codRubr><ideTabRubr>TAB01</ideTabRubr>"
                     "<qtdRubr>2.00</qtdRubr><fatorRubr>1.50</fatorRubr><vrRubr>300.00</vrRubr><indApurIR>0</indApurIR>"
                     "</itensRemun></ideEstab></idePeriodo></infoPerAnt></dmDev>"),
            std::string::npos)
      << xml;
  // nrBenefic, the key of 2.x, serves S-1.0 as well.
  EXPECT_NE(xml.find("<dmDev><ideDmDev>DM2</ideDmDev><nrBeneficio>BEN-0002</nrBeneficio><infoPerApur>"),
            std::string::npos);
}

// Follows the alerts into the component's log. The callback gathers the lines, the text is loaded,
// and the generation is run a second time so that the log holds the lines of one run.
TEST_F(S1207Ini, AnS1_0RunLogsWhatTheLayoutLeavesOutAndStillGeneratesTheEvent) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  std::vector<std::string> log;
  c->OnGerarLog = [&](const std::string& linha, bool&) { log.push_back(linha); };
  TPeriodicos& p = *c->Eventos()->Periodicos();
  // The 2.x text: its benefit types and rubric items have no place in S-1.0.
  ASSERT_TRUE(p.LoadFromIni(testpki::ReadFileBytes(esocialtest::Fixture("S1207-completo.ini"))));
  log.clear();  // reading the text generates the event once already
  // Data left out by the layout is reported and does not stop the run: no exception is expected
  // although six lines are logged.
  ASSERT_NO_THROW(c->Eventos()->GerarXMLs());
  // The kind of each benefit (the writer's line, once per statement), and the 2.x rubric items, whose
  // sections S-1.0 does not read, each with its line.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_TRUE(Termina(log[0], "S-1207: tpBenef não cabe no leiaute S-1.0 e não será enviado.")) << log[0];
  // The positions are those of the sections in S1207-completo.ini, so text inserted above them in
  // the fixture changes these expectations.
  const char* secoes[] = {"[itens0101] (linha 20)", "[itens0102] (linha 24)", "[itens0201] (linha 32)",
                          "[itens0202] (linha 36)"};
  // The first two of the six lines are the benefit types of the two statements, so the section
  // lines start at index 2.
  for (size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(Termina(log[i + 2], std::string("S-1207: seção ") + secoes[i] +
                                        ": seção não lida; nenhum valor dela será enviado."))
        << log[i + 2];
  EXPECT_NE(log[0].find("<evtBenPrRP Id=\""), std::string::npos) << log[0];  // the path of open groups
  EXPECT_NE(log[0].find("<dmDev> ID:/tpBenef() - "), std::string::npos) << log[0];
  const std::string xml = p.S1207()->GetItem(0)->evtBenPrRP()->XML();
  EXPECT_TRUE(XMLContemAssinatura(xml));
  // With its type and items left out, the second statement keeps just its identification and
  // number, and no empty infoPerApur is written for it.
  EXPECT_NE(xml.find("<dmDev><ideDmDev>DM2</ideDmDev><nrBeneficio>BEN2</nrBeneficio></dmDev>"), std::string::npos)
      << xml;
}

// Checks how the list of statements ends, which keys are required, and the two names of the
// statement's number. The first text fails validation on purpose, and what was read from it is
// then examined.
TEST_F(S1207Ini, BenefitsRubricsAndTheirEnds) {
  TEvtBenPrRP ev(c.get());
  // A benefit without rubrics is refused by the schema (at least one itens), loudly.
  const std::string msg = MensagemDe([&] {
    ev.LerArqIni(kIniMinimoS1207 + "[dmDev02]\ntpBenef=2\nnrBenefic=BEN2\nideDmDev=DM2\n[dmDev03]\nnrBenefic=\n");
  });
  // rfind with position 0 tests whether the message begins with this text. What follows comes from
  // the validation and is not compared.
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: evtBenPrRP-v02_05_00", 0), 0u) << msg;
  // Validation comes after reading, so the event still holds the statements although LerArqIni
  // threw.
  ASSERT_EQ(ev.dmDev.Count(), 2);  // an empty nrBenefic ends the list
  EXPECT_EQ(ev.dmDev[0]->itens[0]->codRubr, "RUB1");
  EXPECT_DOUBLE_EQ(ev.dmDev[0]->itens[0]->vrRubr, 10.5);
  // tpBenef 1 as "01"; a benefit without rubrics writes its three fields only.
  ev.GerarXML();
  EXPECT_NE(ev.XML().find("<dmDev><tpBenef>01</tpBenef><nrBenefic>BEN1</nrBenefic><ideDmDev>DM1</ideDmDev><itens>"),
            std::string::npos);
  EXPECT_NE(ev.XML().find("<dmDev><tpBenef>02</tpBenef><nrBenefic>BEN2</nrBenefic><ideDmDev>DM2</ideDmDev></dmDev>"),
            std::string::npos);

  // The kind of benefit (never "00"), the statement's number and its identification are required; a
  // statement after the list's end is refused naming it.
  const auto ausente = [](const std::string& secao, const std::string& chave) {
    // Builds the message for a missing value, so the cases below give just the section and the
    // key.
    return "Evento evtBenPrRP, seção [" + secao + "], chave " + chave + ": valor não informado.";
  };
  // Each case is a piece of text added to the minimal one and the full message it must produce. In
  // the last case dmDev02 is missing, so dmDev03 lies beyond the end of the list.
  const struct {
    std::string acrescimo, mensagem;
  } erros[] = {
      {"[dmDev02]\nnrBenefic=BEN2\nideDmDev=DM2\n", ausente("dmDev02", "tpBenef")},
      // The number has two names (nrBeneficio, its S-1.0 element's): the error names both, and both
      // given must agree.
      {"[dmDev02]\ntpBenef=1\nideDmDev=DM2\n", ausente("dmDev02", "nrBenefic (ou chave nrBeneficio)")},
      {"[dmDev02]\ntpBenef=1\nnrBeneficio=\nideDmDev=DM2\n", ausente("dmDev02", "nrBenefic (ou chave nrBeneficio)")},
      {"[dmDev02]\ntpBenef=1\nnrBenefic=BEN2\nnrBeneficio=BEN3\nideDmDev=DM2\n",
       "Evento evtBenPrRP, seção [dmDev02], chave nrBenefic: valor \"BEN2\" diferente do da chave nrBeneficio \"BEN3\", "
       "outro nome do mesmo dado; o evento não foi carregado."},
      {"[dmDev02]\ntpBenef=1\nnrBenefic=BEN2\n", ausente("dmDev02", "ideDmDev")},
      {"[itens0102]\ncodRubr=R2\nideTabRubr=T\n", ausente("itens0102", "vrRubr")},
      {"[dmDev03]\ntpBenef=1\nnrBenefic=BEN3\nideDmDev=DM3\n",
       "Evento evtBenPrRP, seção [dmDev03]: a lista terminou antes, na seção [dmDev02] (ausente, vazia ou com \"FIM\"); "
       "a seção não seria lida e o evento não foi carregado."},
  };
  for (const auto& k : erros) {
    SCOPED_TRACE(k.acrescimo);
    // A new event for each case, so that nothing read from one text is left for the next.
    TEvtBenPrRP e(c.get());
    EXPECT_EQ(MensagemDe([&] { e.LerArqIni(kIniMinimoS1207 + k.acrescimo); }), k.mensagem);
  }
  // Both names with one number: one statement of that number; S-1.0 names its element's name first.
  TEvtBenPrRP dois(c.get());
  // itens0201 is there because the 2.x schema refuses a statement without rubric items, and this
  // text has to be accepted.
  const std::string mesmo = "[dmDev02]\ntpBenef=2\nnrBenefic=BEN2\nnrBeneficio=BEN2\nideDmDev=DM2\n"
                            "[itens0201]\ncodRubr=RUB2\nideTabRubr=TAB01\nvrRubr=1\n";
  ASSERT_TRUE(dois.LerArqIni(kIniMinimoS1207 + mesmo)) << dois.ErroValidacaoCompleto();
  ASSERT_EQ(dois.dmDev.Count(), 2);
  EXPECT_EQ(dois.dmDev[1]->nrBenefic, "BEN2");
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtBenPrRP s10(c.get());
  // The same mistake as in the 2.x case above; only the order of the two names in the message
  // changes with the layout.
  EXPECT_EQ(MensagemDe([&] { s10.LerArqIni(kIniMinimoS1207 + "[dmDev02]\ntpBenef=1\nideDmDev=DM2\n"); }),
            ausente("dmDev02", "nrBeneficio (ou chave nrBenefic)"));
}

// Reads lists filled exactly to their limit of 99, then adds one more to each in memory to raise
// the alerts.
TEST_F(S1207Ini, NinetyNineBenefitsAreReadAndTheLimitsAlert) {
  std::string texto = kIniMinimoS1207;
  // The first statement and its first item come from the minimal text, so both loops start at 2
  // and 98 of each are added.
  for (int d = 2; d <= 99; ++d)
    texto += "[dmDev" + Ord(d, 2) + "]\ntpBenef=1\nnrBenefic=B" + std::to_string(d) + "\nideDmDev=D\n";
  for (int i = 2; i <= 99; ++i) texto += "[itens01" + Ord(i, 2) + "]\ncodRubr=R\nideTabRubr=T\nvrRubr=1\n";
  TEvtBenPrRP ev(c.get());
  // The added statements have no rubric items, which the schema refuses, so an exception is
  // expected after the reading. The counts below show that the whole text had been read by then.
  try {
    ev.LerArqIni(texto);
  } catch (const EROZodIvavuvException&) {
  }
  ASSERT_EQ(ev.dmDev.Count(), 99);
  EXPECT_EQ(ev.dmDev[98]->nrBenefic, "B99");
  EXPECT_EQ(ev.dmDev[0]->itens.Count(), 99);

  TItensCollectionItem* cem = ev.dmDev[0]->itens.New();
  cem->codRubr = "R100";
  cem->ideTabRubr = "T";
  ev.GerarXML();
  // The limit alerts but does not cut: the hundredth item is written as well.
  EXPECT_EQ(Contar(ev.XML(), "<itens>"), 100);
  // One alert only, since 99 statements are still within their own limit.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find(
                "itens(Lista de Detalhamento de Valores) - Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos);
  ev.dmDev.New()->nrBenefic = "B100";
  ev.GerarXML();
  // The overfull item list alerts again in this run, so the statements' alert is looked for in the
  // whole text and not at a fixed index.
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find(
                "dmDev(Lista de Demostrativos) - Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos);
}

// Checks values that cannot be converted, then the registration of a good text. "um" and "doze"
// stand where a number is needed, and the messages quote them back with section and key.
TEST_F(S1207Ini, FailuresAndRegistration) {
  TPeriodicos& p = *c->Eventos()->Periodicos();
  const std::pair<std::string, std::string> casos[] = {
      {SubstituirTexto(kIniMinimoS1207, "tpBenef=1", "tpBenef=um", 0),
       "Evento evtBenPrRP, seção [dmDev01], chave tpBenef: valor \"um\" inválido."},
      {SubstituirTexto(kIniMinimoS1207, "vrRubr=10,5", "vrRubr=doze", 0),
       "Evento evtBenPrRP, seção [itens0101], chave vrRubr: valor \"doze\" inválido."},
  };
  for (const auto& [texto, mensagem] : casos) {
    // Passing the count as a function lets it be read again once the text has been refused.
    ConferirErroConversao(texto, mensagem, [&] { return p.S1207()->Count(); });
  }
  ASSERT_TRUE(p.LoadFromIni(kIniMinimoS1207));
  // Exactly one event: the good text is registered and the refused ones have left nothing.
  ASSERT_EQ(p.S1207()->Count(), 1);
  EXPECT_EQ(p.S1207()->GetItem(0)->TipoEvento(), teS1207);

  // The full 2.x text is also read by an event of its own, outside the periodic group; it must
  // pass validation and give its two statements.
  TEvtBenPrRP completo(c.get());
  ASSERT_TRUE(completo.LerArqIni(esocialtest::Fixture("S1207-completo.ini"))) << completo.ErroValidacaoCompleto();
  EXPECT_EQ(completo.dmDev.Count(), 2);
}

}  // namespace
