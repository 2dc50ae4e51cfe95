// What the six totalizer readers share: the hand-written documents are valid against the official
// schemas; the holders report their kind and read a text once; the layout comes from the
// namespace; fields come from the group's own children, without case, groups with case; errors
// stop the reading without raising; money values to four places round exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "esocial/pcesS5001.h"
#include "esocial/pcesS5002.h"
#include "esocial/pcesS5003.h"
#include "esocial/pcesS5011.h"
#include "esocial/pcesS5012.h"
#include "esocial/pcesS5013.h"
#include "esocial/pcesTotalizadores.h"
#include "platform/FormatSettings.h"
#include "tests/esocial/TotalizadoresTestSupport.h"

namespace {

using namespace totalizadores_teste;

// ---- Fixtures ----------------------------------------------------------------------------------

TEST(TotalizadoresFixtures, EveryDocumentIsValidAgainstTheSchemaOfItsLayout) {
  // Links the prefix of a fixture's name to its event, which names the schema file:
  // s5001-v02_05_00.xml is checked against v02_05_00/evtBasesTrab.xsd.
  const std::map<std::string, std::string> kEvento = {{"s5001", "evtBasesTrab"}, {"s5002", "evtIrrfBenef"},
                                                      {"s5003", "evtBasesFGTS"}, {"s5011", "evtCS"},
                                                      {"s5012", "evtIrrf"},      {"s5013", "evtFGTS"}};
  // Collects the names met, in a set because directory_iterator gives no fixed order.
  std::set<std::string> vistos;
  for (const auto& e : std::filesystem::directory_iterator(PastaFixtures())) {
    const std::string nome = e.path().stem().string();  // s5001-v02_05_00
    const std::string tipo = nome.substr(0, 5);
    // Skips the five characters of the kind and the hyphen. Names in this folder need at least six
    // characters, as substr throws when the start lies past the end.
    const std::string versao = nome.substr(6);
    // Has to come before kEvento.at(tipo), which would throw on an unknown prefix; a stray file
    // thus fails the test with its name.
    ASSERT_TRUE(kEvento.count(tipo)) << nome;
    EXPECT_EQ(ErrosDeSchema(FixtureTotalizador(e.path().filename().string()), versao + "/" + kEvento.at(tipo) + ".xsd"), "")
        << nome;
    vistos.insert(nome);
  }
  // Every kind in every layout that has it (S-5003 and S-5013 from 2.05.00 on; S-1.0 has no S-5012).
  const std::set<std::string> esperados = {
      "s5001-v02_04_01", "s5001-v02_04_02", "s5001-v02_05_00", "s5001-v_S_01_00_00", "s5002-v02_04_01",
      "s5002-v02_04_02", "s5002-v02_05_00", "s5002-v_S_01_00_00", "s5003-v02_05_00", "s5003-v_S_01_00_00",
      "s5011-v02_04_01", "s5011-v02_04_02", "s5011-v02_05_00", "s5011-v_S_01_00_00", "s5012-v02_04_01",
      "s5012-v02_04_02", "s5012-v02_05_00", "s5013-v02_05_00", "s5013-v_S_01_00_00"};
  // Comparing whole sets catches a missing fixture as well as an unplanned one. Without it an
  // empty folder would pass, since the loop would check nothing. A new fixture must be added to
  // this list.
  EXPECT_EQ(vistos, esperados);
}

// ---- Holders -----------------------------------------------------------------------------------

struct CasoHolder {
  // Passed to CriarTotalizador, and also used to name the test case.
  const char* tipo;
  TTipoEvento kind;
  const char* fixture;
  // The Id expected once the fixture has been read.
  const char* id;
};

class Holder : public testing::TestWithParam<CasoHolder> {};

// Follows one holder through creation, an empty text and a real document. The steps share the
// holder on purpose: the empty text must leave it able to read the fixture that follows.
TEST_P(Holder, ReportsItsKindGivesItselfAndReadsTheTextOnce) {
  const CasoHolder& c = GetParam();
  std::unique_ptr<TTotalizador> t = CriarTotalizador(c.tipo);
  // An assertion that ends the test, since everything below dereferences the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TipoEvento(), c.kind);
  EXPECT_EQ(t->GetTipoEvento(), c.kind);
  // GetEvento() gives the holder itself, while Evento() used below gives the reader inside it.
  EXPECT_EQ(t->GetEvento(), t.get());

  // An empty text on a fresh holder reads nothing.
  t->SetXml("");
  EXPECT_FALSE(t->LeituraCompleta());
  EXPECT_EQ(t->Evento().Id(), "");
  EXPECT_EQ(t->GetXml(), "");

  const std::string xml = FixtureTotalizador(c.fixture);
  t->SetXml(xml);
  EXPECT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  EXPECT_EQ(t->ErroLeitura(), "");
  // The text must come back byte for byte from both the holder and its reader; it is kept as
  // given, not written anew from the fields.
  EXPECT_EQ(t->GetXml(), xml);
  EXPECT_EQ(t->Evento().XML(), xml);
  EXPECT_EQ(t->Evento().Id(), c.id);
}

// One case per kind, spread over old and S-1.0 layouts. The Ids all differ, so a value taken from
// the wrong document cannot pass.
INSTANTIATE_TEST_SUITE_P(
    TodosOsTipos, Holder,
    testing::Values(CasoHolder{"S5001", teS5001, "s5001-v02_05_00.xml", "ID1123456780000002019020112000000001"},
                    CasoHolder{"S5002", teS5002, "s5002-v_S_01_00_00.xml", "ID1123456780000002023020112000000012"},
                    CasoHolder{"S5003", teS5003, "s5003-v02_05_00.xml", "ID1123456780000002019020112000000021"},
                    CasoHolder{"S5011", teS5011, "s5011-v_S_01_00_00.xml", "ID1123456780000002023020112000000033"},
                    CasoHolder{"S5012", teS5012, "s5012-v02_04_01.xml", "ID1123456780000002019020112000000041"},
                    CasoHolder{"S5013", teS5013, "s5013-v02_05_00.xml", "ID1123456780000002019020112000000051"}),
                         testing_support::NomePeloCampo(&CasoHolder::tipo));

TEST(TotalizadoresHolder, TheSameTextTwiceIsReadOnceAndAnotherTextAddsToWhatWasRead) {
  TS5012 t;
  const std::string xml = FixtureTotalizador("s5012-v02_05_00.xml");
  t.SetXml(xml);
  // Sets the baseline of three items that the counts below are measured against.
  ASSERT_EQ(t.EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 3);
  t.SetXml(xml);
  EXPECT_EQ(t.EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 3);
  // A different text is read too; the reading only adds.
  t.SetXml(xml + " ");
  // Three items from the first text and three from the second, which differs by just a trailing
  // space. The holder does not clear its lists between texts, so a test that wants a clean reading
  // needs a fresh holder.
  EXPECT_EQ(t.EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 6);
}

TEST(TotalizadoresHolder, TheAnswersTipoIsComparedWithCase) {
  // The temporary holder lives until the end of the statement, which is enough because the cast
  // pointer is merely compared with null.
  EXPECT_NE(dynamic_cast<TS5011*>(CriarTotalizador("S5011").get()), nullptr);
  EXPECT_NE(dynamic_cast<TS5013*>(CriarTotalizador("S5013").get()), nullptr);
  // Nothing is normalised: lower case, a hyphen, a leading space, an empty text and an unlisted
  // number each give a null pointer, not an exception.
  for (const char* tipo : {"s5011", "S5014", "S-5011", "", " S5011"}) EXPECT_EQ(CriarTotalizador(tipo), nullptr) << tipo;
}

TEST(TotalizadoresHolder, TheEventReaderCanBeReplaced) {
  TS5001 t;
  auto novo = std::make_unique<TEvtBasesTrab>();
  // Kept to recognise the object after its ownership moves into the holder; the holder frees it,
  // so p is valid only while t lives.
  TEvtBasesTrab* p = novo.get();
  t.SetEvtBasesTrab(std::move(novo));
  EXPECT_EQ(&t.EvtBasesTrab(), p);
  // A null reader is ignored and the current one stays, so EvtBasesTrab() still has an object to
  // refer to.
  t.SetEvtBasesTrab(nullptr);
  EXPECT_EQ(&t.EvtBasesTrab(), p);
  // Reading through the holder and checking through p proves that the replacement does the
  // reading, not merely that the accessor returns it.
  t.SetXml(FixtureTotalizador("s5001-v02_04_01.xml"));
  EXPECT_EQ(p->IdeTrabalhador.cpfTrab, "98765432100");
}

// ---- Layout --------------------------------------------------------------------------------------

struct CasoLayout {
  const char* texto;
  TVersaoeSocial esperado;
};

class Layout : public testing::TestWithParam<CasoLayout> {};

// The event name is fixed to evtCS, so a namespace of another event counts as having no layout and
// gives the default.
TEST_P(Layout, ComesFromTheNamespaceOrDefaultsTo020401) {
  EXPECT_EQ(VersaoDoTotalizador(GetParam().texto, "evtCS"), GetParam().esperado) << GetParam().texto;
}

// The last part of the namespace is matched without case (V_s_01_00_00 is accepted) but the
// event's name with case (EVTCS is not). An unknown layout, a namespace in single quotes, a text
// without a namespace and an empty text all fall back to ve02_04_01 without an error.
INSTANTIATE_TEST_SUITE_P(
    Namespaces, Layout,
    testing::Values(
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/v02_04_01">)", ve02_04_01},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/v02_04_02">)", ve02_04_02},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/v02_05_00">)", ve02_05_00},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/v_S_01_00_00">)", veS01_00_00},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/V_s_01_00_00">)", veS01_00_00},
        CasoLayout{"<x>/evt/evtCS/v_S_01_00_00", veS01_00_00},  // the text ends within 16 characters
        CasoLayout{R"(<eSocial xmlns='http://www.esocial.gov.br/schema/evt/evtCS/v_S_01_00_00'>)", ve02_04_01},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtCS/v03_00_00">)", ve02_04_01},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtIrrf/v_S_01_00_00">)", ve02_04_01},
        CasoLayout{R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/EVTCS/v_S_01_00_00">)", ve02_04_01},
        CasoLayout{"<eSocial><evtCS Id=\"X\"/></eSocial>", ve02_04_01}, CasoLayout{"", ve02_04_01}),
                         testing_support::NomeNumeradoPeloCampo([](const CasoLayout& c) {
                           // what follows "/evt/" in the namespace: the event and its layout
                           const std::string t = c.texto;
                           const size_t p = t.find("/evt/");
                           // The npos check matters: npos + 5 wraps round to 4, which would cut a
                           // wrong piece from a text without "/evt/" and make substr throw on the
                           // empty one.
                           return p == std::string::npos ? t : t.substr(p + 5);
                         }));

TEST(TotalizadoresLayout, IsTakenEvenWhenTheEventElementIsMissing) {
  TEvtIrrfBenef e;
  // The text is given straight to the reader, without a holder, so that LerXML's own result can be
  // checked.
  e.Leitor.Arquivo = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_00_00"></eSocial>)";
  EXPECT_FALSE(e.LerXML());
  // The layout is set although LerXML returned false, so a caller may rely on it after this
  // failure; the Id stays empty.
  EXPECT_EQ(e.VersaoDF, veS01_00_00);
  EXPECT_EQ(e.Id(), "");
  // The error text must name the element that was not found.
  EXPECT_NE(e.ErroLeitura().find("evtIrrfBenef"), std::string::npos) << e.ErroLeitura();
}

// ---- Fields and groups ---------------------------------------------------------------------------

TEST(TotalizadoresCampos, FieldsIgnoreCaseGroupsDoNot) {
  // Two fields and one group are written in another case than the reader expects: PERAPUR and
  // indexistinfo are still found, whereas IdeEmpregador is passed over as if absent.
  auto t = Lido<TS5012>(Documento("evtIrrf", "v02_05_00",
                                  "<ideEvento><PERAPUR>2019-03</PERAPUR></ideEvento>"
                                  "<IdeEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></IdeEmpregador>"
                                  "<infoIRRF><NrRecArqBase>1.2.3</NrRecArqBase><indexistinfo>2</indexistinfo></infoIRRF>"));
  const TEvtIrrf& e = t->EvtIrrf();
  // A group that is not recognised does not count as an error; the reading still ends complete.
  EXPECT_TRUE(t->LeituraCompleta());
  EXPECT_EQ(e.IdeEvento.perApur, "2019-03");
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "");  // the group was written in another case
  // The document says 2, so tiCNPJ here is the value the field had before the reading, which shows
  // that nothing of the group was taken.
  EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(e.InfoIRRF.nrRecArqBase, "1.2.3");
  EXPECT_EQ(e.InfoIRRF.indExistInfo, 2);
}

TEST(TotalizadoresCampos, AFieldIsTakenFromTheGroupsOwnChildrenOnly) {
  // nrInsc of a nested group that comes first is not the employer's; of two own nrInsc the first
  // counts; an absent own field stays empty even when a nested group holds one.
  auto t = Lido<TS5012>(Documento("evtIrrf", "v02_05_00",
                                  "<ideEmpregador><x><nrInsc>111</nrInsc></x><nrInsc> 222 </nrInsc>"
                                  "<nrInsc>333</nrInsc></ideEmpregador>"
                                  "<ideEvento><sub><perApur>2019-01</perApur></sub></ideEvento>"));
  // Also shows that the blanks around the value are trimmed.
  EXPECT_EQ(t->EvtIrrf().IdeEmpregador.NrInsc, "222");
  EXPECT_EQ(t->EvtIrrf().IdeEvento.perApur, "");
}

// Each element before the real nrInsc is a trap for a plain text search: a ">" inside a quoted
// attribute, an nrInsc within a comment, another within CDATA, and self-closed elements that have
// no end tag. The reader must get past them all to reach 12345678. The second group checks that
// &amp; is decoded to "&".
TEST(TotalizadoresCampos, ChildrenAreFoundPastCommentsAttributesAndEmptyElements) {
  auto t = Lido<TS5012>(Documento("evtIrrf", "v02_05_00",
                                  "<ideEmpregador a=\"x>y\"><!-- <nrInsc>9</nrInsc> --><tpInsc/>"
                                  "<![CDATA[<nrInsc>8</nrInsc>]]><y a='>'/><nrInsc>12345678</nrInsc></ideEmpregador>"
                                  "<infoIRRF><nrRecArqBase>R&amp;1</nrRecArqBase></infoIRRF>"));
  EXPECT_EQ(t->EvtIrrf().IdeEmpregador.NrInsc, "12345678");
  EXPECT_EQ(t->EvtIrrf().InfoIRRF.nrRecArqBase, "R&1");
}

// One text with the two values it must give, since the integer field and the decimal field follow
// different rules.
struct CasoNumero {
  const char* texto;
  int indExistInfo;
  double vrCR;
};

class Numeros : public testing::TestWithParam<CasoNumero> {};

TEST_P(Numeros, IntegersKeepTheirDigitsDecimalsTakePointOrComma) {
  // The same text goes into indExistInfo, read as an integer, and into vrCR, read as a decimal.
  const std::string corpo = std::string("<infoIRRF><indExistInfo>") + GetParam().texto +
                            "</indExistInfo><infoCRContrib><tpCR>1</tpCR><vrCR>" + GetParam().texto +
                            "</vrCR></infoCRContrib></infoIRRF>";
  auto t = Lido<TS5012>(Documento("evtIrrf", "v02_05_00", corpo));
  EXPECT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  EXPECT_EQ(t->EvtIrrf().InfoIRRF.indExistInfo, GetParam().indExistInfo);
  // Must hold before item 0 is used below.
  ASSERT_EQ(t->EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 1);
  EXPECT_DOUBLE_EQ(t->EvtIrrf().InfoIRRF.InfoCRContrib[0]->vrCR, GetParam().vrCR);
}

// The integer reading keeps the digits and drops the rest, so "-12" gives 12 and "1.234,56" gives
// 123456. The decimal reading takes the last separator as the decimal one when both occur, so
// "1.234,56" and "1,234.56" both give 1234.56. A text that is no number, such as "1a2", gives 0 as
// a decimal without failing the reading.
INSTANTIATE_TEST_SUITE_P(Textos, Numeros,
                         testing::Values(CasoNumero{"12", 12, 12}, CasoNumero{"-12", 12, -12},
                                         CasoNumero{"1a2", 12, 0}, CasoNumero{"abc", 0, 0},
                                         CasoNumero{"", 0, 0}, CasoNumero{"1234,56", 123456, 1234.56},
                                         CasoNumero{"1.234,56", 123456, 1234.56},
                                         CasoNumero{"1,234.56", 123456, 1234.56}),
                         testing_support::NomeNumeradoPeloCampo(&CasoNumero::texto));

// 99999999999 does not fit a 32-bit integer (at most 2147483647). Unlike a text without digits,
// which gives 0, this ends the reading with an error.
TEST(TotalizadoresCampos, AnIntegerBeyondItsRangeStopsTheReading) {
  auto t = Lido<TS5012>(Documento("evtIrrf", "v02_05_00",
                                  "<ideEvento><perApur>2019-01</perApur></ideEvento>"
                                  "<infoIRRF><nrRecArqBase>R</nrRecArqBase><indExistInfo>99999999999</indExistInfo>"
                                  "<infoCRContrib><tpCR>1</tpCR></infoCRContrib></infoIRRF>"));
  EXPECT_FALSE(t->LeituraCompleta());
  EXPECT_NE(t->ErroLeitura(), "");
  // What came before the bad value is kept, so after a failure the fields hold a part of the
  // document; check LeituraCompleta() before using them.
  EXPECT_EQ(t->EvtIrrf().IdeEvento.perApur, "2019-01");
  EXPECT_EQ(t->EvtIrrf().InfoIRRF.nrRecArqBase, "R");
  // The list stands after the bad field, so it is never reached.
  EXPECT_EQ(t->EvtIrrf().InfoIRRF.InfoCRContrib.Count(), 0);
}

TEST(TotalizadoresCampos, AnImpossibleDateStopsTheReadingAndKeepsWhatWasRead) {
  // The second payment's date does not exist: the first payment is whole, the second keeps the
  // fields read before the date, nothing after it is read and nothing is raised.
  const std::string dm1 =
      "<dmDev><perRef>2023-01</perRef><ideDmDev>A</ideDmDev><tpPgto>1</tpPgto><dtPgto>2023-02-05</dtPgto>"
      "<codCateg>101</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>1</valor></infoIR></dmDev>";
  // Differs from dm1 in every field, so a value copied from the first payment would show; 30
  // February is the impossible date.
  const std::string dm2 =
      "<dmDev><perRef>2023-02</perRef><ideDmDev>B</ideDmDev><tpPgto>2</tpPgto><dtPgto>2023-02-30</dtPgto>"
      "<codCateg>102</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>2</valor></infoIR></dmDev>";
  TS5002 t;
  ASSERT_NO_THROW(t.SetXml(Documento("evtIrrfBenef", "v_S_01_00_00",
                                     "<ideTrabalhador><cpfBenef>1</cpfBenef>" + dm1 + dm2 + dm1 + "</ideTrabalhador>")));
  EXPECT_FALSE(t.LeituraCompleta());
  EXPECT_NE(t.ErroLeitura(), "");
  const pcesS5002::TdmDevCollection& dm = t.EvtirrfBenef().IdeTrabalhador.dmDev();
  // The document has three payments. The third is dm1 again, a valid one, and its absence shows
  // that the reading stops for good and does not skip to the next payment.
  ASSERT_EQ(dm.Count(), 2);
  EXPECT_EQ(dm[0]->codCateg, 101);
  EXPECT_EQ(dm[0]->infoIR().Count(), 1);
  EXPECT_EQ(dm[1]->ideDmDev, "B");
  EXPECT_EQ(dm[1]->tpPgto, 2);
  // The date and the category after it keep their initial zeros, while ideDmDev and tpPgto, which
  // come before the date, are filled.
  EXPECT_EQ(dm[1]->dtPgto, 0);
  EXPECT_EQ(dm[1]->codCateg, 0);
  // Asks whether the group was ever created, not how many items it holds.
  EXPECT_FALSE(dm[1]->infoIRInst());

  // The same text again reads nothing more.
  t.SetXml(t.GetXml());
  // A text whose reading failed also counts as read. Were it tried again, this would be 4.
  EXPECT_EQ(t.EvtirrfBenef().IdeTrabalhador.dmDev().Count(), 2);
}

TEST(TotalizadoresCampos, AThousandOccurrencesBecomeAThousandItemsInOrder) {
  std::string corpo =
      "<ideEvento><nrRecArqBase>1.2.0000000000001234567</nrRecArqBase><indApuracao>1</indApuracao>"
      "<perApur>2019-01</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
      "</ideEmpregador><ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><infoCp>";
  // Each establishment gets its own codLotacao and value (L7 with 7.50), so a lost, repeated or
  // misplaced item can be told by its position.
  for (int i = 0; i < 1000; ++i) {
    corpo += "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>L" + std::to_string(i) +
             "</codLotacao><infoCategIncid><codCateg>101</codCateg><infoBaseCS><ind13>0</ind13><tpValor>11</tpValor>"
             "<valor>" +
             std::to_string(i) + ".50</valor></infoBaseCS></infoCategIncid></ideEstabLot>";
  }
  corpo += "</infoCp>";
  std::string xml = Documento("evtBasesTrab", "v02_05_00", corpo);
  // Still a valid S-5001 once signed.
  std::string assinado = xml;
  const std::string sig = FixtureTotalizador("s5001-v02_05_00.xml");
  // Copies the signature from a fixture and puts it before the last closing eSocial tag. The 12 is
  // the length of "</Signature>", so the end tag is included in the cut. The signature belongs to
  // another document; it serves to meet the schema, which checks structure and not the signed
  // content.
  assinado.insert(assinado.rfind("</eSocial>"), sig.substr(sig.find("<Signature"), sig.find("</Signature>") + 12 - sig.find("<Signature")));
  ASSERT_EQ(ErrosDeSchema(assinado, "v02_05_00/evtBasesTrab.xsd"), "");

  auto t = Lido<TS5001>(assinado);
  ASSERT_TRUE(t->LeituraCompleta()) << t->ErroLeitura();
  const auto& estabs = t->EvtBasesTrab().InfoCp.IdeEstabLot;
  ASSERT_EQ(estabs.Count(), 1000);
  // Assertions are used so that the first mismatch ends the test instead of being reported up to a
  // thousand times, and so that each count is checked before its item 0 is read.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(estabs[i]->codLotacao, "L" + std::to_string(i));
    ASSERT_EQ(estabs[i]->InfoCategIncid.Count(), 1);
    ASSERT_EQ(estabs[i]->InfoCategIncid[0]->InfoBaseCS.Count(), 1);
    // i + 0.5 is exact in binary, so the comparison hides no rounding.
    ASSERT_DOUBLE_EQ(estabs[i]->InfoCategIncid[0]->InfoBaseCS[0]->valor, i + 0.5);
  }
}

// ---- Values to four places -----------------------------------------------------------------------

struct CasoMoeda {
  const char* texto;
  // The amount as a whole number of ten-thousandths: 12 is stored as 120000.
  int64_t dezMilesimos;
};

class Moeda4 : public testing::TestWithParam<CasoMoeda> {};

// Checks the stored integer and not a double, so an error of a single unit in the fourth place
// shows.
TEST_P(Moeda4, RoundsTheFifthPlaceHalfAwayFromZero) {
  EXPECT_EQ(TCurrency::DeTexto(GetParam().texto).DezMilesimos, GetParam().dezMilesimos) << GetParam().texto;
}

// In "1234.56789" the fifth place is 9, so it rounds up to 12345679; in "1234.56784" it is 4 and
// is dropped. "2.00015" must give 20002, a half that binary arithmetic could easily put on the
// wrong side. "0.000049999" gives 0, as it lies below the half. Point and comma both work, blanks
// and exponents are accepted, and a text that is no number gives 0.
INSTANTIATE_TEST_SUITE_P(
    Textos, Moeda4,
    testing::Values(CasoMoeda{"1234.56789", 12345679}, CasoMoeda{"1234,56789", 12345679},
                    CasoMoeda{"1234.56784", 12345678}, CasoMoeda{"0.00005", 1}, CasoMoeda{"-0.00005", -1},
                    CasoMoeda{"0.000049999", 0}, CasoMoeda{"2.00015", 20002}, CasoMoeda{"1.234,5", 12345000},
                    CasoMoeda{" 12 ", 120000}, CasoMoeda{"999999999999.99", 9999999999999900},
                    CasoMoeda{"1e2", 1000000}, CasoMoeda{"", 0}, CasoMoeda{"abc", 0}, CasoMoeda{"-", 0}),
                         testing_support::NomeNumeradoPeloCampo(&CasoMoeda::texto));

TEST(TotalizadoresMoeda4, FromANumberRoundsHalfAwayFromZero) {
  // 0.5 / 10000 is half of the smallest unit, so it becomes one whole unit, and the negative half
  // becomes minus one.
  EXPECT_EQ(TCurrency::DeDouble(0.5 / 10000).DezMilesimos, 1);
  EXPECT_EQ(TCurrency::DeDouble(-0.5 / 10000).DezMilesimos, -1);
  EXPECT_DOUBLE_EQ(TCurrency{12345679}.AsDouble(), 1234.5679);
  // Twenty digits times 10000 go far beyond a 64-bit integer. Overflow raises EConvertError,
  // whereas a text that is no number quietly gives 0.
  EXPECT_THROW(TCurrency::DeTexto("99999999999999999999"), EConvertError);
}

// ---- INI rendering -------------------------------------------------------------------------------

TEST(TotalizadoresINI, SectionPositionsAreZeroFilledAndNeverCut) {
  // The second argument is a minimum width: 3 at width 4 is filled to "0003", while 123 at width 2
  // keeps its three digits. Cutting it would give two sections the same name.
  EXPECT_EQ(IndiceSecaoINI(0, 1), "0");
  EXPECT_EQ(IndiceSecaoINI(7, 2), "07");
  EXPECT_EQ(IndiceSecaoINI(3, 4), "0003");
  EXPECT_EQ(IndiceSecaoINI(10, 1), "10");
  EXPECT_EQ(IndiceSecaoINI(123, 2), "123");
}

}  // namespace
