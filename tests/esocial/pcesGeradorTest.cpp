// The event base: identifier, root element, the generation frame, signing (checked by xmlsec1),
// schema validation through the facade (checked by xmllint against the official file), the XML
// setter and saving.
#include "esocial/pcesGerador.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <regex>
#include <set>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;
using esocialtest::RelogioInstalado;
using esocialtest::RelogioRoteirizado;

// Drives the event base through a minimal derived event and compares identifiers, XML text,
// signatures, error messages and saved files with exact values. The usual path is GerarXML, then
// Assinar on the resulting text, then SetXML or Validar, with xmlsec1 and xmllint as independent
// judges. An event reads its layout version, libraries, folders and saving switch from the
// component it was built with, so tests change behaviour through Configuracoes between calls. The
// identifiers already given outlive a single event, which is why the identifier tests clear them,
// and why a fixed or scripted clock is installed where a number or second must be known.
const std::string kDeclaracaoGerador = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// An event class as the event units write them: the frame of the event base around a body.
class TEventoTeste : public TeSocialEvento {
public:
  // The base constructor runs before Evento is set and refuses a null component, so no half-built
  // event is left behind.
  TEventoTeste(TROZodIvavuv* c, std::string evento) : TeSocialEvento(c), Evento(std::move(evento)) {}

  // Hands the body to GerarXMLEvento as a callback that writes inside the open event element. The
  // failure is thrown last, after text and alert are already in the writer, so it stands for an
  // error in the middle of generation.
  bool GerarXML() override {
    return GerarXMLEvento(Evento, NrInsc, [&] {
      Gerador.wTexto(Corpo);
      if (!Alerta.empty()) Gerador.wAlerta("", "campo", "Campo", Alerta);
      if (Falhar) throw EConvertError("'31/02/2024' is not a valid date");
    }, Redacao);
  }

  std::string Evento;
  std::string NrInsc = "11222333000181";
  std::string Corpo;
  std::string Alerta;
  bool Falhar = false;
  // Left empty, the frame words a failure as "ID: ", the identifier, a line break and a blank.
  // When set, it receives the identifier and its result goes directly before the error text.
  TRedacaoErro Redacao;
};

// The body of the S-2220 fixture (layout S-1.0), without the blanks between tags.
std::string CorpoMonit() {
  const std::string t = testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S-2220-evtMonit.xml");
  // The content starts one past the '>' that closes the opening tag, whatever attributes that tag
  // carries.
  const size_t ini = t.find('>', t.find("<evtMonit ")) + 1;
  const size_t fim = t.find("</evtMonit>");
  // Only blanks with a tag on both sides go; blanks inside a text value stay, because the schema
  // and the tests see them as data.
  const std::string corpo = std::regex_replace(t.substr(ini, fim - ini), std::regex(">\\s+<"), "><");
  // Blanks before the first tag or after the last have no tag on one side, so the regex leaves
  // them and this cut removes them. For "\n<a>1</a>\n" the first '<' is at 1 and the last '>' at
  // 8, which gives a length of 8 + 1 - 1 = 8.
  return corpo.substr(corpo.find('<'), corpo.rfind('>') + 1 - corpo.find('<'));
}

// Starts with a valid S-2200 root but lacks every required group of the layout.
const std::string kCorpoAdmissaoInvalido =
    "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>";

// ---- Identifier -----------------------------------------------------------------------------------

class Identificador : public ::testing::Test {
protected:
  // Numbers given earlier for the same employer and second would push the expected ones forward,
  // so each test starts with none. TearDown clears them again for the tests that follow in the
  // same process.
  void SetUp() override { EsquecerIdentificadoresGerados(); }
  void TearDown() override { EsquecerIdentificadoresGerados(); }
};

// An identifier is "ID", one kind digit, 14 digits of inscription, 14 of date and time and 5 of
// sequence: 2 + 1 + 14 + 14 + 5 = 36. In the rows the kind digit is 1 for a CNPJ or its 8-digit
// root, and 2 for 11 digits or an empty number. A CNPJ is cut to 8 digits and padded with zeros,
// except for teOrgaoPublicoExecutivoFederal, which keeps all 14. Sequences keep their last five
// digits, so 123456 becomes 23456.
TEST_F(Identificador, TableOfEmployerKindsInscriptionsAndSequences) {
  const TDateTime emissao = EncodeDateTime(2024, 1, 31, 23, 59, 59);
  struct Caso {
    TEmpregador tipo;
    const char* inscricao;
    int sequencial;
    const char* id;
  };
  const Caso casos[] = {
      {tePessoaJuridica, "12345678000190", 1, "ID1123456780000002024013123595900001"},
      {tePessoaJuridica, "12345678000190", 123456, "ID1123456780000002024013123595923456"},
      {tePessoaJuridica, "12345678000190", 7, "ID1123456780000002024013123595900007"},
      // Punctuation is dropped before the rules: the same identifier as the bare digits.
      {tePessoaJuridica, "12.345.678/0001-90", 1, "ID1123456780000002024013123595900001"},
      {tePessoaJuridica, "12345678", 2, "ID1123456780000002024013123595900002"},
      {teOrgaoPublico, "12345678000190", 3, "ID1123456780000002024013123595900003"},
      {teOrgaoPublicoExecutivoFederal, "12345678000190", 4, "ID1123456780001902024013123595900004"},
      {tePessoaFisica, "52998224725", 5, "ID2529982247250002024013123595900005"},
      {tePessoaFisica, "529.982.247-25", 5, "ID2529982247250002024013123595900005"},
      // A CPF is never cut to a root, whatever kind is configured: its 11 digits padded with zeros.
      {tePessoaJuridica, "52998224725", 6, "ID2529982247250002024013123595900006"},
      {teOrgaoPublico, "529.982.247-25", 6, "ID2529982247250002024013123595900006"},
      // An empty number gives zeros.
      {tePessoaJuridica, "", 99999, "ID2000000000000002024013123595999999"},
  };
  for (const Caso& k : casos) {
    EsquecerIdentificadoresGerados();  // each row alone: a number given twice moves on
    EXPECT_EQ(GerarIdentificadorEvento(k.tipo, emissao, k.inscricao, k.sequencial), k.id)
        << k.tipo << " " << k.inscricao << " " << k.sequencial;
  }

  // The last millisecond of the day is still that day's last second.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, EncodeDateTime(2024, 12, 31, 23, 59, 59, 999),
                                     "12345678000190", 8),
            "ID1123456780000002024123123595900008");
}

TEST_F(Identificador, EventUsesTheConfiguredKindAndKeepsA36CharacterId) {
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->TipoEmpregador = tePessoaFisica;
  TEventoTeste ev(&c, "evtMonit");
  const TDateTime emissao = EncodeDateTime(2024, 1, 31, 23, 59, 59);
  EXPECT_EQ(ev.GerarChaveEsocial(emissao, "52998224725", 1), "ID2529982247250002024013123595900001");
  // The prefix is deliberately not "ID": a length of 36 alone makes the event keep what it has.
  ev.Id = "XX0000000000000000000000000000000001";  // 36 characters
  EXPECT_EQ(ev.GerarChaveEsocial(emissao, "52998224725", 1), ev.Id);
  ev.Id = "ID1";  // any other length is replaced
  // Only the length is checked, because sequence 1 was already given to this employer and second
  // by the first call, so the number moves on.
  EXPECT_EQ(ev.GerarChaveEsocial(emissao, "52998224725", 1).size(), 36u);
}

TEST_F(Identificador, RandomSequenceIsDrawnAgainWhenTheEmployerAndSecondAlreadyHadIt) {
  const TDateTime agora = EncodeDateTime(2024, 5, 6, 7, 8, 9);
  // The first call takes 42. The second draws 42 twice, rejects both and takes 7. The fifth value
  // serves the other employer, and after that the clock must go on answering 42 for the call one
  // second later.
  auto relogio = std::make_shared<RelogioRoteirizado>(agora, std::vector<int>{42, 42, 42, 7, 42});
  RelogioInstalado instalado(relogio);
  // The sequence starts at offset 31, after 2 + 1 + 14 + 14 characters, so substr(31) leaves just
  // its five digits.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 0).substr(31), "00042");
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 0).substr(31), "00007");
  // Another employer, or another second, may have the same number.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "99888777000166", 0).substr(31), "00042");
  // A TDateTime counts days, so 1/86400 of a day is one second.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora + 1.0 / 86400, "11222333000181", 0).substr(31),
            "00042");
  // A number given explicitly counts as given.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "22333444000155", 42).substr(31), "00042");
  // Just the inequality is checked: the draw repeats a number already given explicitly, and which
  // free number replaces it is not fixed here.
  EXPECT_NE(GerarIdentificadorEvento(tePessoaJuridica, agora, "22333444000155", 0).substr(31), "00042");
}

// Two builders that both number their events from 1 in the same second: the second given number
// moves on to the next free one.
TEST_F(Identificador, AGivenSequenceAlreadyUsedMovesToTheNextFreeOne) {
  const TDateTime agora = EncodeDateTime(2024, 5, 6, 7, 8, 9);
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 1).substr(31), "00001");
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 2).substr(31), "00002");
  // 1 and 2 are taken, so the walk from 1 stops at 3.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 1).substr(31), "00003");
  // 100001 is reduced to 1 before the search, and with 1, 2 and 3 taken the result is 4.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 100001).substr(31), "00004");
  // Another employer or another second starts afresh.
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora, "99888777000166", 1).substr(31), "00001");
  EXPECT_EQ(GerarIdentificadorEvento(tePessoaJuridica, agora + 1.0 / 86400, "11222333000181", 1).substr(31), "00001");
}

// Two kinds numbered from 1 in one second, given numbers near the end of the range, and a range used
// up: every number is the one a walk over the numbers given (from 1 again after 99999) finds.
TEST_F(Identificador, NextFreeNumberIsTheOneAWalkOverTheGivenNumbersFinds) {
  const TDateTime agora = EncodeDateTime(2024, 5, 6, 7, 8, 9);
  std::set<int> dados;
  // A plain model of the search, to compare with the real one. After 99999 it goes on at 1, so 0
  // can be a starting number but is never reached by walking. The limit of 100000 steps ends the
  // walk even when nothing is free.
  auto livre = [&](int n) {
    for (int passo = 0; passo < 100000 && dados.count(n); ++passo) n = n >= 99999 ? 1 : n + 1;
    return n;
  };
  // Records the expected number whether or not the real answer matches, so the model keeps its own
  // account. Returning a flag and counting failures avoids printing a message for each of some
  // hundred thousand calls.
  auto pedir = [&](int sequencial) {
    const int esperado = livre(sequencial % 100000);
    dados.insert(esperado);
    char texto[8];
    std::snprintf(texto, sizeof texto, "%05d", esperado);
    return GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", sequencial).substr(31) == texto;
  };
  std::mt19937 gerador(2024);
  int falhas = 0;
  // The first round gives 1 to 300. The second asks for the same numbers and gets 301 to 600. The
  // third asks at random between 1 and 400, all taken by then, and gets 601 to 900.
  for (int tipo = 0; tipo < 3; ++tipo)
    for (int i = 1; i <= 300; ++i) falhas += !pedir(tipo == 2 ? static_cast<int>(gerador() % 400) + 1 : i);
  // 100000 and 200000 ask for number 0 (0 itself asks for a random one).
  for (int n : {99998, 99999, 99999, 99999, 100000, 200000, 300000, 99997, 5}) falhas += !pedir(n);
  // With 1 to 900 taken, the nine requests above give 99998, 99999, 901, 902, 0, 903, 904, 99997
  // and 905, in that order.
  EXPECT_EQ(falhas, 0);

  // Every number from 1 to 99999 given: the walk of 100000 steps ends one number after its start.
  for (int i = 1; i <= 99999; ++i)
    if (!dados.count(i)) falhas += !pedir(i);
  for (int n : {1, 500, 99999, 100000}) falhas += !pedir(n);
  // With the range used up, a number already given comes back: 1 gives 2, 500 gives 501, 99999
  // gives 1, and 100000, which asks for 0, also gives 1.
  EXPECT_EQ(falhas, 0);
}

TEST_F(Identificador, FortyNineEventsOfOneSecondNeverShareAnIdentifier) {
  const TDateTime agora = EncodeDateTime(2024, 5, 6, 7, 8, 9);
  // A poor random source (three values only), and one that always answers the same number.
  std::mt19937 gerador(12345);
  // Values 0 to 2 allow three distinct draws at most, so at least 46 of the 49 identifiers must
  // come from something other than a lucky draw.
  std::vector<int> sorteios;
  for (int i = 0; i < 2000; ++i) sorteios.push_back(static_cast<int>(gerador() % 3));
  for (const std::vector<int>& roteiro : {sorteios, std::vector<int>{99998}}) {
    // Both sources use the same employer and second, so the numbers given under the first must not
    // count for the second.
    EsquecerIdentificadoresGerados();
    RelogioInstalado instalado(std::make_shared<RelogioRoteirizado>(agora, roteiro));
    std::set<std::string> ids;
    for (int i = 0; i < 49; ++i) {
      const std::string id = GerarIdentificadorEvento(tePessoaJuridica, agora, "11222333000181", 0);
      // Stops here on a short identifier, since substr and stoi below would throw on it.
      ASSERT_EQ(id.size(), 36u);
      const int seq = std::stoi(id.substr(31));
      EXPECT_GE(seq, 0);
      // With random numbering 99999 is not expected, even when 99998 is taken and another number
      // has to be found.
      EXPECT_LE(seq, 99998);
      ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 49u);
  }
}

// ---- Creation, root element and the generation frame --------------------------------------------

TEST(EventoBase, NeedsItsComponent) {
  EXPECT_EQ(MensagemDe([] { TEventoTeste ev(nullptr, "evtMonit"); }),
            "Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv.");
}

TEST(EventoBase, RootElementCarriesTheNamespaceOfEventAndLayout) {
  testing_support::ScopedFixedClock relogio(EncodeDateTime(2024, 1, 31, 23, 59, 59), -180, 1);
  TROZodIvavuv c;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEventoTeste ev(&c, "evtAdmissao");
  // An explicit sequence gives the fixed suffix 00001; left at 0 the number would be drawn.
  ev.Sequencial = 1;
  ASSERT_TRUE(ev.GerarXML());
  const std::string ns = "http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_05_00";
  // The whole text is compared, so this also fixes that an empty body gives an opening and a
  // closing tag, with no line break anywhere.
  EXPECT_EQ(ev.XML(), kDeclaracaoGerador + "<eSocial xmlns=\"" + ns +
                          "\"><evtAdmissao Id=\"ID1112223330000002024013123595900001\"></evtAdmissao></eSocial>");
  EXPECT_EQ(ev.Id, "ID1112223330000002024013123595900001");
  // Generation also leaves the namespace in the component's SSL object, which events of the same
  // component share.
  EXPECT_EQ(c.SSL()->NameSpaceURI, ns);
  EXPECT_EQ(ev.VersaoDF, ve02_05_00);

  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  // The same event is generated again after the configuration changed: the version is read at each
  // generation, not kept from construction. Note the extra underscore, v_S_01_00_00 against
  // v02_05_00.
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_00_00\">"),
            std::string::npos);
  EXPECT_EQ(ev.VersaoDF, veS01_00_00);
}

TEST(EventoBase, GeneratingAgainStartsFromAnEmptyWriter) {
  TROZodIvavuv c;
  TEventoTeste ev(&c, "evtMonit");
  ev.Alerta = "Conteúdo inválido";
  ASSERT_TRUE(ev.GerarXML());
  const std::string primeiro = ev.XML();
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Contar(ev.XML(), "<eSocial"), 1);
  EXPECT_EQ(ev.XML(), primeiro);  // the identifier was kept
  // Alerts are emptied together with the text; if they were kept, the second run would make this
  // 2.
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
}

TEST(EventoBase, FailuresWhileWritingComeBackWithTheIdentifier) {
  TROZodIvavuv c;
  TEventoTeste ev(&c, "evtMonit");
  ev.Falhar = true;
  const std::string msg = MensagemDe([&] { ev.GerarXML(); });
  // The identifier must be set before the body is written, or the failure message would have none
  // to name.
  ASSERT_EQ(ev.Id.size(), 36u);
  EXPECT_EQ(msg, "ID: " + ev.Id + "\r\n '31/02/2024' is not a valid date");
  // The specific handler stands before the general one, otherwise it would never be reached. That
  // an exception comes at all is already shown by the message compared above.
  try {
    ev.GerarXML();
  } catch (const EConvertError&) {
    ADD_FAILURE() << "the writer's error must come back as the general exception";
  } catch (const Exception&) {
  }
}

TEST(EventoBase, AnEventCanWordItsFailuresItsOwnWay) {
  TROZodIvavuv c;
  TEventoTeste ev(&c, "evtMonit");
  ev.Falhar = true;
  // The wording ends with its own line break and blank, because nothing is inserted between it and
  // the error text.
  ev.Redacao = [](const std::string& id) { return id + "\r\nNome Resp.: Maria\r\n "; };
  const std::string msg = MensagemDe([&] { ev.GerarXML(); });
  ASSERT_EQ(ev.Id.size(), 36u);
  EXPECT_EQ(msg, ev.Id + "\r\nNome Resp.: Maria\r\n '31/02/2024' is not a valid date");
}

// ---- Signing and validation ----------------------------------------------------------------------

class EventoAssinado : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    ev = std::make_unique<TEventoTeste>(c.get(), "evtMonit");
    ev->Corpo = CorpoMonit();
  }

  // Writes each text to a file of its own, numbered from the counter shared with XmlLintAceita,
  // and accepts it on exit code 0. The signing certificate must chain to the test CA, and the
  // tool's output lands in saida for the failure message.
  bool XmlSecAceita(const std::string& xml, std::string* saida) {
    const std::string arquivo = dir.File("verificar-" + std::to_string(++n) + ".xml");
    testing_support::WriteFile(arquivo, xml);
    return testpki::RunTool({"xmlsec1", "--verify", "--trusted-pem", esocialtest::PfxOpenSsl::Obter().caPem, arquivo},
                            saida) == 0;
  }

  // With --nonet xmllint fetches nothing from the network, so the schemas that the main one
  // imports must be found locally.
  bool XmlLintAceita(const std::string& xml, const std::string& schema, std::string* saida) {
    const std::string arquivo = dir.File("validar-" + std::to_string(++n) + ".xml");
    testing_support::WriteFile(arquivo, xml);
    return testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, saida) == 0;
  }

  // Members are destroyed in reverse order: the event goes before the component it points to, and
  // the folder they write to goes last.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::unique_ptr<TEventoTeste> ev;
  int n = 0;
};

TEST_F(EventoAssinado, EnvelopedSignatureOfTheWholeDocumentThatXmlsecAccepts) {
  ASSERT_TRUE(ev->GerarXML());
  const std::string assinado = ev->Assinar(ev->XML(), "evtMonit");

  // The blank after the name matters: without it SignatureMethod and SignatureValue would be
  // counted too.
  EXPECT_EQ(Contar(assinado, "<Signature "), 1);
  EXPECT_EQ(Contar(assinado, "</Signature>"), 1);
  EXPECT_NE(assinado.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos);
  EXPECT_EQ(assinado.find("ds:"), std::string::npos);
  EXPECT_NE(assinado.find("</evtMonit><Signature"), std::string::npos);
  // The closing tags have 12 + 10 = 22 characters. The signature is thus the last child of the
  // root, beside the event element, and nothing follows the root, not even a line break.
  EXPECT_EQ(assinado.substr(assinado.size() - 22), "</Signature></eSocial>");
  // An empty URI refers to the whole document, not to the event's Id; the enveloped-signature
  // transform then leaves the signature itself out of the digest.
  EXPECT_NE(assinado.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_NE(assinado.find("<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\""),
            std::string::npos);
  EXPECT_NE(assinado.find("<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\""),
            std::string::npos);
  EXPECT_NE(assinado.find("<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\""),
            std::string::npos);
  EXPECT_NE(assinado.find("<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\""), std::string::npos);
  EXPECT_EQ(assinado.find("<X509Certificate></X509Certificate>"), std::string::npos);
  // A DER certificate of ordinary size starts with bytes that base64 writes as "MII", so this
  // shows real content in the element.
  EXPECT_NE(assinado.find("<X509Certificate>MII"), std::string::npos);
  EXPECT_EQ(assinado.find('\r'), std::string::npos);
  EXPECT_EQ(assinado.find('\n'), std::string::npos);
  // UTF-8 text passes once, never encoded twice.
  EXPECT_NE(assinado.find("JOSÉ DA CONCEIÇÃO"), std::string::npos);
  // É is C3 89 in UTF-8; encoded a second time it becomes C3 83 C2 89, which is the sequence
  // searched for.
  EXPECT_EQ(assinado.find("\xC3\x83\xC2"), std::string::npos);

  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;
  std::string msg;
  EXPECT_TRUE(c->SSL()->VerificarAssinatura(assinado, msg, "evtMonit")) << msg;

  // The signed event is valid for the program's schema folder and for the official file.
  ev->SetXML(assinado);
  EXPECT_NO_THROW(ev->Validar(schevtMonit));
  EXPECT_TRUE(XmlLintAceita(assinado, esocialtest::SchemaOficial("v_S_01_00_00", "evtMonit.xsd"), &saida)) << saida;
}

TEST_F(EventoAssinado, FreeTextThatLooksLikeAnIdentifierNeverBecomesTheReference) {
  ev->Corpo = SubstituirTexto(ev->Corpo, "Avaliação clínica ocupacional", "PID=3 ID=\"X\" exame", 0);
  // If the fixture's phrase changed, the replacement would do nothing and the test would pass
  // without testing anything.
  ASSERT_NE(ev->Corpo.find("PID=3"), std::string::npos);
  ASSERT_TRUE(ev->GerarXML());
  const std::string assinado = ev->Assinar(ev->XML(), "evtMonit");
  EXPECT_NE(assinado.find("<Reference URI=\"\">"), std::string::npos);
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;
}

TEST_F(EventoAssinado, SavingOnWritesTheSignedEventFile) {
  c->Configuracoes()->Arquivos()->Salvar = true;
  ASSERT_TRUE(ev->GerarXML());
  const std::string assinado = ev->Assinar(ev->XML(), "evtMonit");
  // The line break belongs to the file alone; the text that Assinar returns ends at the root's
  // closing tag.
  EXPECT_EQ(testing_support::ReadFile(dir.File("evtMonit.xml")), assinado + "\r\n");
}

TEST_F(EventoAssinado, UnsupportedBackEndsAreRefusedBeforeAnythingIsSigned) {
  c->Configuracoes()->Arquivos()->Salvar = true;
  ASSERT_TRUE(ev->GerarXML());
  const std::string msgCrypt =
      "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.";
  const std::string msgSign =
      "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.";
  TGeralConfeSocial& geral = *c->Configuracoes()->Geral();

  // Both libraries are unsupported here, so the message tells which check runs first. The next
  // step repairs only the crypto library and gets the other message; the last repairs only the
  // signature library and gets the first one again.
  geral.SetSSLCryptLib(cryCapicom);
  geral.SetSSLXmlSignLib(xsMsXml);  // the crypto check comes first
  try {
    ev->Assinar(ev->XML(), "evtMonit");
    ADD_FAILURE();
  } catch (const EROZodIvavuvException& e) {
    EXPECT_EQ(std::string(e.what()), msgCrypt);
  }
  geral.SetSSLCryptLib(cryOpenSSL);
  EXPECT_EQ(MensagemDe([&] { ev->Assinar(ev->XML(), "evtMonit"); }), msgSign);
  geral.SetSSLCryptLib(cryNone);
  geral.SetSSLXmlSignLib(xsLibXml2);
  EXPECT_EQ(MensagemDe([&] { ev->Assinar(ev->XML(), "evtMonit"); }), msgCrypt);
  // Saving is on, so a signature made before the refusal would have left this file.
  EXPECT_FALSE(platform::FileExists(dir.File("evtMonit.xml")));
}

class ValidacaoAdmissao : public EventoAssinado {
protected:
  void SetUp() override {
    EventoAssinado::SetUp();
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    // Replaces the event made by the base SetUp but keeps its component, so the new version
    // applies and the tests change settings through the same c.
    ev = std::make_unique<TEventoTeste>(c.get(), "evtAdmissao");
    ev->Corpo = kCorpoAdmissaoInvalido;
    ASSERT_TRUE(ev->GerarXML());
    assinado = ev->Assinar(ev->XML(), "evtAdmissao");
    // Setting a signed text does not validate it. The body is invalid, yet this must not throw,
    // which leaves the failure to the Validar call in each test.
    ev->SetXML(assinado);
  }
  std::string assinado;
};

TEST_F(ValidacaoAdmissao, ShortMessageWithoutSchemaErrorsShown) {
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  try {
    ev->Validar(schevtAdmissao);
    FAIL();
  } catch (const EROZodIvavuvException& e) {
    EXPECT_EQ(std::string(e.what()), "Falha na validação dos dados do evento: evtAdmissao-v02_05_00\r\n");
  }
  EXPECT_EQ(ev->ErroValidacao(), "Falha na validação dos dados do evento: evtAdmissao-v02_05_00\r\n");
  // The full message is kept even when the short one is thrown: the 2 stands for the line break
  // between the short text and the validator's own message.
  EXPECT_GT(ev->ErroValidacaoCompleto().size(), ev->ErroValidacao().size() + 2);
  // The official schema rejects the same document.
  std::string saida;
  EXPECT_FALSE(XmlLintAceita(assinado, esocialtest::SchemaOficial("v02_05_00", "evtAdmissao.xsd"), &saida));
}

TEST_F(ValidacaoAdmissao, FullMessageAndErrorFile) {
  c->Configuracoes()->Geral()->ExibirErroSchema = true;
  c->Configuracoes()->Arquivos()->Salvar = true;
  const std::string msg = MensagemDe([&] { ev->Validar(schevtAdmissao); });
  const std::string curto = "Falha na validação dos dados do evento: evtAdmissao-v02_05_00\r\n";
  // rfind with position 0 can match only at the start, so a result of 0 means "starts with".
  ASSERT_EQ(msg.rfind(curto + "\r\n", 0), 0u) << msg;
  EXPECT_GT(msg.size(), curto.size() + 2);  // the validator's own message follows
  EXPECT_EQ(msg, ev->ErroValidacaoCompleto());

  const std::string arquivo = testing_support::ReadFile(dir.File("evtAdmissao-v02_05_00_error.xml"));
  EXPECT_EQ(arquivo.rfind(kDeclaracaoGerador + "<eSocial", 0), 0u);  // the signed text as the signer returned it
  // The error file is the signed document followed by the full message inside an XML comment.
  std::string esperado = assinado + "\r\n<!--" + msg + "-->\r\n";
  EXPECT_EQ(arquivo, esperado);
}

TEST_F(ValidacaoAdmissao, MissingSchemaFileIsReportedWithItsPath) {
  testing_support::TempDir vazia;
  c->Configuracoes()->Arquivos()->SetPathSchemas(vazia.Path());
  // The file name is made of the schema name and the configured version, looked up directly in the
  // schema folder.
  EXPECT_EQ(MensagemDe([&] { ev->Validar(schevtAdmissao); }),
            "Arquivo \r\n" + vazia.Path() + "/evtAdmissao-v02_05_00.xsd\r\nNão encontrado");
}

TEST_F(EventoAssinado, ValidatingAnEventNotSignedYetIsRefused) {
  ASSERT_TRUE(ev->GerarXML());
  EXPECT_EQ(MensagemDe([&] { ev->Validar(schevtMonit); }), "Evento não assinado: evtMonit");
}

TEST_F(EventoAssinado, SchemaFileNamesMatchWhateverTheLetterCase) {
  // The program names the S-2221 schema "EvtToxic" and the S-1298 one "evtReabreEvper"; the
  // official files are evtToxic and evtReabreEvPer.
  ASSERT_TRUE(ev->GerarXML());
  ev->Assinar(ev->XML(), "evtMonit");
  // The event was signed under S-1.0 and is not generated again: Validar takes the version from
  // the configuration at the time of the call.
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (TeSocialSchema s : {schEvtToxic, schevtReabreEvper}) {
    const std::string msg = MensagemDe([&] { ev->Validar(s); });
    EXPECT_EQ(msg.find("Não encontrado"), std::string::npos) << msg;
    // An evtMonit document cannot satisfy either schema, so a validation failure, rather than a
    // missing file, proves that the schema was found and loaded.
    EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: " + SchemaToStr(s) + "-v02_05_00\r\n", 0), 0u)
        << msg;
  }
}

// ---- The XML setter and saving ---------------------------------------------------------------------

TEST_F(EventoAssinado, SettingAnUnsignedTextSignsReadsTheIdAndValidates) {
  ASSERT_TRUE(ev->GerarXML());
  TEventoTeste outro(c.get(), "evtMonit");
  outro.SetXML(ev->XML());
  EXPECT_EQ(outro.Id, ev->Id);
  EXPECT_TRUE(XMLContemAssinatura(outro.XML()));
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(outro.XML(), &saida)) << saida;

  // Invalid content fails validation on the way in.
  ev->Corpo = kCorpoAdmissaoInvalido;
  ASSERT_TRUE(ev->GerarXML());
  TEventoTeste invalido(c.get(), "evtMonit");
  // Unlike a signed text, an unsigned one is validated as part of being set, so the error comes
  // from SetXML itself.
  EXPECT_EQ(MensagemDe([&] { invalido.SetXML(ev->XML()); }).rfind("Falha na validação dos dados do evento: evtMonit", 0),
            0u);
}

TEST_F(EventoAssinado, SettingASignedTextStoresItAndKeepsItsIdentifier) {
  ASSERT_TRUE(ev->GerarXML());
  const std::string assinado = ev->Assinar(ev->XML(), "evtMonit");
  // The folder does not exist, so an attempt to validate would end in a missing-file error; SetXML
  // returning normally shows that none was made.
  c->Configuracoes()->Arquivos()->SetPathSchemas(dir.File("sem-schemas"));  // nothing is validated
  TEventoTeste outro(c.get(), "evtMonit");
  outro.SetXML(assinado);
  EXPECT_EQ(outro.XML(), assinado);
  // A signed file loaded again keeps its identifier (its file name and later identifiers use it).
  EXPECT_EQ(outro.Id, ev->Id);
  // An identifier the event already has stays.
  TEventoTeste comId(c.get(), "evtMonit");
  comId.Id = "ID1999999990000002024010100000000001";
  comId.SetXML(assinado);
  EXPECT_EQ(comId.Id, "ID1999999990000002024010100000000001");
}

TEST_F(EventoAssinado, SettingATextOfNoKnownKindIsRefused) {
  c->Configuracoes()->Arquivos()->Salvar = true;
  TEventoTeste outro(c.get(), "evtMonit");
  const std::string msg = MensagemDe([&] { outro.SetXML("<eSocial><evtDesconhecido Id=\"ID1\"/></eSocial>"); });
  EXPECT_EQ(msg.rfind("Tipo de evento não identificado no XML", 0), 0u) << msg;
  // With saving on, signing would have left an XML file in the folder, so an empty list shows that
  // the refusal came first.
  EXPECT_TRUE(platform::ListFiles(dir.Path(), "*.xml").empty());  // nothing was signed
}

TEST_F(EventoAssinado, SaveToFileReplacesTheExtension) {
  ASSERT_TRUE(ev->GerarXML());
  // The folder is not created by the test, so SaveToFile has to make it.
  ev->SaveToFile(dir.Path() + "/out/evt.txt");
  EXPECT_EQ(testing_support::ReadFile(dir.Path() + "/out/evt.xml"), ev->XML() + "\r\n");
  // The only dot is in the folder's name: the extension must be looked for after the last
  // separator, or the path would be cut to "out.xml".
  ev->SaveToFile(dir.Path() + "/out.d/evt");
  EXPECT_TRUE(platform::FileExists(dir.Path() + "/out.d/evt.xml"));
  EXPECT_FALSE(platform::FileExists(dir.Path() + "/out/evt.txt"));
}

}  // namespace
