/*
 * Drives the OpenSSL crypto back end through the TDFeSSL facade, using certificates that a test
 * PKI issues as they are needed. The fixture selects the back end, packs a certificate as a
 * password-protected PFX, hands it to the facade and loads it. The tests then read the outcome
 * through the facade's getters, or from the back end itself where they need the raw key and
 * certificate handles. The platform clock is shared by the whole process, so the expiry test
 * installs one with a fixed UTC offset and a guard puts the former clock back.
 */
#include "framework/VAZaZIdOpenSSL.h"

#include <gtest/gtest.h>

#include <ctime>

#include "support/TestPki.h"

namespace {

using testpki::Cert;
using testpki::CertSpec;
using testpki::PfxCipher;
using testpki::TestPki;

const std::string kSenha = "s3nh@Teste";

// A clock whose distance from UTC doesn't depend on the machine's time zone. Now() adds the offset
// as a fraction of a day: -180 minutes gives -180 / 1440 = -0.125, three hours earlier.
class FixedOffsetClock : public platform::Clock {
public:
  explicit FixedOffsetClock(int offsetMinutes) : offset_(offsetMinutes) {}
  TDateTime Now() override { return UnixToDateTime(std::time(nullptr)) + offset_ / 1440.0; }
  int UtcOffsetMinutes(TDateTime) override { return offset_; }
  int Random(int range) override { return range > 0 ? 0 : 0; }

private:
  int offset_;
};

// Installs the fixed clock for one scope. SetClock hands back the clock that was in use, and the
// destructor reinstalls it even when the test returns early, so the offset doesn't leak into later
// tests.
struct ClockGuard {
  explicit ClockGuard(int offsetMinutes) { previous = platform::SetClock(std::make_shared<FixedOffsetClock>(offsetMinutes)); }
  ~ClockGuard() { platform::SetClock(previous); }
  std::shared_ptr<platform::Clock> previous;
};

class OpenSSLBackEnd : public ::testing::Test {
protected:
  void SetUp() override { ssl.SetSSLCryptLib(cryOpenSSL); }
  // The PFX is encrypted with kSenha whatever the last argument says; senha is just what the
  // facade is told, so another value there produces a password mismatch.
  void Carregar(const Cert& c, PfxCipher cifra = PfxCipher::Aes256, const std::string& senha = kSenha) {
    ssl.SetDadosPFX(c.Pfx(kSenha, cifra, &TestPki::Shared().Ca()));
    ssl.SetSenha(senha);
    ssl.CarregarCertificado();
  }
  // The cast holds because SetUp chose cryOpenSSL; a test that selects another library must not
  // call this.
  TDFeOpenSSL& Back() { return *static_cast<TDFeOpenSSL*>(ssl.SSLCryptClass()); }
  TDFeSSL ssl;
};

TEST_F(OpenSSLBackEnd, LoadsModernAndWindowsStylePfxWithTheCertificateData) {
  const Cert& empresa = TestPki::Shared().Empresa();
  for (PfxCipher cifra : {PfxCipher::Aes256, PfxCipher::LegacyRc2_40}) {
    SCOPED_TRACE(cifra == PfxCipher::Aes256 ? "AES" : "RC2-40");
    Carregar(empresa, cifra);
    EXPECT_TRUE(ssl.CertificadoLido());
    EXPECT_NE(Back().ChavePrivada(), nullptr);
    EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
    EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE LTDA");
    // The issuer's common name is "AC TESTE RFB v5"; the getter gives it without the "RFB v5"
    // ending.
    EXPECT_EQ(ssl.CertCertificadora(), "AC TESTE");
    EXPECT_EQ(ssl.CertNumeroSerie(), empresa.SerialHex());
    EXPECT_EQ(ssl.DadosCertificado().ThumbPrint, empresa.Sha1Hex());
    EXPECT_EQ(ssl.DadosCertificado().DERBase64, empresa.CertDerBase64());
    EXPECT_EQ(ssl.DadosCertificado().DERBase64.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(ssl.CertTipo(), tpcA1);
    EXPECT_EQ(ssl.CertSubjectName(),
              "C=BR, O=ICP-Brasil, OU=Certificado PJ A1, CN=EMPRESA TESTE LTDA:" + std::string(testpki::kCnpj));
    EXPECT_EQ(ssl.CertIssuerName(),
              "C=BR, O=ICP-Brasil, OU=Secretaria da Receita Federal do Brasil - RFB, CN=AC TESTE RFB v5");
    // Unloading here keeps the getters in the second round from answering with what the first PFX
    // left.
    ssl.DescarregarCertificado();
  }
}

TEST_F(OpenSSLBackEnd, WrongPasswordAndCorruptDataLeaveNothingLoaded) {
  const std::string mensagem = "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada";
  const Cert& empresa = TestPki::Shared().Empresa();
  Carregar(empresa);  // something loaded before
  // A wrong password under both ciphers, bytes that are no PFX, and a PFX cut to 200 bytes. They
  // share one message, so a caller can't tell a bad password from damaged data.
  struct Caso {
    std::string dados, senha;
  } casos[] = {{empresa.Pfx(kSenha), "errada"},
               {empresa.Pfx(kSenha, PfxCipher::LegacyRc2_40), "errada"},
               {"isto nao e um PFX", kSenha},
               {empresa.Pfx(kSenha).substr(0, 200), kSenha}};
  for (const auto& c : casos) {
    ssl.SetDadosPFX(c.dados);
    ssl.SetSenha(c.senha);
    try {
      ssl.CarregarCertificado();
      ADD_FAILURE() << "no error";
    } catch (const EVAZaZIdException& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
    // A failed load must also drop the certificate that was loaded before it, key and descriptive
    // data included; otherwise the facade would go on signing with the old one.
    EXPECT_FALSE(ssl.CertificadoLido());
    EXPECT_EQ(Back().ChavePrivada(), nullptr);
    EXPECT_EQ(Back().Certificado(), nullptr);
    EXPECT_TRUE(ssl.DadosCertificado().NumeroSerie.empty());
  }
  Carregar(empresa);  // and the facade goes on working
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
}

TEST_F(OpenSSLBackEnd, CnpjOrCpfFromTheIcpBrasilExtensionsWhenTheNameHasNone) {
  // The common name holds just the company name here, so the number has to come from the
  // certificate's extensions. CertCNPJ returns a CPF the same way when the holder is a person.
  Carregar(TestPki::Shared().SomenteExtensaoCnpj());
  EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA EXTENSAO LTDA");
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
  Carregar(TestPki::Shared().ComCpf());
  EXPECT_EQ(ssl.CertRazaoSocial(), "FULANO DE TAL");
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCpf);
}

TEST_F(OpenSSLBackEnd, ExpiryIsInLocalTimeWithRfc5280Centuries) {
  ClockGuard relogio(-180);  // three hours behind UTC
  struct Caso {
    const char* notAfter;
    int ano, mes, dia, hora;
  } casos[] = {
      {"20300101030000Z", 2030, 1, 1, 0},  // GeneralizedTime, 03:00 UTC is midnight at UTC-3
      {"491231150000Z", 2049, 12, 31, 12},  // UTCTime below 50: 20YY
      {"991231150000Z", 1999, 12, 31, 12},  // UTCTime from 50 on: 19YY, an expired certificate
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.notAfter);
    CertSpec s;
    s.commonName = std::string("EMPRESA TESTE LTDA:") + testpki::kCnpj;
    // The start goes back 40 years of 365 days so that it still precedes the 1999 expiry.
    s.notBeforeSeconds = -40L * 365 * 86400;
    s.notAfterText = c.notAfter;
    Carregar(TestPki::Shared().Issue(s));
    EXPECT_DOUBLE_EQ(ssl.CertDataVenc(), EncodeDateTime(c.ano, c.mes, c.dia, c.hora, 0, 0));
  }
}

TEST_F(OpenSSLBackEnd, DigestsByName) {
  struct Caso {
    TSSLDgst d;
    const char* hex;
  } casos[] = {
      {dgstMD4, "A448017AAF21D8525FC10AE87AA6729D"},
      {dgstMD5, "900150983CD24FB0D6963F7D28E17F72"},
      {dgstRMD160, "8EB208F7E05D987A9B044A8E98C6B087F15A0BFC"},
      {dgstSHA1, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {dgstSHA256, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {dgstSHA512,
       "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E"
       "2A9AC94FA54CA49F"},
  };
  // Hexadecimal output is in capitals, and the comparison is sensitive to case.
  for (const auto& c : casos) EXPECT_EQ(ssl.CalcHash(std::string("abc"), c.d, outHexa), c.hex) << c.d;
  // Digests this OpenSSL does not offer.
  for (auto [d, nome] : {std::pair{dgstMD2, "md2"}, std::pair{dgstSHA, "sha"}}) {
    try {
      ssl.CalcHash(std::string("abc"), d, outHexa);
      ADD_FAILURE() << nome;
    } catch (const EVAZaZIdException& e) {
      EXPECT_EQ(e.Message(), std::string("Erro ao carregar Digest: ") + nome);
    }
  }
}

TEST_F(OpenSSLBackEnd, SignatureSizedByTheKey) {
  CertSpec s;
  s.commonName = std::string("EMPRESA GRANDE LTDA:") + testpki::kCnpj;
  s.ownKey = true;
  s.keyBits = 4096;
  Carregar(TestPki::Shared().Issue(s));
  std::string assinatura = ssl.CalcHash(std::string("conteudo"), dgstSHA256, outBinary, true);
  // An RSA signature is as long as the key's modulus: 4096 / 8 = 512 bytes. A buffer sized for a
  // 2048-bit key, 256 bytes, would be too short.
  EXPECT_EQ(assinatura.size(), 512u);
  EXPECT_TRUE(ssl.ValidarHash(std::string("conteudo"), dgstSHA256, assinatura, true));
  // One letter differs in case, enough to change the digest and make the signature fail.
  EXPECT_FALSE(ssl.ValidarHash(std::string("conteudO"), dgstSHA256, assinatura, true));
}

TEST_F(OpenSSLBackEnd, PublicCertificateFromBase64) {
  const Cert& empresa = TestPki::Shared().Empresa();
  EXPECT_TRUE(ssl.CarregarCertificadoPublico(empresa.CertDerBase64()));
  EXPECT_EQ(ssl.DadosCertificado().NumeroSerie, empresa.SerialHex());
  EXPECT_EQ(Back().ChavePrivada(), nullptr);

  // A refused certificate is reported by the return value, not by an exception, and the public
  // certificate loaded above is dropped with it.
  EXPECT_FALSE(ssl.CarregarCertificadoPublico("bm8gY2VydGlmaWNhdGU="));  // Base64, but no certificate
  EXPECT_EQ(Back().Certificado(), nullptr);
  EXPECT_TRUE(ssl.DadosCertificado().NumeroSerie.empty());
  EXPECT_FALSE(ssl.CarregarCertificadoPublico("%%%"));
  EXPECT_FALSE(ssl.CarregarCertificadoPublico(""));
}

TEST_F(OpenSSLBackEnd, VersionText) {
  // rfind with position 0 can match just at the start, so this is a prefix test that leaves the
  // rest of the version text free.
  EXPECT_EQ(Back().Versao().rfind("OpenSSL 3", 0), 0u);
  EXPECT_FALSE(Back().OpenSSLOldVersion());
}

}  // namespace
