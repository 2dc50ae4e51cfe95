// S-1000, employer information: its list and item, the document in the four layouts (signed,
// checked by xmlsec1 and by xmllint against each layout's official schema), the modes, the layout
// switches, the INI reader and its failures.
#include "esocial/events/pcesS1000.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Grupo;
using esocialtest::MensagemDe;
using esocialtest::NovoS1000;
using esocialtest::PreencherS1000;

// The fixed moment of the tests that compare identifiers. Its fourteen digits, 20240315102030,
// appear inside the expected Id, so changing it means changing that Id as well.
const TDateTime kAgora = EncodeDateTime(2024, 3, 15, 10, 20, 30);

// ---- List and item ---------------------------------------------------------------------------------

// An item whose destruction is seen.
class ItemVigiado : public TS1000CollectionItem {
public:
  // The flag belongs to the test and must outlive the item: the destructor writes through this
  // pointer, and that write is the only sign that the list has released the item.
  ItemVigiado(TROZodIvavuv* c, bool* liberado) : TS1000CollectionItem(c), FLiberado(liberado) {}
  ~ItemVigiado() override { *FLiberado = true; }

private:
  bool* FLiberado;
};

// Items made by New and by Add must both carry the S-1000 kind; the one from New is also checked
// for an event that is already built, tied to the same component and set to inclusion mode.
TEST(S1000Lista, NewItemsCarryTheirKindAndALiveEvent) {
  TROZodIvavuv c;
  TS1000Collection& lista = *c.Eventos()->Iniciais()->S1000();
  TS1000CollectionItem* item = lista.New();
  EXPECT_EQ(item->TipoEvento(), teS1000);
  ASSERT_NE(item->evtInfoEmpregador(), nullptr);
  EXPECT_EQ(item->evtInfoEmpregador()->ROZodIvavuv(), &c);
  EXPECT_EQ(item->evtInfoEmpregador()->ModoLancamento, mlInclusao);
  EXPECT_EQ(lista.Add()->TipoEvento(), teS1000);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.GetItem(0), item);

  // With two items the valid indexes are 0 and 1, so Count() is the first one past the end. Both
  // ends are tried, because a check of only the upper bound would let -1 through.
  EXPECT_THROW(lista.GetItem(lista.Count()), EArgumentOutOfRange);
  EXPECT_THROW(lista.GetItem(-1), EArgumentOutOfRange);
  EXPECT_EQ(MensagemDe([&] { lista.GetItem(2); }), "Argument out of range");

  bool liberado = false;
  // SetItem takes over the new item and destroys the one it replaces. The first call puts a
  // watched item in the slot, the second must set liberado while substituto stays false, and Clear
  // then releases the last one. The pointer item must not be used from here on, since its slot has
  // been replaced.
  lista.SetItem(0, new ItemVigiado(&c, &liberado));
  bool substituto = false;
  lista.SetItem(0, new ItemVigiado(&c, &substituto));
  EXPECT_TRUE(liberado);
  EXPECT_FALSE(substituto);
  lista.Clear();
  EXPECT_TRUE(substituto);
  EXPECT_EQ(lista.Count(), 0);
}

TEST(S1000Lista, AnEventNeedsItsComponent) {
  EXPECT_EQ(MensagemDe([] { TevtInfoEmpregador ev(nullptr); }),
            "Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv.");
  EXPECT_EQ(MensagemDe([] { TS1000CollectionItem item(nullptr); }),
            "Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv.");
  // Unlike the event and the item, the list itself can be built with no component. The refusal
  // comes at New, and the failed call must leave no half-made item behind, hence the count of
  // zero.
  TS1000Collection semComponente(nullptr);
  EXPECT_THROW(semComponente.New(), Exception);
  EXPECT_EQ(semComponente.Count(), 0);
}

// ---- The document ------------------------------------------------------------------------------------

TEST(S1000Documento, WholeUnsignedDocumentInLayout2_05) {
  // The clock has to be fixed before GerarXML, which puts the current time into the Id. The object
  // restores the clock when the test's scope ends.
  testing_support::ScopedFixedClock relogio(kAgora);
  EsquecerIdentificadoresGerados();  // no number of an earlier test of the same second in the way
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  c.Configuracoes()->Geral()->TipoEmpregador = tePessoaJuridica;
  TevtInfoEmpregador ev(&c);
  PreencherS1000(ev);
  ASSERT_TRUE(ev.GerarXML());
  // The Id reads as "ID", the registration type 1, the registration 12345678 filled with zeros on
  // the right to 14 digits, the moment 20240315102030 and the sequence 00001: 2 + 1 + 14 + 14 + 5
  // = 36 characters.
  EXPECT_EQ(ev.Id, "ID1123456780000002024031510203000001");
  EXPECT_EQ(ev.Id.size(), 36u);
  // The whole text is compared, so any change of order, of an optional element or of spacing shows
  // up here. Note that nrInsc carries the eight digits alone, while the Id carries them padded to
  // fourteen.
  EXPECT_EQ(ev.XML(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v02_05_00\">"
            "<evtInfoEmpregador Id=\"ID1123456780000002024031510203000001\">"
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
            "<infoEmpregador><inclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"
            "<infoCadastro><nmRazao>PADARIA ACUCAR E CIA LTDA</nmRazao><classTrib>99</classTrib>"
            "<natJurid>2062</natJurid><indCoop>0</indCoop><indConstr>0</indConstr><indDesFolha>0</indDesFolha>"
            "<indOptRegEletron>0</indOptRegEletron><indEntEd>N</indEntEd><indEtt>N</indEtt>"
            "<contato><nmCtt>JOSE DA CONCEICAO</nmCtt><cpfCtt>52998224725</cpfCtt><foneFixo>1133334444</foneFixo>"
            "<email>contato@padaria.com.br</email></contato>"
            "<softwareHouse><cnpjSoftHouse>11222333000181</cnpjSoftHouse><nmRazao>SOFTWARE TESTE LTDA</nmRazao>"
            "<nmCont>MARIA</nmCont><telefone>1144445555</telefone></softwareHouse>"
            "<infoComplementares><situacaoPJ><indSitPJ>0</indSitPJ></situacaoPJ></infoComplementares>"
            "</infoCadastro></inclusao></infoEmpregador></evtInfoEmpregador></eSocial>");
  // A complete event must raise no alert at all; the tests below that count alerts rely on this
  // starting point.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
}

// Runs the same signing test once for each layout. The folder is declared before the component, so
// it is created first and removed last, after the component that was set up with its path is gone.
class S1000Assinado : public ::testing::TestWithParam<TVersaoeSocial> {
protected:
  void SetUp() override { c = ComponentePronto(dir.Path()); }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S1000Assinado, SignedTextIsVerifiedByXmlsecAndValidByTheOfficialSchema) {
  const TVersaoeSocial versao = GetParam();
  c->Configuracoes()->Geral()->VersaoDF = versao;
  TevtInfoEmpregador ev(c.get());
  PreencherS1000(ev);
  ASSERT_TRUE(ev.GerarXML());
  const std::string ns = "http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v" + VersaoeSocialToStr(versao);
  // A find from the end limited to position 0 is a prefix test: 0 means that the text begins this
  // way. The prefix stops at the zeros that pad the registration, because the clock is not fixed
  // here and the digits that follow change on each run.
  ASSERT_EQ(ev.XML().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"" + ns +
                               "\"><evtInfoEmpregador Id=\"ID11234567800000",
                           0),
            0u)
      << ev.XML();

  // The XML setter signs the text, reads its Id back and validates it with the program's schemas.
  const std::string gerado = ev.XML();
  // The setter receives a copy, so its argument does not depend on the event's own text, which
  // this call replaces with the signed one. The validation error is streamed so that a schema
  // refusal can be read in the test's output.
  ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto();
  ASSERT_TRUE(XMLContemAssinatura(ev.XML()));
  // The signature must be the last child of the root and appear just once. A second signature in
  // that place, or an element after it, would change the count.
  EXPECT_EQ(Contar(ev.XML(), "</Signature></eSocial>"), 1);

  std::string saida;
  // These are expectations and not assertions, so the schema check still runs when the signature
  // is refused. In both, saida receives the tool's output for the failure message.
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(versao), "evtInfoEmpregador.xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), schema, dir.Path(), &saida)) << saida << ev.XML();
}

// The layout's text becomes part of each test's name. GoogleTest accepts only letters, digits and
// underscores there, which a form such as 02_05_00 satisfies; a version text with dots would not
// do.
INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S1000Assinado,
                         ::testing::Values(ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) { return VersaoeSocialToStr(i.param); });

// Base of the writer's tests: an event already filled in, which each test changes and then
// generates without signing or schema validation. What is checked is therefore the writer's output
// alone, even for data that a schema would refuse.
class S1000Escrita : public ::testing::Test {
protected:
  // Chooses the layout before generating, since the writer reads it from the component's
  // configuration. The check is an EXPECT because GoogleTest's ASSERT macros return without a
  // value and cannot be used in a function that returns a string.
  std::string Gerar(TVersaoeSocial versao) {
    c.Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // Copies the alerts of the latest generation, so call it after Gerar. Being a copy, the result
  // can be kept and compared with that of a later generation, which starts the list again.
  std::vector<std::string> Alertas() const {
    std::vector<std::string> r;
    for (const std::string& l : ev.Gerador.ListaDeAlertas) r.push_back(l);
    return r;
  }

  // The component must stay declared before the event, which receives its address on construction.
  // Members are destroyed in reverse order, so the event also goes first.
  TROZodIvavuv c;
  TevtInfoEmpregador ev{&c};
  void SetUp() override { PreencherS1000(ev); }
};

TEST_F(S1000Escrita, ExclusionWritesTheValidityPeriodOnly) {
  ev.ModoLancamento = mlExclusao;
  // The new validity is created on purpose, and the registration data was already filled in by
  // SetUp. The test thus shows that the mode leaves them out, not that they were missing.
  ev.infoEmpregador.novaValidade().IniValid = "2025-01";
  const std::string xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("<infoEmpregador><exclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo></exclusao>"
                     "</infoEmpregador>"),
            std::string::npos)
      << xml;
  EXPECT_EQ(xml.find("infoCadastro"), std::string::npos);
  EXPECT_EQ(xml.find("novaValidade"), std::string::npos);
}

TEST_F(S1000Escrita, NewValidityOnlyInAlterationAndOnlyWhenCreated) {
  ev.ModoLancamento = mlAlteracao;
  std::string xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("<infoEmpregador><alteracao><idePeriodo>"), std::string::npos);
  // The closing tag right after infoCadastro proves that nothing stands between them. The group
  // does not exist yet: calling novaValidade() on the next line is what creates it.
  EXPECT_NE(xml.find("</infoCadastro></alteracao>"), std::string::npos);  // not created: none
  ev.infoEmpregador.novaValidade().IniValid = "2025-01";
  xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("</infoCadastro><novaValidade><iniValid>2025-01</iniValid></novaValidade></alteracao>"),
            std::string::npos)
      << xml;
  // The group created above still exists in the event; going back to inclusion is enough to keep
  // it out of the text.
  ev.ModoLancamento = mlInclusao;
  EXPECT_EQ(Gerar(ve02_05_00).find("novaValidade"), std::string::npos);
}

TEST_F(S1000Escrita, LayoutS1_0LeavesOutTheGroupsOfLayout2) {
  TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
  ic.cnpjEFR = "11222333000181";
  ic.nrRegEtt = "123";
  ic.DadosIsencao().IdeMinLei = "MINISTERIO";
  ic.DadosIsencao().NrCertif = "123";
  ic.DadosIsencao().DtEmisCertif = EncodeDate(2023, 1, 10);
  ic.DadosIsencao().DtVencCertif = EncodeDate(2026, 1, 10);
  // With a public body configured, the absence of infoOP in S-1.0 can only come from the layout.
  // The same data generated in 2.05.00 at the end of the test does write the group.
  c.Configuracoes()->Geral()->TipoEmpregador = teOrgaoPublico;
  ic.InfoOp.nrSiafi = "123456";
  const std::string s10 = Gerar(veS01_00_00);
  const std::string cad = Grupo(s10, "infoCadastro");
  // cnpjEFR directly under infoCadastro, before dadosIsencao as the S-1.0 schema orders them.
  EXPECT_NE(cad.find("<indOptRegEletron>0</indOptRegEletron><cnpjEFR>11222333000181</cnpjEFR><dadosIsencao>"),
            std::string::npos)
      << cad;
  // Each name is searched with its opening bracket but without the closing one, so an element with
  // content and an empty one such as <contato/> are both caught. Only the text of infoCadastro is
  // searched, so the rest of the document cannot interfere.
  for (const char* ausente : {"nmRazao", "natJurid", "indEntEd", "indEtt", "nrRegEtt", "contato", "infoOP",
                              "softwareHouse", "infoComplementares"})
    EXPECT_EQ(cad.find(std::string("<") + ausente), std::string::npos) << ausente;
  // The company's size only when set: a new event does not declare it.
  EXPECT_EQ(cad.find("indPorte"), std::string::npos);
  ev.infoEmpregador.infoCadastro().IndPorte = tpSim;
  EXPECT_NE(Grupo(Gerar(veS01_00_00), "infoCadastro").find("<indPorte>S</indPorte>"), std::string::npos);

  // The same event goes back to the older layout, which shows that S-1.0 only skipped the groups
  // and did not clear them from the object.
  const std::string v25 = Grupo(Gerar(ve02_05_00), "infoCadastro");
  EXPECT_EQ(v25.find("<cnpjEFR>11222333000181</cnpjEFR><dadosIsencao>"), std::string::npos);
  EXPECT_EQ(v25.find("indPorte"), std::string::npos);  // not in the 2.05.00 schema
  EXPECT_NE(v25.find("<nrRegEtt>123</nrRegEtt>"), std::string::npos);
  // Only the SIAFI number was given, so infoOP holds just that: its two inner groups are skipped
  // while they lack the field each one depends on.
  EXPECT_NE(v25.find("<infoOP><nrSiafi>123456</nrSiafi></infoOP>"), std::string::npos);
}

// Every 2.x layout requires the contact group and the temporary-work flag: without them they are
// written empty with their alerts (never left out, never a value nobody gave); S-1.0 has neither.
TEST_F(S1000Escrita, ContactWithoutNameAndNoTemporaryWorkFlagWrittenEmptyIn2x) {
  // A new TContato drops the name and the document number together. Each of the two required
  // elements gives its own alert, the name first, which makes the count of two below.
  ev.infoEmpregador.infoCadastro().Contato = TContato();
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    const std::string xml = Gerar(v);
    EXPECT_NE(xml.find("<contato><nmCtt/><cpfCtt/></contato>"), std::string::npos) << xml;
    const std::vector<std::string> alertas = Alertas();
    ASSERT_EQ(alertas.size(), 2u);
    EXPECT_NE(alertas[0].find("/nmCtt("), std::string::npos) << alertas[0];
    EXPECT_NE(alertas[0].find("Nenhum valor informado"), std::string::npos);
  }
  ev.infoEmpregador.infoCadastro().IndEtt = snfNada;
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    const std::string xml = Gerar(v);
    EXPECT_NE(xml.find("<indEtt/>"), std::string::npos) << xml;
    const std::vector<std::string> alertas = Alertas();
    // The contact is still empty from the first part, so its two alerts are joined by that of
    // indEtt. It comes first in the list because the element is written before the contact group.
    ASSERT_EQ(alertas.size(), 3u);
    EXPECT_NE(alertas[0].find("/indEtt() - Nenhum valor informado"), std::string::npos) << alertas[0];
  }
  const std::string s10 = Gerar(veS01_00_00);
  EXPECT_EQ(s10.find("<contato"), std::string::npos);
  EXPECT_EQ(s10.find("indEtt"), std::string::npos);
}

TEST_F(S1000Escrita, GeneratingAgainGivesTheSameAlertsWithTheSamePath) {
  ev.infoEmpregador.infoCadastro().Contato.NmCtt.clear();
  Gerar(ve02_04_01);
  const std::vector<std::string> primeira = Alertas();
  ASSERT_EQ(primeira.size(), 1u);
  // An alert begins with the path to the element, and that path starts with the head of the
  // document itself. If a generation left its path behind, the next one would begin in a different
  // way or grow longer.
  EXPECT_EQ(primeira[0].rfind("TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=", 0), 0u) << primeira[0];
  // Three more rounds, then the lists are compared whole: this catches alerts that pile up as well
  // as a path that keeps text from the round before.
  for (int i = 0; i < 3; ++i) Gerar(ve02_04_01);
  EXPECT_EQ(Alertas(), primeira);
}

// The public bodies' group: for the kind "órgão público" and the four federal kinds, never for a
// company or a person.
TEST_F(S1000Escrita, PublicBodyDataOnlyForAPublicBodyEmployerKind) {
  // A reference into the event, so the values set here, and the two cleared at the end, are what
  // each later generation reads.
  TInfoOP& op = ev.infoEmpregador.infoCadastro().InfoOp;
  op.nrSiafi = "123456";
  op.infoEFR.ideEFR = tpNao;
  op.infoEFR.cnpjEFR = "11222333000181";
  op.infoEnte.nmEnte = "MUNICIPIO";
  op.infoEnte.uf = "SP";
  op.infoEnte.codMunic = 3550308;
  op.infoEnte.subteto = isTodosPoderes;
  op.infoEnte.vrSubteto = 12345.6;
  struct Caso {
    TEmpregador tipo;
    bool escreve;
  };
  // Seven employer kinds with the same data: the five public ones must write the group, the
  // company and the person must not. Only the configured kind changes between rounds.
  for (const Caso k : {Caso{teOrgaoPublico, true}, Caso{tePessoaJuridica, false}, Caso{teOrgaoPublicoExecutivoFederal, true},
                       Caso{teOrgaoPublicoLegislativoFederal, true}, Caso{teOrgaoPublicoJudiciarioFederal, true},
                       Caso{teOrgaoPublicoAutonomoFederal, true}, Caso{tePessoaFisica, false}}) {
    c.Configuracoes()->Geral()->TipoEmpregador = k.tipo;
    const std::string xml = Gerar(ve02_05_00);
    EXPECT_EQ(xml.find("<infoOP>") != std::string::npos, k.escreve) << k.tipo;
    // Left out, each group is named as not sent.
    const std::string alertas = ev.Gerador.ListaDeAlertas.Text();
    // The comparison with !k.escreve works both ways: where the group is left out, each of its
    // three parts must be named in the alerts, and where it is written none of them may be.
    for (const char* g : {"nrSiafi", "infoEFR", "infoEnte"})
      EXPECT_EQ(alertas.find(std::string("S-1000: ") + g + " só cabe a um órgão público, e o tipo de empregador "
                             "configurado não é um e não será enviado") != std::string::npos,
                !k.escreve)
          << k.tipo << alertas;
    if (k.escreve) {
      // Shows how the values are converted: isTodosPoderes becomes 9, and the amount 12345.6 is
      // written with two decimals and a point, as 12345.60.
      EXPECT_NE(xml.find("<infoOP><nrSiafi>123456</nrSiafi><infoEFR><ideEFR>N</ideEFR><cnpjEFR>11222333000181</cnpjEFR>"
                         "</infoEFR><infoEnte><nmEnte>MUNICIPIO</nmEnte><uf>SP</uf><codMunic>3550308</codMunic>"
                         "<indRPPS>S</indRPPS><subteto>9</subteto><vrSubteto>12345.60</vrSubteto></infoEnte></infoOP>"),
                std::string::npos)
          << xml;
    }
  }
  // Inside it, infoEFR needs a cnpjEFR and infoEnte a name.
  c.Configuracoes()->Geral()->TipoEmpregador = teOrgaoPublico;
  // Both guard fields are emptied while their neighbours, such as ideEFR and uf, stay filled. The
  // two groups must vanish entirely instead of being written in part, and the SIAFI number
  // remains.
  op.infoEFR.cnpjEFR.clear();
  op.infoEnte.nmEnte.clear();
  EXPECT_NE(Gerar(ve02_05_00).find("<infoOP><nrSiafi>123456</nrSiafi></infoOP>"), std::string::npos);
}

TEST_F(S1000Escrita, OptionForPayrollContributionOnlyForItsClassesFrom2_05) {
  TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
  // This option is written as 2. The loop below looks for the complete element, so a wrong code
  // would fail just as a missing element does.
  ic.IndOpcCP = icpFolhaPagamento;
  struct Caso {
    tpClassTrib classe;
    TVersaoeSocial versao;
    bool escreve;
  };
  // S-1.0: "Não preencher se {classTrib} for diferente de [07, 21]"; 2.05.00: the producers' 07, 08, 21.
  const Caso casos[] = {{ct07, ve02_05_00, true},  {ct08, ve02_05_00, true},  {ct21, ve02_05_00, true},
                        {ct07, veS01_00_00, true},  {ct21, veS01_00_00, true},  {ct08, veS01_00_00, false},
                        {ct99, ve02_05_00, false}, {ct07, ve02_04_02, false}, {ct07, ve02_04_01, false}};
  for (const Caso& k : casos) {
    ic.ClassTrib = k.classe;
    const std::string xml = Gerar(k.versao);
    // Class and layout decide together. Class 07 gets the element in 2.05.00 and S-1.0 but not in
    // 2.04.01 or 2.04.02, and class 08 gets it in 2.05.00 but loses it in S-1.0. That last pair is
    // the only one expected to raise the alert counted next.
    EXPECT_EQ(xml.find("<indOpcCP>2</indOpcCP>") != std::string::npos, k.escreve) << k.classe << " " << k.versao;
    // The consortium's option, which the Part writes in S-1.0 too, is left out there with its word.
    EXPECT_EQ(Contar(ev.Gerador.ListaDeAlertas.Text(),
                     "S-1000: indOpcCP só cabe a classTrib 07 e 21 no leiaute S-1.0 e não será enviado"),
              k.classe == ct08 && k.versao == veS01_00_00 ? 1 : 0)
        << k.classe << " " << k.versao;
  }
  // The option a new object holds ("1", the commercialisation) is what the layout reads without the
  // element: left out for the consortium in S-1.0 with no word, no fact being lost.
  ic.ClassTrib = ct08;
  // The value is taken from a new object instead of being named, so the test keeps following the
  // default should it change.
  ic.IndOpcCP = TInfoCadastro().IndOpcCP;
  EXPECT_EQ(Gerar(veS01_00_00).find("indOpcCP"), std::string::npos);
  EXPECT_EQ(Contar(ev.Gerador.ListaDeAlertas.Text(), "indOpcCP"), 0) << ev.Gerador.ListaDeAlertas.Text();
  ic.ClassTrib = ct07;
  // Class 07 does allow the option in 2.05.00, as the table above shows, so its absence here is
  // due to icpNenhum alone.
  ic.IndOpcCP = icpNenhum;
  EXPECT_EQ(Gerar(ve02_05_00).find("indOpcCP"), std::string::npos);
  // indPorte is never written as "N", nor for classes 21 and 22.
  ic.IndPorte = tpNao;
  EXPECT_EQ(Gerar(veS01_00_00).find("indPorte"), std::string::npos);
  ic.IndPorte = tpSim;
  // The size is now set to yes, so only class 22 can be what keeps it out.
  ic.ClassTrib = ct22;
  EXPECT_EQ(Gerar(veS01_00_00).find("indPorte"), std::string::npos);
}

TEST_F(S1000Escrita, AHundredSoftwareHousesAreAllWrittenWithOneAlert) {
  TSoftwareHouseCollection& lista = ev.infoEmpregador.infoCadastro().SoftwareHouse;
  // The event comes already filled with a software house; without this call there would be 101 and
  // the counts below would not hold.
  lista.Clear();
  for (int i = 0; i < 100; ++i) {
    TSoftwareHouseCollectionItem* s = lista.New();
    s->CnpjSoftHouse = "11222333000181";
    s->NmRazao = "SOFTWARE " + std::to_string(i);
    s->NmCont = "MARIA";
    s->Telefone = "1144445555";
  }
  const std::string xml = Gerar(ve02_05_00);
  EXPECT_EQ(Contar(xml, "<softwareHouse>"), 100);
  // The houses are numbered from 0, so number 99 is the hundredth, the one beyond the limit.
  // Nothing is cut off: passing the maximum of 99 is reported in one alert for the whole list, not
  // one for each extra item.
  EXPECT_NE(xml.find("<nmRazao>SOFTWARE 99</nmRazao>"), std::string::npos);
  const std::vector<std::string> alertas = Alertas();
  ASSERT_EQ(alertas.size(), 1u);
  EXPECT_NE(alertas[0].find("softwareHouse(Lista de Software House) - "
                            "Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos)
      << alertas[0];
  // One house fewer leaves exactly 99, which is still allowed. The empty list of alerts also shows
  // that the earlier one did not survive the new generation.
  lista.Delete(0);
  Gerar(ve02_05_00);
  EXPECT_TRUE(Alertas().empty());
}

TEST_F(S1000Escrita, NonCnpjEmployerGetsNoLegalEntityFields) {
  // Only the kind of registration changes; the legal entity's values remain in the event. The
  // temporary-work flag does not depend on it and must still be written, which the last check
  // confirms.
  ev.ideEmpregador.TpInsc = tiCPF;
  const std::string cad = Grupo(Gerar(ve02_05_00), "infoCadastro");
  for (const char* ausente : {"natJurid", "indCoop", "indConstr", "indEntEd"})
    EXPECT_EQ(cad.find(std::string("<") + ausente), std::string::npos) << ausente;
  EXPECT_NE(cad.find("<indEtt>N</indEtt>"), std::string::npos);
}

TEST_F(S1000Escrita, ExemptionCertificateDatesLeftAtZeroAreNotWritten) {
  TDadosIsencao& d = ev.infoEmpregador.infoCadastro().DadosIsencao();
  d.IdeMinLei = "MINISTERIO";
  d.NrCertif = "123";
  d.DtEmisCertif = EncodeDate(2023, 1, 10);
  d.DtVencCertif = EncodeDate(2026, 1, 10);
  // The group closes right after dtVencCertif, so the dates that were not given leave no trace. A
  // zero TDateTime is a real day in December 1899, and writing it would declare a false date.
  EXPECT_NE(Gerar(ve02_05_00).find("<dadosIsencao><ideMinLei>MINISTERIO</ideMinLei><nrCertif>123</nrCertif>"
                                   "<dtEmisCertif>2023-01-10</dtEmisCertif><dtVencCertif>2026-01-10</dtVencCertif>"
                                   "</dadosIsencao>"),
            std::string::npos);
}

TEST_F(S1000Escrita, AConversionFailureComesBackWithTheIdentifier) {
  // Not-a-number has no calendar date, so the conversion fails in the middle of the writing, when
  // the event already has its identifier.
  ev.infoEmpregador.infoCadastro().DadosIsencao().DtEmisCertif = std::numeric_limits<double>::quiet_NaN();
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  try {
    ev.GerarXML();
    FAIL();
  } catch (const Exception& e) {
    const std::string msg = e.what();
    ASSERT_EQ(ev.Id.size(), 36u);
    ASSERT_EQ(msg.rfind("ID: " + ev.Id + "\r\n ", 0), 0u) << msg;
    // The prefix takes 7 characters besides the identifier: "ID: " is 4, the line break 2 and the
    // space 1. Anything longer means that the reason for the failure follows it.
    EXPECT_GT(msg.size(), ev.Id.size() + 7);
  }
}

// ---- INI reader ------------------------------------------------------------------------------------

class S1000Ini : public ::testing::Test {
protected:
  // Each test of the reader starts from a component ready to sign, from layout 2.05.00 and from
  // the fixture's untouched text. A test for another layout changes the version before reading.
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S1000-utf8.ini"));
  }
  // The fixture with the text put in place of a line (or appended).
  std::string Com(const std::string& antes, const std::string& depois) const {
    // Works on a copy and replaces the first occurrence only, so base stays whole for the next
    // call. If the searched text is not there, no error is raised and the new text goes to the
    // end, where it falls under the last section unless it opens its own.
    std::string t = base;
    const size_t p = t.find(antes);
    if (p == std::string::npos) return t + depois;
    return t.replace(p, antes.size(), depois);
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1000Ini, TheFixtureReadsWritesSignsAndValidates) {
  TevtInfoEmpregador ev(c.get());
  // One call does the whole path: it reads the text into the event, writes the XML, signs it and
  // validates it. That is why the signature and the Id can be checked below with no other step.
  ASSERT_TRUE(ev.LerArqIni(base)) << ev.ErroValidacaoCompleto();
  EXPECT_EQ(ev.Sequencial, 1);
  EXPECT_EQ(ev.ideEmpregador.NrInsc, "12345678000190");
  TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
  // The object keeps the accents as they were read. They are dropped only in the XML, where the
  // same name is expected as PADARIA ACUCAR E CIA LTDA at the end of this test.
  EXPECT_EQ(ic.NmRazao, "PADARIA AÇÚCAR E CIA LTDA");
  EXPECT_EQ(ic.ClassTrib, ct99);
  EXPECT_EQ(ic.IndEtt, snfNao);
  EXPECT_EQ(ic.IndOpcCP, icpNenhum);  // missing key: no option
  EXPECT_EQ(ic.Contato.NmCtt, "JOSÉ DA CONCEIÇÃO");
  EXPECT_EQ(ic.SoftwareHouse.Count(), 1);
  // The Inst methods only tell whether a group exists. Asking through them matters, because an
  // accessor such as DadosIsencao() creates the group it returns and would change what is being
  // tested.
  EXPECT_TRUE(ic.InfoComplementares.situacaoPJInst());
  EXPECT_FALSE(ic.InfoComplementares.situacaoPFInst());
  EXPECT_FALSE(ic.dadosIsencaoInst());
  EXPECT_FALSE(ic.infoOrgInternacionalInst());
  EXPECT_TRUE(XMLContemAssinatura(ev.XML()));
  EXPECT_EQ(ev.Id.size(), 36u);
  EXPECT_NE(ev.XML().find("<evtInfoEmpregador Id=\"" + ev.Id + "\">"), std::string::npos);
  EXPECT_NE(ev.XML().find("<nmRazao>PADARIA ACUCAR E CIA LTDA</nmRazao>"), std::string::npos);
}

TEST_F(S1000Ini, ExclusionIgnoresEverySectionAfterThePeriod) {
  TevtInfoEmpregador ev(c.get());
  // The mode is given in capitals here and in small letters elsewhere, and both are understood.
  // The fixture's later sections are still in the text, so it is the mode that keeps them from
  // being read.
  ASSERT_TRUE(ev.LerArqIni(Com("ModoLancamento=inclusao", "ModoLancamento=EXCLUSAO")));
  EXPECT_EQ(ev.ModoLancamento, mlExclusao);
  EXPECT_FALSE(ev.infoEmpregador.infoCadastroInst());
  EXPECT_NE(ev.XML().find("<exclusao><idePeriodo><iniValid>2024-01</iniValid></idePeriodo></exclusao>"),
            std::string::npos);
}

TEST_F(S1000Ini, NewValidityIsReadInAlterationOnly) {
  const std::string texto = Com("ModoLancamento=inclusao", "ModoLancamento=alteracao") + "\n[novaValidade]\niniValid=2025-01\n";
  TevtInfoEmpregador alt(c.get());
  ASSERT_TRUE(alt.LerArqIni(texto));
  ASSERT_TRUE(alt.infoEmpregador.novaValidadeInst());
  EXPECT_EQ(alt.infoEmpregador.novaValidade().IniValid, "2025-01");
  EXPECT_NE(alt.XML().find("<novaValidade><iniValid>2025-01</iniValid></novaValidade></alteracao>"), std::string::npos);

  // The same section is appended, but the mode is still the fixture's inclusion. The reader must
  // not even create the group, which is stricter than the writer leaving it out.
  TevtInfoEmpregador inc(c.get());
  ASSERT_TRUE(inc.LerArqIni(base + "\n[novaValidade]\niniValid=2025-01\n"));
  EXPECT_FALSE(inc.infoEmpregador.novaValidadeInst());
}

TEST_F(S1000Ini, SoftwareHousesEndAtFimAndExemptionNeedsItsGuard) {
  // The fixture brings the first software house, so the added sections begin at 02 and the
  // complete list has three.
  const std::string casas =
      "\n[softwareHouse02]\ncnpjSoftHouse=22333444000155\nnmRazao=BB\nnmCont=BB\ntelefone=11999998888\n"
      "[softwareHouse03]\ncnpjSoftHouse=33444555000166\nnmRazao=CC\nnmCont=CC\ntelefone=11999997777\n";
  TevtInfoEmpregador tres(c.get());
  ASSERT_TRUE(tres.LerArqIni(base + casas));
  const TSoftwareHouseCollection& l = tres.infoEmpregador.infoCadastro().SoftwareHouse;
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[0]->CnpjSoftHouse, "11222333000181");
  EXPECT_EQ(l[0]->email, "suporte@software.com.br");
  EXPECT_EQ(l[2]->CnpjSoftHouse, "33444555000166");
  EXPECT_EQ(l[2]->Telefone, "11999997777");

  // "FIM" ends the list; a house numbered after it would never be read: refused naming it.
  const std::string comFim = SubstituirTexto(casas, "cnpjSoftHouse=22333444000155", "cnpjSoftHouse=FIM", 0);
  TevtInfoEmpregador fim(c.get());
  // The text is cut just before [softwareHouse03], so the section with FIM is the last one. It
  // closes the list without becoming an item, which leaves the fixture's single house.
  ASSERT_TRUE(fim.LerArqIni(base + comFim.substr(0, comFim.find("[softwareHouse03]"))));
  EXPECT_EQ(fim.infoEmpregador.infoCadastro().SoftwareHouse.Count(), 1);
  TevtInfoEmpregador depois(c.get());
  EXPECT_EQ(MensagemDe([&] { depois.LerArqIni(base + comFim); }),
            "Evento evtInfoEmpregador, seção [softwareHouse03]: a lista terminou antes, na seção [softwareHouse02] "
            "(ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");

  // [dadosIsencao] without ideMinLei is its required-key error, never the exemption dropped; with
  // it, the dates left at "0" are not written.
  TevtInfoEmpregador sem(c.get());
  // The impossible date 31/02/2020 is there too, but the missing ideMinLei must be the error
  // reported: the required key is checked before the dates are converted.
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(base + "\n[dadosIsencao]\nnrCertif=123\ndtEmisCertif=31/02/2020\n"); }),
            "Evento evtInfoEmpregador, seção [dadosIsencao], chave ideMinLei: valor não informado.");
  TevtInfoEmpregador com(c.get());
  // Dates are read day first, with either slashes or hyphens: 10-01-2026 is the tenth of January.
  // The lone 0 is accepted as no date instead of being refused as an invalid one.
  ASSERT_TRUE(com.LerArqIni(base + "\n[dadosIsencao]\nideMinLei=MINISTERIO\nnrCertif=123\ndtEmisCertif=10/01/2023\n"
                                   "dtVencCertif=10-01-2026\ndtProtRenov=0\n"))
      << com.ErroValidacaoCompleto();
  TDadosIsencao& d = com.infoEmpregador.infoCadastro().DadosIsencao();
  EXPECT_EQ(d.DtEmisCertif, EncodeDate(2023, 1, 10));
  EXPECT_EQ(d.DtVencCertif, EncodeDate(2026, 1, 10));
  EXPECT_EQ(d.DtProtRenov, 0);
  EXPECT_NE(com.XML().find("<dtVencCertif>2026-01-10</dtVencCertif></dadosIsencao>"), std::string::npos);
}

TEST_F(S1000Ini, NinetyNineNumberedSoftwareHousesEndTheList) {
  std::string texto = base;
  // Sections 02 to 99 add 98 houses to the fixture's first, 99 in all. The number in the section's
  // name always has two digits, so 2 has to become "02".
  for (int i = 2; i <= 99; ++i)
    texto += "\n[softwareHouse" + IntParaTextoComZeros(i, 2) + "]\ncnpjSoftHouse=11222333000181\nnmRazao=S" +
             std::to_string(i) + "\nnmCont=CC\ntelefone=1144445555\n";
  TevtInfoEmpregador ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto));
  const TSoftwareHouseCollection& l = ev.infoEmpregador.infoCadastro().SoftwareHouse;
  ASSERT_EQ(l.Count(), 99);
  // The position in the list is the section's number less one, so section 99 is found at index 98.
  EXPECT_EQ(l[98]->NmRazao, "S99");
}

TEST_F(S1000Ini, TextsThatAreNoIniAndMissingFiles) {
  TevtInfoEmpregador ev(c.get());
  // None of the three has the shape of an INI text or is taken for the name of a file: the 255
  // letters get this message and not the one for a file that was not found, which the path below
  // gets.
  for (const std::string& texto : {std::string(), std::string("<eSocial/>"), std::string(255, 'a')})
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), "String INI informada não é válida.");
  const std::string falta = dir.File("S1000.ini");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(falta); }), "Arquivo: " + falta + " não encontrado.");
  // The name of an existing file is read.
  const std::string arquivo = dir.File("S1000-existe.ini");
  testing_support::WriteFile(arquivo, base);
  EXPECT_TRUE(ev.LerArqIni(arquivo));
}

TEST_F(S1000Ini, ValuesThatDoNotConvertNameEventSectionKeyAndValue) {
  struct Caso {
    std::string antes, depois, mensagem;
  };
  // Each case breaks one value of a different type: an enumerated code, a class, an integer and a
  // date. The last one puts a whole section in front of [contato] and repeats that header, so the
  // contact's keys remain under their own section.
  const Caso casos[] = {
      {"tpInsc=1", "tpInsc=7", "Evento evtInfoEmpregador, seção [ideEmpregador], chave tpInsc: valor \"7\" inválido."},
      {"classTrib=99", "classTrib=5X", "Evento evtInfoEmpregador, seção [infoCadastro], chave classTrib: valor \"5X\" inválido."},
      {"Sequencial=1", "Sequencial=um", "Evento evtInfoEmpregador, seção [evtInfoEmpregador], chave Sequencial: valor \"um\" inválido."},
      {"[contato]", "[dadosIsencao]\nideMinLei=MIN\nnrCertif=123\ndtEmisCertif=31/02/2020\n[contato]",
       "Evento evtInfoEmpregador, seção [dadosIsencao], chave dtEmisCertif: valor \"31/02/2020\" inválido."},
  };
  for (const Caso& k : casos) {
    TevtInfoEmpregador ev(c.get());
    try {
      // Reaching the line after this call means that the bad value was accepted, which is recorded
      // as a failure without stopping the other cases. Only EConvertError is caught, so the type
      // of the exception is tested along with its text.
      ev.LerArqIni(Com(k.antes, k.depois));
      ADD_FAILURE() << k.mensagem;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), k.mensagem);
    }
    EXPECT_TRUE(ev.XML().empty());  // nothing was written or signed
  }
}

TEST_F(S1000Ini, PublicBodySectionsWithTheirGuards) {
  // The guards tested here apply to a public body, so the kind must be configured before any text
  // is read.
  c->Configuracoes()->Geral()->TipoEmpregador = teOrgaoPublico;
  const std::string op =
      "\n[infoOP]\nnrSiafi=123456\n[infoEFR]\nideEFR=N\ncnpjEFR=11222333000181\n"
      "[infoEnte]\nnmEnte=MUNICIPIO\nuf=RJ\ncodMunic=3550308\nvrSubteto=12345,67\nsubteto=9\nindRPPS=N\n";
  TevtInfoEmpregador ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(base + op)) << ev.ErroValidacaoCompleto();
  EXPECT_TRUE(ev.ideEmpregador.OrgaoPublico);
  const TInfoOP& o = ev.infoEmpregador.infoCadastro().InfoOp;
  EXPECT_EQ(o.infoEFR.ideEFR, tpNao);
  EXPECT_EQ(o.infoEnte.uf, "RJ");
  EXPECT_EQ(o.infoEnte.codMunic, 3550308);
  // The INI gives the amount with a decimal comma, 12345,67. The comparison allows for the
  // rounding of a double.
  EXPECT_DOUBLE_EQ(o.infoEnte.vrSubteto, 12345.67);
  EXPECT_EQ(o.infoEnte.subteto, isTodosPoderes);
  EXPECT_EQ(o.infoEnte.indRPPS, tpNao);

  // The entity and the federative entity are read without a SIAFI number too: 2.x then requires the
  // number beside them, as of every public body.
  TevtInfoEmpregador semSiafi(c.get());
  EXPECT_EQ(MensagemDe([&] { semSiafi.LerArqIni(base + SubstituirTexto(op, "nrSiafi=123456", "nrSiafi=", 0)); }),
            "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor não informado; o leiaute 2.x o exige de um "
                "órgão público no grupo infoOP (tipo de empregador configurado: órgão público); o evento não foi carregado.");
  // The event was refused, yet the entity's name is already in the object: the missing number is
  // noticed after the sections have been read. A failed read therefore does not leave the event
  // empty.
  EXPECT_EQ(semSiafi.infoEmpregador.infoCadastro().InfoOp.infoEnte.nmEnte, "MUNICIPIO");
  // A public body without any of them: the same refusal, never an empty number for the schema to
  // refuse in English.
  TevtInfoEmpregador soOp(c.get());
  EXPECT_EQ(MensagemDe([&] { soOp.LerArqIni(base + "\n[infoOP]\nnrSiafi=\n"); }),
            "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor não informado; o leiaute 2.x o exige de um "
                "órgão público no grupo infoOP (tipo de empregador configurado: órgão público); o evento não foi carregado.");

  // Neither an own pension regime nor a branch nor a state is assumed.
  for (const char* chave : {"indRPPS=N\n", "subteto=9\n", "uf=RJ\n"}) {
    // Each round removes a single key from an otherwise complete section and uses a new event, so
    // no value from the round before can fill the gap. The expected message takes the key's name
    // from the text before the equals sign.
    TevtInfoEmpregador sem(c.get());
    EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(base + SubstituirTexto(op, chave, "", 0)); }),
              std::string("Evento evtInfoEmpregador, seção [infoEnte], chave ") +
                  std::string(chave).substr(0, std::string(chave).find('=')) + ": valor não informado.");
  }

  TevtInfoEmpregador ruim(c.get());
  EXPECT_EQ(MensagemDe([&] { ruim.LerArqIni(base + SubstituirTexto(op, "12345,67", "doze", 0)); }),
            "Evento evtInfoEmpregador, seção [infoEnte], chave vrSubteto: valor \"doze\" inválido.");
}

// The producer's option and the company's size given for a class the layout has no place for: the
// event is written without it, the rest as given, and the value is named once in the alerts with its
// line and the class. An "N" size states no size: never named.
TEST_F(S1000Ini, AnOptionOrSizeTheClassTakesNoneIsNamedAsNotSent) {
  const std::string opcS10 = "o leiaute S-1.0 só o admite para classTrib 07 e 21 (\"Não preencher se classTrib for "
                             "diferente de [07, 21]\")";
  const std::string porteS10 = "o leiaute S-1.0 não o admite para classTrib 21 e 22 (\"Não preencher se classTrib = "
                               "[21, 22]\")";
  const auto alerta = [](const std::string& chave, int linha, const std::string& valor, const std::string& motivo,
                         const std::string& classe) {
    return "S-1000: seção [infoCadastro], chave " + chave + " (linha " + std::to_string(linha) + "), valor \"" + valor +
           "\": não será enviado; " + motivo + " (classTrib informado \"" + classe + "\")";
  };
  // Each case holds the layout, the fixture, the replacements to make in it, the pieces that must
  // be in infoCadastro, the names that must not be, and the alerts. An empty list of replacements
  // uses the fixture as it is.
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> trocas;
    std::vector<std::string> escritos, ausentes, alertas;
  } casos[] = {
      // 2.05.00 writes the option for the producers' classes 07, 08 and 21 only.
      {ve02_05_00, "S1000-utf8.ini", {{"classTrib=99\n", "classTrib=99\nindOpcCP=2\n"}},
       {"<classTrib>99</classTrib>", "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron>"},
       {"indOpcCP"},
       {alerta("indOpcCP", 19, "2", "o leiaute 2.05.00 só o envia para classTrib 07, 08 e 21", "99")}},
      {ve02_05_00, "S1000-utf8.ini", {{"classTrib=99\n", "classTrib=08\nindOpcCP=2\n"}},
       {"<indDesFolha>0</indDesFolha><indOpcCP>2</indOpcCP><indOptRegEletron>"}, {}, {}},
      // S-1.0: the consortium (08) has none; the fixture's size stays.
      {veS01_00_00, "S1000-S10-completo.ini", {},
       {"<classTrib>08</classTrib>", "<indDesFolha>1</indDesFolha><indPorte>S</indPorte><indOptRegEletron>1"},
       {"indOpcCP"},
       {alerta("indOpcCP", 23, "2", opcS10, "08")}},
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=07\n"}},
       {"<indDesFolha>1</indDesFolha><indOpcCP>2</indOpcCP><indPorte>S</indPorte><indOptRegEletron>1"}, {}, {}},
      // 21: the option written, the size named.
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=21\n"}},
       {"<classTrib>21</classTrib>", "<indDesFolha>1</indDesFolha><indOpcCP>2</indOpcCP><indOptRegEletron>1"},
       {"indPorte"},
       {alerta("indPorte", 24, "S", porteS10, "21")}},
      // 22: both named; a size "N" is no size, read and named nowhere.
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=22\n"}},
       {"<classTrib>22</classTrib>", "<indDesFolha>1</indDesFolha><indOptRegEletron>1"},
       {"indOpcCP", "indPorte"},
       {alerta("indOpcCP", 23, "2", opcS10, "22"), alerta("indPorte", 24, "S", porteS10, "22")}},
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=22\n"}, {"indPorte=S\n", "indPorte=N\n"}},
       {"<indDesFolha>1</indDesFolha><indOptRegEletron>1"},
       {"indOpcCP", "indPorte"},
       {alerta("indOpcCP", 23, "2", opcS10, "22")}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.fixture) + " " + VersaoeSocialToStr(k.versao) +
                 (k.trocas.empty() ? "" : " " + k.trocas.back().second));
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    std::string texto = testpki::ReadFileBytes(esocialtest::Fixture(k.fixture));
    // The replacements are made in order, each on the result of the one before, and before the
    // event reads anything.
    for (const auto& [antes, depois] : k.trocas) texto = SubstituirTexto(texto, antes, depois, 0);
    TevtInfoEmpregador ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    const std::string cad = Grupo(ev.XML(), "infoCadastro");
    // Many of the expected pieces join neighbouring elements, so they prove the order and also
    // that nothing was written between them. Finding indDesFolha directly followed by
    // indOptRegEletron, for example, shows that neither the option nor the size is there.
    for (const std::string& e : k.escritos) EXPECT_NE(cad.find(e), std::string::npos) << e << "\n" << cad;
    for (const std::string& a : k.ausentes) EXPECT_EQ(cad.find(a), std::string::npos) << a << "\n" << cad;
    for (const std::string& a : k.alertas) EXPECT_EQ(Contar(ev.Alertas(), a), 1) << a << "\n" << ev.Alertas();
    // Each named once, by the reader's account alone: the writer adds no word of its own.
    EXPECT_EQ(Contar(ev.Alertas(), "não será enviado"), static_cast<int>(k.alertas.size())) << ev.Alertas();
  }
}

TEST_F(S1000Ini, ASchemaFailureShowsTheWritersAlerts) {
  testing_support::ScopedFixedClock relogio(kAgora);  // both events get the same identifier
  EsquecerIdentificadoresGerados();                   // ... free of the numbers earlier tests took
  // With this switch off, the message has just the heading and the writer's alerts. It is kept in
  // msg to be compared with the longer form further down.
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  TevtInfoEmpregador ev(c.get());
  // A document number of three digits is too short, but the writer only records an alert and
  // carries on. It is the schema validation that stops the event, and the message then shows that
  // alert.
  const std::string msg = MensagemDe([&] { ev.LerArqIni(Com("cpfCtt=52998224725", "cpfCtt=123")); });
  const std::string inicio = "Falha na validação dos dados do evento: evtInfoEmpregador-v02_05_00\r\n";
  ASSERT_EQ(msg.rfind(inicio, 0), 0u) << msg;
  EXPECT_NE(msg.find("/cpfCtt() - Tamanho menor que o mínimo permitido"), std::string::npos) << msg;
  EXPECT_EQ(msg, ev.ErroValidacao());
  EXPECT_EQ(ev.Alertas(), ev.Gerador.ListaDeAlertas.Text());

  c->Configuracoes()->Geral()->ExibirErroSchema = true;
  EsquecerIdentificadoresGerados();  // a number already given would move on to the next free one
  TevtInfoEmpregador completo(c.get());
  const std::string longa = MensagemDe([&] { completo.LerArqIni(Com("cpfCtt=52998224725", "cpfCtt=123")); });
  // The long message must begin with the short one, character by character, which is possible only
  // because the clock and the cleared numbers make the two events equal.
  EXPECT_EQ(longa.rfind(msg + "\r\n", 0), 0u);
  // The 2 stands for the line break between the two parts, so there must be at least one character
  // of the validator's own text after it.
  EXPECT_GT(longa.size(), msg.size() + 2);  // the validator's message follows
}

}  // namespace
