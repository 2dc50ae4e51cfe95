// S-1005, establishments: what the layouts write of the rates, the apprentice and disabled-worker
// quotas and the time-keeping system, the INI reader's defaults and failures, the list limit.
#include "esocial/events/pcesS1005.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

using esocialtest::Grupo;

// Checks the S-1005 event from two sides. The writing fixture fills one event in memory, and Dados
// sets the layout on the component, generates the XML and hands back the dadosEstab group, so a
// test can write the same event in one layout after another while it changes fields between calls.
// The reading fixture starts from a complete INI text, removes or replaces parts of it and loads
// the result into a new event, then looks at the fields, the XML or the error message. In both,
// the layout has to be set before the event is generated or loaded.
class S1005Escrita : public ::testing::Test {
protected:
  // An establishment of an employer with a CNPJ: cnaePrep, rates, regPt and apprentices only.
  void SetUp() override {
    ev.Id = esocialtest::kIdTabelas;
    ev.ideEvento.VerProc = "1.0";
    ev.ideEmpregador.TpInsc = tiCNPJ;
    ev.ideEmpregador.NrInsc = "12345678000190";
    ev.infoEstab.IdeEstab.tpInsc = tiCNPJ;
    ev.infoEstab.IdeEstab.nrInsc = "12345678000190";
    ev.infoEstab.IdeEstab.iniValid = "2024-01";
    TDadosEstab& d = ev.infoEstab.DadosEstab();
    d.cnaePrep = "4721102";
    // The rates are filled but AliqRatDada and FapDado are left alone. Layout 2.05.00 writes the
    // values regardless, with Fap 1 as 1.0000, whereas S-1.0 goes by the flags, which the tests
    // below turn on one at a time.
    d.aliqGilrat.AliqRat = arat2;
    d.aliqGilrat.Fap = 1;
    d.aliqGilrat.AliqRatAjust = 2;
    d.infoTrab.regPt = rptManual;
    d.infoTrab.infoApr().contApr = caObrigado;
  }
  std::string Dados(TVersaoeSocial versao) {
    // The event holds a pointer to this component and takes the layout from it when it generates,
    // so a change here takes effect on the next GerarXML without rebuilding the event.
    c.Configuracoes()->Geral()->VersaoDF = versao;
    // EXPECT rather than ASSERT: the fatal macros of GoogleTest return without a value, so they
    // don't compile in a function that returns a string.
    EXPECT_TRUE(ev.GerarXML());
    return Grupo(ev.XML(), "dadosEstab");
  }
  TDadosEstab& D() { return ev.infoEstab.DadosEstab(); }

  // Declared before ev, which is built with its address: members are created in this order and
  // destroyed in the reverse one, so the component outlives the event.
  TROZodIvavuv c;
  TEvtTabEstab ev{&c};
};

TEST_F(S1005Escrita, Layout2_05WritesRatesAndQuotasS1_0OnlyTheActivity) {
  // The whole group is compared, so the order of the elements and the four decimals of fap and
  // aliqRatAjust count too; aliqRat has none.
  EXPECT_EQ(Dados(ve02_05_00),
            "<dadosEstab><cnaePrep>4721102</cnaePrep><aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap>"
            "<aliqRatAjust>2.0000</aliqRatAjust></aliqGilrat><infoTrab><regPt>1</regPt><infoApr><contApr>2</contApr>"
            "</infoApr></infoTrab></dadosEstab>");
  // Has to come before the next Dados call, since the alerts belong to the last generation.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
  // Nothing was changed in the event: with no rate flagged as given, no process and no educational
  // entity, S-1.0 drops both aliqGilrat and infoTrab.
  EXPECT_EQ(Dados(veS01_00_00), "<dadosEstab><cnaePrep>4721102</cnaePrep></dadosEstab>");
}

TEST_F(S1005Escrita, S1_0RatesOfAWorkOrOfNumberedProcesses) {
  // Only the kind of inscription changes; the number stays as SetUp left it, because the group
  // compared here doesn't contain it.
  ev.infoEstab.IdeEstab.tpInsc = tiCNO;
  // A legal entity's construction site requires its FAP: not given, it is written empty with its
  // alert (the schema refuses it), never an empty group nor a default.
  EXPECT_EQ(Dados(veS01_00_00), "<dadosEstab><cnaePrep>4721102</cnaePrep><aliqGilrat><fap/></aliqGilrat></dadosEstab>");
  EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find("fap"), std::string::npos) << ev.Gerador.ListaDeAlertas.Text();
  // Fap has held 1 since SetUp. The flag alone turns the empty element into 1.0000, so the writer
  // goes by FapDado and not by the value.
  D().aliqGilrat.FapDado = true;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><fap>1.0000</fap></aliqGilrat>"), std::string::npos);
  TProcAdmJudRat& rat = D().aliqGilrat.ProcAdmJudRat();
  rat.tpProc = tpJudicial;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><fap>1.0000</fap><procAdmJudRat><tpProc>2</tpProc><nrProc/>"),
            std::string::npos);  // a process without number adds no aliqRat
  // With the number, the suspension code and the rate flag in place, the group is complete. The
  // search runs from its opening to its closing tag, which also fixes the order: rate, factor,
  // process.
  rat.nrProc = "12345678901234567890";
  rat.codSusp = "1";
  D().aliqGilrat.AliqRatDada = true;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap><procAdmJudRat><tpProc>2</tpProc>"
                                    "<nrProc>12345678901234567890</nrProc><codSusp>1</codSusp></procAdmJudRat>"
                                    "</aliqGilrat>"),
            std::string::npos)
      << Dados(veS01_00_00);
}

// S-1.0: a rate or a FAP given is sent without any process beside it; one not given is left out.
TEST_F(S1005Escrita, S1_0RatesGivenWithoutAProcessAreSent) {
  // The establishment still has a CNPJ here, so a FAP that wasn't given is simply absent, with no
  // empty element as for the construction site above.
  D().aliqGilrat.AliqRatDada = true;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><aliqRat>2</aliqRat></aliqGilrat>"), std::string::npos);
  D().aliqGilrat.FapDado = true;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap></aliqGilrat>"),
            std::string::npos);
  // The value 2 stays in the field; taking back the flag is enough to remove aliqRat, while fap
  // remains.
  D().aliqGilrat.AliqRatDada = false;
  EXPECT_NE(Dados(veS01_00_00).find("<aliqGilrat><fap>1.0000</fap></aliqGilrat>"), std::string::npos);
}

TEST_F(S1005Escrita, QuotasInS1_0NeedAProcessOrEducationalEntities) {
  TInfoApr& apr = D().infoTrab.infoApr();
  // contApr still holds caObrigado from SetUp, yet the S-1.0 group expected below opens directly
  // with the entity: that layout has no place for the quota code.
  apr.infoEntEduc.New()->nrInsc = "11222333000181";
  // Entities without a process keep infoApr in S-1.0, the layout's place for them.
  EXPECT_NE(Dados(veS01_00_00).find("<infoTrab><infoApr><infoEntEduc><nrInsc>11222333000181</nrInsc></infoEntEduc>"
                                    "</infoApr></infoTrab>"),
            std::string::npos);
  // Emptying the list takes away the only reason S-1.0 had to write infoApr, although the group
  // object itself and its contApr are still there.
  apr.infoEntEduc.Clear();
  D().infoTrab.infoPCD().contPCD = cpcdObrigado;
  EXPECT_EQ(Dados(veS01_00_00).find("infoTrab"), std::string::npos);  // neither has a process
  // The process number is what brings infoPCD into S-1.0, and it goes alone. The 2.05.00 check
  // that follows finds the quota code 9 in front of the same number.
  D().infoTrab.infoPCD().nrProcJud = "22222222222222222222";
  EXPECT_NE(Dados(veS01_00_00).find("<infoTrab><infoPCD><nrProcJud>22222222222222222222</nrProcJud></infoPCD></infoTrab>"),
            std::string::npos);
  EXPECT_NE(Dados(ve02_05_00).find("<infoPCD><contPCD>9</contPCD><nrProcJud>22222222222222222222</nrProcJud></infoPCD>"),
            std::string::npos);
}

TEST_F(S1005Escrita, TimeKeepingAndEducationalEntitiesFlag) {
  // A new event is needed because SetUp has already given ev a regPt and a contApr; this one gets
  // just the identification and the cnaePrep, so both codes remain unset.
  TEvtTabEstab novo(&c);
  novo.infoEstab.IdeEstab = ev.infoEstab.IdeEstab;
  novo.infoEstab.DadosEstab().cnaePrep = "4721102";
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(novo.GerarXML());
  // 2.x requires the time-keeping system and the apprentices' quota: never set, they are written
  // empty with their alerts (never a code nobody gave); S-1.0 has neither.
  EXPECT_NE(novo.XML().find("<infoTrab><regPt/><infoApr><contApr/></infoApr></infoTrab>"), std::string::npos)
      << novo.XML();
  const std::string alertas = novo.Gerador.ListaDeAlertas.Text();
  // Counted rather than searched, so a second alert for the same element would fail the test as
  // well.
  EXPECT_EQ(Contar(alertas, "/regPt() - Nenhum valor informado"), 1) << alertas;
  EXPECT_EQ(Contar(alertas, "/contApr() - Nenhum valor informado"), 1) << alertas;
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(novo.GerarXML());
  EXPECT_EQ(novo.XML().find("infoTrab"), std::string::npos) << novo.XML();
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;

  TInfoApr& apr = D().infoTrab.infoApr();
  // The flag is written as N next to quota code 2. Once contApr becomes caDispensado below, the
  // flag keeps its value but is left out, so the writer decides by the quota code.
  apr.contEntEd = snfNao;
  EXPECT_NE(Dados(ve02_05_00).find("<contApr>2</contApr><contEntEd>N</contEntEd>"), std::string::npos);
  apr.contApr = caDispensado;
  EXPECT_EQ(Dados(ve02_05_00).find("contEntEd"), std::string::npos);
  // Both groups are reached and given their empty kind. The writer goes by that kind, so neither
  // group appears, not even as an empty tag.
  D().infoCaepf().tpCaepf = tcVazio;
  D().infoObra().indSubstPatrObra = ispVazio;
  const std::string dados = Dados(ve02_05_00);
  EXPECT_EQ(dados.find("infoCaepf"), std::string::npos);
  EXPECT_EQ(dados.find("infoObra"), std::string::npos);
}

TEST_F(S1005Escrita, AHundredEducationalEntitiesAreAllWrittenWithOneAlert) {
  // One more than the 99 allowed. Passing the limit adds an alert but cuts nothing: the hundredth
  // entity is written as well.
  for (int i = 0; i < 100; ++i) D().infoTrab.infoApr().infoEntEduc.New()->nrInsc = "11222333000181";
  EXPECT_EQ(Contar(Dados(ve02_05_00), "<infoEntEduc>"), 100);
  // Fatal, because the next check reads the element at index 0 and needs the list to hold it.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find("infoEntEduc(Lista de Informações das Entidades Educativas) - "
                                              "Número de ocorrências maior que o máximo permitido - Máximo 99"),
            std::string::npos)
      << ev.Gerador.ListaDeAlertas[0];
}

// ---- INI reader ------------------------------------------------------------------------------------

class S1005Ini : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    // Set before any reading, since the layout decides which keys the reader requires and which
    // groups it takes.
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S1005-completo.ini"));
  }
  // The fixture without the sections named (each up to the next blank line).
  std::string Sem(std::initializer_list<const char*> secoes) const {
    // Works on a copy, so base stays complete for further calls in the same test.
    std::string t = base;
    for (const char* s : secoes) {
      const size_t i = t.find(std::string("[") + s + "]");
      if (i == std::string::npos) continue;
      const size_t f = t.find("\n\n", i);
      // The length takes in the two line breaks that end the section: with i at 10 and f at 40, 32
      // characters go, positions 10 to 41. A last section with no blank line after it is erased to
      // the end of the text.
      t.erase(i, f == std::string::npos ? std::string::npos : f + 2 - i);
    }
    return t;
  }
  // Declared before c, so the directory is still there while the component is being destroyed.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1005Ini, MissingKeysGiveTheTimeKeepingAndTheApprenticeGroup) {
  TEvtTabEstab ev(c.get());
  // The three sections are removed first and then appended again with a single key each, so the
  // text holds no section twice.
  ASSERT_TRUE(ev.LerArqIni(Sem({"infoTrab", "infoApr", "infoEntEduc01", "infoEntEduc02", "infoPCD", "procAdmJudRat",
                                "procAdmJudFap", "infoObra", "infoCaepf"}) +
                           // regPt and contApr are required (2.x): given, the rest of the groups is missing.
                           "\n[infoCaepf]\ntpCaepf=0\n[infoTrab]\nregPt=0\n[infoApr]\ncontApr=0\n"))
      << ev.ErroValidacaoCompleto();
  TDadosEstab& d = ev.infoEstab.DadosEstab();
  EXPECT_EQ(d.infoTrab.regPt, rptNaoUtiliza);
  // Asked before infoApr() is used, and fatal, because the next check reads from that group.
  ASSERT_TRUE(d.infoTrab.infoAprInst());
  EXPECT_EQ(d.infoTrab.infoApr().contEntEd, snfNada);  // not informed: no educational entity assumed
  EXPECT_FALSE(d.infoTrab.infoPCDInst());
  EXPECT_FALSE(d.aliqGilrat.procAdmJudRatInst());
  // A tpCaepf of 0 still creates the group in the event, holding the empty kind; it is the writer
  // that leaves it out, as the last check confirms.
  EXPECT_TRUE(d.infoCaepfInst());
  EXPECT_EQ(d.infoCaepf().tpCaepf, tcVazio);
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<infoTrab><regPt>0</regPt><infoApr><contApr>0</contApr></infoApr></infoTrab>"),
            std::string::npos)
      << ev.XML();
  EXPECT_EQ(ev.XML().find("infoCaepf"), std::string::npos);
}

// S-1.0: the rate only with the process that grants it, and that process only with its rate
// ("deverá haver informações de processo em procAdmJudRat"); the FAP of a legal entity's construction
// site (tpInsc 4, "a) ... = [4] e o campo cnpjResp não estiver informado") is required.
TEST_F(S1005Ini, S1_0RateGoesWithItsProcessAndAWorkNeedsItsFap) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string s10 = testpki::ReadFileBytes(esocialtest::Fixture("S1005-S10-completo.ini"));
  // Base text for the cases without a process; the work cases keep theirs, so the FAP is the one
  // thing that varies between them.
  const std::string semProcesso = esocialtest::SemSecaoIni(s10, "procAdmJudRat");
  // Turns the establishment into a work with a twelve-digit number and takes out its infoCaepf
  // section. The section header is part of the text searched, so the tpInsc replaced is the one of
  // ideEstab.
  const std::string obra = SubstituirTexto(SubstituirTexto(s10, "[ideEstab]\ntpInsc=1\nnrInsc=12345678000190",
                                                           "[ideEstab]\ntpInsc=4\nnrInsc=123456789012", 0),
                                           "[infoCaepf]\ntpCaepf=2\n", "", 0);
  const struct {
    std::string nome, texto, mensagem, aliqGilrat;  // the message of the refusal, or the group written
  } casos[] = {
      {"rate and process", s10, "",
       "<aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap><procAdmJudRat><tpProc>1</tpProc>"},
      {"rate without process", semProcesso,
       "Evento evtTabEstab, seção [aliqGilrat], chave aliqRat: valor informado sem a chave nrProc da seção "
       "[procAdmJudRat], que diz se ele cabe; o evento não foi carregado.",
       ""},
      {"process without rate", SubstituirTexto(s10, "aliqRat=2\n", "", 0),
       "Evento evtTabEstab, seção [aliqGilrat], chave aliqRat: valor não informado.", ""},
      {"neither", SubstituirTexto(semProcesso, "aliqRat=2\n", "", 0), "",
       "<aliqGilrat><fap>1.0000</fap><procAdmJudFap>"},
      {"work with its FAP", obra, "", "<aliqGilrat><aliqRat>2</aliqRat><fap>1.0000</fap><procAdmJudRat>"},
      {"work without FAP", SubstituirTexto(obra, "fap=1,0000\n", "", 0),
       "Evento evtTabEstab, seção [aliqGilrat], chave fap: valor não informado.", ""},
  };
  // An empty message in the table means the text must load. Each case uses its own event, so
  // nothing read in one can show up in the next.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    TEvtTabEstab ev(c.get());
    const std::string erro = MensagemDe([&] { ev.LerArqIni(k.texto); });
    // MensagemDe returns the text <nenhum erro> when nothing is thrown, which lets accepted and
    // refused cases share this comparison.
    EXPECT_EQ(erro, k.mensagem.empty() ? "<nenhum erro>" : k.mensagem);
    if (k.mensagem.empty()) {
      // LerArqIni also generates the XML, so it can be inspected without calling GerarXML; after a
      // refusal it must be empty.
      EXPECT_NE(ev.XML().find(k.aliqGilrat), std::string::npos) << ev.XML();
    } else {
      EXPECT_TRUE(ev.XML().empty());
    }
  }
}

TEST_F(S1005Ini, NinetyNineEducationalEntitiesEndTheList) {
  // The two entities of the fixture go first, so the generated sections can number from 01 without
  // repeating one.
  std::string texto = Sem({"infoEntEduc01", "infoEntEduc02"});
  // Both the section and the inscription end in the two-digit counter: 7 gives infoEntEduc07 with
  // 11222333000107, and 99 gives 11222333000199, the value expected in the last item.
  for (int i = 1; i <= 99; ++i)
    texto += "\n[infoEntEduc" + IntParaTextoComZeros(i, 2) + "]\nnrInsc=112223330001" + IntParaTextoComZeros(i, 2) + "\n";
  TEvtTabEstab ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  const TInfoEntEducCollection& l = ev.infoEstab.DadosEstab().infoTrab.infoApr().infoEntEduc;
  // Fatal, since index 98 below exists only if all 99 sections were read.
  ASSERT_EQ(l.Count(), 99);
  EXPECT_EQ(l[98]->nrInsc, "11222333000199");
}

TEST_F(S1005Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  struct Caso {
    std::string antes, depois, mensagem;
  };
  // Two codes outside their lists and a word where a number belongs. The tpInsc case includes the
  // section header, so that the key changed is the one the message names.
  const Caso casos[] = {
      {"[ideEstab]\ntpInsc=1", "[ideEstab]\ntpInsc=9", "Evento evtTabEstab, seção [ideEstab], chave tpInsc: valor \"9\" inválido."},
      {"fap=1,0000", "fap=um", "Evento evtTabEstab, seção [aliqGilrat], chave fap: valor \"um\" inválido."},
      {"regPt=1", "regPt=8", "Evento evtTabEstab, seção [infoTrab], chave regPt: valor \"8\" inválido."},
  };
  for (const Caso& k : casos) {
    TEvtTabEstab ev(c.get());
    // The whole message is compared, with the rejected text quoted as it stood in the INI.
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
