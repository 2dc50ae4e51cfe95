/*
 * Exercises the TDFeSSL facade and the classes around it: parsing of certificate names, the choice
 * of certificate source and back end, digests and HMACs, the PFX fetched from a URL with its cache
 * file, and the text edits made to signed XML. Tests of settings look at the facade's state
 * directly, while those that need a key load a certificate from the test PKI. Downloads go through
 * a facade subclass whose factory supplies a canned HTTP back end, so the cache rules run without
 * a network. A small signer subclass opens the protected text helpers to the last group of tests.
 */
#include "framework/VAZaZIdSSL.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "framework/VAZaZIdOpenSSL.h"
#include "support/CertificadoEmpresa.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testing_support::DefinirCertificadoEmpresa;
using testing_support::MensagemDe;
using testpki::Cert;
using testpki::CertSpec;
using testpki::PfxCipher;
using testpki::ScratchDir;
using testpki::TestPki;

const std::string kSenhaSSL = "s3nh@Teste";

// Lower-case hexadecimal, as the expected HMAC values are written. The loop variable is unsigned
// because a byte such as 0xAA could be negative as a plain char, and the shift would then index
// before the table; here it gives 10 and 10, "aa".
std::string Hex(const std::string& bytes) {
  static const char* h = "0123456789abcdef";
  std::string r;
  for (unsigned char c : bytes) {
    r += h[c >> 4];
    r += h[c & 15];
  }
  return r;
}

// ---- certificate data ---------------------------------------------------------------------------

TEST(TDadosCertificado, DerivesCompanyNameAndCnpjFromTheSubject) {
  // The "CN" inside "e-CNPJ" must not pass for a common name. In the last case the first 14
  // characters after the colon are "11.222.333/000", which leave the 11 digits 11222333000; as a
  // CPF those fail the check digits, so no number is stored.
  struct Caso {
    const char* subject;
    const char* razao;
    const char* cnpj;
  } casos[] = {
      {"C=BR, O=ICP-Brasil, CN=EMPRESA TESTE LTDA:11222333000181", "EMPRESA TESTE LTDA", "11222333000181"},
      {"C=BR, O=ICP-Brasil, OU=RFB e-CNPJ A1", "", ""},
      {"C=BR, CN=FULANO DE TAL, O=X", "FULANO DE TAL", ""},
      {"C=BR, CN=FULANO DE TAL:52998224725", "FULANO DE TAL", "52998224725"},
      {"C=BR, CN=EMPRESA:11222333000182", "EMPRESA", ""},  // fails both check-digit rules
      {"CN=EMPRESA:11.222.333/0001-81", "EMPRESA", ""},  // only 14 characters are read, then their digits
  };
  for (const auto& c : casos) {
    TDadosCertificado d;
    d.SetSubjectName(c.subject);
    EXPECT_EQ(d.RazaoSocial, c.razao) << c.subject;
    EXPECT_EQ(d.CNPJ, c.cnpj) << c.subject;
  }
}

TEST(TDadosCertificado, CertifyingAuthorityFromTheIssuer) {
  TDadosCertificado d;
  // A common name containing "RFB" is cut before it, while one without it is kept whole, version
  // suffix included. The same object is used throughout, so the last issuer also shows that a name
  // without CN empties the former value instead of leaving it.
  d.SetIssuerName("C=BR, O=ICP-Brasil, CN=AC TESTE RFB v5");
  EXPECT_EQ(d.Certificadora, "AC TESTE");
  d.SetIssuerName("CN=AC SOLUTI Multipla v5, O=ICP-Brasil");
  EXPECT_EQ(d.Certificadora, "AC SOLUTI Multipla v5");
  d.SetIssuerName("O=Sem nome comum");
  EXPECT_EQ(d.Certificadora, "");
}

TEST(TDadosCertificado, SameSubjectTwiceRecomputesNothingAndClearEmptiesAll) {
  TDadosCertificado d;
  d.SetSubjectName("CN=EMPRESA TESTE LTDA:11222333000181");
  // The altered field works as a marker: had the second call parsed the subject again, it would
  // have put the original name back. Code that edits a derived field therefore keeps its edit
  // until a different subject is set or Clear is called.
  d.RazaoSocial = "MUDADA";
  d.SetSubjectName("CN=EMPRESA TESTE LTDA:11222333000181");
  EXPECT_EQ(d.RazaoSocial, "MUDADA");
  d.NumeroSerie = "01";
  d.DataVenc = 45000;
  d.Tipo = tpcA1;
  d.ThumbPrint = "AB";
  d.Clear();
  EXPECT_TRUE(d.NumeroSerie.empty() && d.SubjectName().empty() && d.RazaoSocial.empty() && d.CNPJ.empty() &&
              d.ThumbPrint.empty() && d.DERBase64.empty());
  EXPECT_EQ(d.DataVenc, 0);
  EXPECT_EQ(d.Tipo, tpcDesconhecido);
}

TEST(TListaCertificados, OwnsItemsAndChecksIndexes) {
  TListaCertificados l;
  // New appends an item that the list owns and returns a pointer to it, so the Add that follows
  // lands at index 1.
  l.New()->NumeroSerie = "A";
  EXPECT_EQ(l.Add(std::make_unique<TDadosCertificado>()), 1);
  EXPECT_EQ(l.GetObject(0)->NumeroSerie, "A");
  // Count() is one past the last valid index, the nearest value that has to be refused.
  EXPECT_THROW(l.GetObject(l.Count()), EArgumentOutOfRange);
  EXPECT_THROW(l.GetObject(-1), EArgumentOutOfRange);
  auto novo = std::make_unique<TDadosCertificado>();
  novo->NumeroSerie = "B";
  l.SetObject(0, std::move(novo));
  EXPECT_EQ(l.GetObject(0)->NumeroSerie, "B");
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
}

// ---- facade: settings, sources and back-end choices ----------------------------------------------

TEST(TDFeSSL, DefaultsAfterConstruction) {
  TDFeSSL ssl;
  EXPECT_EQ(ssl.SSLCryptLib(), cryNone);
  EXPECT_EQ(ssl.SSLHttpLib(), httpNone);
  EXPECT_EQ(ssl.SSLXmlSignLib(), xsNone);
  EXPECT_EQ(ssl.SSLDgst, dgstSHA1);
  EXPECT_EQ(ssl.StoreName, "My");
  EXPECT_EQ(ssl.StoreLocation, slCurrentUser);
  EXPECT_EQ(ssl.TimeOut, 5000);
  EXPECT_TRUE(ssl.UseCertificateHTTP);
  EXPECT_FALSE(ssl.CertificadoLido());
  // With no library chosen the back ends are base-class objects, not null pointers, so the facade
  // can be called at once and fails with a message instead of a crash.
  EXPECT_EQ(ssl.SSLCryptClass()->NomeClasse(), "TDFeSSLCryptClass");
  EXPECT_EQ(ssl.SSLHttpClass()->NomeClasse(), "TDFeSSLHttpClass");
  EXPECT_EQ(ssl.SSLXmlSignClass()->NomeClasse(), "TDFeSSLXmlSignClass");
}

TEST(TDFeSSL, CertificateSourcesExcludeOneAnother) {
  TDFeSSL ssl;
  // File and URL may be set together. In-memory bytes displace both, a serial number displaces the
  // bytes, and a file displaces the serial number, so a load doesn't have to choose between rival
  // sources.
  ssl.SetArquivoPFX("/tmp/a.pfx");
  ssl.SetURLPFX("https://exemplo/a.pfx");
  EXPECT_EQ(ssl.ArquivoPFX(), "/tmp/a.pfx");  // the file serves as the URL's cache
  ssl.SetArquivoPFX("/tmp/b.pfx");
  EXPECT_EQ(ssl.URLPFX(), "https://exemplo/a.pfx");
  ssl.SetDadosPFX("bytes");
  EXPECT_EQ(ssl.ArquivoPFX(), "");
  EXPECT_EQ(ssl.URLPFX(), "");
  // The serial number is normalised when it is set: spaces go and letters become capitals, so text
  // pasted from a certificate viewer compares equal to the stored form.
  ssl.SetNumeroSerie(" 0a 1b 2C ");
  EXPECT_EQ(ssl.NumeroSerie(), "0A1B2C");
  EXPECT_EQ(ssl.DadosPFX(), "");
  ssl.SetArquivoPFX("/tmp/c.pfx");
  EXPECT_EQ(ssl.NumeroSerie(), "");
}

TEST(TDFeSSL, PasswordIsKeptScrambled) {
  TDFeSSL ssl;
  // Just the round trip is visible from outside. Setting the same password again, or an empty one
  // afterwards, must still make the getter return the last value given.
  ssl.SetSenha("minha senha");
  EXPECT_EQ(ssl.Senha(), "minha senha");
  ssl.SetSenha("minha senha");
  EXPECT_EQ(ssl.Senha(), "minha senha");
  ssl.SetSenha("");
  EXPECT_EQ(ssl.Senha(), "");
}

TEST(TDFeSSL, ChoosingTheSameHttpLibKeepsTheBackEnd) {
  TDFeSSL ssl;
  ssl.SetSSLHttpLib(httpOpenSSL);
  TDFeSSLHttpClass* antes = ssl.SSLHttpClass();
  // The marker backs up the pointer comparison: a new object could happen to be allocated at the
  // same address, but it wouldn't carry this URL.
  antes->URL = "estado";
  ssl.SetSSLHttpLib(httpOpenSSL);
  EXPECT_EQ(ssl.SSLHttpClass(), antes);
  EXPECT_EQ(ssl.SSLHttpClass()->URL, "estado");
}

TEST(TDFeSSL, HttpGetAndPostStartFromAClearBackEnd) {
  TDFeSSL ssl;
  TDFeSSLHttpClass* http = ssl.SSLHttpClass();
  // Leftovers of an earlier request. A stale SOAPAction header sent with the next call would name
  // the wrong operation, so the facade has to clear them before it fills in the new request.
  http->HeaderReq.AddHeader("SOAPAction", "antiga");
  http->SoapAction = "antiga";
  EXPECT_EQ(ssl.HTTPPost("corpo", "https://exemplo/servico"), "");  // the base performs no request
  EXPECT_EQ(http->DataReq, "corpo");
  EXPECT_EQ(http->Method, "POST");
  EXPECT_EQ(http->URL, "https://exemplo/servico");
  EXPECT_EQ(http->HeaderReq.Count(), 0);
  EXPECT_EQ(http->SoapAction, "");
  EXPECT_EQ(ssl.HTTPResultCode(), 0);
  ssl.HTTPGet("https://exemplo/x");
  // The body of the POST must not travel with the GET that follows on the same back end.
  EXPECT_EQ(http->DataReq, "");
  EXPECT_EQ(http->Method, "GET");
}

TEST(TDFeSSL, BaseBackEndsFailWithTheirMessages) {
  TDFeSSL ssl;
  // The missing source is reported first. Once there is one, the call reaches the base back end,
  // whose message names the operation and the class, which shows a maintainer which override is
  // lacking.
  EXPECT_EQ(MensagemDe([&] { ssl.CertCNPJ(); }),
            "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  ssl.SetDadosPFX("bytes");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "\"CarregarCertificadoDeDadosPFX\" não implementado em: TDFeSSLCryptClass");
  ssl.SetNumeroSerie("01");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeSSLCryptClass");
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string("abc"), dgstSHA256); }),
            "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
  EXPECT_EQ(MensagemDe([&] { ssl.LerCertificadosStore(); }), "\"LerCertificadosStore\" não suportado em: TDFeSSLCryptClass");
  EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a/>", "a", "a"); }), "TDFeSSLXmlSignClass.Assinar, não implementado");
  // A non-empty start value shows that the facade clears the message before the back end gets to
  // throw.
  std::string msg = "x";
  EXPECT_EQ(MensagemDe([&] { ssl.VerificarAssinatura("<a/>", msg); }),
            "\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignClass");
  EXPECT_EQ(msg, "");
  // The Windows-choice back ends stand on the certificate store of our own.
  ssl.SetSSLCryptLib(cryWinCrypt);
  EXPECT_EQ(ssl.SSLCryptClass()->NomeClasse(), "TDFeWinCrypt");
  ssl.SetSSLCryptLib(cryCapicom);
  EXPECT_EQ(ssl.SSLCryptClass()->NomeClasse(), "TDFeCapicom");
  ssl.SetSSLXmlSignLib(xsMsXml);
  EXPECT_EQ(ssl.SSLXmlSignClass()->NomeClasse(), "TDFeSSLXmlSignMsXml");
  ssl.SetSSLXmlSignLib(xsMsXmlCapicom);
  EXPECT_EQ(ssl.SSLXmlSignClass()->NomeClasse(), "TDFeSSLXmlSignMsXmlCapicom");
}

TEST(TDFeSSL, RefusedXmlSecKeepsTheFormerSigner) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(xsLibXml2);
  TDFeSSLXmlSignClass* antes = ssl.SSLXmlSignClass();
  // The refusal has to come before anything is replaced: the enum value, the object and its class
  // are all still those of the former signer. The prefix test with rfind leaves the end of the
  // message open.
  std::string msg = MensagemDe([&] { ssl.SetSSLXmlSignLib(xsXmlSec); });
  EXPECT_EQ(msg.rfind("Suporte a \"xsXmlSec\" foi desativado por compilação", 0), 0u) << msg;
  EXPECT_EQ(ssl.SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(ssl.SSLXmlSignClass(), antes);
  EXPECT_EQ(ssl.SSLXmlSignClass()->NomeClasse(), "TDFeSSLXmlSignLibXml2");
}

TEST(TDFeSSL, ReplacingTheCryptoBackEndDropsTheCertificate) {
  TDFeSSL ssl;
  DefinirCertificadoEmpresa(ssl);
  ssl.CarregarCertificado();
  EXPECT_TRUE(ssl.CertificadoLido());
  // The loaded key belongs to the back end being replaced, so the facade must not go on reporting
  // a certificate as read.
  ssl.SetSSLCryptLib(cryNone);
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_EQ(ssl.SSLCryptClass()->NomeClasse(), "TDFeSSLCryptClass");
}

TEST(TDFeSSL, ChangingSourceOrPasswordUnloads) {
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryOpenSSL);
  const std::string pfx = TestPki::Shared().Empresa().Pfx(kSenhaSSL);
  ssl.SetDadosPFX(pfx);
  ssl.SetSenha(kSenhaSSL);
  ssl.CarregarCertificado();
  ssl.SetSenha(kSenhaSSL);  // unchanged: stays loaded
  EXPECT_TRUE(ssl.CertificadoLido());
  // A different password unloads at once, before any new load is tried, so a certificate can't
  // stay in use under a password that didn't open it.
  ssl.SetSenha("outra");
  EXPECT_FALSE(ssl.CertificadoLido());
  ssl.SetSenha(kSenhaSSL);
  ssl.CarregarCertificado();
  // The bytes and the password were right, yet a new source unloads the certificate too, since it
  // may no longer be the one the settings describe.
  ssl.SetNumeroSerie("01");
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST(TDFeSSL, LoadFromFileKeepsTheBytesAsDadosPFX) {
  ScratchDir dir;
  const std::string pfx = TestPki::Shared().Empresa().Pfx(kSenhaSSL, PfxCipher::LegacyRc2_40);
  const std::string arquivo = dir.Write("empresa.pfx", pfx);
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryOpenSSL);
  ssl.SetArquivoPFX(arquivo);
  ssl.SetSenha(kSenhaSSL);
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);  // the getter loads
  // After the load the bytes have become the source, and as sources exclude one another the path
  // is emptied. A later load works from memory even if the file is gone.
  EXPECT_EQ(ssl.ArquivoPFX(), "");
  EXPECT_EQ(ssl.DadosPFX(), pfx);

  // A new path takes the place of the bytes just kept; otherwise the load below would succeed from
  // memory and the missing file would go unnoticed.
  ssl.SetArquivoPFX(dir.File("nao-existe.pfx"));
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "Arquivo: " + dir.File("nao-existe.pfx") + " não encontrado");
}

// ---- digests --------------------------------------------------------------------------------------

class FacadeDigests : public ::testing::Test {
protected:
  // The base crypto class refuses CalcHash, so even the unsigned digests need a real back end; the
  // company certificate serves the signing tests as well.
  void SetUp() override { DefinirCertificadoEmpresa(ssl); }
  TDFeSSL ssl;
};

TEST_F(FacadeDigests, OutputShapesAndStreamErrors) {
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256, outHexa),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256, outBase64), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary).size(), 32u);
  TStringList linhas;
  linhas.Add("a");
  linhas.Add("b");
  // A string list is digested as text with CR LF after each line, the last included. Joining the
  // lines without the final break would give another digest.
  EXPECT_EQ(ssl.CalcHash(linhas, dgstSHA256), ssl.CalcHash(std::string("a\r\nb\r\n"), dgstSHA256));
  std::istringstream stream("abc");
  EXPECT_EQ(ssl.CalcHash(&stream, dgstSHA256), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");

  // No data is an error here, not the well-known digest of zero bytes, and a null stream has a
  // message of its own. ValidarHash refuses an empty hash as well, where a search for it could
  // have no meaning.
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string(), dgstSHA256); }), "Stream vazio");
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(static_cast<std::istream*>(nullptr), dgstSHA256); }), "Stream inválido");
  EXPECT_EQ(MensagemDe([&] { ssl.ValidarHash(std::string("abc"), dgstSHA256, ""); }), "Hash vazio");
  EXPECT_EQ(MensagemDe([&] { ssl.ValidarHash(std::string(), dgstSHA256, "x"); }), "Stream vazio");
}

TEST_F(FacadeDigests, LargeStreamsAreDigestedWhole) {
  std::string grande(100000, 'x');
  // The two strings first differ at index 70000, beyond a 64 KiB (65536-byte) block, so a reader
  // that stopped after its first block would give equal digests. The file variant must agree with
  // the in-memory one.
  grande[99999] = 'y';
  std::string outro = grande;
  outro[70000] = 'z';
  EXPECT_NE(ssl.CalcHash(grande, dgstSHA256), ssl.CalcHash(outro, dgstSHA256));
  ScratchDir dir;
  std::string arquivo = dir.Write("grande.bin", grande);
  EXPECT_EQ(ssl.CalcHashArquivo(arquivo, dgstSHA256), ssl.CalcHash(grande, dgstSHA256));
}

TEST_F(FacadeDigests, UnsignedHashCheckAcceptsTheDigestAmongOtherBytes) {
  // Without a signature the check looks for the raw digest inside the bytes given, so true means
  // "contained", not "equal". A caller that needs an exact match has to compare the lengths
  // itself.
  std::string digest = ssl.CalcHash(std::string("abc"), dgstSHA1, outBinary);
  EXPECT_TRUE(ssl.ValidarHash(std::string("abc"), dgstSHA1, digest));
  EXPECT_TRUE(ssl.ValidarHash(std::string("abc"), dgstSHA1, "antes" + digest + "depois"));
  EXPECT_FALSE(ssl.ValidarHash(std::string("abd"), dgstSHA1, digest));
}

TEST_F(FacadeDigests, SignedBase64DigestVerifiesWithTheOpenSSLCommandLine) {
  ScratchDir dir;
  const std::string dados = "conteúdo a assinar\r\n";
  std::string assinatura = ssl.CalcHash(dados, dgstSHA256, outBase64, true);
  EXPECT_EQ(assinatura.find_first_of("\r\n "), std::string::npos);
  const Cert& empresa = TestPki::Shared().Empresa();
  // The openssl program serves as an independent judge: it takes the public key from the
  // certificate and checks the signature without this code's help. ASSERT is used because the
  // verification means nothing if pub.pem wasn't written.
  dir.Write("cert.pem", empresa.CertPem());
  ASSERT_EQ(testpki::RunTool({"openssl", "x509", "-in", dir.File("cert.pem"), "-pubkey", "-noout", "-out",
                              dir.File("pub.pem")}),
            0);
  std::string saida;
  // The program expects the raw signature, so the Base64 is decoded first. The data goes out byte
  // for byte, CR LF and UTF-8 accent included, or the digests would differ.
  int rc = testpki::RunTool({"openssl", "dgst", "-sha256", "-verify", dir.File("pub.pem"), "-signature",
                             dir.Write("sig.bin", DecodeBase64(assinatura)), dir.Write("dados.bin", dados)},
                            &saida);
  EXPECT_EQ(rc, 0) << saida;
  EXPECT_TRUE(ssl.ValidarHash(dados, dgstSHA256, DecodeBase64(assinatura), true));
}

TEST_F(FacadeDigests, HmacMatchesThePublishedVectors) {
  struct Caso {
    std::string chave, dados;
    TSSLDgst d;
    const char* hex;
  } casos[] = {
      // RFC 4231, test case 2
      {"Jefe", "what do ya want for nothing?", dgstSHA256,
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {"Jefe", "what do ya want for nothing?", dgstSHA512,
       "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6"
       "b4b636e070a38bce737"},
      // RFC 4231, test case 6: a key longer than the block is hashed first
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First", dgstSHA256,
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First", dgstSHA512,
       "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0"
       "aec8b915a985d786598"},
      // RFC 2202, test case 2
      {"Jefe", "what do ya want for nothing?", dgstMD5, "750c783e6ab0b503eaa86e310a5db738"},
      {"Jefe", "what do ya want for nothing?", dgstSHA1, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
  };
  // CalcHMAC takes the data before the key, the reverse of the table's order; swapped strings
  // would still compile. Its default output is raw bytes, which Hex turns into text. The 131-byte
  // keys exceed the block of both digests they are used with, 64 bytes for SHA-256 and 128 for
  // SHA-512.
  for (const auto& c : casos) EXPECT_EQ(Hex(ssl.CalcHMAC(c.dados, c.chave, c.d)), c.hex) << c.d;
}

TEST_F(FacadeDigests, CnpjOfTheDocumentAgainstTheCertificate) {
  ssl.CarregarCertificado();
  // The root 11222333 is what has to agree; the branch number and the check digits that follow it
  // may differ from the certificate's.
  ssl.ValidarCNPJCertificado("11.222.333/0002-62");  // another branch of the same company
  ssl.ValidarCNPJCertificado("123");                 // not a CNPJ: nothing to compare
  // The root matches the certificate, yet the check digits are tested first, so this number is
  // refused before any comparison.
  EXPECT_EQ(MensagemDe([&] { ssl.ValidarCNPJCertificado("11222333000182"); }),
            "Erro CNPJ Documento: Dígito verificador inválido");
  EXPECT_EQ(MensagemDe([&] { ssl.ValidarCNPJCertificado("11444777000161"); }),
            "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

// ---- certificate from a URL, with its cache file --------------------------------------------------

class FakeHttp : public TDFeSSLHttpClass {
public:
  using TDFeSSLHttpClass::TDFeSSLHttpClass;
  // Stands in for a request: it runs the base's connection set-up, counts the call, notes the
  // address and answers with the canned bytes and status. Tests can thus tell "no download" from
  // "a download that failed".
  void Execute() override {
    ConfigurarConexao();
    ++Chamadas;
    UltimaUrl = URL;
    DataResp = Resposta;
    HTTPResultCode = Codigo;
  }
  std::string Resposta;
  int Codigo = 200;
  int Chamadas = 0;
  std::string UltimaUrl;
};

// Replaces the factory for httpOpenSSL and leaves other libraries to the base. It takes effect
// when SetSSLHttpLib is called on the finished object; during the base constructor a virtual call
// would not reach this override.
class FacadeComHttpDeTeste : public TDFeSSL {
protected:
  std::unique_ptr<TDFeSSLHttpClass> CriarHttpClass(TSSLHttpLib lib) override {
    if (lib == httpOpenSSL) return std::make_unique<FakeHttp>(this);
    return TDFeSSL::CriarHttpClass(lib);
  }
};

class UrlPfx : public ::testing::Test {
protected:
  void SetUp() override {
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLHttpLib(httpOpenSSL);
    ssl.SetSenha(kSenhaSSL);
    cache = dir.File("cache/certificado.pfx");
  }
  // Valid only while httpOpenSSL is selected, since that is the choice for which the factory
  // builds a FakeHttp.
  FakeHttp& Http() { return *static_cast<FakeHttp*>(ssl.SSLHttpClass()); }
  std::string PfxVencendoEm(int dias, const std::string& cn = std::string("EMPRESA TESTE LTDA:") + testpki::kCnpj) {
    CertSpec s;
    s.commonName = cn;
    // The extra hour keeps the remaining time above the whole number of days while the test runs:
    // 10 days become 864000 + 3600 = 867600 seconds.
    s.notAfterSeconds = dias * 86400L + 3600;
    return TestPki::Shared().Issue(s).Pfx(kSenhaSSL);
  }
  // The age has to be set after the write, which would otherwise stamp the file with the present
  // time; 1 puts it 24 hours back and 0 leaves it at now. Naming the file again also drops the
  // bytes of an earlier load, so the next one starts from the cache.
  void Configurar(const std::string& cacheBytes, int diasDoArquivo) {
    dir.Write("cache/certificado.pfx", cacheBytes);
    fs::last_write_time(cache, fs::file_time_type::clock::now() - std::chrono::hours(24 * diasDoArquivo));
    ssl.SetArquivoPFX(cache);
    ssl.SetURLPFX(kUrl);
  }
  const std::string kUrl = "https://certificados.exemplo/empresa.pfx";
  // Declared before ssl and so destroyed after it: the directory with the cache file outlives the
  // facade that uses it.
  ScratchDir dir;
  std::string cache;
  FacadeComHttpDeTeste ssl;
};

TEST_F(UrlPfx, CacheWithTimeLeftIsUsedWithoutDownload) {
  // Twenty days of validity are enough to skip the download, while the ten days in the next test
  // are not, so the limit lies between the two.
  Configurar(PfxVencendoEm(20), 1);
  Http().Resposta = PfxVencendoEm(365);
  ssl.CarregarCertificado();
  EXPECT_EQ(Http().Chamadas, 0);
  EXPECT_TRUE(ssl.CertificadoLido());
}

TEST_F(UrlPfx, CacheNearExpiryWrittenYesterdayIsDownloadedAgainAndRewritten) {
  Configurar(PfxVencendoEm(10), 1);
  const std::string novo = PfxVencendoEm(365);
  Http().Resposta = novo;
  ssl.CarregarCertificado();
  EXPECT_EQ(Http().Chamadas, 1);
  EXPECT_EQ(Http().UltimaUrl, kUrl);
  EXPECT_TRUE(ssl.UseCertificateHTTP);  // restored after the download
  EXPECT_EQ(testpki::ReadFileBytes(cache), novo);
  // Dates count in days. More than 300 left means the 365-day certificate is in use, not the
  // ten-day one from the cache.
  EXPECT_GT(ssl.CertDataVenc(), Now() + 300);
}

TEST_F(UrlPfx, CacheNearExpiryWrittenTodayIsKept) {
  // The same ten days as above, but the file is fresh. Its age holds back the download, so a
  // certificate that the server hasn't renewed yet isn't fetched again on each load.
  Configurar(PfxVencendoEm(10), 0);
  ssl.CarregarCertificado();
  EXPECT_EQ(Http().Chamadas, 0);
}

TEST_F(UrlPfx, DownloadFailuresAreReported) {
  Configurar(PfxVencendoEm(10), 1);
  Http().Codigo = 404;
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "Http erro 404, baixando Certificado de " + kUrl);

  // Each round restores the ten-day cache and its age, so the load again decides to download and
  // meets the next failure.
  Configurar(PfxVencendoEm(10), 1);
  Http().Codigo = 200;
  Http().Resposta = "lixo";
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "Certificado obtido de " + kUrl + " é inválido");

  Configurar(PfxVencendoEm(10), 1);
  // A valid PFX with the right password, but for another company. It is compared with the cached
  // certificate, so a mix-up on the server can't silently change who signs.
  Http().Resposta = PfxVencendoEm(365, "OUTRA EMPRESA LTDA:11444777000161");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "CNPJ do Certificado obtido de " + kUrl + " é diferente do CNPJ atual");
}

TEST_F(UrlPfx, AFailedCacheWriteKeepsTheFormerFile) {
  const std::string antigo = PfxVencendoEm(10);
  Configurar(antigo, 1);
  Http().Resposta = PfxVencendoEm(365);
  // Block the temporary file that the new data is written to before it replaces the cache.
  fs::create_directories(cache + ".tmp" + std::to_string(static_cast<long long>(::getpid())));
  // A directory now holds the temporary file's name, so the write fails before the cache is
  // touched. The test depends on that name, the cache path plus ".tmp" and the process id; if the
  // writer changes it, the block no longer works.
  EXPECT_THROW(ssl.CarregarCertificado(), EFileError);
  EXPECT_EQ(testpki::ReadFileBytes(cache), antigo);
}

TEST_F(UrlPfx, NoCacheFileDownloadsAndCreatesIt) {
  ssl.SetArquivoPFX(cache);
  ssl.SetURLPFX(kUrl);
  const std::string novo = PfxVencendoEm(365);
  Http().Resposta = novo;
  // With no cached certificate there is no CNPJ to compare the download with, so it is accepted as
  // it comes. The getter alone sets off the download, the load and the write of the cache.
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
  EXPECT_EQ(testpki::ReadFileBytes(cache), novo);
  // The file contains a private key, so no permission bit may be set for the group or for others.
  EXPECT_EQ(fs::status(cache).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// ---- signature template and signed-XML adjustment ------------------------------------------------

class SignerDeTeste : public TDFeSSLXmlSignClass {
public:
  using TDFeSSLXmlSignClass::TDFeSSLXmlSignClass;
  using TDFeSSLXmlSignClass::AjustarAssinatura;
  using TDFeSSLXmlSignClass::InserirSignatureElement;
  using TDFeSSLXmlSignClass::LerDigestAssinatura;
};

TEST(SignatureText, TemplateGoesIntoTheLastDocElement) {
  TDFeSSL ssl;
  ssl.SSLDgst = dgstSHA256;
  SignerDeTeste s(&ssl);
  std::string r = s.InserirSignatureElement("<r><NFe Id=\"N1\"><x/></NFe><NFe Id=\"N2\"><y/></NFe></r>", false,
                                            "NFe", "", "");
  // Equal positions mean that the signature stands directly after <y/>, as the last child of the
  // second NFe; the closing tag checked below follows it at once.
  EXPECT_EQ(r.find("<NFe Id=\"N2\"><y/><Signature "), r.find("<NFe Id=\"N2\">"));
  EXPECT_NE(r.find("<Reference URI=\"#N1\">"), std::string::npos);  // the URI is read after the first start
  EXPECT_NE(r.find("<KeyInfo></KeyInfo></Signature></NFe></r>"), std::string::npos);
  // The insertion point is found by searching for the closing tag as text, so a document without
  // </NFe> is an error and not returned unsigned.
  EXPECT_EQ(MensagemDe([&] { s.InserirSignatureElement("<r/>", false, "NFe", "", ""); }),
            "Não encontrei final do elemento: </NFe>");
}

TEST(SignatureText, AdjustmentKeepsOneCertificateAndAnUnbrokenValue) {
  TDFeSSL ssl;
  SignerDeTeste s(&ssl);
  const std::string assinado =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<r><Signature><SignedInfo/><SignatureValue>AB CD\r\nEF "
      "GH</SignatureValue><KeyInfo><X509Data><X509Certificate>C1</X509Certificate><X509Certificate>C2</"
      "X509Certificate><X509Certificate>C3</X509Certificate></X509Data></KeyInfo></Signature></r>";
  // A certificate passed in replaces the three present. The ISO-8859-1 declaration and its line
  // break go, and the signature value loses its blanks: "AB CD", CR LF, "EF GH" becomes
  // "ABCDEFGH".
  std::string comCert = s.AjustarAssinatura(assinado, "NOVO");
  EXPECT_EQ(comCert,
            "<r><Signature><SignedInfo/><SignatureValue>ABCDEFGH</SignatureValue><KeyInfo><X509Data><X509Certificate>"
            "NOVO</X509Certificate></X509Data></KeyInfo></Signature></r>");
  // With none passed in, the last certificate present, C3, is the one kept.
  std::string semCert = s.AjustarAssinatura(assinado, "");
  EXPECT_EQ(semCert,
            "<r><Signature><SignedInfo/><SignatureValue>ABCDEFGH</SignatureValue><KeyInfo><X509Data><X509Certificate>"
            "C3</X509Certificate></X509Data></KeyInfo></Signature></r>");
  // A UTF-8 declaration stays, and a document without a signature comes back unchanged.
  std::string utf8 = s.AjustarAssinatura("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>", "");
  EXPECT_EQ(utf8, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>");
  // With no X509Data to edit, the whole content of KeyInfo is replaced, KeyName included.
  std::string soKeyInfo = s.AjustarAssinatura(
      "<r><SignatureValue>A B</SignatureValue><KeyInfo><KeyName>k</KeyName></KeyInfo></r>", "NOVO");
  EXPECT_EQ(soKeyInfo,
            "<r><SignatureValue>AB</SignatureValue><KeyInfo><X509Data><X509Certificate>NOVO</X509Certificate></"
            "X509Data></KeyInfo></r>");
}

TEST(SignatureText, DigestFromTheSignatureMethod) {
  TDFeSSL ssl;
  SignerDeTeste s(&ssl);
  // What counts is the part of the address after "#", compared without regard to case, as
  // "RSA-SHA512" shows. An algorithm outside the supported ones is quoted in the error, while a
  // document without the element gets a different message.
  auto metodo = [](const std::string& alg) { return "<SignatureMethod Algorithm=\"" + alg + "\" />"; };
  EXPECT_EQ(s.LerDigestAssinatura(metodo("http://www.w3.org/2000/09/xmldsig#rsa-sha1")), dgstSHA1);
  EXPECT_EQ(s.LerDigestAssinatura(metodo("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256")), dgstSHA256);
  EXPECT_EQ(s.LerDigestAssinatura(metodo("http://www.w3.org/2001/04/xmldsig-more#RSA-SHA512")), dgstSHA512);
  EXPECT_EQ(MensagemDe([&] { s.LerDigestAssinatura(metodo("http://www.w3.org/2001/04/xmldsig-more#rsa-sha384")); }),
            "Digest Algorithm, \"rsa-sha384\" não suportado");
  EXPECT_EQ(MensagemDe([&] { s.LerDigestAssinatura("<r/>"); }),
            "Não foi possivel recuperar o \"Digest Algorithm\" do XML");
}

}  // namespace
