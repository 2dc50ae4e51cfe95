/*
 * Keeps certificates and their keys in folders, one password-protected PKCS#12 file per
 * certificate, or in memory, and converts PFX data in both directions. A folder store belongs to a
 * location whose random key, kept in a file beside the store folders, is the password of every
 * entry written there. Adding creates that key when it is absent, while listing only reads it.
 * Listing decrypts the entries into contexts and, for the user's personal store, appends the
 * certificates of the configured PKCS#11 module. The configuration and the picker are shared by
 * the whole process, each behind its own mutex.
 */
#include "framework/VAZaZIdCertStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "framework/VAZaZIdOpenSSL.h"
#include "framework/VAZaZIdOpenSSLUtil.h"
#include "framework/VAZaZIdPKCS11.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

// Loops because write may accept only part of the data, and repeats a call that a signal
// interrupted. The descriptor is closed on every path, also after a failure, so the caller must
// not use it again. The fsync result counts too: true means the system reported the bytes as
// flushed.
bool GravarEFecharArquivo(int fd, const std::string& dados) {
  const char* p = dados.data();
  size_t falta = dados.size();
  bool ok = true;
  while (falta > 0) {
    ssize_t n = ::write(fd, p, falta);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    falta -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

namespace {

// Entries are encrypted with the location's random key: a few iterations do. An exported PFX is
// protected by a password a person chose: more iterations slow down guessing it.
constexpr int kIteracoesEntrada = 2048;
constexpr int kIteracoesExportacao = 20000;
constexpr const char* kArquivoChave = ".chave";
constexpr const char* kExtensaoEntrada = ".pfx";

// Config() takes no lock itself; ConfiguracaoCertStore and DefinirConfiguracaoCertStore hold this
// mutex around it, so other code should go through them. The picker below follows the same
// pattern.
std::mutex gConfigMutex;
TConfiguracaoCertStore& Config() {
  static TConfiguracaoCertStore c;
  return c;
}

std::mutex gSeletorMutex;
TSeletorCertificado& Seletor() {
  static TSeletorCertificado s;
  return s;
}

struct P12FreeStore {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};
using P12Ptr = std::unique_ptr<PKCS12, P12FreeStore>;

std::shared_ptr<X509> CompartilharX509(X509* x) { return std::shared_ptr<X509>(x, X509_free); }
std::shared_ptr<EVP_PKEY> CompartilharChave(EVP_PKEY* k) { return std::shared_ptr<EVP_PKEY>(k, EVP_PKEY_free); }

// The name becomes one folder name below the location. A slash or a dot name would lead to another
// folder, and a zero byte would cut the path short once it is passed as a C string.
bool NomeStoreValido(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos &&
         nome.find('\0') == std::string::npos;
}

const char* NomeLocalizacao(TSSLStoreLocation loc) {
  return loc == slLocalMachine ? "LocalMachine" : "CurrentUser";
}

// A relative or empty XDG_DATA_HOME is ignored, as it would make the store depend on the current
// folder.
std::string PastaDadosUsuario() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return xdg;
  return platform::HomeFolder() + "/.local/share";
}

// With Raiz "/srv/certs/" the machine location is "/srv/certs/LocalMachine". With Raiz empty and
// NomePrograma "app" it is "/var/lib/app/certstore/LocalMachine". A configured Raiz serves both
// locations, which then differ only in the last folder.
std::string RaizLocalizacao(TSSLStoreLocation loc) {
  TConfiguracaoCertStore c = ConfiguracaoCertStore();
  std::string raiz;
  if (!c.Raiz.empty())
    raiz = platform::ExcludeTrailingPathDelimiter(c.Raiz);
  else if (loc == slLocalMachine)
    raiz = "/var/lib/" + c.NomePrograma + "/certstore";
  else
    raiz = PastaDadosUsuario() + "/" + c.NomePrograma + "/certstore";
  return raiz + "/" + NomeLocalizacao(loc);
}

bool EhPasta(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The store folder under the location, its name compared without regard to case as Windows does.
std::string EncontrarPastaStore(const std::string& raizLocal, const std::string& nome) {
  // The exact spelling is tried first, so if "My" and "MY" both exist, the one asked for wins
  // whatever the listing order.
  std::string exata = raizLocal + "/" + nome;
  if (EhPasta(exata)) return exata;
  for (const auto& e : platform::ListFolder(raizLocal))
    if (e.IsDirectory && SameText(e.Name, nome)) return raizLocal + "/" + e.Name;
  return "";
}

// Creates every missing folder of the path readable by its owner only.
void CriarPastasPrivadas(const std::string& caminho) {
  // Starts after the leading slash and grows the path one folder at a time: "/a/b" gives "/a"
  // (i=1, j=2), then "/a/b" (i=3, j=4), and i=5 ends the loop. Parents therefore exist before
  // their children.
  size_t i = 1;
  while (i <= caminho.size()) {
    size_t j = caminho.find('/', i);
    if (j == std::string::npos) j = caminho.size();
    std::string parte = caminho.substr(0, j);
    i = j + 1;
    if (parte.empty() || EhPasta(parte)) continue;
    // EEXIST is no error: another process may have made the folder after the check above.
    if (::mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST)
      throw EVAZaZIdException::CreateDef("Não foi possível criar a pasta \"" + parte + "\": " + platform::SysErrorMessage(errno));
    ::chmod(parte.c_str(), 0700);
  }
}

// O_NOFOLLOW refuses a path whose last part is a symbolic link. On false, erro has the system's
// message and dados must not be used, since a failed read can leave it partly filled.
bool LerArquivoPrivado(const std::string& caminho, std::string& dados, std::string& erro) {
  int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    erro = platform::SysErrorMessage(errno);
    return false;
  }
  dados.clear();
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      erro = platform::SysErrorMessage(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    dados.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Writes the bytes beside the target (under a hidden name, which listings skip), readable by the
// owner only, and renames them over it.
void GravarArquivoPrivado(const std::string& caminho, const std::string& dados) {
  // For "/x/AB.pfx" and process 42 the temporary file is "/x/.AB.pfx.tmp42". It must be in the
  // target's folder because rename replaces a file in one step only within a file system; a reader
  // then sees the old entry or the new one, never a half-written one.
  const size_t barra = caminho.rfind('/');
  std::string temp = caminho.substr(0, barra + 1) + "." + caminho.substr(barra + 1) + ".tmp" +
                     std::to_string(static_cast<long long>(::getpid()));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    throw EVAZaZIdException::CreateDef("Não foi possível gravar \"" + caminho + "\": " + platform::SysErrorMessage(errno));
  ::fchmod(fd, 0600);
  const bool ok = GravarEFecharArquivo(fd, dados);
  if (!ok || ::rename(temp.c_str(), caminho.c_str()) != 0) {
    // Saved before unlink, which may change errno and so the message.
    int e = errno;
    ::unlink(temp.c_str());
    throw EVAZaZIdException::CreateDef("Não foi possível gravar \"" + caminho + "\": " + platform::SysErrorMessage(e));
  }
}

// The location's key: the password of its entries. Made (random) when asked to and absent.
bool ChaveLocalizacao(const std::string& raizLocal, bool criar, std::string& chave, std::string& erro) {
  const std::string arquivo = raizLocal + "/" + kArquivoChave;
  // Trimming accepts a key file that ends in a line break. A file that is empty after trimming is
  // an error even with criar, and is not replaced.
  if (LerArquivoPrivado(arquivo, chave, erro)) {
    chave = Trim(chave);
    if (chave.empty()) erro = "arquivo vazio";
    return !chave.empty();
  }
  if (!criar) return false;
  unsigned char aleatorio[32];
  if (RAND_bytes(aleatorio, sizeof aleatorio) != 1) {
    erro = "sem fonte de números aleatórios";
    return false;
  }
  // Hexadecimal text has no zero byte, which matters because the password is later passed to
  // OpenSSL as a C string.
  chave = BinarioParaHexa(std::string_view(reinterpret_cast<const char*>(aleatorio), sizeof aleatorio));
  // O_EXCL keeps an existing key from being overwritten, even one that could not be read above; a
  // new key would make all entries written under the old one unreadable.
  int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    // Made by someone else meanwhile: that one holds.
    if (errno == EEXIST) return ChaveLocalizacao(raizLocal, false, chave, erro);
    erro = platform::SysErrorMessage(errno);
    return false;
  }
  ::fchmod(fd, 0600);
  bool ok = ::write(fd, chave.data(), chave.size()) == static_cast<ssize_t>(chave.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(arquivo.c_str());
    erro = "falha ao gravar " + arquivo;
  }
  return ok;
}

// The first i2d call only measures. The second writes into the string and moves p past the end, so
// the result is r and not p.
std::string PKCS12Bytes(PKCS12* p12) {
  int n = i2d_PKCS12(p12, nullptr);
  if (n <= 0) return "";
  std::string r(static_cast<size_t>(n), '\0');
  unsigned char* p = reinterpret_cast<unsigned char*>(r.data());
  i2d_PKCS12(p12, &p);
  return r;
}

// PKCS#12 with AES-256-CBC (PBES2, PBKDF2 with HMAC-SHA256) for key and certificates and a SHA-256 MAC.
std::string CriarPKCS12(const std::string& senha, EVP_PKEY* chave, X509* cert, STACK_OF(X509) * cadeia,
                        int iteracoes, std::string& erro) {
  InicializarOpenSSL();
  ERR_clear_error();
  // The -1 makes PKCS12_create leave out its own MAC, so that PKCS12_set_mac can add the SHA-256
  // one with the same iteration count. Without that second call a wrong password could not be told
  // from damaged contents before decrypting.
  P12Ptr p12(PKCS12_create(senha.c_str(), nullptr, chave, cert, cadeia, NID_aes_256_cbc, NID_aes_256_cbc,
                           iteracoes, -1, 0));
  if (!p12 || PKCS12_set_mac(p12.get(), senha.c_str(), -1, nullptr, 0, iteracoes, EVP_sha256()) != 1) {
    erro = Hexa8(ERR_peek_last_error());
    ERR_clear_error();
    return "";
  }
  return PKCS12Bytes(p12.get());
}

// Checks the structure only, with no password involved; empty or malformed data gives null. The
// OpenSSL error queue is emptied so that a later failure does not report this one's code.
P12Ptr LerPKCS12(const std::string& dados) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(dados.data());
  P12Ptr p12(dados.empty() ? nullptr : d2i_PKCS12(nullptr, &p, static_cast<long>(dados.size())));
  ERR_clear_error();
  return p12;
}

// PKCS#12 files encode an empty password in two ways, as a zero-length value or as a terminator
// alone, so both are tried when senha is empty.
bool SenhaConfere(PKCS12* p12, const std::string& senha) {
  bool ok = PKCS12_verify_mac(p12, senha.c_str(), -1) == 1 ||
            (senha.empty() && PKCS12_verify_mac(p12, nullptr, 0) == 1);
  ERR_clear_error();
  return ok;
}

struct ConteudoPKCS12 {
  std::shared_ptr<EVP_PKEY> Chave;
  std::shared_ptr<X509> Cert;                // the certificate of the key
  std::vector<std::shared_ptr<X509>> Outros;  // the other certificates, in the file's order
};

// The queue is cleared first so that the code put in erro comes from this parse. On failure c is
// left untouched.
bool AbrirPKCS12(PKCS12* p12, const std::string& senha, ConteudoPKCS12& c, unsigned long& erro) {
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* ca = nullptr;
  ERR_clear_error();
  if (PKCS12_parse(p12, senha.c_str(), &chave, &cert, &ca) != 1) {
    erro = ERR_peek_last_error();
    ERR_clear_error();
    return false;
  }
  // PKCS12_parse hands over ownership of what it returns. Each shared pointer takes one object,
  // and shifting the others off the stack leaves only the empty stack to free.
  if (chave) c.Chave = CompartilharChave(chave);
  if (cert) c.Cert = CompartilharX509(cert);
  while (ca && sk_X509_num(ca) > 0) c.Outros.push_back(CompartilharX509(sk_X509_shift(ca)));
  sk_X509_free(ca);
  return true;
}

// One entry file of a store folder.
std::shared_ptr<TCertContexto> LerEntrada(const std::string& dados, const std::string& senha, std::string& erro) {
  InicializarOpenSSL();
  P12Ptr p12 = LerPKCS12(dados);
  if (!p12) {
    erro = "conteúdo não é PKCS#12";
    return nullptr;
  }
  // Tested before opening so that a file under another password, such as a PFX copied into the
  // folder by hand, gets its own message and is not reported as damaged.
  if (!SenhaConfere(p12.get(), senha)) {
    erro = "não protegido pela chave do repositório";
    return nullptr;
  }
  ConteudoPKCS12 c;
  unsigned long codigo = 0;
  if (!AbrirPKCS12(p12.get(), senha, c, codigo)) {
    erro = "falha ao abrir o PKCS#12 (" + Hexa8(codigo) + ")";
    return nullptr;
  }
  auto ctx = std::make_shared<TCertContexto>();
  ctx->Chave = c.Chave;
  ctx->Cert = c.Cert;
  // An entry saved without a key also comes this way, because the parser fills cert only for a
  // certificate that matches a key. Chave is then null and ChaveNaoConfere stays false.
  if (!ctx->Cert && !c.Outros.empty()) {
    // A key that belongs to no certificate of the entry leaves the certificate among the others.
    ctx->Cert = c.Outros.front();
    ctx->ChaveNaoConfere = static_cast<bool>(ctx->Chave);
  }
  if (!ctx->Cert) {
    erro = "entrada sem certificado";
    return nullptr;
  }
  return ctx;
}

}  // namespace

// ---- configuration and picker -------------------------------------------------------------------

TConfiguracaoCertStore ConfiguracaoCertStore() {
  // Returns a copy made under the lock, so a caller can go on using it while another thread sets a
  // new configuration.
  std::lock_guard<std::mutex> lock(gConfigMutex);
  return Config();
}

void DefinirConfiguracaoCertStore(const TConfiguracaoCertStore& Configuracao) {
  std::lock_guard<std::mutex> lock(gConfigMutex);
  Config() = Configuracao;
}

void DefinirSeletorCertificado(TSeletorCertificado Seletor_) {
  std::lock_guard<std::mutex> lock(gSeletorMutex);
  Seletor() = std::move(Seletor_);
}

// The picker is copied out as well, so it runs without the mutex held and may stay open for long
// without blocking others. An empty function means that none was set.
TSeletorCertificado SeletorCertificado() {
  std::lock_guard<std::mutex> lock(gSeletorMutex);
  return Seletor();
}

// ---- TCertStore ---------------------------------------------------------------------------------

std::string TCertStore::PastaStore(const std::string& StoreName, TSSLStoreLocation Location) {
  // Builds the path only: it does not check the name, look for another letter case or create
  // anything.
  return RaizLocalizacao(Location) + "/" + StoreName;
}

// Without criar, an invalid name or a store that does not exist gives null. With criar, an invalid
// name raises and a missing folder is created.
std::unique_ptr<TCertStore> TCertStore::AbrirSistema(const std::string& StoreName, TSSLStoreLocation Location,
                                                     bool criar) {
  if (!NomeStoreValido(StoreName)) {
    if (criar) throw EVAZaZIdException::CreateDef("Nome de store inválido: \"" + StoreName + "\"");
    return nullptr;
  }
  const std::string raizLocal = RaizLocalizacao(Location);
  // Only the user's "My", in any letter case, is personal; the flag decides whether Certificados
  // adds the token certificates.
  const bool pessoal = Location != slLocalMachine && SameText(StoreName, "My");
  std::string pasta = EncontrarPastaStore(raizLocal, StoreName);
  if (pasta.empty()) {
    if (criar) {
      pasta = raizLocal + "/" + StoreName;
      CriarPastasPrivadas(pasta);
    } else if (pessoal && !ConfiguracaoCertStore().ModuloPKCS11.empty()) {
      // The personal store always holds the tokens, even before any file entry exists.
      pasta = raizLocal + "/" + StoreName;
    } else {
      return nullptr;
    }
  }
  return std::unique_ptr<TCertStore>(new TCertStore(StoreName, pasta, raizLocal, pessoal));
}

std::unique_ptr<TCertStore> TCertStore::CriarMemoria(const std::string& Nome) {
  return std::unique_ptr<TCertStore>(new TCertStore(Nome, "", "", false));
}

// A memory store returns the contexts it holds, shared with the caller. A folder store is read
// again on each call and gives new contexts. An entry that cannot be used is skipped with a line
// in Avisos, when given, and the rest are still listed.
std::vector<std::shared_ptr<TCertContexto>> TCertStore::Certificados(TAvisosStore* Avisos) const {
  if (EmMemoria()) return FMemoria;
  std::vector<std::shared_ptr<TCertContexto>> r;
  auto avisar = [&](const std::string& texto) {
    if (Avisos) Avisos->push_back(texto);
  };

  std::string senha, erroChave;
  bool temChave = false, chaveLida = false;
  for (const auto& e : platform::ListFolder(FPasta)) {
    if (e.Name.empty() || e.Name[0] == '.') continue;  // the key file and files being written
    const std::string arquivo = FPasta + "/" + e.Name;
    struct stat st {};
    // lstat looks at the link itself, so a symbolic link in the folder is skipped like any other
    // irregular file.
    if (::lstat(arquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      avisar("Arquivo \"" + arquivo + "\" ignorado: não é um arquivo comum");
      continue;
    }
    if (!SameText(platform::ExtractFileExt(e.Name), kExtensaoEntrada)) {
      avisar("Arquivo \"" + arquivo + "\" ignorado: não é uma entrada do repositório");
      continue;
    }
    std::string dados, erro;
    if (!LerArquivoPrivado(arquivo, dados, erro)) {
      avisar("Arquivo \"" + arquivo + "\" ignorado: " + erro);
      continue;
    }
    // The key is read once per call, and only when the first entry needs it, so a store with no
    // entries gives no warning about a missing key. Passing false keeps listing from creating one.
    if (!chaveLida) {
      chaveLida = true;
      temChave = ChaveLocalizacao(FRaizLocal, false, senha, erroChave);
    }
    if (!temChave) {
      avisar("Arquivo \"" + arquivo + "\" ignorado: chave do repositório \"" + FRaizLocal + "/" + kArquivoChave +
             "\" ilegível (" + erroChave + ")");
      continue;
    }
    auto ctx = LerEntrada(dados, senha, erro);
    if (!ctx) {
      avisar("Arquivo \"" + arquivo + "\" ignorado: " + erro);
      continue;
    }
    ctx->Origem = arquivo;
    if (ctx->ChaveNaoConfere) avisar("Arquivo \"" + arquivo + "\": a chave privada não corresponde ao certificado");
    r.push_back(std::move(ctx));
  }

  const std::string modulo = ConfiguracaoCertStore().ModuloPKCS11;
  if (FPessoal && !modulo.empty()) {
    // A module that cannot be loaded or read becomes a warning, so the file entries gathered above
    // are still returned.
    try {
      auto m = TModuloPKCS11::Obter(modulo);
      for (auto& t : m->Certificados(Avisos)) {
        auto ctx = std::make_shared<TCertContexto>();
        ctx->Cert = t->CertCompartilhado();
        // Chave stays null for these contexts: the private key is reached through the token.
        ctx->Token = t;
        ctx->Origem = modulo;
        r.push_back(std::move(ctx));
      }
    } catch (const std::exception& e) {
      avisar(e.what());
    }
  }
  return r;
}

// The caller keeps its own references to Cert and Chave. A null Chave stores the certificate
// alone, while a key that does not belong to the certificate is refused before anything is stored.
void TCertStore::Adicionar(X509* Cert, EVP_PKEY* Chave) {
  if (!Cert) throw EVAZaZIdException("Certificado não informado");
  InicializarOpenSSL();
  if (Chave && X509_check_private_key(Cert, Chave) != 1) {
    ERR_clear_error();
    throw EVAZaZIdException("A chave privada não corresponde ao certificado");
  }
  if (EmMemoria()) {
    // The shared pointer will release one reference when it goes, so one is taken for it first;
    // without this the caller's certificate would be freed early. The key below needs the same.
    X509_up_ref(Cert);
    auto ctx = std::make_shared<TCertContexto>();
    ctx->Cert = CompartilharX509(Cert);
    if (Chave) {
      EVP_PKEY_up_ref(Chave);
      ctx->Chave = CompartilharChave(Chave);
    }
    ctx->Origem = "memória";
    // The thumbprint identifies a certificate: adding it again replaces its context in the same
    // position, so the store never gains a duplicate.
    const std::string tp = ThumbprintSHA1(Cert);
    for (auto& c : FMemoria)
      if (ThumbprintSHA1(c->Cert.get()) == tp) {
        c = ctx;
        return;
      }
    FMemoria.push_back(std::move(ctx));
    return;
  }
  // The folder may not exist yet, since AbrirSistema can open the personal store on the strength
  // of the PKCS#11 module alone.
  CriarPastasPrivadas(FPasta);
  std::string senha, erro;
  if (!ChaveLocalizacao(FRaizLocal, true, senha, erro))
    throw EVAZaZIdException::CreateDef("Chave do repositório \"" + FRaizLocal + "/" + kArquivoChave +
                                       "\" indisponível: " + erro);
  std::string dados = CriarPKCS12(senha, Chave, Cert, nullptr, kIteracoesEntrada, erro);
  if (dados.empty()) throw EVAZaZIdException::CreateDef("Falha ao gravar o certificado no repositório. Erro: " + erro);
  // Named by thumbprint, so adding the same certificate again overwrites its entry. The new file
  // counts as a whole: added without a key, it replaces one that had a key.
  GravarArquivoPrivado(FPasta + "/" + ThumbprintSHA1(Cert) + kExtensaoEntrada, dados);
}

void TCertStore::Adicionar(const std::shared_ptr<TCertContexto>& Contexto) {
  if (!Contexto || !Contexto->Cert) throw EVAZaZIdException("Certificado não informado");
  // In memory the context itself is kept, with its token and origin, and not a copy; a change made
  // through the caller's pointer shows in the store.
  if (EmMemoria()) {
    const std::string tp = ThumbprintSHA1(Contexto->Cert.get());
    for (auto& c : FMemoria)
      if (ThumbprintSHA1(c->Cert.get()) == tp) {
        c = Contexto;
        return;
      }
    FMemoria.push_back(Contexto);
    return;
  }
  // A key on a token stays there: the folder keeps the certificate alone.
  Adicionar(Contexto->Cert.get(), Contexto->ChaveNaoConfere ? nullptr : Contexto->Chave.get());
}

// The certificate with its key goes in first and each other certificate follows as an entry
// without a key. Entries are written one by one, so a failure midway leaves the earlier ones
// stored.
void TCertStore::ImportarPFX(const std::string& DadosPFX, const std::string& Senha) {
  std::vector<std::shared_ptr<X509>> outros;
  auto ctx = PFXDataToCertContextWinApi(DadosPFX, Senha, &outros);
  Adicionar(ctx->Cert.get(), ctx->Chave.get());
  for (auto& x : outros) Adicionar(x.get(), nullptr);
}

bool TCertStore::Remover(const std::string& ThumbPrint) {
  if (EmMemoria()) {
    for (auto it = FMemoria.begin(); it != FMemoria.end(); ++it)
      if (SameText(ThumbprintSHA1((*it)->Cert.get()), ThumbPrint)) {
        FMemoria.erase(it);
        return true;
      }
    return false;
  }
  const std::string nome = UpperCase(ThumbPrint);
  // Only hexadecimal digits may reach the file name, which also keeps slashes and dots out of the
  // path. For example, "ab12" removes "AB12.pfx", and "../x" gives false.
  if (nome.empty() || nome.find_first_not_of("0123456789ABCDEF") != std::string::npos) return false;
  return ::unlink((FPasta + "/" + nome + kExtensaoEntrada).c_str()) == 0;
}

// ---- PFX import and export ----------------------------------------------------------------------

std::shared_ptr<TCertContexto> PFXDataToCertContextWinApi(const std::string& DadosPFX, const std::string& Senha,
                                                          std::vector<std::shared_ptr<X509>>* Outros) {
  InicializarOpenSSL();
  P12Ptr p12 = LerPKCS12(DadosPFX);
  if (!p12) throw EVAZaZIdException("PFXDataToCertContextWinApi: DadosPFX informado não são válidos");
  // The MAC is optional in PKCS#12. When present it settles the password before anything is
  // decrypted, so a later failure can be reported under its OpenSSL code.
  const bool temMac = PKCS12_mac_present(p12.get()) == 1;
  if (temMac && !SenhaConfere(p12.get(), Senha))
    throw EVAZaZIdException("PFXDataToCertContextWinApi: Senha informada está errada");

  ConteudoPKCS12 c;
  unsigned long codigo = 0;
  if (!AbrirPKCS12(p12.get(), Senha, c, codigo)) {
    // Without a MAC a wrong password only shows when the contents do not decrypt.
    if (!temMac) throw EVAZaZIdException("PFXDataToCertContextWinApi: Senha informada está errada");
    throw EVAZaZIdException("PFXDataToCertContextWinApi: Falha em \"PFXImportCertStore\" Erro: " + Hexa8(codigo));
  }
  if (!c.Chave || !c.Cert)
    throw EVAZaZIdException("PFXDataToCertContextWinApi: Falha ao localizar o Certificado com a Chave Privada.");
  // Assigned only after all checks, so the caller's list is unchanged when this raises.
  if (Outros) *Outros = c.Outros;
  auto ctx = std::make_shared<TCertContexto>();
  ctx->Cert = c.Cert;
  ctx->Chave = c.Chave;
  ctx->Origem = "memória";
  return ctx;
}

std::string ExportCertStoreToPFXData(const TCertContexto& Contexto, const std::string& Senha,
                                     const std::vector<std::shared_ptr<X509>>& Cadeia) {
  // Export needs the key itself in memory, so a certificate on a token is refused, as is a key
  // that does not match.
  if (!Contexto.Cert || !Contexto.Chave || Contexto.Token || Contexto.ChaveNaoConfere)
    throw EVAZaZIdExceptionNoPrivateKey("Certificado não permite Exportar Chave Privada.");
  // Pushing adds bare pointers without taking references. Cadeia must therefore outlive the stack,
  // and sk_X509_free releases the list but not the certificates.
  STACK_OF(X509)* cadeia = sk_X509_new_null();
  if (!cadeia) throw EVAZaZIdException("ExportCertStoreToPFXData: Falha Criando Store. Erro: " + Hexa8(ENOMEM));
  // The certificate itself is left out of the chain, as PKCS12_create already receives it
  // separately and the PFX would hold it twice.
  for (const auto& x : Cadeia)
    if (x && X509_cmp(x.get(), Contexto.Cert.get()) != 0) sk_X509_push(cadeia, x.get());
  std::string erro;
  std::string dados = CriarPKCS12(Senha, Contexto.Chave.get(), Contexto.Cert.get(), cadeia, kIteracoesExportacao, erro);
  sk_X509_free(cadeia);
  if (dados.empty()) throw EVAZaZIdException("ExportCertStoreToPFXData: Falha em \"PFXExportCertStoreEx\" Erro: " + erro);
  return dados;
}
