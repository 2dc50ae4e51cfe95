// Hardware (A3) certificates on a real PKCS#11 token: a SoftHSM2 token made by the fixture.
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <filesystem>

#include "CertStoreFixture.h"
#include "framework/VAZaZIdCapicom.h"
#include "framework/VAZaZIdPKCS11.h"
#include "framework/VAZaZIdWinCrypt.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace {

using certstore_teste::RaizTemporaria;
using certstore_teste::TokenSoftHsm;
using testing_support::MensagemDe;
using testpki::TestPki;

class TokenA3 : public ::testing::Test {
protected:
  TokenA3() : token(TokenSoftHsm::Compartilhado()), raiz(token.Modulo()) {}

  void SetUp() override {
    // A file entry beside the token: both show in the personal store.
    TCertStore::AbrirSistema("My", slCurrentUser, true)
        ->Adicionar(TestPki::Shared().Empresa().cert.get(), TestPki::Shared().Empresa().key.get());
    ssl.SetSSLCryptLib(cryWinCrypt);
    ssl.SSLDgst = dgstSHA256;
  }

  std::string Serie() const { return NumeroSerieCertificado(token.Certificado().cert.get()); }

  TokenSoftHsm& token;
  RaizTemporaria raiz;
  TDFeSSL ssl;
};

TEST_F(TokenA3, TokensJoinTheListingOfThePersonalStoreAsA3) {
  ssl.LerCertificadosStore();
  TListaCertificados& lista = ssl.ListaCertificados();
  ASSERT_EQ(lista.Count(), 3);  // the file entry, then the certificates of both tokens
  EXPECT_EQ(lista.GetObject(0)->Tipo, tpcDesconhecido);
  EXPECT_EQ(lista.GetObject(0)->RazaoSocial, "EMPRESA TESTE LTDA");
  int a3 = 0;
  for (int i = 1; i < lista.Count(); ++i) {
    EXPECT_EQ(lista.GetObject(i)->Tipo, tpcA3);
    a3 += lista.GetObject(i)->NumeroSerie == Serie();
  }
  EXPECT_EQ(a3, 1);
  EXPECT_TRUE(static_cast<TDFeWinCrypt*>(ssl.SSLCryptClass())->AvisosStore().empty());
  // Another store name or the local machine does not show the tokens.
  ssl.StoreLocation = slLocalMachine;
  EXPECT_EQ(MensagemDe([&] { ssl.LerCertificadosStore(); }), "TDFeWinCrypt. Erro ao abrir StoreName: My Location: 1");
}

TEST_F(TokenA3, ThePinGoesToTheTokenOnceAndTheKeySignsThere) {
  ssl.SetNumeroSerie(Serie());
  ssl.SetSenha(TokenSoftHsm::kPin);
  EXPECT_EQ(ssl.CertTipo(), tpcA3);
  EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TOKEN LTDA");
  EXPECT_EQ(ListaPINCertificados(), Serie() + ",");

  const std::string assinatura = ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true);
  ASSERT_EQ(assinatura.size(), 256u);
  EXPECT_TRUE(ssl.ValidarHash(std::string("abc"), dgstSHA256, assinatura, true));

  // A second facade loading the same certificate finds the token already opened in this process:
  // the PIN is not handed again, so not even a wrong one is noticed.
  {
    TDFeSSL outro;
    outro.SetSSLCryptLib(cryWinCrypt);
    outro.SetNumeroSerie(Serie());
    outro.SetSenha("000000");
    EXPECT_EQ(outro.CertTipo(), tpcA3);
    EXPECT_EQ(outro.Senha(), "000000");
    EXPECT_EQ(ListaPINCertificados(), Serie() + ",");
    outro.SSLCryptClass()->DescarregarCertificado();
  }
  // Unloading closed the token again: without the PIN the key cannot be reached.
  EXPECT_EQ(ListaPINCertificados(), "");
  ssl.SetSenha("");
  ssl.CarregarCertificado();
  EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true); }),
            "PIN do Certificado não informado: informe a senha do token \"A3 TESTE\" do módulo PKCS#11 \"" +
                token.Modulo() + "\" , erro: $8010006B");
}

TEST_F(TokenA3, SignsAnEventWhoseKeyNeverLeavesTheToken) {
  ssl.SetSSLXmlSignLib(xsLibXml2);
  ssl.SetNumeroSerie(Serie());
  ssl.SetSenha(TokenSoftHsm::kPin);
  const std::string evento =
      testpki::ReadFileBytes(std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S-2220-evtMonit.xml");
  const std::string assinado = ssl.Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID");
  std::string saida;
  EXPECT_TRUE(testpki::XmlSecAceita(assinado, &saida)) << saida;
  try {
    ssl.SSLCryptClass()->CertPFXData();
    FAIL() << "exported a key kept on a token";
  } catch (const EVAZaZIdExceptionNoPrivateKey& e) {
    EXPECT_STREQ(e.what(), "Certificado não permite Exportar Chave Privada.");
  }
}

TEST_F(TokenA3, AWrongPinIsRefusedAndForgotten) {
  ssl.SetNumeroSerie(Serie());
  ssl.SetSenha("999999");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
  EXPECT_EQ(ssl.Senha(), "");
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_EQ(ListaPINCertificados(), "");
  // The right PIN still opens it.
  ssl.SetSenha(TokenSoftHsm::kPin);
  EXPECT_EQ(ssl.CertTipo(), tpcA3);
}

TEST_F(TokenA3, ABlockedTokenIsReported) {
  ssl.SetNumeroSerie(NumeroSerieCertificado(token.CertificadoBloqueado().cert.get()));
  ssl.SetSenha(TokenSoftHsm::kPin);
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido");
  EXPECT_EQ(ssl.Senha(), "");
}

TEST_F(TokenA3, TheCapicomChoiceReadsTheTokenCertificateAsA3) {
  ssl.SetSSLCryptLib(cryCapicom);
  ssl.SetNumeroSerie(Serie());
  ssl.SetSenha(TokenSoftHsm::kPin);
  EXPECT_EQ(ssl.CertTipo(), tpcA3);
  EXPECT_EQ(ListaPINCertificados(), Serie() + ",");
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true).size(), 256u);
}

TEST(TokenA3Modulo, AWrongModulePathIsNamedInTheErrors) {
  RaizTemporaria raiz("/nao/existe/modulo-pkcs11.so");
  TCertStore::AbrirSistema("My", slCurrentUser, true)
      ->Adicionar(TestPki::Shared().Empresa().cert.get(), TestPki::Shared().Empresa().key.get());
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.LerCertificadosStore();
  EXPECT_EQ(ssl.ListaCertificados().Count(), 1);
  const auto& avisos = static_cast<TDFeWinCrypt*>(ssl.SSLCryptClass())->AvisosStore();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].rfind("Módulo PKCS#11 \"/nao/existe/modulo-pkcs11.so\" não pôde ser carregado: ", 0), 0u)
      << avisos[0];

  ssl.SetNumeroSerie("0102");
  const std::string msg = MensagemDe([&] { ssl.CarregarCertificado(); });
  EXPECT_EQ(msg.rfind("Módulo PKCS#11 \"/nao/existe/modulo-pkcs11.so\" não pôde ser carregado: ", 0), 0u) << msg;

  // A file that is not a PKCS#11 module.
  testpki::ScratchDir dir;
  EXPECT_EQ(MensagemDe([&] { TModuloPKCS11::Obter(dir.Write("falso.so", "não é uma biblioteca")); }).rfind(
                "Módulo PKCS#11 \"" + dir.File("falso.so") + "\" não pôde ser carregado: ", 0),
            0u);
}

TEST(TokenA3Modulo, AModuleWithoutATokenIsNamedWhenTheCertificateIsNotFound) {
  // A SoftHSM2 of its own (a copy of the module, so that it reads a configuration without tokens).
  testpki::ScratchDir dir;
  const std::string modulo = dir.File("softhsm-vazio.so");
  std::filesystem::copy_file(certstore_teste::ModuloSoftHsm(), modulo);
  dir.Write("tokens/.keep", "");
  const std::string conf = dir.Write("vazio.conf", "directories.tokendir = " + dir.Path() + "/tokens\n"
                                                   "objectstore.backend = file\nlog.level = ERROR\n");
  const char* anterior = std::getenv("SOFTHSM2_CONF");
  const std::string confAnterior = anterior ? anterior : "";
  ::setenv("SOFTHSM2_CONF", conf.c_str(), 1);
  auto m = TModuloPKCS11::Obter(modulo);
  if (anterior)
    ::setenv("SOFTHSM2_CONF", confAnterior.c_str(), 1);
  else
    ::unsetenv("SOFTHSM2_CONF");
  EXPECT_FALSE(m->TokenPresente());

  RaizTemporaria raiz(modulo);
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetNumeroSerie("0102");
  EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
            "Certificado Série: \"0102\", não encontrado! Nenhum token presente no módulo PKCS#11 \"" + modulo + "\".");
}

// The module goes when the last certificate or key of it goes, while the program still runs: a
// program that signed on a token ends with status 0, without a fault in the module at exit.
TEST(TokenA3Modulo, AProgramThatSignedOnATokenExitsCleanly) {
  std::string saida;
  // The child runs the two tests whatever shard of the suite this process is.
  ::unsetenv("GTEST_TOTAL_SHARDS");
  ::unsetenv("GTEST_SHARD_INDEX");
  const int status = testpki::RunTool(
      {"/proc/self/exe", "--gtest_filter=TokenA3.SignsAnEventWhoseKeyNeverLeavesTheToken:TokenA3.ThePin*"}, &saida);
  EXPECT_EQ(status, 0) << saida;
  EXPECT_NE(saida.find("[  PASSED  ] 2 tests."), std::string::npos) << saida;
}

}  // namespace
