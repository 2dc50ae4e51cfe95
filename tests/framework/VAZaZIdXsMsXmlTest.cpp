/*
 * The tests drive one TDFeSSL facade through signing, verifying and schema validation of an
 * eSocial event, with the MSXML signer and its CAPICOM variant. The fixture fills a certificate
 * store and selects a certificate by serial number before each of its tests, and the tests that
 * change the cryptographic back end select the certificate again afterwards. Signed output is
 * handed to xmlsec1 as well, so the signer is not judged by its own verifier alone. Failures are
 * compared by message text, since callers receive those texts either from an exception or through
 * the msg argument.
 */
#include "framework/VAZaZIdXsMsXml.h"

#include <gtest/gtest.h>

#include <regex>

#include "CertStoreFixture.h"
#include "framework/VAZaZIdUtil.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace {

using certstore_teste::RaizTemporaria;
using testing_support::Contar;
using testing_support::MensagemDe;
using testpki::TestPki;

const std::string kDeclaracaoMsXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Must equal the event's own namespace: it is used to declare the identifier for xmlsec1, to bind
// the e prefix in XPath and as the facade's NameSpaceURI.
const std::string kNsMonit = "http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_00_00";
const std::string kSchemaMonitMsXml = std::string(ESOCIAL_SHARED_SCHEMAS) + "/v_S_01_00_00/evtMonit.xsd";

// Gives the unsigned event byte for byte, line breaks included; the tests depend on its Id, its
// matricula 000123 and its accented text.
std::string Evento() {
  return testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S-2220-evtMonit.xml");
}

// Starts each test with WinCrypt, the MSXML signer, SHA-256 and the certificate that has a private
// key; a test changes only what it is about.
class MsXmlSigner : public ::testing::Test {
protected:
  void SetUp() override {
    auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
    store->Adicionar(TestPki::Shared().Empresa().cert.get(), TestPki::Shared().Empresa().key.get());
    // Stored without a key on purpose, so that selecting this serial number succeeds and the
    // failure appears only when signing asks for the key.
    store->Adicionar(TestPki::Shared().ComCpf().cert.get(), nullptr);
    ssl.SetSSLCryptLib(cryWinCrypt);
    ssl.SetSSLXmlSignLib(xsMsXml);
    ssl.SSLDgst = dgstSHA256;
    ssl.SetNumeroSerie(TestPki::Shared().Empresa().SerialHex());
  }

  // xmlsec1 with the event element's Id attribute declared as an identifier.
  static bool XmlSecAceita(const std::string& xml, std::string* saida) {
    // xmlsec1 has no schema here to tell it that Id is an identifier, so without this option the
    // "#ID..." reference would not resolve. The value is the element's namespace, a colon and its
    // local name.
    return testpki::XmlSecAceita(xml, saida, {"--id-attr:Id", kNsMonit + ":evtMonit"});
  }

  // Declared before ssl, so it is built first and destroyed last; both exist before SetUp opens
  // the store.
  RaizTemporaria raiz;
  TDFeSSL ssl;
};

TEST_F(MsXmlSigner, SignsThroughTheTemplateWithOneCertificateAndNoLineBreaks) {
  const std::string evento = Evento();
  // Without line breaks in the input, the later check that the output has none would prove
  // nothing.
  ASSERT_NE(evento.find('\n'), std::string::npos);
  const std::string assinado = ssl.Assinar(evento, "eSocial", "evtMonit", "", "", "", "Id");

  EXPECT_EQ(assinado.rfind(kDeclaracaoMsXml, 0), 0u);  // the caller's declaration, kept by the facade
  EXPECT_EQ(assinado.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Contar(assinado, "<X509Certificate>"), 1);
  // The Base64 text must match in one unbroken piece, so a certificate wrapped over several lines
  // would fail here.
  EXPECT_NE(assinado.find("<X509Certificate>" + TestPki::Shared().Empresa().CertDerBase64() + "</X509Certificate>"),
            std::string::npos);
  EXPECT_NE(assinado.find("<Reference URI=\"#ID1112223330000002024011510300000001\">"), std::string::npos);
  // The signature has to be the last child of the root, directly before its closing tag.
  EXPECT_NE(assinado.find("</KeyInfo></Signature></eSocial>"), std::string::npos);
  EXPECT_NE(assinado.find("Avaliação"), std::string::npos);  // UTF-8 text unchanged
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;

  std::string msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg)) << msg;
  EXPECT_TRUE(ssl.Validar(assinado, kSchemaMonitMsXml, msg)) << msg;

  std::string alterado = assinado;
  // The 18 characters are the 11 of the opening tag, the six digits and the following "<". Only
  // one digit changes, so the text stays well formed and just the digest of the referenced element
  // differs.
  alterado.replace(alterado.find("<matricula>000123<"), 18, "<matricula>000124<");
  EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg));
  EXPECT_EQ(msg, "Erro ao verificar assinatura do arquivo: DigestValue da referência "
                 "\"#ID1112223330000002024011510300000001\" não confere");
}

TEST_F(MsXmlSigner, ResigningWithTheDefaultNodeLeavesOneSignature) {
  const std::string uma = ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "Id");
  const std::string duas = ssl.Assinar(uma, "eSocial", "evtMonit", "", "", "", "Id");
  // The blank after the name keeps SignatureValue and SignatureMethod out of the count.
  EXPECT_EQ(Contar(duas, "<Signature "), 1);
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(duas, &saida)) << saida;
}

TEST_F(MsXmlSigner, AnExistingSignatureIsSignedInPlaceWithAnotherNodeAndMorePrefixes) {
  // A template already in the document (with an identifier of its own) and a node picked by XPath
  // with a second prefix: no second template, the given one is filled.
  std::string evento = Evento();
  const std::string modelo = ElementoAssinatura("ID1112223330000002024011510300000001", false, " Id=\"sig1\"", dgstSHA256);
  // Replaces the 10 characters of the closing tag with the template plus that same tag, which
  // makes the template the root's last child.
  evento.replace(evento.find("</eSocial>"), 10, modelo + "</eSocial>");
  // XPath 1.0 has no default namespace, so the event's elements need the e prefix. The ds prefix
  // is used without being passed: the facade has to supply it.
  const std::string assinado = ssl.Assinar(evento, "eSocial", "evtMonit", "//e:eSocial/ds:Signature[@Id='sig1']",
                                           "xmlns:e=\"" + kNsMonit + "\"", "", "Id");
  EXPECT_EQ(Contar(assinado, "<Signature "), 1);
  EXPECT_NE(assinado.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"sig1\">"), std::string::npos);
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;
  std::string msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "", "//e:eSocial/ds:Signature", "xmlns:e=\"" + kNsMonit + "\""))
      << msg;
}

// Covers how the node path and the namespace list are completed: an empty path becomes the default
// one, and the ds declaration is put in front unless the list already has it, as in the last row.
TEST(MsXmlParametros, EmptyNodeAndNamespacesGetTheDsDefaults) {
  const std::string ds = "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"";
  ASSERT_EQ(ds.size(), 45u);
  struct Caso {
    std::string no, ns, noEsperado, nsEsperado;
  } casos[] = {
      {"", "", ".//ds:Signature", ds},
      {"//ds:Signature", ds, "//ds:Signature", ds},
      {"", "xmlns:e=\"urn:e\"", ".//ds:Signature", ds + " xmlns:e=\"urn:e\""},
      {"", ds + " xmlns:e=\"urn:e\"", ".//ds:Signature", ds + " xmlns:e=\"urn:e\""},
  };
  for (const auto& c : casos) {
    // AjustarParametros changes its arguments in place, so each case works on copies.
    std::string no = c.no, ns = c.ns;
    TDFeSSLXmlSignMsXml::AjustarParametros(no, ns);
    EXPECT_EQ(no, c.noEsperado);
    EXPECT_EQ(ns, c.nsEsperado);
  }
}

TEST_F(MsXmlSigner, PreconditionsAndKeyErrors) {
  // The CAPICOM signer needs the CAPICOM back end, and says so before anything else.
  ssl.SetSSLXmlSignLib(xsMsXmlCapicom);
  ssl.SetSSLCryptLib(cryOpenSSL);
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "Id"); }),
            "Erro de configuração. SSLCryptClass não é TDFeCapicom");

  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetSSLXmlSignLib(xsMsXml);
  ssl.SetNumeroSerie(TestPki::Shared().ComCpf().SerialHex());  // no key in the store
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "Id"); }),
            "Falha ao obter a Chave Privada do Certificado para Assinatura.");
  // The same missing key is reported in other words by the CAPICOM back end.
  ssl.SetSSLCryptLib(cryCapicom);
  ssl.SetSSLXmlSignLib(xsMsXmlCapicom);
  ssl.SetNumeroSerie(TestPki::Shared().ComCpf().SerialHex());
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "Id"); }),
            "Erro ao criar a chave do CSP.");

  ssl.SetNumeroSerie(TestPki::Shared().Empresa().SerialHex());
  // Text that does not parse: the message carries it, template included.
  const std::string msg = MensagemDe([&] { ssl.Assinar("<a><b></a>", "a", "", "", "", "", ""); });
  EXPECT_EQ(msg.rfind("Não foi possível carregar XML\r\n<a><b><Signature xmlns=", 0), 0u) << msg;
  EXPECT_NE(msg.find("<KeyInfo></KeyInfo></Signature></a>"), std::string::npos) << msg;
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a><b/></a>", "a", "", ".//ds:Nada", "", "", ""); }),
            "É preciso carregar o template antes de assinar.");
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetSSLXmlSignLib(xsMsXml);
  ssl.SetNumeroSerie(TestPki::Shared().Empresa().SerialHex());
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a><b/></a>", "a", "", ".//ds:Nada", "", "", ""); }),
            "Erro ao encontrar nó para Assinatura");
  // There is no closing tag of "c" to insert the template before, so signing stops at that step.
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a><b/></a>", "c", "", "", "", "", ""); }),
            "Não encontrei final do elemento: </c>");
}

TEST_F(MsXmlSigner, TheCapicomVariantSignsWithTheCertificateOfItsStore) {
  ssl.SetSSLCryptLib(cryCapicom);
  ssl.SetSSLXmlSignLib(xsMsXmlCapicom);
  ssl.SetNumeroSerie(TestPki::Shared().Empresa().SerialHex());
  const std::string assinado = ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "Id");
  EXPECT_EQ(Contar(assinado, "<X509Certificate>"), 1);
  EXPECT_EQ(assinado.find_first_of("\r\n"), std::string::npos);
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;
}

TEST_F(MsXmlSigner, ValidationReportsWhereTheTextCannotBeRead) {
  std::string msg;
  EXPECT_FALSE(ssl.Validar("<eSocial><evtMonit></eSocial>", kSchemaMonitMsXml, msg));
  // The error number and position are left open, but the line must be 1. The dot does not match
  // line breaks, so the reason has to fit on one line.
  EXPECT_TRUE(std::regex_match(msg, std::regex("Não foi possível carregar o arquivo\\.\r\nErr: [0-9]+, Lin: 1, "
                                               "Pos: [0-9]+ - .+")))
      << msg;
  // Read, but not valid against the schema: the schema's reason.
  EXPECT_FALSE(ssl.Validar(Evento(), kSchemaMonitMsXml, msg));  // unsigned: the signature is missing
  EXPECT_NE(msg.find("Signature"), std::string::npos) << msg;
  // The schema is taken for the facade's namespace.
  ssl.NameSpaceURI = "http://outro/namespace";
  EXPECT_EQ(MensagemDe([&] { ssl.Validar(Evento(), kSchemaMonitMsXml, msg); }),
            "O namespace \"http://outro/namespace\" não corresponde ao targetNamespace do schema " + kSchemaMonitMsXml);
  // With the matching namespace the call returns false again instead of throwing, as the event is
  // still unsigned.
  ssl.NameSpaceURI = kNsMonit;
  EXPECT_FALSE(ssl.Validar(Evento(), kSchemaMonitMsXml, msg));
}

TEST_F(MsXmlSigner, VerificationExplainsWhatIsMissing) {
  // Each case gets one step further than the one before: parsing, finding the signature, finding
  // X509Data, reading the key. The last one holds valid Base64 that is far too short to be a
  // certificate.
  struct Caso {
    std::string xml, mensagem;
  } casos[] = {
      {"<a><b></a>", "Não foi possível carregar o arquivo."},
      {"<a/>", "Não foi possível ler o nó de Assinatura (.//ds:Signature)"},
      {"<a><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><KeyInfo/></Signature></a>",
       "Erro ao ler <X509Data> da Assinatura"},
      {"<a><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><KeyInfo><X509Data><X509Certificate>QUJD"
       "</X509Certificate></X509Data></KeyInfo></Signature></a>",
       "Erro obter a Chave Publica de <X509Certificate>"},
  };
  for (const auto& c : casos) {
    std::string msg;
    EXPECT_FALSE(ssl.VerificarAssinatura(c.xml, msg)) << c.xml;
    EXPECT_EQ(msg, c.mensagem);
  }
  // A document signed by the libxml2 signer verifies here too.
  ssl.SetSSLXmlSignLib(xsLibXml2);
  const std::string assinado = ssl.Assinar(Evento(), "eSocial", "evtMonit", "", "", "", "ID");
  // Switched back before verifying; otherwise the libxml2 signer would be checking its own output.
  ssl.SetSSLXmlSignLib(xsMsXml);
  std::string msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg)) << msg;
}

}  // namespace
