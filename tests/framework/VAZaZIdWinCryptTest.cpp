/*
 * Drives a TDFeSSL facade on its WinCrypt back end against certificate stores kept under a
 * temporary root. The fixture fills the store "My" with certificates from a shared test PKI; a
 * test then reaches one by serial number, by PFX data or through the picker hook, and checks what
 * the facade reports, signs or refuses. Results are compared with values obtained elsewhere: the
 * PKI's own encodings, OpenSSL called directly, the facade's OpenSSL back end and the xmlsec1
 * tool. Error texts are compared in full, so rewording a message breaks a test here.
 */
#include "framework/VAZaZIdWinCrypt.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <map>
#include <memory>

#include "CertStoreFixture.h"
#include "framework/VAZaZIdOpenSSL.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "platform/StrUtils.h"
#include "support/TestSupport.h"

namespace {

using certstore_teste::RaizTemporaria;
using testpki::TestPki;

// Returns the text of the std::exception that f throws. The marker returned when nothing is thrown
// keeps a missing error from looking like an empty message. Exceptions of other types pass through
// to the test.
template <typename F>
std::string MensagemDe(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no error>";
}

// The company certificate again, with a serial whose first byte has its high bit set (the encoded
// integer then starts with a zero byte) and letters among its digits.
const testpki::Cert& ComSerieHexa() {
  // The initialiser of a local static runs once, so all callers get the same certificate and
  // thumbprints can be compared between calls. Only the X509 is replaced in the copy; the key
  // remains the company's.
  static testpki::Cert c = [] {
    testpki::Cert r = TestPki::Shared().Empresa();
    // Works on a duplicate, since changing the serial in place would alter the certificate the
    // shared PKI hands to other tests.
    X509* x = X509_dup(r.cert.get());
    // The top byte AB has its high bit set, so DER puts 00 before it to keep the integer positive:
    // the content bytes are 00 AB C1 23, and the serial reads "00ABC123".
    ASN1_INTEGER_set(X509_get_serialNumber(x), 0xABC123);
    // The serial is part of the signed data, so the copied signature no longer fits. Signing again
    // with the CA key encodes the new serial and makes the certificate verify under the CA.
    X509_sign(x, TestPki::Shared().Ca().key.get(), EVP_sha256());
    r.cert = std::shared_ptr<X509>(x, X509_free);
    return r;
  }();
  return c;
}

// Checks a SHA-256 signature with OpenSSL alone, so that the code under test does not judge
// itself. Both calls must return exactly 1, because OpenSSL reports a mismatch as 0 and some
// errors as negative values. The public key is borrowed from the certificate and must not be
// freed.
bool Verifica(X509* cert, const std::string& dados, const std::string& assinatura) {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, X509_get0_pubkey(cert)) == 1 &&
            EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(assinatura.data()), assinatura.size(),
                             reinterpret_cast<const unsigned char*>(dados.data()), dados.size()) == 1;
  EVP_MD_CTX_free(ctx);
  return ok;
}

// A store "My" of the current user with three certificates, the last one without its key.
class WinCryptStore : public ::testing::Test {
protected:
  void SetUp() override {
    auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
    auto& pki = TestPki::Shared();
    store->Adicionar(ComSerieHexa().cert.get(), ComSerieHexa().key.get());
    store->Adicionar(pki.SomenteExtensaoCnpj().cert.get(), pki.SomenteExtensaoCnpj().key.get());
    // The null key makes this the entry that can be listed and selected but neither sign nor
    // export; the tests of those refusals pick it by its serial.
    store->Adicionar(pki.ComCpf().cert.get(), nullptr);
    ssl.SetSSLCryptLib(cryWinCrypt);
    ssl.SSLDgst = dgstSHA256;
  }

  // The cast holds only while the facade uses cryWinCrypt, as SetUp leaves it. A test that
  // switches the library must not call this.
  TDFeWinCrypt& Crypt() { return *static_cast<TDFeWinCrypt*>(ssl.SSLCryptClass()); }

  // Declared before ssl, so the temporary root exists when the facade is built and is destroyed
  // after it.
  RaizTemporaria raiz;
  TDFeSSL ssl;
};

TEST_F(WinCryptStore, ListingGivesEveryCertificateWithItsDataAndAnUnknownKind) {
  // A PFX loaded before keeps a store of its own in memory: the listing is still the system store's.
  ssl.SetDadosPFX(TestPki::Shared().Expirado().Pfx("x"));
  ssl.SetSenha("x");
  ssl.CarregarCertificado();
  ssl.LerCertificadosStore();
  TListaCertificados& lista = ssl.ListaCertificados();
  // The three entries from SetUp; the expired certificate loaded from the PFX must not be among
  // them.
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_TRUE(Crypt().AvisosStore().empty());
  // Keyed by name so that the checks do not depend on the listing order. Looking up an absent name
  // inserts a null pointer, hence the ASSERT_TRUE before each use.
  std::map<std::string, TDadosCertificado*> porRazao;
  for (int i = 0; i < lista.Count(); ++i) {
    // Listing does not settle the kind, even for entries that have a key. The same company
    // certificate reports tpcA1 once it is loaded.
    EXPECT_EQ(lista.GetObject(i)->Tipo, tpcDesconhecido);
    porRazao[lista.GetObject(i)->RazaoSocial] = lista.GetObject(i);
  }
  TDadosCertificado* empresa = porRazao["EMPRESA TESTE LTDA"];
  ASSERT_TRUE(empresa);
  EXPECT_EQ(empresa->NumeroSerie, "00ABC123");
  EXPECT_EQ(empresa->ThumbPrint, ComSerieHexa().Sha1Hex());
  EXPECT_EQ(empresa->SubjectName(),
            "C=BR, O=ICP-Brasil, OU=Certificado PJ A1, CN=EMPRESA TESTE LTDA:" + std::string(testpki::kCnpj));
  EXPECT_EQ(empresa->CNPJ, testpki::kCnpj);
  EXPECT_EQ(empresa->Certificadora, "AC TESTE");
  EXPECT_EQ(empresa->DERBase64, ComSerieHexa().CertDerBase64());
  EXPECT_GT(empresa->DataVenc, Now());
  // CNPJ only in the other name 2.16.76.1.3.3; CPF from 2.16.76.1.3.1.
  ASSERT_TRUE(porRazao["EMPRESA EXTENSAO LTDA"]);
  EXPECT_EQ(porRazao["EMPRESA EXTENSAO LTDA"]->CNPJ, testpki::kCnpj);
  ASSERT_TRUE(porRazao["FULANO DE TAL"]);
  // For a person's certificate the CNPJ field carries the CPF.
  EXPECT_EQ(porRazao["FULANO DE TAL"]->CNPJ, testpki::kCpf);
}

TEST_F(WinCryptStore, SubjectValuesWithSeparatorsAreQuoted) {
  testpki::CertSpec s;
  // A value holding a comma or a quote is wrapped in quotes and its inner quotes are doubled, so
  // EMPRESA "ALFA" is expected as "EMPRESA ""ALFA""". BR has neither and stays bare.
  s.commonName = "EMPRESA \"ALFA\"";
  s.organization = "Filial, Centro";
  const testpki::Cert c = TestPki::Shared().Issue(s);
  TCertStore::AbrirSistema("My", slCurrentUser)->Adicionar(c.cert.get(), nullptr);
  ssl.LerCertificadosStore();
  // The fixture's entries are listed too, so the new one is found by thumbprint. Without this flag
  // the loop would pass when the entry is missing.
  bool achou = false;
  for (int i = 0; i < ssl.ListaCertificados().Count(); ++i)
    if (ssl.ListaCertificados().GetObject(i)->ThumbPrint == c.Sha1Hex()) {
      achou = true;
      EXPECT_EQ(ssl.ListaCertificados().GetObject(i)->SubjectName(),
                "C=BR, O=\"Filial, Centro\", CN=\"EMPRESA \"\"ALFA\"\"\"");
    }
  EXPECT_TRUE(achou);
}

TEST_F(WinCryptStore, LoadsBySerialNumberComparedExactly) {
  ssl.SetNumeroSerie("00ABC123");
  // No explicit load comes first: a serial number and a question about the certificate are enough
  // to bring it in.
  EXPECT_EQ(ssl.CertTipo(), tpcA1);
  EXPECT_EQ(ssl.CertNumeroSerie(), "00ABC123");
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_EQ(static_cast<const TCertContexto*>(ssl.CertContextWinApi()), Crypt().Certificado().get());

  // The same number in lower case is not found, because serials are compared as text, letter case
  // included.
  EXPECT_EQ(MensagemDe([&] { Crypt().LocalizarPorNumeroSerie("00abc123"); }),
            "Certificado Série: \"00abc123\", não encontrado!");
  ssl.SetNumeroSerie("01");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "Certificado Série: \"01\", não encontrado!");
  // The certificate loaded earlier does not survive a failed search for another one.
  EXPECT_FALSE(ssl.CertificadoLido());
  // Without hardware keys the process-wide PIN list stays empty.
  ssl.SetSenha("qualquer");
  ssl.SetNumeroSerie("00ABC123");
  ssl.CarregarCertificado();
  EXPECT_EQ(ListaPINCertificados(), "");
}

TEST_F(WinCryptStore, AMissingStoreIsReportedWithItsNameAndLocation) {
  ssl.StoreName = "Outro";
  // The location is reported as a number: 2 for slCurrentUser here, 1 for slLocalMachine below.
  EXPECT_EQ(MensagemDe([&] { ssl.LerCertificadosStore(); }), "TDFeWinCrypt. Erro ao abrir StoreName: Outro Location: 2");
  ssl.StoreName = "My";
  ssl.StoreLocation = slLocalMachine;
  ssl.SetNumeroSerie("00ABC123");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "TDFeWinCrypt. Erro ao abrir StoreName: My Location: 1");
  // While this second root lives it takes the place of the fixture's, so the "My" filled in SetUp
  // can no longer be found.
  RaizTemporaria vazia;
  ssl.StoreLocation = slCurrentUser;
  EXPECT_EQ(MensagemDe([&] { ssl.LerCertificadosStore(); }), "TDFeWinCrypt. Erro ao abrir StoreName: My Location: 2");
}

TEST_F(WinCryptStore, PfxDataLoadsWithoutAnyStoreAndReportsItsErrors) {
  RaizTemporaria vazia;  // no store at all: PFX data needs none
  const std::string pfx = TestPki::Shared().Empresa().Pfx("s3nh@", testpki::PfxCipher::LegacyRc2_40);
  ssl.SetDadosPFX(pfx);
  ssl.SetSenha("s3nh@");
  EXPECT_EQ(ssl.CertTipo(), tpcA1);
  EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE LTDA");
  EXPECT_EQ(ssl.SSLCryptClass()->CertPFXData(), pfx);  // the data given is the PFX

  // Same data with a wrong password, then data that is no PFX at all: the two failures have to
  // stay distinguishable by their messages.
  ssl.SetSenha("errada");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "PFXDataToCertContextWinApi: Senha informada está errada");
  ssl.SetDadosPFX("isto não é PFX");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "PFXDataToCertContextWinApi: DadosPFX informado não são válidos");
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(WinCryptStore, PfxOfAStoreCertificateLoadsInTheOpenSSLBackEndWithTheSameThumbprint) {
  // The issuer goes into the store "CA" so that the export can find it and add it to the PFX.
  TCertStore::AbrirSistema("CA", slCurrentUser, true)->Adicionar(TestPki::Shared().Ca().cert.get(), nullptr);
  ssl.SetNumeroSerie("00ABC123");
  ssl.SetSenha("exportada");
  // The export is protected with the password set on the facade, which is why the second facade
  // opens it with "exportada".
  const std::string pfx = ssl.SSLCryptClass()->CertPFXData();
  const std::string thumb = ssl.DadosCertificado().ThumbPrint;

  TDFeSSL outro;
  outro.SetSSLCryptLib(cryOpenSSL);
  outro.SetDadosPFX(pfx);
  outro.SetSenha("exportada");
  outro.CarregarCertificado();
  EXPECT_EQ(outro.DadosCertificado().ThumbPrint, thumb);
  // The chain went with it.
  std::vector<std::shared_ptr<X509>> cadeia;
  PFXDataToCertContextWinApi(pfx, "exportada", &cadeia);
  // The chain leaves out the certificate itself, so only the CA is expected.
  ASSERT_EQ(cadeia.size(), 1u);
  EXPECT_EQ(X509_cmp(cadeia[0].get(), TestPki::Shared().Ca().cert.get()), 0);

  ssl.SetNumeroSerie(TestPki::Shared().ComCpf().SerialHex());
  try {
    ssl.SSLCryptClass()->CertPFXData();
    FAIL() << "exported a certificate without its key";
  } catch (const EVAZaZIdExceptionNoPrivateKey& e) {
    EXPECT_STREQ(e.what(), "Certificado não permite Exportar Chave Privada.");
  }
}

TEST_F(WinCryptStore, DigestsAndSignatures) {
  ssl.SetNumeroSerie("00ABC123");
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string("abc"), dgstRMD160); }),
            "Digest dgstRMD160 não suportado em TDFeWinCrypt");
  // Without an output format the digest comes back as upper-case hexadecimal, the form outHexa
  // asks for in the next check.
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA, outHexa), "A9993E364706816ABA3E25717850C26C9CD0D89D");

  // The last argument true asks for a signature instead of a plain digest; 256 bytes is the length
  // an RSA 2048-bit key gives.
  const std::string assinatura = ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true);
  ASSERT_EQ(assinatura.size(), 256u);
  EXPECT_TRUE(Verifica(ComSerieHexa().cert.get(), "abc", assinatura));
  // RSA PKCS#1 v1.5 is deterministic: the OpenSSL back end gives the very same bytes.
  TDFeSSL openssl;
  openssl.SetSSLCryptLib(cryOpenSSL);
  // This certificate has another serial but the same key as ComSerieHexa(), and the signature
  // depends only on the key and the data.
  openssl.SetDadosPFX(TestPki::Shared().Empresa().Pfx("x"));
  openssl.SetSenha("x");
  EXPECT_EQ(openssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true), assinatura);

  EXPECT_TRUE(ssl.ValidarHash(std::string("abc"), dgstSHA256, assinatura, true));
  EXPECT_FALSE(ssl.ValidarHash(std::string("abd"), dgstSHA256, assinatura, true));
  const std::string resumo = ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary);
  // Without the signature flag the digest only has to occur in the value given: 32 bytes between
  // "xx" and "yy" are accepted.
  EXPECT_TRUE(ssl.ValidarHash(std::string("abc"), dgstSHA256, "xx" + resumo + "yy"));

  // A certificate without its key: the provider's message, then the code.
  ssl.SetNumeroSerie(TestPki::Shared().ComCpf().SerialHex());
  EXPECT_EQ(ssl.CertTipo(), tpcDesconhecido);
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true); }),
            "Falha em obter Provedor de Criptografia do Certificado. Erro: 8009200B , erro: $8009200B");
}

TEST_F(WinCryptStore, AnEntryWhoseKeyIsNotItsCertificatesCannotSign) {
  testpki::CertSpec s;
  s.commonName = std::string("EMPRESA TROCADA LTDA:") + testpki::kCnpj;
  // With a key pair of its own, this certificate does not match the company key stored beside it
  // below.
  s.ownKey = true;
  testpki::Cert outra = TestPki::Shared().Issue(s);
  // The entry is written by hand: the store itself refuses such a pair.
  std::string senha = Trim(testpki::ReadFileBytes(raiz.Raiz() + "/certstore/CurrentUser/.chave"));
  STACK_OF(PKCS7)* safes = nullptr;
  STACK_OF(PKCS12_SAFEBAG)* bags = nullptr;
  PKCS12_add_cert(&bags, outra.cert.get());
  PKCS12_add_safe(&safes, bags, NID_aes_256_cbc, 2048, senha.c_str());
  sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  // The freed stack must not be reused; a null pointer makes PKCS12_add_key start a new one.
  bags = nullptr;
  PKCS12_add_key(&bags, TestPki::Shared().Empresa().key.get(), 0, 2048, NID_aes_256_cbc, senha.c_str());
  // The -1 leaves this safe unencrypted, since PKCS12_add_key has already encrypted the key inside
  // its bag.
  PKCS12_add_safe(&safes, bags, -1, 0, nullptr);
  sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  PKCS12* p12 = PKCS12_add_safes(safes, 0);
  sk_PKCS7_pop_free(safes, PKCS7_free);
  // The MAC covers the finished safes, so it is set after they are added and before the structure
  // is encoded.
  PKCS12_set_mac(p12, senha.c_str(), -1, nullptr, 0, 2048, EVP_sha256());
  // Starting from null makes i2d_PKCS12 allocate the buffer, which OPENSSL_free releases. The
  // length comes from n because DER may contain zero bytes.
  unsigned char* der = nullptr;
  int n = i2d_PKCS12(p12, &der);
  testing_support::WriteFile(raiz.Pasta("CurrentUser", "My") + "/trocada.pfx",
                             std::string(reinterpret_cast<char*>(der), static_cast<size_t>(n)));
  OPENSSL_free(der);
  PKCS12_free(p12);

  ssl.SetNumeroSerie(outra.SerialHex());
  // The mismatch does not stop the certificate from loading; it shows as an unknown kind, and the
  // error itself comes when a signature is asked for.
  EXPECT_EQ(ssl.CertTipo(), tpcDesconhecido);
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true); }),
            "Estrutura de Chave obtida no Provedor de Criptografia está corrompida (a chave não corresponde ao "
            "certificado) , erro: $8009001A");
}

TEST_F(WinCryptStore, ThePickerHookChoosesTheCertificateThatIsThenLoaded) {
  std::string titulo, texto;
  int quantos = 0;
  // The hook is set through a free function, not on the facade, and this one captures locals by
  // reference. It has to be replaced before the test returns, which the last lines do.
  DefinirSeletorCertificado([&](const std::string& t, const std::string& x, const TListaCertificados& lista) {
    titulo = t;
    texto = x;
    quantos = lista.Count();
    for (int i = 0; i < lista.Count(); ++i)
      if (lista.GetObject(i)->NumeroSerie == "00ABC123") return i;
    // The hook answers with an index into the list, and -1 means that nothing was chosen.
    return -1;
  });
  EXPECT_EQ(ssl.SelecionarCertificado(), "00ABC123");
  EXPECT_EQ(titulo, "Selecione um Certificado");
  EXPECT_EQ(texto, "Selecione o Certificado que deseja utilizar:");
  EXPECT_EQ(quantos, 3);
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_EQ(ssl.NumeroSerie(), "00ABC123");
  EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE LTDA");

  DefinirSeletorCertificado([](const std::string&, const std::string&, const TListaCertificados&) { return -1; });
  EXPECT_EQ(ssl.SelecionarCertificado(), "");
  // Declining the choice also drops the certificate that the previous selection had loaded.
  EXPECT_FALSE(ssl.CertificadoLido());

  DefinirSeletorCertificado(nullptr);
  EXPECT_EQ(MensagemDe([&] { ssl.SelecionarCertificado(); }), "Nenhum seletor de certificados disponível");
}

TEST_F(WinCryptStore, SignsAnEventOnTheESocialRoadThatXmlsecAccepts) {
  ssl.SetSSLXmlSignLib(xsLibXml2);
  ssl.SetNumeroSerie("00ABC123");
  const std::string evento =
      testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S-2220-evtMonit.xml");
  const std::string assinado = ssl.Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID");
  testpki::ScratchDir dir;
  std::string saida;
  // The test CA is passed as the trusted root, so xmlsec1 checks the certificate's issuer as well
  // as the signature.
  EXPECT_EQ(testpki::RunTool({"xmlsec1", "--verify", "--trusted-pem", dir.Write("ca.pem", TestPki::Shared().Ca().CertPem()),
                              dir.Write("assinado.xml", assinado)},
                             &saida),
            0)
      << saida;
  // Verification needs no store: the certificate the signature carries is read alone.
  RaizTemporaria vazia;
  std::string msg;
  EXPECT_TRUE(ssl.VerificarAssinatura(assinado, msg, "evtMonit")) << msg;
  // Signing had loaded a certificate from the store; verifying leaves the facade with none.
  EXPECT_FALSE(ssl.CertificadoLido());
}

}  // namespace
