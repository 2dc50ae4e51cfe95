/*
 * Exercises the cryCapicom back end through the TDFeSSL facade, with three test certificates
 * placed in the current user's "My" store before each test. Certificates are reached by serial
 * number, from PFX data or through the selection callback, and the tests then look at both the
 * facade and the back end's own certificate and in-memory store. Unloading must clear both of
 * these.
 */
#include "framework/VAZaZIdCapicom.h"

#include <gtest/gtest.h>

#include "CertStoreFixture.h"
#include "support/TestPki.h"

namespace {

using certstore_teste::RaizTemporaria;
using testpki::TestPki;

// The back end has to be chosen in SetUp before Capicom() is called, since its static_cast does
// not check the type.
class CapicomStore : public ::testing::Test {
protected:
  void SetUp() override {
    auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
    auto& pki = TestPki::Shared();
    store->Adicionar(pki.Empresa().cert.get(), pki.Empresa().key.get());
    store->Adicionar(pki.SomenteExtensaoCnpj().cert.get(), pki.SomenteExtensaoCnpj().key.get());
    store->Adicionar(pki.ComCpf().cert.get(), pki.ComCpf().key.get());
    ssl.SetSSLCryptLib(cryCapicom);
  }
  // The selector is set by a free function and not on the facade, so it would outlive the test
  // along with its references to local variables.
  void TearDown() override { DefinirSeletorCertificado(nullptr); }

  TDFeCapicom& Capicom() { return *static_cast<TDFeCapicom*>(ssl.SSLCryptClass()); }

  RaizTemporaria raiz;
  TDFeSSL ssl;
};

TEST_F(CapicomStore, LoadingBySerialSetsTheCertificateAndItsStoreInMemory) {
  ssl.SetNumeroSerie(TestPki::Shared().Empresa().SerialHex());
  EXPECT_EQ(ssl.CertTipo(), tpcA1);
  ASSERT_TRUE(Capicom().Certificado());
  EXPECT_EQ(Capicom().Certificado(), static_cast<const TDFeWinCrypt&>(Capicom()).Certificado());
  ASSERT_TRUE(Capicom().Store());
  EXPECT_EQ(Capicom().Store()->Nome(), "VOZoRaded");
  auto certs = Capicom().Store()->Certificados();
  ASSERT_EQ(certs.size(), 1u);
  EXPECT_EQ(X509_cmp(certs[0]->Cert.get(), TestPki::Shared().Empresa().cert.get()), 0);

  ssl.DescarregarCertificado();
  EXPECT_FALSE(Capicom().Certificado());
  EXPECT_FALSE(Capicom().Store());
}

TEST_F(CapicomStore, LoadsFromPfxDataAloneLikeTheWindowsBackEnd) {
  RaizTemporaria semStore;
  ssl.SetDadosPFX(TestPki::Shared().Empresa().Pfx("s"));
  ssl.SetSenha("s");
  ssl.CarregarCertificado();
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE LTDA");
  ASSERT_TRUE(Capicom().Certificado());
  EXPECT_EQ(Capicom().Store()->Nome(), "VOZoRaded");
  // A bare SHA-256 has 32 bytes; the 256 expected here are the length of a 2048-bit RSA signature,
  // so the private key from the PFX was used.
  EXPECT_EQ(ssl.CalcHash(std::string("abc"), dgstSHA256, outBinary, true).size(), 256u);
}

TEST_F(CapicomStore, TheCnpjComesOnlyFromTheCompanysOtherName) {
  ssl.SetNumeroSerie(TestPki::Shared().SomenteExtensaoCnpj().SerialHex());
  EXPECT_EQ(ssl.CertCNPJ(), testpki::kCnpj);
  // The holder's personal data (2.16.76.1.3.1) gives no CNPJ here, unlike the Windows back end.
  ssl.SetNumeroSerie(TestPki::Shared().ComCpf().SerialHex());
  EXPECT_EQ(ssl.CertCNPJ(), "");
}

TEST_F(CapicomStore, ThePickerShowsItsOwnTitleAndLoadsTheChoice) {
  std::string titulo, texto;
  // The callback returns the index of the chosen certificate, or -1 for none, in which case the
  // serial number comes back empty and nothing is loaded.
  DefinirSeletorCertificado([&](const std::string& t, const std::string& x, const TListaCertificados& lista) {
    titulo = t;
    texto = x;
    for (int i = 0; i < lista.Count(); ++i)
      if (lista.GetObject(i)->RazaoSocial == "FULANO DE TAL") return i;
    return -1;
  });
  EXPECT_EQ(ssl.SelecionarCertificado(), TestPki::Shared().ComCpf().SerialHex());
  EXPECT_EQ(titulo, "Certificado(s) Digital(is) disponível(is)");
  EXPECT_EQ(texto, "Selecione o Certificado Digital para uso no aplicativo");
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_TRUE(Capicom().Certificado());

  ssl.DescarregarCertificado();
  DefinirSeletorCertificado([](const std::string&, const std::string&, const TListaCertificados&) { return -1; });
  EXPECT_EQ(ssl.SelecionarCertificado(), "");
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_FALSE(Capicom().Certificado());
}

}  // namespace
