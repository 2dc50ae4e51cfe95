// S-2300, start of a worker without employment bond: the full event in the four layouts (signed,
// checked by xmlsec1 and by xmllint against the official schema), the INI round trip, the layout
// differences of its complementary groups, and the reader's keys and failures.
#include <gtest/gtest.h>

#include "esocial/events/pcesS2300.h"
#include "tests/esocial/TrabalhadorTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Dia;
using esocialtest::Grupo;
using esocialtest::MensagemDe;

// Fills one event from fixed data that the signed test, the INI comparison and the S2300Escrita
// tests share. Its values come back as literals in expected XML, for instance TSV-0001, MAND-01
// and 11222333000181, and the INI comparison holds them against S2300-utf8.ini, so a value changed
// here has to change in those places too. Extras is passed on to the worker's filler and also adds
// the CPF change.
void PreencherS2300(TEvtTSVInicio& ev, bool Extras) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  esocialtest::PreencherTrabalhador(ev.Trabalhador, Extras);
  TinfoTSVInicio& i = ev.infoTSVInicio;
  // Written as N. The value matters beyond its own element: with tpSim in its place the writer
  // drops mudancaCPF, which the last check of WhatBringsTheComplementaryGroup relies on.
  i.cadIni = tpNao;
  // 410 is a category that keeps its nature of activity. With 305, 721, 722, 771 or 901 the
  // natAtividade set below would be left out of the XML.
  i.codCateg = 410;
  i.dtInicio = Dia(2024, 2, 1);
  i.natAtividade = navUrbano;
  i.matricula = "TSV-0001";
  pcesS2300::TinfoComplementares& ic = i.infoComplementares;
  esocialtest::PreencherCargoERemuneracao(ic.cargoFuncao, ic.Remuneracao);
  // The option reaches the XML in 2.x, as opcFGTS 1 beside the date; the S-1.0 group carries the
  // date alone.
  ic.Fgts.OpcFGTS = ofOptante;
  ic.Fgts.DtOpcFGTS = Dia(2024, 2, 1);
  pcesS2300::TinfoDirSind& ds = ic.infoDirSind;
  ds.categOrig = 101;
  // One field serves two element names: 2.x writes it as cnpjOrigem, while S-1.0 writes it as
  // nrInsc, preceded by the tpInsc set below (tiCNPJ gives 1).
  ds.nrInsc = "11222333000181";
  ds.dtAdmOrig = Dia(2015, 1, 1);
  ds.matricOrig = "ORIG-01";
  ds.tpInsc = tiCNPJ;
  ds.tpRegTrab = trCLT;
  ds.tpRegPrev = rpRGPS;
  pcesS2300::TinfoTrabCedido& tc = ic.infoTrabCedido;
  tc.categOrig = 301;
  tc.cnpjCednt = "11444777000161";
  tc.matricCed = "CED-01";
  tc.dtAdmCed = Dia(2010, 3, 1);
  tc.tpRegTrab = trEstatutario;
  tc.tpRegPrev = rpRPPS;
  tc.infOnus = ocCedente;
  // This group is filled whatever the layout, and the writer decides: 2.05 leaves infoMandElet out
  // and S-1.0 writes it ahead of infoEstagiario.
  pcesS2300::TinfoMandElet& me = ic.infoMandElet;
  me.categOrig = 302;
  me.cnpjOrig = "11444777000161";
  me.matricOrig = "MAND-01";
  me.dtExercOrig = Dia(2021, 1, 1);
  me.indRemunCargo = snfSim;
  me.tpRegTrab = trEstatutario;
  me.tpRegPrev = rpRPPS;
  esocialtest::PreencherEstagiario(ic.infoEstagiario);
  // The CPF change stays behind the flag because the INI comparison builds its expected event with
  // Extras false. The leave and the end of contract below are outside it, so they belong to both
  // variants.
  if (Extras) {
    i.mudancaCPF.cpfAnt = "11144477735";
    i.mudancaCPF.matricAnt = "MAT-0000";
    i.mudancaCPF.dtAltCPF = Dia(2023, 10, 1);
    i.mudancaCPF.observacao = "TROCA CPF";
  }
  i.afastamento.DtIniAfast = Dia(2024, 3, 1);
  i.afastamento.codMotAfast = mtvAcidenteDoencaNaoTrabalho;
  i.termino.dtTerm = Dia(2024, 12, 31);
}

// Parameterised by layout: the base supplies the component c and the temporary directory dir, and
// GetParam gives the layout of the current run. Each TEST_P below therefore runs once for every
// entry of QuatroLeiautes.
class S2300Completo : public esocialtest::TesteLeiaute {};

TEST_P(S2300Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  // The event is made through the component's own S2300 collection, not as a local variable, so
  // the typed path from Eventos down to EvtTSVInicio is exercised as well. The test only borrows
  // the pointer and does not delete it.
  TEvtTSVInicio* ev = c->Eventos()->NaoPeriodicos()->S2300()->New()->EvtTSVInicio();
  PreencherS2300(*ev, true);
  esocialtest::VerificarAssinadoEValido(*ev, GetParam(), "evtTSVInicio", dir.Path());
}

TEST_P(S2300Completo, TheIniFixtureGivesTheEventFilledInCode) {
  esocialtest::VerificarIniComoCodigo<TEvtTSVInicio>(*c, esocialtest::LerFixture("S2300-utf8.ini"),
                                                     [](TEvtTSVInicio& ev) { PreencherS2300(ev, false); });
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S2300Completo, ::testing::ValuesIn(esocialtest::QuatroLeiautes()),
                         esocialtest::NomeLeiaute);

// Writes XML straight from the fields, with no INI text involved. Googletest builds a new fixture
// for each test, so changes a test makes to ev or to the layout do not reach the next one.
class S2300Escrita : public ::testing::Test {
 protected:
  // Selects the layout on the component, generates again from the fields as they stand now and
  // returns the new XML. The layout stays selected afterwards. A failed generation is recorded by
  // EXPECT_TRUE but does not stop the test, so the string checks that follow still run.
  std::string Gerar(TVersaoeSocial v) {
    c.Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // The component is declared before the event because ev is built with its address. Members are
  // destroyed in reverse order, so the event also goes first; swapping the two lines would break
  // both.
  TROZodIvavuv c;
  TEvtTSVInicio ev{&c};
  void SetUp() override { PreencherS2300(ev, true); }
};

TEST_F(S2300Escrita, StartAndComplementaryGroupsByLayout) {
  std::string xml = Gerar(ve02_05_00);
  // The fragment is contiguous, so it proves an absence too: codCateg right after cadIni means
  // that 2.05 writes no matricula there, although the field is filled. The S-1.0 check below finds
  // TSV-0001 between the same two elements.
  EXPECT_NE(xml.find("<infoTSVInicio><cadIni>N</cadIni><codCateg>410</codCateg><dtInicio>"), std::string::npos);
  EXPECT_NE(xml.find("<fgts><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></fgts>"), std::string::npos);
  EXPECT_NE(
      Grupo(xml, "infoDirigenteSindical").find("<categOrig>101</categOrig><cnpjOrigem>11222333000181</cnpjOrigem>"),
      std::string::npos);
  EXPECT_EQ(xml.find("infoMandElet"), std::string::npos);
  EXPECT_NE(xml.find("<mudancaCPF>"), std::string::npos);
  // The names are searched without angle brackets, so an opening, closing or empty tag would each
  // be caught.
  for (const char* ausente : {"indPriEmpr", "aposentadoria", "infoCota"})
    EXPECT_EQ(xml.find(ausente), std::string::npos);

  // From here xml holds the S-1.0 text of the same, unchanged event, so differences from the
  // checks above come from the layout alone.
  xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<infoTSVInicio><cadIni>N</cadIni><matricula>TSV-0001</matricula><codCateg>410</codCateg>"),
            std::string::npos);
  // Two things change from 2.05: the group's tag goes from fgts to upper case, and opcFGTS is no
  // longer inside it.
  EXPECT_NE(xml.find("<FGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></FGTS>"), std::string::npos);
  EXPECT_NE(Grupo(xml, "infoDirigenteSindical").find("<categOrig>101</categOrig><tpInsc>1</tpInsc><nrInsc>"),
            std::string::npos);
  // The mandate before the internship, with the holder's origin.
  EXPECT_NE(xml.find("<infoMandElet><categOrig>302</categOrig><cnpjOrig>11444777000161</cnpjOrig><matricOrig>MAND-01"
                     "</matricOrig><dtExercOrig>2021-01-01</dtExercOrig><indRemunCargo>S</indRemunCargo><tpRegTrab>2"
                     "</tpRegTrab><tpRegPrev>2</tpRegPrev></infoMandElet><infoEstagiario>"),
            std::string::npos)
      << xml;
  // The institution without CNPJ is named; the agent and supervisor by their numbers alone.
  EXPECT_NE(xml.find("<instEnsino><nmRazao>UNIVERSIDADE CENTRAL</nmRazao>"), std::string::npos);
  // The comparison is with the whole group, so a name or address element written beside the CNPJ
  // would fail it; a search for the CNPJ alone would not notice.
  EXPECT_EQ(Grupo(xml, "ageIntegracao"),
            "<ageIntegracao><cnpjAgntInteg>11222333000181</cnpjAgntInteg></ageIntegracao>");
  EXPECT_EQ(xml.find("vlrBolsa"), std::string::npos);
  // Only the CNPJ is added; the name and address from the filler stay in place. That makes the
  // next generation choose between the two forms of identification, and the alert counted below
  // comes from that choice.
  ev.infoTSVInicio.infoComplementares.infoEstagiario.instEnsino.cnpjInstEnsino = "11444777000161";
  EXPECT_EQ(Grupo(Gerar(veS01_00_00), "instEnsino"),
            "<instEnsino><cnpjInstEnsino>11444777000161</cnpjInstEnsino></instEnsino>");
  // The name and address filled in beside it are named, for the reason of the layout's choice.
  EXPECT_EQ(esocialtest::Contar(ev.Alertas(),
                                "S-2300: instEnsino (nome e endereço) informado com o CNPJ (o leiaute admite o nome e "
                                "o endereço da instituição de ensino só sem o seu CNPJ, e foi enviado o CNPJ da "
                                "instituição, cnpjInstEnsino) e não será enviado"),
            1)
      << ev.Alertas();
}

// Finds the smallest input that makes the writer open infoComplementares. Each case starts from an
// empty group inside an otherwise full event, sets one thing and compares the entire group, so an
// extra element fails as surely as a missing one.
TEST_F(S2300Escrita, WhatBringsTheComplementaryGroup) {
  pcesS2300::TinfoComplementares vazio;
  struct Caso {
    const char* nome;
    std::function<void(pcesS2300::TinfoComplementares&)> preencher;
    TVersaoeSocial versao;
    std::string esperado;  // "" : no infoComplementares
  };
  // The rows work in contrast. Pay of 0 is written as 0.00 with unit 7 but brings nothing with
  // unit 5, so the unit decides. In S-1.0 the position's name opens the group and its code alone
  // does not. One mandate field, indRemunCargo, is enough in S-1.0, where the unfilled origin
  // comes out as empty tags, and has no effect in 2.05.
  const Caso casos[] = {
      {"nothing", [](auto&) {}, ve02_05_00, ""},
      {"codFuncao alone in 2.x", [](auto& ic) { ic.cargoFuncao.codFuncao = "F1"; }, ve02_05_00, ""},
      {"codCargo alone in S-1.0", [](auto& ic) { ic.cargoFuncao.codCargo = "C1"; }, veS01_00_00, ""},
      {"nmCargo alone in S-1.0", [](auto& ic) { ic.cargoFuncao.nmCargo = "ANALISTA"; }, veS01_00_00,
       "<infoComplementares><cargoFuncao><nmCargo>ANALISTA</nmCargo></cargoFuncao></infoComplementares>"},
      {"pay 0 with unit 7", [](auto& ic) { ic.Remuneracao.UndSalFixo = sfNaoaplicavel; }, ve02_05_00,
       "<infoComplementares><remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo></remuneracao>"
       "</infoComplementares>"},
      {"pay 0 with unit 5", [](auto& ic) { ic.Remuneracao.UndSalFixo = sfPorMes; }, ve02_05_00, ""},
      {"mandate in S-1.0", [](auto& ic) { ic.infoMandElet.indRemunCargo = snfNao; }, veS01_00_00,
       "<infoComplementares><infoMandElet><categOrig/><cnpjOrig/><matricOrig/><dtExercOrig/>"
       "<indRemunCargo>N</indRemunCargo><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev></infoMandElet>"
       "</infoComplementares>"},
      {"mandate in 2.x", [](auto& ic) { ic.infoMandElet.indRemunCargo = snfNao; }, ve02_05_00, ""},
      {"agent without municipality",
       [](auto& ic) {
         ic.infoEstagiario.dtPrevTerm = EncodeDate(2024, 12, 31);
         ic.infoEstagiario.instEnsino.cnpjInstEnsino = "11444777000161";
         // The list is positional, so it depends on the order of the struct's members. The empty
         // fifth value and the 0 given as municipality yield no element: in the expected text cep
         // follows nrLograd directly, and uf follows cep.
         ic.infoEstagiario.ageIntegracao = {"11222333000181", "AGENTE", "RUA A", "1", "", "01305000", 0, "SP"};
       },
       ve02_05_00,
       "<infoComplementares><infoEstagiario><natEstagio>O</natEstagio><nivEstagio>1</nivEstagio><dtPrevTerm>2024-12-31"
       "</dtPrevTerm><instEnsino><cnpjInstEnsino>11444777000161</cnpjInstEnsino><nmRazao/></instEnsino><ageIntegracao>"
       "<cnpjAgntInteg>11222333000181</cnpjAgntInteg><nmRazao>AGENTE</nmRazao><dscLograd>RUA A</dscLograd><nrLograd>1"
       "</nrLograd><cep>01305000</cep><uf>SP</uf></ageIntegracao></infoEstagiario></infoComplementares>"},
  };
  for (const Caso& k : casos) {
    // Without this reset the fields of earlier rows would pile up, and a row expecting no group
    // would fail because of what a previous one had filled.
    ev.infoTSVInicio.infoComplementares = pcesS2300::TinfoComplementares();
    k.preencher(ev.infoTSVInicio.infoComplementares);
    // Grupo gives an empty string when the tag is absent, which is what the rows with an empty
    // esperado compare against.
    EXPECT_EQ(Grupo(Gerar(k.versao), "infoComplementares"), k.esperado) << k.nome;
  }
  // natAtividade left out for the categories without nature, and for "0".
  for (int categ : {305, 721, 722, 771, 901}) {
    // natAtividade still holds navUrbano here, so its absence from the XML can only come from the
    // category.
    ev.infoTSVInicio.codCateg = categ;
    EXPECT_EQ(Gerar(ve02_05_00).find("natAtividade"), std::string::npos) << categ;
  }
  // The category goes back to 410 first. Left at 901, the check below would pass because of the
  // category and prove nothing about navNaoInformar.
  ev.infoTSVInicio.codCateg = 410;
  ev.infoTSVInicio.natAtividade = navNaoInformar;
  EXPECT_EQ(Gerar(ve02_05_00).find("natAtividade"), std::string::npos);
  // No CPF change when the registration is a first one.
  ev.infoTSVInicio.cadIni = tpSim;
  EXPECT_EQ(Gerar(veS01_00_00).find("mudancaCPF"), std::string::npos);
}

// Reads events from INI text. Every test begins in layout 2.05 with an unedited copy of the
// fixture in base, derives changed texts from it and loads each into a new event, so one load
// leaves nothing behind in the next.
class S2300Ini : public ::testing::Test {
 protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = esocialtest::LerFixture("S2300-utf8.ini");
  }
  // Declared before the component, so that the component is destroyed first and the directory it
  // was set up with outlives it.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

// The blocks share one component, and its layout setting carries over from one to the next. Blocks
// that change it put 2.05 back at their end, except the last, which leaves S-1.0 set; a block
// added after it has to choose its own layout.
TEST_F(S2300Ini, KeysUnlikeTheirElementsAndDefaults) {
  {  // FGTS date and option; union leader's number.
    std::string t = esocialtest::TrocarLinha(base, "opcFGTS=1\n", "opcFGTS=2\n");
    TEvtTSVInicio ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find("<fgts><opcFGTS>2</opcFGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></fgts>"), std::string::npos);
    EXPECT_EQ(ev.infoTSVInicio.infoComplementares.infoDirSind.nrInsc, "11222333000181");  // no nrInsc key
  }
  {  // A leave without its reason: none is assumed.
    TEvtTSVInicio ev(c.get());
    // Replacing the line, newline included, with an empty string removes the key altogether.
    // MensagemDe runs the load and returns the text of the error it raises, so the whole message
    // is compared.
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "codMotAfast=03\n", "")); }),
              "Evento evtTSVInicio, seção [afastamento], chave codMotAfast: valor não informado.");
  }
  {  // The origin's number under either name (nrInsc is its S-1.0 element's); both given must agree,
     // neither taken over the other; missing under both, the error names both.
    const std::string comNrInsc = esocialtest::TrocarLinha(base, "cnpjOrigem=11222333000181\n", "nrInsc=11444777000161\n");
    // Both layouts run because the key's name in the text does not depend on the layout; only the
    // element written does. The number differs from the fixture's 11222333000181, so finding
    // 11444777000161 shows that the value came from nrInsc.
    for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
      c->Configuracoes()->Geral()->VersaoDF = v;
      TEvtTSVInicio ev(c.get());
      ASSERT_TRUE(ev.LerArqIni(comNrInsc)) << ev.ErroValidacaoCompleto();
      EXPECT_EQ(ev.infoTSVInicio.infoComplementares.infoDirSind.nrInsc, "11444777000161");
      EXPECT_NE(ev.XML().find(v == veS01_00_00 ? "<tpInsc>1</tpInsc><nrInsc>11444777000161</nrInsc>"
                                               : "<cnpjOrigem>11444777000161</cnpjOrigem>"),
                std::string::npos)
          << ev.XML();
      TEvtTSVInicio igual(c.get());
      // The match spans two lines so that the new key lands between tpInsc and tpTpRegTrab, in the
      // section of the union leader, where cnpjOrigem already gives the same number.
      ASSERT_TRUE(igual.LerArqIni(
          esocialtest::TrocarLinha(base, "tpInsc=1\ntpTpRegTrab", "tpInsc=1\nnrInsc=11222333000181\ntpTpRegTrab")))
          << igual.ErroValidacaoCompleto();
      EXPECT_EQ(igual.infoTSVInicio.infoComplementares.infoDirSind.nrInsc, "11222333000181");
      TEvtTSVInicio outro(c.get());
      EXPECT_EQ(MensagemDe([&] {
                  outro.LerArqIni(esocialtest::TrocarLinha(base, "tpInsc=1\ntpTpRegTrab",
                                                           "tpInsc=1\nnrInsc=11444777000161\ntpTpRegTrab"));
                }),
                "Evento evtTSVInicio, seção [infoDirigenteSindical], chave nrInsc: valor \"11444777000161\" diferente do "
                "da chave cnpjOrigem \"11222333000181\", outro nome do mesmo dado; o evento não foi carregado.");
    }
    // This runs after the loop, so the layout is still S-1.0 from its last pass; the reset to 2.05
    // comes just below.
    TEvtTSVInicio sem(c.get());
    EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(esocialtest::TrocarLinha(base, "cnpjOrigem=11222333000181\n", "")); }),
              "Evento evtTSVInicio, seção [infoDirigenteSindical], chave nrInsc (ou chave cnpjOrigem): valor não "
              "informado.");
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  {  // 2.x: the FGTS group is given by any of its keys: the option (required) alone is written
     // without the date (optional), and the date without the option is the option's error. S-1.0
     // has the date alone.
    for (TVersaoeSocial v : {ve02_04_01, ve02_05_00}) {
      c->Configuracoes()->Geral()->VersaoDF = v;
      TEvtTSVInicio ev(c.get());
      ASSERT_TRUE(ev.LerArqIni(esocialtest::TrocarLinha(base, "dtOpcFGTS=01/02/2024\n", "")))
          << ev.ErroValidacaoCompleto();
      EXPECT_NE(ev.XML().find("<fgts><opcFGTS>1</opcFGTS></fgts>"), std::string::npos) << ev.XML();
      TEvtTSVInicio semOpcao(c.get());
      EXPECT_EQ(MensagemDe([&] { semOpcao.LerArqIni(esocialtest::TrocarLinha(base, "opcFGTS=1\n", "")); }),
                "Evento evtTSVInicio, seção [FGTS], chave opcFGTS: valor não informado.");
    }
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    TEvtTSVInicio s10(c.get());
    // The very text that fails in 2.x for want of opcFGTS loads here, since the option is not
    // required where the layout has no element for it.
    ASSERT_TRUE(s10.LerArqIni(esocialtest::TrocarLinha(base, "opcFGTS=1\n", ""))) << s10.ErroValidacaoCompleto();
    EXPECT_NE(s10.XML().find("<FGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></FGTS>"), std::string::npos) << s10.XML();
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  {  // The mandate without indRemunCargo (optional) is written all the same, without it.
    TEvtTSVInicio ev(c.get());
    // The layout is set after the event was constructed and still governs the load: 2.x would
    // write no infoMandElet. The setting is thus read when the event loads, not when it is
    // created.
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    ASSERT_TRUE(ev.LerArqIni(esocialtest::TrocarLinha(base, "indRemunCargo=S\n", ""))) << ev.ErroValidacaoCompleto();
    // snfNada keeps "not given" apart from snfNao. With snfNao the element would be written as N,
    // as the mandate row of WhatBringsTheComplementaryGroup shows.
    EXPECT_EQ(ev.infoTSVInicio.infoComplementares.infoMandElet.indRemunCargo, snfNada);
    const std::string mandato = esocialtest::Grupo(ev.XML(), "infoMandElet");
    EXPECT_NE(mandato.find("<cnpjOrig>11444777000161</cnpjOrig>"), std::string::npos) << ev.XML();
    EXPECT_EQ(mandato.find("indRemunCargo"), std::string::npos) << mandato;
  }
}

TEST_F(S2300Ini, FullS1_0TextIsValidAndTellsWhatTheInternshipLeavesOut) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtTSVInicio ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(base)) << ev.ErroValidacaoCompleto();
  const std::string xml = ev.XML();
  // The load alone must leave signed XML, for no signing call is made here. ASSERT stops the test
  // at this point, so the schema check does not run on an unsigned text.
  ASSERT_TRUE(XMLContemAssinatura(xml));
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(
      xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtTSVInicio.xsd"), dir.Path(), &saida))
      << saida;
  EXPECT_NE(xml.find("<infoMandElet><categOrig>302</categOrig><cnpjOrig>11444777000161</cnpjOrig><matricOrig>MAND-01"
                     "</matricOrig><dtExercOrig>2021-01-01</dtExercOrig><indRemunCargo>S</indRemunCargo>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(Grupo(xml, "ageIntegracao"), "<ageIntegracao><cnpjAgntInteg>11222333000181</cnpjAgntInteg></ageIntegracao>");
  EXPECT_EQ(esocialtest::MensagensSemLugar(ev),
            (std::vector<std::string>{"S-2300: nisTrab não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: documentos não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: trabEstrangeiro não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: infOnus não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: vlrBolsa não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: ageIntegracao (nome e endereço) não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: nmSuperv não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2300: seção [FGTS], chave opcFGTS (linha 138), valor \"1\": não será "
                                      "enviado; o leiaute S-1.0 não tem a opção pelo FGTS, só a sua data (dtOpcFGTS)"}));
  // Besides them, the keys of the text S-1.0 does not read are named with their lines: the birth's
  // town, state and parents, the alternative phone and e-mail, the position's codes among them.
  int naoLidas = 0;
  // Counts the alerts about unread keys; each comparison adds 1 when the phrase is found and 0
  // when it is not.
  for (int i = 0; i < ev.Gerador.ListaDeAlertas.Count(); ++i)
    naoLidas += ev.Gerador.ListaDeAlertas[i].find("chave não lida") != std::string::npos;
  // Accounts for every alert: the eight listed above plus the unread keys. With 10 unread keys the
  // total must be 18, so a message of some other kind would show up as a surplus. A change to the
  // list above has to change the 8 as well.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 8 + naoLidas) << ev.Gerador.ListaDeAlertas.Text();
  // Each text stops at the opening of the line number, so these checks survive a fixture whose
  // lines have moved.
  for (const char* chave : {"[nascimento], chave codMunic (linha ", "[nascimento], chave uf (linha ",
                            "[nascimento], chave nmMae (linha ", "[nascimento], chave nmPai (linha ",
                            "[contato], chave foneAlternat (linha ", "[contato], chave emailAlternat (linha ",
                            "[cargoFuncao], chave codCargo (linha ", "[cargoFuncao], chave codFuncao (linha "})
    EXPECT_NE(ev.Alertas().find(chave), std::string::npos) << chave;

  // With its CNPJ the institution's name and address have no place ("Preenchimento obrigatório e
  // exclusivo se o campo {cnpjInstEnsino} não estiver preenchido"): the CNPJ is written alone, and
  // each of them is named with its line, never written beside it for the schema to refuse.
  TEvtTSVInicio comCnpj(c.get());
  ASSERT_TRUE(
      comCnpj.LerArqIni(esocialtest::TrocarLinha(base, "[instEnsino]\n", "[instEnsino]\ncnpjInstEnsino=11444777000161\n")))
      << comCnpj.ErroValidacaoCompleto();
  EXPECT_EQ(Grupo(comCnpj.XML(), "instEnsino"), "<instEnsino><cnpjInstEnsino>11444777000161</cnpjInstEnsino></instEnsino>");
  const std::string alertasCnpj = comCnpj.Alertas();
  // These numbers count lines in the edited text. The CNPJ line inserted under the section header
  // pushes the keys after it down by one, so each is one more than in the fixture file.
  const std::pair<const char*, int> semLugar[] = {{"nmRazao", 178}, {"dscLograd", 179}, {"nrLograd", 180},
                                                  {"bairro", 181},  {"cep", 182},       {"codMunic", 183},
                                                  {"uf", 184}};
  for (const auto& [chave, linha] : semLugar)
    EXPECT_NE(alertasCnpj.find("S-2300: seção [instEnsino], chave " + std::string(chave) + " (linha " +
                               std::to_string(linha) + "), valor \""),
              std::string::npos)
        << chave << "\n" << alertasCnpj;
}

// A value with no place for a reason of the text loads without it and is named once with its line:
// the nature of the activity of a category without one (any layout; "0" states none, and names
// nothing), and the FGTS option in S-1.0, which has the option's date alone.
TEST_F(S2300Ini, ANatureWithoutItsCategoryOrAnOptionWithoutItsElementIsNamedNotSent) {
  // The number 121 holds for every case because the replacements below exchange one line for one
  // line and move nothing.
  const std::string nomeado = "S-2300: seção [infoTSVInicio], chave natAtividade (linha 121), valor ";
  const struct {
    TVersaoeSocial versao;
    std::string categ, natAtividade;
    // The fragment has no gap, which is how an omission is proved: where the nature is left out,
    // infoComplementares comes directly after dtInicio. The 410 row has natAtividade 2 between
    // them.
    std::string escrito;  // from codCateg to infoComplementares
    std::string alerta;   // the alert naming natAtividade, or empty
  } casos[] = {
      {ve02_05_00, "721", "1", "<codCateg>721</codCateg><dtInicio>2024-02-01</dtInicio><infoComplementares>",
       nomeado + "\"1\": não será enviado; a natureza da atividade não é enviada para a categoria 721 (codCateg "
                  "informado \"721\")"},
      {veS01_00_00, "901", "2", "<codCateg>901</codCateg><dtInicio>2024-02-01</dtInicio><infoComplementares>",
       nomeado + "\"2\": não será enviado; o leiaute S-1.0 não admite a natureza da atividade da categoria 901 "
                  "(\"Não deve ser preenchido se codCateg = [721, 722, 771, 901]\"; codCateg informado \"901\")"},
      {ve02_04_01, "722", "0", "<codCateg>722</codCateg><dtInicio>2024-02-01</dtInicio><infoComplementares>", ""},
      {veS01_00_00, "410", "2",
       "<codCateg>410</codCateg><dtInicio>2024-02-01</dtInicio><natAtividade>2</natAtividade><infoComplementares>", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.categ + " " + k.natAtividade);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    std::string texto = esocialtest::TrocarLinhaPresente(base, "codCateg=410", "codCateg=" + k.categ);
    // In the first case this replaces natAtividade=1 with itself and only the category changes; in
    // the last it is the category that stays 410.
    texto = esocialtest::TrocarLinhaPresente(texto, "natAtividade=1", "natAtividade=" + k.natAtividade);
    TEvtTSVInicio ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find(k.escrito), std::string::npos) << ev.XML();
    // For the "0" case and the 410 case alerta is empty: nothing was dropped, so no alert may name
    // the key.
    esocialtest::ConferirChaveNomeada(ev.Alertas(), "natAtividade", k.alerta);
  }

  // "Não optante" in S-1.0: the group holds its date alone, and the option is named; 2.x writes it.
  const std::string naoOptante = esocialtest::TrocarLinhaPresente(base, "opcFGTS=1\n", "opcFGTS=2\n");
  // The same text goes through S-1.0 and then 2.05 in two separate events, so the differing result
  // comes from the layout alone.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtTSVInicio s10(c.get());
  ASSERT_TRUE(s10.LerArqIni(naoOptante)) << s10.ErroValidacaoCompleto();
  EXPECT_EQ(Grupo(s10.XML(), "FGTS"), "<FGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></FGTS>");
  EXPECT_EQ(esocialtest::Contar(s10.Alertas(), "chave opcFGTS"), 1) << s10.Alertas();
  EXPECT_NE(s10.Alertas().find("S-2300: seção [FGTS], chave opcFGTS (linha 138), valor \"2\": não será enviado; o "
                               "leiaute S-1.0 não tem a opção pelo FGTS, só a sua data (dtOpcFGTS)"),
            std::string::npos)
      << s10.Alertas();
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtTSVInicio v2x(c.get());
  ASSERT_TRUE(v2x.LerArqIni(naoOptante)) << v2x.ErroValidacaoCompleto();
  EXPECT_EQ(Grupo(v2x.XML(), "fgts"), "<fgts><opcFGTS>2</opcFGTS><dtOpcFGTS>2024-02-01</dtOpcFGTS></fgts>");
  // In 2.05 the option has an element and is written, so an alert naming it would be wrong.
  EXPECT_EQ(v2x.Alertas().find("opcFGTS"), std::string::npos) << v2x.Alertas();
}

TEST_F(S2300Ini, AMandateWithoutItsOriginNamesTheMissingKeys) {
  // Where the mandate is written (S-1.0), each key of the holder's origin is required: the reader's
  // error names it, before any schema.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  // The value picks out the right line: the filler gives the other two origin groups categories
  // 101 and 301, so 302 belongs to the mandate. The newline is part of the text, so the whole line
  // goes.
  for (const char* linha : {"categOrig=302\n", "dtExercOrig=01/01/2021\n"}) {
    // Cuts the key's name out of the line, up to the equals sign: "categOrig=302" gives
    // "categOrig", the name the error must contain.
    const std::string chave = std::string(linha).substr(0, std::string(linha).find('='));
    TEvtTSVInicio ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, linha, "")); }),
              "Evento evtTSVInicio, seção [infoMandElet], chave " + chave + ": valor não informado.");
  }
}

TEST_F(S2300Ini, BadCategoriesRaise) {
  // Two ways to be invalid: 10A starts with digits but is not a number, and 9999999999 is all
  // digits but above 2147483647, the largest 32-bit signed integer. Both must be refused with the
  // text quoted in full, not cut to 10 or wrapped to another number.
  for (const char* valor : {"10A", "9999999999"}) {
    TEvtTSVInicio ev(c.get());
    EXPECT_EQ(
        MensagemDe(
            [&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "codCateg=410", std::string("codCateg=") + valor)); }),
        std::string("Evento evtTSVInicio, seção [infoTSVInicio], chave codCateg: valor \"") + valor + "\" inválido.");
  }
}

}  // namespace
