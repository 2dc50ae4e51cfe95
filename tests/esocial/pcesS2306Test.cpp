// S-2306, change of the contract of a worker without employment bond: the full event in the four
// layouts (signed, checked by xmlsec1 and by xmllint against the official schema), the INI round
// trip, the identification by registration or category, and the complementary groups by layout.
#include <gtest/gtest.h>

#include "esocial/events/pcesS2306.h"
#include "tests/esocial/TrabalhadorTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Dia;
using esocialtest::Grupo;

// Gives the tests below one set of data, compared with S2306-utf8.ini and repeated in the expected
// XML. It fills both the registration and the category, though S-1.0 writes only one of them; a
// test that needs the category written there has to clear matricula after this call.
void PreencherS2306(TEvtTSVAltContr& ev, bool Extras) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  ev.IdeTrabSemVinc.cpfTrab = "12345678909";
  ev.IdeTrabSemVinc.nisTrab = "12345678901";
  ev.IdeTrabSemVinc.codCateg = 410;
  ev.IdeTrabSemVinc.matricula = "TSV-0001";
  ev.infoTSVAlteracao.dtAlteracao = Dia(2024, 3, 1);
  ev.infoTSVAlteracao.natAtividade = navUrbano;
  pcesS2306::TinfoComplementares& ic = ev.infoTSVAlteracao.infoComplementares;
  esocialtest::PreencherCargoERemuneracao(ic.cargoFuncao, ic.Remuneracao);
  esocialtest::PreencherEstagiario(ic.infoEstagiario);
  // These groups hold only a few fields each. They are written in S-1.0, with tpRegPrev 1 for the
  // union leader and 2 for the other two, and left out in 2.05. The INI comparison passes false
  // and expects them unset.
  if (Extras) {
    ic.infoMandElet.indRemunCargo = snfSim;
    ic.infoMandElet.tpRegPrev = rpRPPS;
    ic.infoDirigenteSindical.tpRegPrev = rpfRGPS;
    ic.infoTrabCedido.tpRegPrev = rpfRPPS;
  }
}

// Takes the component, the temporary directory and the layout parameter from its base, as set up
// for each entry of QuatroLeiautes.
class S2306Completo : public esocialtest::TesteLeiaute {};

TEST_P(S2306Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  // Reaches the event through the component's S2306 collection, so that path is covered too; the
  // pointer is borrowed and not deleted here.
  TEvtTSVAltContr* ev = c->Eventos()->NaoPeriodicos()->S2306()->New()->EvtTSVAltContr();
  PreencherS2306(*ev, true);
  esocialtest::VerificarAssinadoEValido(*ev, GetParam(), "evtTSVAltContr", dir.Path());
}

TEST_P(S2306Completo, TheIniFixtureGivesTheEventFilledInCode) {
  // The text identifies the worker by the category alone (the registration number is S-1.0's, and
  // there excludes the category).
  esocialtest::VerificarIniComoCodigo<TEvtTSVAltContr>(*c, esocialtest::LerFixture("S2306-utf8.ini"),
                                                       [](TEvtTSVAltContr& ev) {
                                                         PreencherS2306(ev, false);
                                                         // Has to come after the filler, which would
                                                         // otherwise set the registration again.
                                                         ev.IdeTrabSemVinc.matricula.clear();
                                                       });
}

INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S2306Completo, ::testing::ValuesIn(esocialtest::QuatroLeiautes()),
                         esocialtest::NomeLeiaute);

// One event goes through several generations, and the order counts: S-1.0 with the registration,
// S-1.0 after clearing it, then 2.05 with it still cleared. Each step works on what the previous
// one left.
TEST(S2306Escrita, IdentificationAndComplementaryGroupsByLayout) {
  TROZodIvavuv c;
  TEvtTSVAltContr ev(&c);
  PreencherS2306(ev, true);
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  // The category 410 is filled in too, yet the whole group must hold only the CPF and the
  // registration: in S-1.0 the registration takes the category's place.
  EXPECT_EQ(Grupo(ev.XML(), "ideTrabSemVinculo"),
            "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>TSV-0001</matricula></ideTrabSemVinculo>");
  // One unbroken fragment from the end of remuneracao to the start of infoEstagiario, so it fixes
  // the order of the three groups as well as their content.
  EXPECT_NE(ev.XML().find("</remuneracao><infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"
                          "<infoTrabCedido><tpRegPrev>2</tpRegPrev></infoTrabCedido><infoMandElet><indRemunCargo>S"
                          "</indRemunCargo><tpRegPrev>2</tpRegPrev></infoMandElet><infoEstagiario>"),
            std::string::npos)
      << ev.XML();
  EXPECT_EQ(ev.XML().find("vlrBolsa"), std::string::npos);
  // With no registration to write, S-1.0 falls back on the category, as the group below shows.
  ev.IdeTrabSemVinc.matricula.clear();
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Grupo(ev.XML(), "ideTrabSemVinculo"),
            "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><codCateg>410</codCateg></ideTrabSemVinculo>");

  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(ev.GerarXML());
  for (const char* ausente : {"infoMandElet", "infoDirigenteSindical", "infoTrabCedido", "matricula"})
    EXPECT_EQ(ev.XML().find(ausente), std::string::npos) << ausente;
  // The same internship gave no vlrBolsa in S-1.0 above, so it is the layout that decides on the
  // element and not the data.
  EXPECT_NE(ev.XML().find("<vlrBolsa>1200.00</vlrBolsa>"), std::string::npos);

  // natAtividade left out for the categories without nature.
  for (int categ : {305, 721, 722, 771, 901}) {
    ev.IdeTrabSemVinc.codCateg = categ;
    // ASSERT is needed inside the loop: if a generation failed, the search below could be looking
    // at XML that does not belong to this category.
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(ev.XML().find("natAtividade"), std::string::npos) << categ;
  }
}

// A category without a nature of activity never writes one: given, the nature loads without it and
// is named once with its line and the category (the category read beside the registration number
// too); "0" states none, and names nothing.
TEST(S2306Ini, ANatureGivenForACategoryWithoutOneIsNamedNotSent) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  const std::string base = esocialtest::LerFixture("S2306-utf8.ini");
  // S-1.0's rule forbids the element for 721, 722, 771 and 901; elsewhere the writer leaves it out.
  const auto nomeado = [](const std::string& valor, const std::string& categ, bool regra) {
    // Builds the full alert expected for one value and category; regra chooses the reason. For 305
    // it is false even in S-1.0, because 305 is not among the four categories of the quoted rule.
    // The number 22 holds for all rows, as the edits below keep the count of lines.
    return "S-2306: seção [infoTSVAlteracao], chave natAtividade (linha 22), valor \"" + valor +
           "\": não será enviado; " +
           (regra ? "o leiaute S-1.0 não admite a natureza da atividade da categoria " + categ +
                        " (\"Não deve ser preenchido se codCateg = [721, 722, 771, 901]\"; codCateg informado \"" +
                        categ + "\")"
                  : "a natureza da atividade não é enviada para a categoria " + categ + " (codCateg informado \"" +
                        categ + "\")");
  };
  // Each row gives the two identification lines and the nature, then what must come out: the
  // identification group, the element and the alert. The five rows without a nature element differ
  // in the alert, which is empty for "0" because nothing given was lost.
  const struct {
    TVersaoeSocial versao;
    std::string ideTrab;  // the [ideTrabSemVinculo] lines of the NIS (or registration) and the category
    std::string natAtividade;
    std::string ideTrabSemVinculo;  // as written
    std::string nat;                // the natAtividade element written, or empty
    std::string alerta;             // the alert naming natAtividade, or empty
  } casos[] = {
      {ve02_05_00, "nisTrab=12345678901\ncodCateg=721", "natAtividade=1",
       "<cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab><codCateg>721</codCateg>", "", nomeado("1", "721", false)},
      {veS01_00_00, "nisTrab=12345678901\ncodCateg=901", "natAtividade=2", "<cpfTrab>12345678909</cpfTrab><codCateg>901</codCateg>", "",
       nomeado("2", "901", true)},
      {veS01_00_00, "matricula=TSV-0001\ncodCateg=771", "natAtividade=1",
       "<cpfTrab>12345678909</cpfTrab><matricula>TSV-0001</matricula>", "", nomeado("1", "771", true)},
      {veS01_00_00, "nisTrab=12345678901\ncodCateg=305", "natAtividade=1", "<cpfTrab>12345678909</cpfTrab><codCateg>305</codCateg>",
       "", nomeado("1", "305", false)},
      {ve02_04_01, "nisTrab=12345678901\ncodCateg=722", "natAtividade=0",
       "<cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab><codCateg>722</codCateg>", "", ""},
      {ve02_05_00, "nisTrab=12345678901\ncodCateg=410", "natAtividade=2",
       "<cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab><codCateg>410</codCateg>",
       "<natAtividade>2</natAtividade>", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.ideTrab + " " + k.natAtividade);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    // Two lines are exchanged for two lines, so natAtividade keeps its place in the text and the
    // alert's line number stays right.
    std::string texto = esocialtest::TrocarLinhaPresente(base, "nisTrab=12345678901\ncodCateg=410", k.ideTrab);
    texto = esocialtest::TrocarLinhaPresente(texto, "natAtividade=1", k.natAtividade);
    TEvtTSVAltContr ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    const std::string xml = ev.XML();
    // In the row with matricula and category 771 the category is missing from the XML, yet the
    // reader used it: the alert for that row names 771.
    EXPECT_EQ(Grupo(xml, "ideTrabSemVinculo"), "<ideTrabSemVinculo>" + k.ideTrabSemVinculo + "</ideTrabSemVinculo>");
    // With nat empty the fragment requires infoComplementares straight after dtAlteracao, which
    // proves that no nature was written between them.
    EXPECT_NE(xml.find("<infoTSVAlteracao><dtAlteracao>2024-03-01</dtAlteracao>" + k.nat + "<infoComplementares>"),
              std::string::npos)
        << xml;
    // Checks the loaded field and not just the XML: a nature that was refused is stored as
    // navNaoInformar, even when the text gave 1. Only one row writes a nature, with value 2, hence
    // navRural; a row that writes 1 would need another expectation here.
    EXPECT_EQ(ev.infoTSVAlteracao.natAtividade, k.nat.empty() ? navNaoInformar : navRural);
    esocialtest::ConferirChaveNomeada(ev.Alertas(), "natAtividade", k.alerta);
  }
}

TEST(S2306Ini, NameAloneBringsThePositionInS10AndTheInternshipNeedsItsDate) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string base = esocialtest::LerFixture("S2306-utf8.ini");
  // Cuts the text at the first [infoComplementares], which drops everything after it, the
  // internship included. The position's name added below is then the only thing that can open the
  // group.
  const std::string semComplementos = base.substr(0, base.find("[infoComplementares]"));
  TEvtTSVAltContr ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(semComplementos + "[infoComplementares]\nnmCargo=ANALISTA\n")) << ev.ErroValidacaoCompleto();
  EXPECT_EQ(Grupo(ev.XML(), "infoComplementares"),
            "<infoComplementares><cargoFuncao><nmCargo>ANALISTA</nmCargo></cargoFuncao></infoComplementares>");

  // The internship given without its expected end: that key's error (never the internship dropped).
  TEvtTSVAltContr semData(c.get());
  // The key is still there with the value 0, and the reader must treat that as not given, with the
  // same error as for a missing value. The layout is still S-1.0 here.
  EXPECT_EQ(esocialtest::MensagemDe(
                [&] { semData.LerArqIni(esocialtest::TrocarLinha(base, "dtPrevTerm=31/12/2024", "dtPrevTerm=0")); }),
            "Evento evtTSVAltContr, seção [infoEstagiario], chave dtPrevTerm: valor não informado.");
  // [instEnsino] without uf gives none; [ageIntegracao] without uf (required in 2.x) fails the load:
  // no state is assumed.
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  // The two address blocks are told apart by their values: cep 01310100 with town 3550308 is the
  // institution's, and cep 01305000 with town 3304557 is the agent's. After both edits t has no uf
  // in either.
  std::string t =
      esocialtest::TrocarLinha(base, "cep=01310100\ncodMunic=3550308\nuf=SP\n", "cep=01310100\ncodMunic=3550308\n");
  t = esocialtest::TrocarLinha(t, "cep=01305000\ncodMunic=3304557\nuf=RJ\n", "cep=01305000\ncodMunic=3304557\n");
  TEvtTSVAltContr uf(c.get());
  // Here only the institution loses its uf and the agent keeps RJ, so this load succeeds and
  // isolates the optional one.
  const std::string soInstituicao =
      esocialtest::TrocarLinha(base, "cep=01310100\ncodMunic=3550308\nuf=SP\n", "cep=01310100\ncodMunic=3550308\n");
  ASSERT_TRUE(uf.LerArqIni(soInstituicao)) << uf.ErroValidacaoCompleto();
  // The closing tag directly after codMunic proves that no uf element was written, not even an
  // empty one.
  EXPECT_NE(Grupo(uf.XML(), "instEnsino").find("<codMunic>3550308</codMunic></instEnsino>"), std::string::npos);
  EXPECT_NE(Grupo(uf.XML(), "ageIntegracao").find("<uf>RJ</uf></ageIntegracao>"), std::string::npos);
  // t lacks both states, but the error names the agent's section alone.
  EXPECT_EQ(esocialtest::MensagemDe([&] { TEvtTSVAltContr(c.get()).LerArqIni(t); }),
            "Evento evtTSVAltContr, seção [ageIntegracao], chave uf: valor não informado.");
}

}  // namespace

namespace {

// Loads the unedited fixture under S-1.0, checks the result against the official schema and then
// accounts for each value that did not make it into the XML.
TEST(S2306Ini, FullS1_0TextIsValidAndTellsWhatTheInternshipLeavesOut) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtTSVAltContr ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(esocialtest::LerFixture("S2306-utf8.ini"))) << ev.ErroValidacaoCompleto();
  const std::string xml = ev.XML();
  // Loading must by itself produce signed XML; if it does not, the test stops before the schema
  // check.
  ASSERT_TRUE(XMLContemAssinatura(xml));
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(
      xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtTSVAltContr.xsd"), dir.Path(),
      &saida))
      << saida;
  EXPECT_NE(xml.find("<infoEstagiario><natEstagio>N</natEstagio><nivEstagio>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("vlrBolsa"), std::string::npos);
  EXPECT_EQ(Grupo(xml, "ageIntegracao"), "<ageIntegracao><cnpjAgntInteg>11222333000181</cnpjAgntInteg></ageIntegracao>");
  // These are the values that the event holds but S-1.0 has no element for, compared exactly and
  // in order. Together with the three unread keys below they make up the six alerts in the total.
  EXPECT_EQ(esocialtest::MensagensSemLugar(ev),
            (std::vector<std::string>{"S-2306: vlrBolsa não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2306: ageIntegracao (nome e endereço) não cabe no leiaute S-1.0 e não será enviado",
                                      "S-2306: nmSuperv não cabe no leiaute S-1.0 e não será enviado"}));
  // Besides them, the 2.x keys of the text, which S-1.0 does not read, are named with their lines:
  // nisTrab, codCargo and codFuncao.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 6) << ev.Gerador.ListaDeAlertas.Text();
  // The texts end before the line number, so moving these keys within the fixture does not affect
  // the check.
  for (const char* chave : {"chave nisTrab (linha ", "chave codCargo (linha ", "chave codFuncao (linha "})
    EXPECT_NE(ev.Alertas().find(chave), std::string::npos) << chave;
}

}  // namespace
