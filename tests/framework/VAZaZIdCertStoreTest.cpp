/*
 * Checks a certificate store kept as files on disk, and the PFX import and export that feed it.
 * Entries are added to a store under a temporary root, then looked at from three sides: file modes
 * and names, the openssl command-line tool, and the listing the store itself returns. Store
 * location depends on process-wide state (the configured root and two environment variables), so
 * tests that change it put it back. Helper functions build input that normal calls refuse to make,
 * such as a PFX whose key and certificate do not match.
 */
#include "framework/VAZaZIdCertStore.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CertStoreFixture.h"
#include "framework/VAZaZIdWinCrypt.h"
#include "platform/StrUtils.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"

namespace fs = std::filesystem;

namespace {

using certstore_teste::RaizTemporaria;
using testpki::TestPki;

// Turns a thrown std::exception into its text, so that a failure can be compared with EXPECT_EQ
// like a value. A call that returns normally gives "<no error>", which makes a missing exception
// show up as a plain text mismatch. Exceptions not derived from std::exception pass through to the
// test runner.
template <typename F>
std::string MensagemDe(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no error>";
}

// Uses lstat, so a symbolic link reports its own mode and not its target's. The -1 for a failed
// call cannot equal a real mode. The mask 07777 keeps the setuid, setgid and sticky bits, so a
// match with 0600 also proves that those are clear.
int Modo(const std::string& caminho) {
  struct stat st {};
  if (::lstat(caminho.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// Sets an environment variable (or removes it) for the life of the object.
class VariavelAmbiente {
public:
  // The old value is copied into a string before setenv runs, because the pointer returned by
  // getenv may stop being valid once the environment changes.
  VariavelAmbiente(const char* nome, const char* valor) : nome_(nome) {
    if (const char* v = std::getenv(nome)) anterior_ = v;
    if (valor)
      ::setenv(nome, valor, 1);
    else
      ::unsetenv(nome);
  }
  // A variable that did not exist before is removed again and not set to an empty text; the
  // optional keeps those two states apart.
  ~VariavelAmbiente() {
    if (anterior_)
      ::setenv(nome_, anterior_->c_str(), 1);
    else
      ::unsetenv(nome_);
  }

private:
  // Only the pointer is kept, and the destructor uses it again, so the name must outlive the
  // object. The string literals passed here do.
  const char* nome_;
  std::optional<std::string> anterior_;
};

// PKCS#12 bytes whose key is not the certificate's (PKCS12_create refuses to make one).
std::string Pkcs12Descasado(const testpki::Cert& cert, const testpki::Cert& donoDaChave, const std::string& senha) {
  STACK_OF(PKCS7)* safes = nullptr;
  STACK_OF(PKCS12_SAFEBAG)* bags = nullptr;
  PKCS12_add_cert(&bags, cert.cert.get());
  PKCS12_add_safe(&safes, bags, NID_aes_256_cbc, 2048, senha.c_str());
  // PKCS12_add_safe has already encoded the bags into the safe, so the stack can be freed. It must
  // be null again before the key is added, since PKCS12_add_key appends to a stack it is given and
  // creates one when it finds null.
  sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  bags = nullptr;
  PKCS12_add_key(&bags, donoDaChave.key.get(), 0, 2048, NID_aes_256_cbc, senha.c_str());
  // With -1 the safe itself is not encrypted. The key is still protected, because PKCS12_add_key
  // has already encrypted its own bag with the password.
  PKCS12_add_safe(&safes, bags, -1, 0, nullptr);
  sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  PKCS12* p12 = PKCS12_add_safes(safes, 0);
  sk_PKCS7_pop_free(safes, PKCS7_free);
  // The MAC is computed over the finished safes, so it has to come after both are in place. The -1
  // lets OpenSSL measure the password, and the null salt makes it generate one.
  PKCS12_set_mac(p12, senha.c_str(), -1, nullptr, 0, 2048, EVP_sha256());
  // The first call only measures the encoding and the second writes it. i2d_PKCS12 moves the
  // pointer it is given past the written bytes, which is why a separate pointer is passed and not
  // the string's own.
  int n = i2d_PKCS12(p12, nullptr);
  std::string r(static_cast<size_t>(n), '\0');
  unsigned char* p = reinterpret_cast<unsigned char*>(r.data());
  i2d_PKCS12(p12, &p);
  PKCS12_free(p12);
  return r;
}

// Issues the certificate once, on first use, and returns the same object afterwards. The tests
// rely on its key being different from the shared certificates' key, which is what ownKey asks
// for.
const testpki::Cert& OutraChave() {
  static testpki::Cert c = [] {
    testpki::CertSpec s;
    s.commonName = std::string("EMPRESA OUTRA CHAVE LTDA:") + testpki::kCnpj;
    s.ownKey = true;
    return TestPki::Shared().Issue(s);
  }();
  return c;
}

TEST(CertStore, FoldersFollowTheUsersDataFolderTheSystemFolderOrTheConfiguredRoot) {
  // The configuration is global to the process, so it is saved here and restored on the last line.
  // The default one is set first, because a configured root would hide the effect of the
  // environment variables.
  TConfiguracaoCertStore antes = ConfiguracaoCertStore();
  DefinirConfiguracaoCertStore(TConfiguracaoCertStore{});
  // A null xdg removes the variable, which leads to the folder under HOME. A relative
  // XDG_DATA_HOME is treated the same way: "relativo" does not appear in the expected path.
  struct Caso {
    const char* xdg;
    const char* home;
    TSSLStoreLocation local;
    const char* nome;
    std::string esperado;
  } casos[] = {
      {"/dados", "/home/ana", slCurrentUser, "My", "/dados/eSocialGerador/certstore/CurrentUser/My"},
      {nullptr, "/home/ana", slCurrentUser, "My", "/home/ana/.local/share/eSocialGerador/certstore/CurrentUser/My"},
      {"relativo", "/home/ana", slCurrentUser, "CA", "/home/ana/.local/share/eSocialGerador/certstore/CurrentUser/CA"},
      {"/dados", "/home/ana", slLocalMachine, "My", "/var/lib/eSocialGerador/certstore/LocalMachine/My"},
      // Every other location is the current user's, as on Windows.
      {"/dados", "/home/ana", slMemory, "My", "/dados/eSocialGerador/certstore/CurrentUser/My"},
      {"/dados", "/home/ana", slActiveDirectory, "My", "/dados/eSocialGerador/certstore/CurrentUser/My"},
      {"/dados", "/home/ana", slSmartCard, "Root", "/dados/eSocialGerador/certstore/CurrentUser/Root"},
  };
  // Both guards live for one iteration, so each case starts from the real environment and not from
  // the values of the case before.
  for (const auto& c : casos) {
    VariavelAmbiente xdg("XDG_DATA_HOME", c.xdg);
    VariavelAmbiente home("HOME", c.home);
    EXPECT_EQ(TCertStore::PastaStore(c.nome, c.local), c.esperado) << c.nome << " " << c.local;
  }
  TConfiguracaoCertStore raiz;
  // The trailing slash must not be doubled in the result. A configured root also replaces the
  // whole prefix: the location folder follows it directly, for the machine as well as for the
  // user.
  raiz.Raiz = "/tmp/raiz/";
  DefinirConfiguracaoCertStore(raiz);
  EXPECT_EQ(TCertStore::PastaStore("My", slLocalMachine), "/tmp/raiz/LocalMachine/My");
  EXPECT_EQ(TCertStore::PastaStore("My", slCurrentUser), "/tmp/raiz/CurrentUser/My");
  DefinirConfiguracaoCertStore(antes);
}

TEST(CertStore, EntriesAreReadableByTheirOwnerOnlyAndEncryptedWithTheLocationsKey) {
  RaizTemporaria raiz;
  // The third argument asks for a missing store to be created; without it, opening a store that is
  // not there gives an empty result.
  auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
  ASSERT_TRUE(store);
  const testpki::Cert& empresa = TestPki::Shared().Empresa();
  store->Adicionar(empresa.cert.get(), empresa.key.get());

  const std::string pasta = raiz.Pasta("CurrentUser", "My");
  // An entry is named after the certificate's SHA-1, so adding the same certificate twice reaches
  // the same file.
  const std::string entrada = pasta + "/" + empresa.Sha1Hex() + ".pfx";
  const std::string chave = raiz.Raiz() + "/certstore/CurrentUser/.chave";
  EXPECT_EQ(Modo(raiz.Raiz() + "/certstore"), 0700);
  EXPECT_EQ(Modo(raiz.Raiz() + "/certstore/CurrentUser"), 0700);
  EXPECT_EQ(Modo(pasta), 0700);
  EXPECT_EQ(Modo(entrada), 0600);
  EXPECT_EQ(Modo(chave), 0600);

  // Modern PKCS#12, protected by the location's key and by nothing weaker.
  std::string saida;
  // The text of the key file, without surrounding blanks, is itself the PKCS#12 password: 64
  // characters, passed unchanged to the openssl tool.
  const std::string senha = Trim(testpki::ReadFileBytes(chave));
  ASSERT_EQ(senha.size(), 64u);
  EXPECT_EQ(testpki::RunTool({"openssl", "pkcs12", "-info", "-noout", "-in", entrada, "-passin", "pass:" + senha},
                             &saida),
            0)
      << saida;
  EXPECT_NE(saida.find("MAC: sha256"), std::string::npos) << saida;
  EXPECT_NE(saida.find("PBES2, PBKDF2, AES-256-CBC"), std::string::npos) << saida;
  EXPECT_NE(saida.find("hmacWithSHA256"), std::string::npos) << saida;
  EXPECT_NE(testpki::RunTool({"openssl", "pkcs12", "-info", "-noout", "-in", entrada, "-passin", "pass:"}), 0);

  // Adding the same certificate again replaces its entry; the key stays with it.
  store->Adicionar(empresa.cert.get(), empresa.key.get());
  auto certs = store->Certificados();
  ASSERT_EQ(certs.size(), 1u);
  EXPECT_TRUE(certs[0]->Chave);
  EXPECT_EQ(certs[0]->Origem, entrada);
  // The thumbprint is accepted in lower case too. The second call returns false because the entry
  // is gone, and "../.chave" must be refused: taken as a path from this folder it would point at
  // the key file of the whole location.
  EXPECT_TRUE(store->Remover(LowerCase(empresa.Sha1Hex())));
  EXPECT_FALSE(store->Remover(empresa.Sha1Hex()));
  EXPECT_FALSE(store->Remover("../.chave"));
  EXPECT_TRUE(fs::exists(chave));
  EXPECT_TRUE(store->Certificados().empty());
}

TEST(CertStore, UnreadableFilesAreSkippedAndNamedWithoutStoppingTheListing) {
  RaizTemporaria raiz;
  auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
  const testpki::Cert& empresa = TestPki::Shared().Empresa();
  const testpki::Cert& cpf = TestPki::Shared().ComCpf();
  store->Adicionar(empresa.cert.get(), empresa.key.get());
  // Added without a key on purpose. An entry that has only a certificate is valid, so it must be
  // listed and must not cause a warning.
  store->Adicionar(cpf.cert.get(), nullptr);

  const std::string pasta = raiz.Pasta("CurrentUser", "My");
  const std::string senha = Trim(testpki::ReadFileBytes(raiz.Raiz() + "/certstore/CurrentUser/.chave"));
  testpki::ScratchDir fora;
  struct Ruim {
    std::string nome;
    std::string motivo;
  } ruins[] = {
      {"lixo.pfx", "conteúdo não é PKCS#12"},
      {"outra-senha.pfx", "não protegido pela chave do repositório"},
      {"leia-me.txt", "não é uma entrada do repositório"},
      {"pasta.pfx", "não é um arquivo comum"},
      {"link.pfx", "não é um arquivo comum"},
  };
  testpki::ScratchDir scratch;
  fs::copy_file(scratch.Write("lixo", "isto não é um certificado"), pasta + "/lixo.pfx");
  fs::copy_file(scratch.Write("outra", OutraChave().Pfx("outra senha")), pasta + "/outra-senha.pfx");
  fs::copy_file(scratch.Write("txt", "notas"), pasta + "/leia-me.txt");
  fs::create_directory(pasta + "/pasta.pfx");
  // The target does not exist, yet the expected reason is that the entry is not a regular file.
  // The link itself must be judged, not followed.
  fs::create_symlink(fora.Path() + "/nao-existe.pfx", pasta + "/link.pfx");
  // An entry whose key belongs to another certificate: listed (its certificate is fine), and named.
  fs::copy_file(scratch.Write("descasado", Pkcs12Descasado(TestPki::Shared().Expirado(), OutraChave(), senha)),
                pasta + "/descasado.pfx");

  TAvisosStore avisos;
  auto certs = store->Certificados(&avisos);
  // The three are the company's, the one added without a key, and the expired one from
  // descasado.pfx, whose foreign key does not keep it off the list.
  ASSERT_EQ(certs.size(), 3u);
  int descasados = 0;
  for (const auto& c : certs) descasados += c->ChaveNaoConfere;
  EXPECT_EQ(descasados, 1);
  std::string todos;
  for (const auto& a : avisos) todos += a + "\n";
  for (const auto& r : ruins)
    EXPECT_NE(todos.find(pasta + "/" + r.nome + "\" ignorado: " + r.motivo), std::string::npos) << r.nome << "\n"
                                                                                              << todos;
  EXPECT_NE(todos.find("descasado.pfx\": a chave privada não corresponde ao certificado"), std::string::npos) << todos;
  // Five skipped files plus the mismatched entry make six. An exact count also catches a warning
  // raised for one of the two good entries.
  EXPECT_EQ(avisos.size(), 6u) << todos;

  // Without the location's key no entry can be read; each says why.
  fs::remove(raiz.Raiz() + "/certstore/CurrentUser/.chave");
  // Cleared so that front() below can only be a warning from the second listing.
  avisos.clear();
  EXPECT_TRUE(store->Certificados(&avisos).empty());
  EXPECT_NE(avisos.front().find("chave do repositório"), std::string::npos) << avisos.front();
}

TEST(CertStore, StoreNamesAreMatchedWithoutCaseAndNeverLeaveTheLocation) {
  RaizTemporaria raiz;
  EXPECT_FALSE(TCertStore::AbrirSistema("My", slCurrentUser));
  ASSERT_TRUE(TCertStore::AbrirSistema("My", slCurrentUser, true));
  // "mY" finds the folder created as "My", and slMemory leads to the current user's location, so
  // this opens the same store.
  auto store = TCertStore::AbrirSistema("mY", slMemory);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Pasta(), raiz.Pasta("CurrentUser", "My"));
  // Creating the store for the current user must not make it appear under the machine's location.
  EXPECT_FALSE(TCertStore::AbrirSistema("My", slLocalMachine));
  // Each name would step out of the location or fail to name a folder directly inside it. A plain
  // open just finds nothing, while a request to create throws with the name quoted.
  for (const char* nome : {"", ".", "..", "../My", "a/b"}) {
    EXPECT_FALSE(TCertStore::AbrirSistema(nome, slCurrentUser)) << nome;
    EXPECT_EQ(MensagemDe([&] { TCertStore::AbrirSistema(nome, slCurrentUser, true); }),
              std::string("Nome de store inválido: \"") + nome + "\"");
  }
}

TEST(CertStore, AKeyThatIsNotTheCertificatesIsRefused) {
  RaizTemporaria raiz;
  auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
  EXPECT_EQ(MensagemDe([&] { store->Adicionar(TestPki::Shared().Empresa().cert.get(), OutraChave().key.get()); }),
            "A chave privada não corresponde ao certificado");
  // The check has to come before anything is written: a refused pair leaves no entry behind, not
  // even the certificate alone.
  EXPECT_TRUE(store->Certificados().empty());
}

TEST(CertStore, ImportingAPfxKeepsItsKeyAndItsChain) {
  RaizTemporaria raiz;
  auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
  const testpki::Cert& empresa = TestPki::Shared().Empresa();
  // The PFX uses an old cipher and also carries the CA certificate, so one import covers both
  // reading legacy files and storing the chain.
  store->ImportarPFX(empresa.Pfx("s3nh@", testpki::PfxCipher::LegacyRc2_40, &TestPki::Shared().Ca()), "s3nh@");
  auto certs = store->Certificados();
  ASSERT_EQ(certs.size(), 2u);
  int comChave = 0;
  // The order of the listing is not assumed. The presence of a key tells the two apart, and the
  // counter proves that exactly one has it.
  for (const auto& c : certs) {
    X509* x = c->Cert.get();
    if (c->Chave) {
      ++comChave;
      EXPECT_EQ(X509_cmp(x, empresa.cert.get()), 0);
    } else {
      EXPECT_EQ(X509_cmp(x, TestPki::Shared().Ca().cert.get()), 0);
    }
  }
  EXPECT_EQ(comChave, 1);
}

TEST(PfxImport, ErrorsTellABadFileAWrongPasswordAndAMissingKeyApart) {
  const testpki::Cert& empresa = TestPki::Shared().Empresa();
  // The wrong password is tried with both the default and the legacy cipher, as both must give the
  // same message. The mismatched pair is opened with its right password, so it gets past that
  // check and fails on the key.
  struct Caso {
    std::string dados, senha, mensagem;
  } casos[] = {
      {"não sou um PFX", "x", "PFXDataToCertContextWinApi: DadosPFX informado não são válidos"},
      {"", "x", "PFXDataToCertContextWinApi: DadosPFX informado não são válidos"},
      {empresa.Pfx("certa"), "errada", "PFXDataToCertContextWinApi: Senha informada está errada"},
      {empresa.Pfx("certa", testpki::PfxCipher::LegacyRc2_40), "errada",
       "PFXDataToCertContextWinApi: Senha informada está errada"},
      {Pkcs12Descasado(empresa, OutraChave(), "certa"), "certa",
       "PFXDataToCertContextWinApi: Falha ao localizar o Certificado com a Chave Privada."},
  };
  for (const auto& c : casos) EXPECT_EQ(MensagemDe([&] { PFXDataToCertContextWinApi(c.dados, c.senha); }), c.mensagem);

  auto ctx = PFXDataToCertContextWinApi(empresa.Pfx(""), "");
  EXPECT_EQ(X509_cmp(ctx->Cert.get(), empresa.cert.get()), 0);
  EXPECT_TRUE(ctx->Chave);
}

TEST(PfxExport, ModernEncryptionAndNoExportWithoutAKey) {
  const testpki::Cert& empresa = TestPki::Shared().Empresa();
  auto ctx = PFXDataToCertContextWinApi(empresa.Pfx("a"), "a");
  const std::string pfx = ExportCertStoreToPFXData(*ctx, "nova senha", {TestPki::Shared().Ca().cert});
  testpki::ScratchDir dir;
  std::string saida;
  ASSERT_EQ(testpki::RunTool({"openssl", "pkcs12", "-info", "-noout", "-in", dir.Write("e.pfx", pfx), "-passin",
                              "pass:nova senha"},
                             &saida),
            0)
      << saida;
  EXPECT_NE(saida.find("MAC: sha256, Iteration 20000"), std::string::npos) << saida;
  EXPECT_NE(saida.find("PBES2, PBKDF2, AES-256-CBC, Iteration 20000, PRF hmacWithSHA256"), std::string::npos)
      << saida;
  // Receives the certificates that are not the one paired with the key; here that is the CA
  // certificate handed to the export.
  std::vector<std::shared_ptr<X509>> outros;
  auto relido = PFXDataToCertContextWinApi(pfx, "nova senha", &outros);
  EXPECT_EQ(X509_cmp(relido->Cert.get(), empresa.cert.get()), 0);
  ASSERT_EQ(outros.size(), 1u);
  EXPECT_EQ(X509_cmp(outros[0].get(), TestPki::Shared().Ca().cert.get()), 0);

  // Holds a certificate and a null key. FAIL covers a call that returns, and the catch names the
  // exact exception type, so an error of another kind also fails the test.
  TCertContexto semChave;
  semChave.Cert = empresa.cert;
  try {
    ExportCertStoreToPFXData(semChave, "x", {});
    FAIL() << "exported without a key";
  } catch (const EVAZaZIdExceptionNoPrivateKey& e) {
    EXPECT_STREQ(e.what(), "Certificado não permite Exportar Chave Privada.");
  }
}

}  // namespace
