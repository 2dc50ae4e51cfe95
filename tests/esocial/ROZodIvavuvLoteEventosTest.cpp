// The event lot: the document byte for byte, the employer and transmitter rules, validation against
// the official lot schema, the bound of 50 events, identifiers taken from the event texts, and
// loading lots from texts and files.
#include "esocial/ROZodIvavuvLoteEventos.h"

#include <gtest/gtest.h>

#include <sstream>

#include "esocial/ROZodIvavuvEventos.h"
#include "framework/VAZaZIdUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;
using esocialtest::NovoS1000;

// The tests build event lots through a fixture and compare the resulting text, item count and
// error messages with fixed expectations. The usual path creates S-1000 events on the component,
// has them write their texts, copies employer and transmitter into the lot with
// PreencherIdentificacao and then calls GerarXML. The lot reads the events from the component it
// was given, so an event without text adds nothing to it. The last tests skip generation and feed
// texts straight into an item or into the loading methods.
const std::string kNsLote = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";

std::string SchemaLoteOficial() {
  return std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/v1_5/XSD/LoteEventos/Envio/EnvioLoteEventos-v1_1_1.xsd";
}

// Each test gets its own component, folder and lot, so events added in one test never count
// towards the limit of another.
class Lote : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    TGeralConfeSocial& g = *c->Configuracoes()->Geral();
    g.VersaoDF = ve02_05_00;
    // Fourteen digits on purpose: for the employer type in force by default the lot writes just
    // the first eight, 12345678.
    g.IdEmpregador = "12345678000190";
    g.IdTransmissor = "11222333000181";
    // With this switch on, a lot the schema rejects makes GerarXML raise, so a test that expects a
    // valid lot can't pass over a rejection.
    g.ExibirErroSchema = true;
    lote = std::make_unique<TLoteEventos>(c.get());
  }
  TEventos& E() { return *c->Eventos(); }

  // Members are destroyed in reverse order: the lot goes first, then the component it points to,
  // then the folder. Keep this order when adding members.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::unique_ptr<TLoteEventos> lote;
};

TEST_F(Lote, TwoSignedEventsMakeTheDocumentByteForByte) {
  NovoS1000(*c, 1);
  NovoS1000(*c, 2);
  // The events must have their texts before the lot is built, since GerarXML of the lot takes what
  // they hold and doesn't generate them.
  E().GerarXMLs();
  lote->PreencherIdentificacao();
  lote->GerarXML(1);

  const std::string declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  std::string eventos;
  for (int i = 0; i < 2; ++i) {
    const TevtInfoEmpregador* ev = E().Iniciais()->S1000()->GetItem(i)->evtInfoEmpregador();
    // The expected text is rebuilt from each event's own text: the XML declaration is cut out,
    // because it may not stand inside another document, and one blank follows the opening evento
    // tag.
    std::string texto = ev->XML();
    const size_t d = texto.find(declaracao);
    if (d != std::string::npos) texto.erase(d, declaracao.size());
    eventos += "<evento Id=\"" + ev->Id + "\"> " + texto + "</evento>";
  }
  EXPECT_EQ(lote->XML, "<eSocial xmlns=\"" + kNsLote +
                           "\"><envioLoteEventos grupo=\"1\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                           "</ideEmpregador><ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
                           "</ideTransmissor><eventos>" +
                           eventos + "</eventos></envioLoteEventos></eSocial>");
  EXPECT_EQ(lote->XML.find('\n'), std::string::npos);
  EXPECT_EQ(lote->XML.find("<?xml"), std::string::npos);
  EXPECT_EQ(Contar(lote->XML, "<evento Id="), 2);
  ASSERT_EQ(lote->Count(), 2);
  EXPECT_EQ(lote->GetItem(0)->IDEvento(), E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->Id);

  // The official lot schema accepts it, and every event in it still verifies.
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(lote->XML, SchemaLoteOficial(), dir.Path(), &saida)) << saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(E().Iniciais()->S1000()->GetItem(1)->evtInfoEmpregador()->XML(), dir.Path(),
                                        &saida))
      << saida;

  // The lot always carries every event; the group number only fills "grupo". Events never written
  // give no item.
  NovoS1000(*c, 3);
  // The third event was created but not generated. A count of 2 also shows that a second GerarXML
  // rebuilds the items; appending would have given 4.
  lote->GerarXML(3);
  EXPECT_NE(lote->XML.find("<envioLoteEventos grupo=\"3\">"), std::string::npos);
  EXPECT_EQ(lote->Count(), 2);
}

TEST_F(Lote, EmployerAndTransmitterRules) {
  struct Caso {
    TEmpregador tipo;
    const char* empregador;
    const char* transmissor;
    const char* esperado;
  };
  // The employer's tpInsc follows the configured type, not the number: eleven digits under
  // tePessoaJuridica still give 1 and are cut to 52998224. teOrgaoPublicoExecutivoFederal keeps
  // all fourteen digits, while teOrgaoPublico is cut to eight. The transmitter has no configured
  // type, so its number decides: fourteen digits give 1, the eleven-digit one gives 2.
  const Caso casos[] = {
      {tePessoaJuridica, "12345678000190", "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
       "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></ideTransmissor>"},
      {teOrgaoPublicoExecutivoFederal, "12345678000190", "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideEmpregador>"},
      {tePessoaFisica, "52998224725", "11222333000181",
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc></ideEmpregador>"},
      {tePessoaJuridica, "52998224725", "11222333000181",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>52998224</nrInsc></ideEmpregador>"},
      {teOrgaoPublico, "12345678000190", "52998224725",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
       "<ideTransmissor><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc></ideTransmissor>"},
      // Typed numbers are content like any other: markup in them comes out escaped.
      {tePessoaFisica, "1<2&3", "4\"5>",
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>1&lt;2&amp;3</nrInsc></ideEmpregador>"
       "<ideTransmissor><tpInsc>2</tpInsc><nrInsc>4&quot;5&gt;</nrInsc></ideTransmissor>"},
  };
  c->Configuracoes()->Geral()->ExibirErroSchema = false;  // an empty lot is invalid; the text is what counts
  for (const Caso& k : casos) {
    TGeralConfeSocial& g = *c->Configuracoes()->Geral();
    g.TipoEmpregador = k.tipo;
    g.IdEmpregador = k.empregador;
    g.IdTransmissor = k.transmissor;
    // Identification is filled again for each case, after the settings change and before the text
    // is built.
    lote->PreencherIdentificacao();
    lote->GerarXML(1);
    EXPECT_NE(lote->XML.find(k.esperado), std::string::npos) << k.tipo << " " << k.empregador << "\n" << lote->XML;
  }
}

TEST_F(Lote, EmptyLotRaisesOrIsLoggedAsTheSchemaSwitchSays) {
  lote->PreencherIdentificacao();
  try {
    lote->GerarXML(1);
    // FAIL() returns from the test body, so the checks below run only when the exception was
    // raised.
    FAIL();
  } catch (const EROZodIvavuvException& e) {
    const std::string msg = e.what();
    EXPECT_EQ(msg.rfind("Houve erro na validação do Lote: ", 0), 0u) << msg;
    EXPECT_GT(msg.size(), std::string("Houve erro na validação do Lote: ").size());
  }
  // The text is still there after the exception, so a caller can inspect the lot that was
  // rejected.
  EXPECT_NE(lote->XML.find("<eventos></eventos>"), std::string::npos);

  std::vector<std::string> log;
  c->OnGerarLog = [&](const std::string& linha, bool&) { log.push_back(linha); };
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  // With the switch off the same rejection goes to OnGerarLog instead, and ValidarLote reports it
  // by returning false.
  EXPECT_NO_THROW(lote->GerarXML(2));
  EXPECT_FALSE(lote->ValidarLote());
  EXPECT_NE(lote->XML.find("<eventos></eventos>"), std::string::npos);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].rfind("Houve erro na validação do Lote: ", 0), 0u);
}

TEST_F(Lote, FiftyEventsGoTogetherAndAFiftyFirstIsRefusedBeforeAnythingIsBuilt) {
  for (int i = 1; i <= 50; ++i) NovoS1000(*c, i);
  E().Gerar();  // the lot takes each event's text as it stands
  lote->PreencherIdentificacao();
  ASSERT_NO_THROW(lote->GerarXML(1));
  EXPECT_EQ(Contar(lote->XML, "<evento Id="), 50);
  // Each unsigned text began with the UTF-8 declaration; inside its evento it is gone.
  EXPECT_EQ(lote->XML.find("<?xml"), std::string::npos);
  // The pattern spans the end of the evento tag, the blank and the start of the event, so it
  // matches only where the declaration was removed and the blank kept.
  EXPECT_EQ(Contar(lote->XML, "\"> <eSocial xmlns="), 50);
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlLintAceita(lote->XML, SchemaLoteOficial(), dir.Path(), &saida)) << saida;

  // This event needs its own text: without it, it would give no item and the lot would stay at 50.
  NovoS1000(*c, 51)->GerarXML();
  try {
    lote->GerarXML(1);
    FAIL();
  } catch (const EROZodIvavuvException& e) {
    EXPECT_EQ(std::string(e.what()), "O lote tem 51 eventos; o eSocial aceita no máximo 50 eventos por lote.");
  }
  // The lot held the text of 50 events from the earlier call; the refusal leaves it empty, so the
  // old text can't be taken for the new lot.
  EXPECT_TRUE(lote->XML.empty());
}

TEST_F(Lote, IdentifierOfAnItemIsTakenFromItsText) {
  struct Caso {
    const char* texto;
    const char* id;
  };
  // The result is "ID" plus the digits found after the attribute name, which is case-sensitive. In
  // the second case collection runs on past the single quote: 1, 12, 345 and the 9 of outro give
  // ID1123459. A lower-case id gives an empty result, and a text that ends right after the quote
  // gives a bare "ID".
  const Caso casos[] = {
      {"<eSocial><evtX Id=\"ID1123456780000002024031510203000001\"/></eSocial>", "ID1123456780000002024031510203000001"},
      {"<eSocial><evtX Id='ID1-12.345' outro=\"9\"/></eSocial>", "ID1123459"},
      {"<eSocial><evtX id=\"ID1\"/></eSocial>", ""},
      {"<eSocial><evtX Id=\"", "ID"},
  };
  for (const Caso& k : casos) {
    TItemLoteEventos item(c.get());
    item.SetXML(k.texto);
    EXPECT_EQ(item.IDEvento(), k.id) << k.texto;
    EXPECT_EQ(item.Leitor().Arquivo, k.texto);
  }
}

TEST_F(Lote, LoadingSplitsAtEveryClosingTagAndRemembersTheFile) {
  const std::string doc1 = "<eSocial><evtA Id=\"ID1\"/></eSocial>";
  const std::string doc2 = "<eSocial><evtB Id=\"ID2\"/></eSocial>";
  EXPECT_FALSE(lote->LoadFromString("sem documento"));
  // Each document ends at its closing eSocial tag. Blanks and line breaks between two documents
  // are dropped, and "resto", which has no closing tag after it, gives no item.
  EXPECT_TRUE(lote->LoadFromString("  " + doc1 + "\r\n\t " + doc2 + "\r\nresto"));
  ASSERT_EQ(lote->Count(), 2);
  EXPECT_EQ(lote->GetItem(0)->XML(), "  " + doc1);  // leading blanks of the first stay
  EXPECT_EQ(lote->GetItem(1)->XML(), doc2);
  EXPECT_TRUE(lote->LoadFromString(doc1));  // appended, the lot is not emptied
  EXPECT_EQ(lote->Count(), 3);
  EXPECT_THROW(lote->GetItem(3), EArgumentOutOfRange);

  const std::string arquivo = dir.File("lote.xml");
  testing_support::WriteFile(arquivo, doc1 + "\n" + doc2);
  // Loading appends, so the lot is cleared before each new source is counted.
  lote->Clear();
  EXPECT_TRUE(lote->LoadFromFile(arquivo));
  ASSERT_EQ(lote->Count(), 2);
  EXPECT_EQ(lote->GetItem(1)->NomeArq, arquivo);
  // A missing file raises, unlike a text without any document, which only returns false.
  EXPECT_THROW(lote->LoadFromFile(dir.File("nao-existe.xml")), EFileError);

  std::istringstream fluxo(doc2);
  lote->Clear();
  EXPECT_TRUE(lote->LoadFromStream(fluxo));
  EXPECT_EQ(lote->GetItem(0)->IDEvento(), "ID2");
}

}  // namespace
