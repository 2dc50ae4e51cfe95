/*
 * Signs XML through the libxml2 signer of a TDFeSSL facade, validates it against schemas and
 * verifies the signatures, with xmlsec and xmllint as outside judges. The fixture supplies a
 * facade holding the company certificate and SHA-256; a text goes through Assinar, and the result
 * goes on to Validar or VerificarAssinatura. Assinar throws on bad input, while the other two
 * mostly return false and leave the reason in msg. Later tests cover what outlives a call: the
 * schema a facade has read, the signed trees it hands over, and use from several threads.
 */
#include "framework/VAZaZIdXsLibXml2.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <libxml/xmlschemas.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "framework/VAZaZIdUtil.h"
#include "support/CertificadoEmpresa.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testing_support::Contar;
using testing_support::DefinirCertificadoEmpresa;
using testing_support::MensagemDe;
using testpki::ScratchDir;
using testpki::TestPki;
using testpki::XmlSecAceita;

const std::string kSchemaMonit = std::string(ESOCIAL_SHARED_SCHEMAS) + "/v_S_01_00_00/evtMonit.xsd";
const std::string kDeclaracaoLibXml2 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The unsigned event, read as it stands with its line breaks, which the line-break test relies on.
std::string Fixture() {
  return testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S-2220-evtMonit.xml");
}

// Replaces only the first occurrence. When de does not occur the text comes back unchanged and
// nothing reports it, so the patterns used below have to follow the wording of the fixture.
std::string Substituir(std::string texto, const std::string& de, const std::string& para) {
  size_t p = texto.find(de);
  if (p != std::string::npos) texto.replace(p, de.size(), para);
  return texto;
}

class LibXml2Signer : public ::testing::Test {
protected:
  void SetUp() override {
    DefinirCertificadoEmpresa(ssl);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SSLDgst = dgstSHA256;
  }

  // The way the event base signs: root "eSocial", event element, identifier attribute "ID".
  std::string AssinarEvento(const std::string& xml) { return ssl.Assinar(xml, "eSocial", "evtMonit", "", "", "", "ID"); }

  TDFeSSL ssl;
  ScratchDir dir;
};

TEST_F(LibXml2Signer, SignsAnS2220EventThatIndependentVerifiersAndTheSchemaAccept) {
  const std::string assinado = AssinarEvento(Fixture());

  // Searching backwards from position 0 can only match at position 0, so this is a test for a
  // prefix; the same idiom returns in later tests.
  EXPECT_EQ(assinado.rfind(kDeclaracaoLibXml2, 0), 0u);  // the caller's declaration, in front
  EXPECT_EQ(assinado.find_first_of("\r\n"), std::string::npos);
  // In XML Signature an empty URI refers to the whole document, so any change outside the
  // signature breaks the digest.
  EXPECT_NE(assinado.find("<Reference URI=\"\">"), std::string::npos);
  // The trailing space keeps <SignatureValue> and <SignatureMethod> out of the count.
  EXPECT_EQ(Contar(assinado, "<Signature "), 1);
  const std::string fim = "</KeyInfo></Signature></eSocial>";
  EXPECT_EQ(assinado.compare(assinado.size() - fim.size(), fim.size(), fim), 0);  // last child of eSocial
  EXPECT_NE(assinado.find("<nmMed>JOSÉ DA CONCEIÇÃO</nmMed>"), std::string::npos);  // UTF-8 kept as it is
  // The certificate must appear as one unbroken Base64 run, equal to the test PKI's encoding.
  EXPECT_NE(assinado.find("<X509Certificate>" + TestPki::Shared().Empresa().CertDerBase64() + "</X509Certificate>"),
            std::string::npos);

  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;

  std::string msg;
  EXPECT_TRUE(ssl.Validar(assinado, kSchemaMonit, msg)) << msg;
  EXPECT_EQ(msg, "");
  // A second opinion on the schema from a separate program; --nonet keeps it from fetching
  // anything over the network.
  EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", kSchemaMonit,
                              dir.Write("evento.xml", assinado)},
                             &saida),
            0)
      << saida;

  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "evtMonit")) << msg;
  // Verification also discards the certificate that signing had loaded.
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(LibXml2Signer, LineBreaksOfTheInputNeverBreakTheSignature) {
  // An indented document and the same document on one line sign to the same bytes, so the signature
  // covers exactly the returned text.
  const std::string indentado = Fixture();
  std::string umaLinha;
  for (char c : indentado)
    if (c != '\r' && c != '\n') umaLinha += c;
  // An XML parser reads CRLF as a plain line feed, so this variant differs from the others in its
  // raw bytes only.
  std::string comCRLF;
  for (char c : indentado) {
    if (c == '\n') comCRLF += '\r';
    comCRLF += c;
  }
  // PKCS#1 v1.5 signatures are deterministic, so equal output shows that the same bytes were
  // digested for all three inputs.
  const std::string a = AssinarEvento(indentado);
  EXPECT_EQ(AssinarEvento(umaLinha), a);
  EXPECT_EQ(AssinarEvento(comCRLF), a);
  EXPECT_TRUE(XmlSecAceita(a));

  // A line feed written as a character reference inside content is dropped before the digest too.
  const std::string comReferencia = Substituir(umaLinha, "<nrCRM>123456", "<nrCRM>123&#10;456");
  const std::string b = AssinarEvento(comReferencia);
  EXPECT_EQ(b.find_first_of("\r\n"), std::string::npos);
  EXPECT_TRUE(XmlSecAceita(b));
}

TEST_F(LibXml2Signer, DeclarationEmptyElementsAndDocumentsWithoutOne) {
  // No declaration goes in, so none comes out. The empty <b/> is expected as <b></b>, the form
  // canonical XML gives it.
  const std::string semDeclaracao = "<r xmlns=\"urn:teste\"><a></a><b/><c>texto</c></r>";
  std::string assinado = ssl.Assinar(semDeclaracao, "r", "", "", "", "", "");
  EXPECT_EQ(assinado.rfind("<r xmlns=\"urn:teste\"><a></a><b></b><c>texto</c><Signature", 0), 0u) << assinado;
  EXPECT_TRUE(XmlSecAceita(assinado));

  // The declaration is carried over as the caller wrote it, lower-case encoding name included.
  const std::string minusculo = "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><b/></r>";
  assinado = ssl.Assinar(minusculo, "r", "", "", "", "", "");
  EXPECT_EQ(assinado.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><r><b></b><Signature", 0), 0u) << assinado;

  // This declaration is left out of the result; XML without one is read as UTF-8.
  const std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><b/></r>";
  assinado = ssl.Assinar(latin, "r", "", "", "", "", "");
  EXPECT_EQ(assinado.rfind("<r><b></b><Signature", 0), 0u) << assinado;
}

TEST_F(LibXml2Signer, ReferencedIdentifierAndSignatureMethods) {
  const std::string doc = "<NFe xmlns=\"urn:nfe\"><infNFe Id=\"NFe123\" versao=\"4.00\"><x>1</x></infNFe></NFe>";
  // The identifier attribute is passed empty, and Id is still found: the reference becomes
  // "#NFe123" and the signature follows infNFe as its sibling.
  for (TSSLDgst d : {dgstSHA1, dgstSHA256, dgstSHA512}) {
    ssl.SSLDgst = d;
    std::string assinado = ssl.Assinar(doc, "NFe", "infNFe", "", "", "", "");
    EXPECT_NE(assinado.find("<Reference URI=\"#NFe123\">"), std::string::npos);
    EXPECT_NE(assinado.find("</infNFe><Signature"), std::string::npos);
    std::string saida;
    // No DTD says which attribute is an identifier, so xmlsec has to be told that Id on infNFe is
    // one before it can resolve "#NFe123".
    EXPECT_TRUE(XmlSecAceita(assinado, &saida, {"--id-attr:Id", "infNFe"})) << d << saida;
    std::string msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "infNFe")) << msg;
  }
}

// A signature deep inside, whose ancestors declare namespaces and xml: attributes and have children
// and top-level neighbours on either side: the SignedInfo is canonicalised as a verifier does, and
// everything around the signature stays where it was.
TEST_F(LibXml2Signer, ASignatureDeepInsideKeepsWhatSurroundsIt) {
  const std::string doc =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE r [<!ENTITY e \"valor\">]><!-- antes --><?pi x?>"
      "<r xmlns=\"urn:r\" xmlns:p=\"urn:p\" xml:lang=\"pt\"><p:a>1</p:a>"
      "<lote xml:space=\"preserve\" xmlns:q=\"urn:q\"><q:b>&e;</q:b><ev Id=\"E1\"><c>3</c></ev><q:d>4</q:d></lote>"
      "<e>5</e></r><!-- depois -->";
  for (TSSLDgst d : {dgstSHA1, dgstSHA256}) {
    ssl.SSLDgst = d;
    // The signature goes into lote, which is not the root, while its reference points to ev. It
    // becomes the last child of lote, after q:d and not directly after the signed element.
    const std::string assinado = ssl.Assinar(doc, "lote", "ev", "", "", "", "");
    // Writing the tree puts namespace declarations ahead of attributes, so xmlns:q now precedes
    // xml:space, and the entity &e; has been replaced by its text.
    EXPECT_NE(assinado.find("<!-- antes --><?pi x?><r xmlns=\"urn:r\" xmlns:p=\"urn:p\" xml:lang=\"pt\"><p:a>1</p:a>"
                            "<lote xmlns:q=\"urn:q\" xml:space=\"preserve\"><q:b>valor</q:b><ev Id=\"E1\"><c>3</c></ev>"
                            "<q:d>4</q:d><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"),
              std::string::npos)
        << assinado;
    EXPECT_NE(assinado.find("</Signature></lote><e>5</e></r><!-- depois -->"), std::string::npos) << assinado;
    std::string saida;
    EXPECT_TRUE(XmlSecAceita(assinado, &saida, {"--id-attr:Id", "ev"})) << d << saida;
    std::string msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "ev")) << msg;
  }
}

TEST_F(LibXml2Signer, ResigningReplacesAPrefixedSignatureUnderNamespacesDeclaredBeforeTheDefault) {
  // The root declares xmlns:ds before its own namespace and already carries a ds:Signature.
  std::string evento = Fixture();
  evento = Substituir(evento, "<eSocial xmlns=", "<eSocial xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" xmlns=");
  // The signature already present is a dummy with an empty SignedInfo, so a result that kept any
  // of it could not verify.
  evento = Substituir(evento, "</eSocial>",
                      "<ds:Signature><ds:SignedInfo/><ds:SignatureValue>QUJD</ds:SignatureValue></ds:Signature>"
                      "</eSocial>");
  const std::string assinado = AssinarEvento(evento);
  // The new opening tag carries a namespace and so does not match "Signature>". A leftover
  // ds:Signature would add two matches, its opening and its closing tag.
  EXPECT_EQ(Contar(assinado, "Signature>"), 1) << assinado;  // only the closing tag of the new one
  EXPECT_EQ(assinado.find("ds:Signature"), std::string::npos);
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinado, &saida)) << saida;
  std::string msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "evtMonit")) << msg;

  // Signing the signed text again leaves one signature, still valid.
  const std::string deNovo = AssinarEvento(assinado);
  EXPECT_EQ(Contar(deNovo, "<Signature "), 1);
  EXPECT_TRUE(XmlSecAceita(deNovo));
  EXPECT_TRUE(ssl.Validar(Substituir(deNovo, " xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"", ""), kSchemaMonit,
                          msg))
      << msg;
}

TEST_F(LibXml2Signer, ChangedContentFailsVerificationAndNoCertificateStays) {
  const std::string assinado = AssinarEvento(Fixture());
  // Loads a certificate on purpose, so that the check below shows the verification removing it.
  ssl.CarregarCertificado();
  std::string msg;
  const std::string alterado = Substituir(assinado, "<nrCRM>123456", "<nrCRM>123457");
  EXPECT_FALSE(ssl.VerificarAssinatura(alterado, msg, "evtMonit"));
  EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"evtMonit\" foi alterado");
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_FALSE(XmlSecAceita(alterado));

  // A changed signature value passes the digest but not the RSA check.
  size_t p = assinado.find("<SignatureValue>") + 20;
  // The tag is 16 characters long, so p points at the fifth character of the Base64 value, well
  // away from any padding at its end.
  std::string valorAlterado = assinado;
  // Swapping one Base64 letter for another keeps the value decodable, so the failure comes from
  // the RSA check and not from decoding.
  valorAlterado[p] = valorAlterado[p] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(ssl.VerificarAssinatura(valorAlterado, msg, "evtMonit"));
  // An empty message also shows that msg is reset on each call, since the previous one left the
  // digest error in it.
  EXPECT_EQ(msg, "");

  // Two failures that come before any digest: a text without a signature, and one that does not
  // parse.
  EXPECT_FALSE(ssl.VerificarAssinatura(Fixture(), msg, "evtMonit"));
  EXPECT_EQ(msg, "Erro: Falha ao localizar o nó de Assinatura");
  EXPECT_FALSE(ssl.VerificarAssinatura("<r><a>", msg, "evtMonit"));
  EXPECT_EQ(msg, "Erro: Falha ao interpretar o XML \"xmlParseDoc\"");
}

TEST_F(LibXml2Signer, BadInputsGiveClearErrorsAndTheFacadeGoesOn) {
  struct Caso {
    std::string xml, docElement, idAttr, mensagem;
  } casos[] = {
      {"<eSocial><evtMonit Id=\"X\"></eSocial>", "eSocial", "ID", "Erro: Falha ao interpretar o XML \"xmlParseDoc\""},
      {"<r><a/></r>", "naoExiste", "", "Nenhum elemento encontrado"},
      {"<r Id=X><a/></r>", "r", "", "Não encontrei inicio do URI: aspas inicial"},
      {"<r Id=\"X><a/></r>", "r", "", "Não encontrei inicio do URI: aspas final"},
  };
  for (const auto& c : casos) {
    const std::string original = c.xml;
    EXPECT_EQ(MensagemDe([&] { ssl.Assinar(original, c.docElement, "", "", "", "", c.idAttr); }), c.mensagem);
    EXPECT_EQ(original, c.xml);
  }
  // The same facade signs correctly after four failures, so none of them left it in a bad state.
  EXPECT_TRUE(XmlSecAceita(AssinarEvento(Fixture())));
}

TEST_F(LibXml2Signer, ExternalEntitiesAndDtdsAreNeverFetched) {
  const std::string segredo = dir.Write("segredo.txt", "CONTEUDO-SECRETO");
  // The DTD declares an entity that points at the secret file, so the third document below would
  // need two fetches in a row to reveal it.
  dir.Write("externo.dtd", "<!ENTITY ext SYSTEM \"file://" + segredo + "\">");

  // A listening socket that a fetch of the URL would reach.
  int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in addr{};
  // The port stays 0, so the system picks a free one; getsockname then reads it back for the URL.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  // Once the socket listens, the kernel queues a connection without any accept, and the select at
  // the end would notice it.
  ASSERT_EQ(::listen(sock, 4), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x.dtd";

  // Covers the places where a document can name something outside itself: a general entity, the
  // external DTD and a parameter entity by file, then the DTD and an entity over HTTP.
  const std::string documentos[] = {
      "<!DOCTYPE r [<!ENTITY s SYSTEM \"file://" + segredo + "\">]><r><a>&s;</a></r>",
      "<!DOCTYPE r SYSTEM \"file://" + dir.File("externo.dtd") + "\"><r><a>x</a></r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + dir.File("externo.dtd") + "\"> %p;]><r><a>&ext;</a></r>",
      "<!DOCTYPE r SYSTEM \"" + url + "\"><r><a>x</a></r>",
      "<!DOCTYPE r [<!ENTITY u SYSTEM \"" + url + "\">]><r><a>&u;</a></r>",
  };
  for (const auto& doc : documentos) {
    SCOPED_TRACE(doc);
    std::string resultado;
    // Refusing the document and signing it without the outside content are both acceptable. The
    // error text is searched too, because a message could quote what was read.
    try {
      resultado = ssl.Assinar(doc, "r", "", "", "", "", "");
    } catch (const EVAZaZIdException& e) {
      resultado = e.Message();
    }
    EXPECT_EQ(resultado.find("CONTEUDO-SECRETO"), std::string::npos);
    std::string msg;
    // The verdict does not matter here, only that the message reveals nothing.
    ssl.Validar(doc, kSchemaMonit, msg);
    EXPECT_EQ(msg.find("CONTEUDO-SECRETO"), std::string::npos);
  }
  // Internal entities still work.
  std::string interno = ssl.Assinar("<!DOCTYPE r [<!ENTITY e \"valor\">]><r><a>&e;</a></r>", "r", "", "", "", "", "");
  EXPECT_NE(interno.find("<a>valor</a>"), std::string::npos);
  EXPECT_TRUE(XmlSecAceita(interno));

  // Nothing connected.
  timeval tv{0, 0};
  fd_set fds;
  FD_ZERO(&fds);
  FD_SET(sock, &fds);
  EXPECT_EQ(::select(sock + 1, &fds, nullptr, nullptr, &tv), 0);
  ::close(sock);
}

// The signer keeps outside documents from external entities by its own parse options: once it has
// signed and validated, any other code of the process still reads a schema with its local imports
// (the event schema imports the signature schema beside it).
TEST_F(LibXml2Signer, OtherCodeStillReadsSchemasWithImportsAfterTheSigner) {
  std::string msg;
  ASSERT_TRUE(ssl.Validar(AssinarEvento(Fixture()), kSchemaMonit, msg)) << msg;
  const std::string externa = "<!DOCTYPE r [<!ENTITY s SYSTEM \"file:///etc/hostname\">]><r><a>&s;</a></r>";
  EXPECT_THROW(ssl.Assinar(externa, "r", "", "", "", "", ""), EVAZaZIdException);  // unreadable, nothing fetched
  // Calls libxml2 directly, as unrelated code would. Had the signer changed the library's
  // process-wide loading of external files, the import inside this schema would fail.
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(kSchemaMonit.c_str());
  ASSERT_NE(pctx, nullptr);
  // The empty handler silences libxml2's messages; a failure then shows only as a null schema.
  xmlSchemaSetParserStructuredErrors(pctx, [](void*, xmlErrorPtr) {}, nullptr);
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  // The parsed schema stands on its own, so the parser context can go before the schema is used.
  xmlSchemaFreeParserCtxt(pctx);
  EXPECT_NE(schema, nullptr);
  xmlSchemaFree(schema);
}

TEST_F(LibXml2Signer, RefusedXmlSecLeavesTheSignerWorking) {
  // The refusal has to leave the earlier choice of xsLibXml2 in force, which the signature below
  // relies on.
  EXPECT_THROW(ssl.SetSSLXmlSignLib(xsXmlSec), EVAZaZIdException);
  const std::string assinado = AssinarEvento(Fixture());
  EXPECT_TRUE(XmlSecAceita(assinado));
  std::string msg;
  EXPECT_TRUE(ssl.Validar(assinado, kSchemaMonit, msg)) << msg;
}

TEST_F(LibXml2Signer, AHookCanTakeOverSigning) {
  // What the hook writes into xml is returned as the signed text, and the signer does not touch
  // it.
  ssl.AntesDeAssinar = [](std::string& xml, const std::string& doc, const std::string&, const std::string&,
                          const std::string&, const std::string&) { xml = "<assinado-por-fora doc=\"" + doc + "\"/>"; };
  EXPECT_EQ(AssinarEvento(Fixture()), "<assinado-por-fora doc=\"eSocial\"/>");
  // A hook that leaves the text alone does not count as having signed, so the normal signature
  // follows.
  ssl.AntesDeAssinar = [](std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, const std::string&) {};
  EXPECT_TRUE(XmlSecAceita(AssinarEvento(Fixture())));
}

// ---- schema validation -----------------------------------------------------------------------------

TEST_F(LibXml2Signer, ValidationMessages) {
  // Starts with old text to show that msg is cleared even when Validar ends in an exception.
  std::string msg = "antiga";
  // A schema that is not named or not found is thrown as an error, whereas a document or schema
  // that cannot be used gives false and a message.
  EXPECT_EQ(MensagemDe([&] { ssl.Validar(Fixture(), "", msg); }), "Arquivo de Schema não especificado");
  EXPECT_EQ(msg, "");
  const std::string ausente = dir.File("nao-existe.xsd");
  EXPECT_EQ(MensagemDe([&] { ssl.Validar(Fixture(), ausente, msg); }),
            "Arquivo \r\n" + ausente + "\r\nNão encontrado");

  // Unsigned: the schema wants the signature. The last libxml2 error, with its number.
  EXPECT_FALSE(ssl.Validar(Fixture(), kSchemaMonit, msg));
  // Only the start is compared, since the rest of the libxml2 message goes on to list what was
  // expected.
  EXPECT_EQ(msg.rfind("1871 - Element '{http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_00_00}eSocial': Missing "
                      "child element(s).",
                      0),
            0u)
      << msg;
  // libxml2 ends its messages with a line feed, which must not reach the caller.
  EXPECT_EQ(msg.find('\n'), std::string::npos);

  const std::string assinado = AssinarEvento(Fixture());
  // XX is well-formed but not a value the schema allows, so the message has to name the element at
  // fault.
  EXPECT_FALSE(ssl.Validar(Substituir(assinado, "<ufCRM>SP", "<ufCRM>XX"), kSchemaMonit, msg));
  EXPECT_NE(msg.find("ufCRM"), std::string::npos) << msg;

  EXPECT_FALSE(ssl.Validar("<eSocial><a>", kSchemaMonit, msg));
  EXPECT_EQ(msg, "Erro: Falha ao interpretar o XML \"xmlParseDoc\"");

  const std::string ruim = dir.Write("ruim.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:elemen");
  EXPECT_FALSE(ssl.Validar(assinado, ruim, msg));
  EXPECT_EQ(msg, "Erro: Schema inválido");
  EXPECT_TRUE(ssl.Validar(assinado, kSchemaMonit, msg)) << msg;  // and the facade goes on
}

// A schema is looked at on disk once per signer: the events that follow never touch the file. A file
// changed or removed afterwards is seen by a new facade; one that could not be read is not kept.
TEST_F(LibXml2Signer, ASchemaIsReadOncePerFacade) {
  // "abc" is a valid string but not a valid integer, so the answer for <r>abc</r> tells which of
  // the two schemas was applied.
  const std::string aceita =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"r\" type=\"xs:string\"/></xs:schema>";
  const std::string recusa =
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"r\" type=\"xs:integer\"/>"
      "</xs:schema>";
  const std::string arquivo = dir.Write("r.xsd", aceita);
  // Moves the modification time forward explicitly. Two quick writes could otherwise carry the
  // same time, and a check based on it would miss the change.
  auto regravar = [&](const std::string& texto, int segundos) {
    dir.Write("r.xsd", texto);
    fs::last_write_time(arquivo, fs::file_time_type::clock::now() + std::chrono::seconds(segundos));
  };
  // These facades get no certificate, as validation alone does not need one.
  auto novaFachada = [] {
    auto f = std::make_unique<TDFeSSL>();
    f->SetSSLXmlSignLib(xsLibXml2);
    return f;
  };
  std::string msg;
  EXPECT_TRUE(ssl.Validar("<r>abc</r>", arquivo, msg)) << msg;

  regravar(recusa, 5);
  EXPECT_TRUE(ssl.Validar("<r>abc</r>", arquivo, msg)) << msg;  // the schema as this facade read it
  auto outra = novaFachada();
  EXPECT_FALSE(outra->Validar("<r>abc</r>", arquivo, msg));
  EXPECT_EQ(msg.rfind("1824 - ", 0), 0u) << msg;

  // With the file gone, the first facade still answers from the schema it holds, while a new one
  // has to report it missing.
  fs::remove(arquivo);
  EXPECT_TRUE(ssl.Validar("<r>abc</r>", arquivo, msg)) << msg;
  EXPECT_EQ(MensagemDe([&] { novaFachada()->Validar("<r>abc</r>", arquivo, msg); }),
            "Arquivo \r\n" + arquivo + "\r\nNão encontrado");

  // A schema that could not be read is looked at again on the next validation.
  regravar("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:elemen", 10);
  auto terceira = novaFachada();
  EXPECT_FALSE(terceira->Validar("<r>1</r>", arquivo, msg));
  EXPECT_EQ(msg, "Erro: Schema inválido");
  regravar(recusa, 15);
  // The failed read was not remembered, so the same facade picks up the repaired file. The refusal
  // of "abc" next shows that the integer schema is the one in force.
  EXPECT_TRUE(terceira->Validar("<r>1</r>", arquivo, msg)) << msg;
  EXPECT_FALSE(terceira->Validar("<r>abc</r>", arquivo, msg));
}

TEST_F(LibXml2Signer, SigningAndValidatingFromSeveralThreads) {
  const std::string evento = Fixture();
  // Failures are counted and asserted once after the join, leaving the test's own thread to report
  // the result.
  std::atomic<int> falhas{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      // Each thread has a facade of its own, so what the threads share is the libraries underneath
      // and whatever state is common to the process.
      TDFeSSL local;
      DefinirCertificadoEmpresa(local);
      local.SetSSLXmlSignLib(xsLibXml2);
      local.SSLDgst = dgstSHA256;
      for (int i = 0; i < 5; ++i) {
        std::string msg;
        std::string assinado = local.Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID");
        if (!local.Validar(assinado, kSchemaMonit, msg) || !local.VerificarAssinatura(assinado, msg, "evtMonit"))
          ++falhas;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(falhas.load(), 0);
}

// The trees handed over are bounded: past 256 held at once the signer gives none, and the text is
// parsed at its validation; a tree freed makes room again. Every answer is the text's own.
TEST_F(LibXml2Signer, TreesHandedOverAreBoundedAndValidationReadsTheTextPastTheBound) {
  const std::string evento = Fixture();
  // 300 is past the limit of 256, so the last 44 signatures come back without a tree.
  std::vector<TArvoreAssinada> arvores(300);
  std::vector<std::string> assinados(300);
  for (size_t i = 0; i < arvores.size(); ++i) {
    std::string texto = Substituir(evento, "JOSÉ DA CONCEIÇÃO", "MÉDICO " + std::to_string(i));
    // One invalid text on each side of the bound: 3 is validated through its tree, 290 by parsing
    // its text, and both have to be refused.
    if (i == 3 || i == 290) texto = Substituir(texto, "<ufCRM>SP", "<ufCRM>XX");
    assinados[i] = ssl.Assinar(texto, "eSocial", "evtMonit", "", "", "", "ID", arvores[i]);
  }
  EXPECT_EQ(std::count_if(arvores.begin(), arvores.end(), [](const TArvoreAssinada& a) { return a != nullptr; }), 256);
  // Places are given in order of signing: index 255 takes the last one and 256 is the first to go
  // without.
  EXPECT_TRUE(arvores[255] && !arvores[256]);
  for (size_t i = 0; i < arvores.size(); ++i) {
    std::string msg;
    EXPECT_EQ(ssl.Validar(assinados[i], arvores[i], kSchemaMonit, msg), i != 3 && i != 290) << i << ": " << msg;
    // Releasing each tree frees its place, so the signature after the loop receives one again.
    arvores[i].reset();
  }
  TArvoreAssinada nova;
  ssl.Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID", nova);
  EXPECT_TRUE(nova);
}

// One facade shared by two threads from its first signature on: every text is signed and checked
// against the schema, through the last signed tree, a tree handed over or a text parsed again, and
// each answer is the one its own text deserves.
TEST_F(LibXml2Signer, TwoThreadsShareOneFacadeForSigningAndValidation) {
  const std::string evento = Fixture();
  constexpr int kPorThread = 150;
  // Sized in advance and never resized: each thread writes only to its own slots, so the vector
  // needs no lock.
  std::vector<std::string> assinados(2 * kPorThread);
  std::atomic<int> falhas{0};
  // Holds both threads back until they have been started, so that the facade's first signatures
  // really can collide.
  std::atomic<bool> largar{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([&, t] {
      while (!largar.load()) std::this_thread::yield();
      for (int i = 0; i < kPorThread; ++i) {
        // Gives each text a number of its own: 0 to 149 in the first thread, 150 to 299 in the
        // second.
        const int n = t * kPorThread + i;
        // Picks 7, 32, 57 and so on, 12 texts in all. As 25 leaves 1 when divided by 3, they
        // rotate through the three branches of the switch, four in each.
        const bool invalido = n % 25 == 7;
        std::string texto = Substituir(evento, "JOSÉ DA CONCEIÇÃO", "MÉDICO " + std::to_string(n));
        if (invalido) texto = Substituir(texto, "<ufCRM>SP", "<ufCRM>XX");
        std::string msg;
        bool valido;
        switch (n % 3) {
          case 0: {
            // No tree is passed here. The other thread may have signed in between, so the facade
            // must not answer from a tree that belongs to another text.
            const std::string assinado = AssinarEvento(texto);
            valido = ssl.Validar(assinado, kSchemaMonit, msg);
            assinados[n] = assinado;
            break;
          }
          case 1: {
            TArvoreAssinada arvore;
            const std::string assinado = ssl.Assinar(texto, "eSocial", "evtMonit", "", "", "", "ID", arvore);
            // Each thread holds one tree at a time, far below the bound, so a missing one counts
            // as a failure.
            if (!arvore) ++falhas;
            valido = ssl.Validar(assinado, arvore, kSchemaMonit, msg);
            assinados[n] = assinado;
            break;
          }
          default: {
            // An empty tree sends the validation to the text itself.
            TArvoreAssinada nenhuma;
            assinados[n] = AssinarEvento(texto);
            valido = ssl.Validar(assinados[n], nenhuma, kSchemaMonit, msg);
          }
        }
        // The verdict alone could be right by chance: an invalid text must also name ufCRM and a
        // valid one must leave msg empty, so a message from the other thread is caught.
        const bool certo = invalido ? !valido && msg.find("ufCRM") != std::string::npos : valido && msg.empty();
        // The "<" closes the number, so that the name with 1 is not taken for the one with 15.
        if (!certo || assinados[n].find("MÉDICO " + std::to_string(n) + "<") == std::string::npos) ++falhas;
      }
    });
  }
  largar = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(falhas.load(), 0);

  // The signatures hold, each over its own text.
  for (int n : {0, 1, 2, 149, 150, 151, 299}) {
    std::string msg;
    EXPECT_TRUE(ssl.VerificarAssinatura(assinados[n], msg, "evtMonit")) << n << ": " << msg;
  }
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(assinados[151], &saida)) << saida;
}

}  // namespace
