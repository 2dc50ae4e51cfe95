#pragma once
// The certificate store of our own, in place of the Windows system stores: a folder per location and
// store name, each entry one PKCS#12 file (AES-256, PBKDF2 with SHA-256, SHA-256 MAC) that holds the
// certificate and, when there is one, its private key; folders and files readable by their owner only.
// The entries of one location are encrypted with that location's key file, made when the first entry
// is written. Certificates of PKCS#11 tokens (A3) join the personal store ("My") of the current user
// when a module is configured.
//
// Layout: <root>/<Location>/<StoreName>/<SHA-1 thumbprint>.pfx, and <root>/<Location>/.chave, with
// Location "CurrentUser" or "LocalMachine". The root of the current user is
// $XDG_DATA_HOME/<program>/certstore (~/.local/share/<program>/certstore when unset); the root of the
// local machine is /var/lib/<program>/certstore. A root set in the configuration holds both locations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/VAZaZIdSSL.h"

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

class TCertificadoPKCS11;

// Process-wide configuration of the store.
struct TConfiguracaoCertStore {
  std::string Raiz;                           // empty: the user's data folder and the system folder
  std::string NomePrograma = "eSocialGerador";  // folder of the program under the data folders
  std::string ModuloPKCS11;                   // PKCS#11 module of the tokens; empty: no tokens
};
TConfiguracaoCertStore ConfiguracaoCertStore();
void DefinirConfiguracaoCertStore(const TConfiguracaoCertStore& Configuracao);

// The certificate picker of the program: shows the certificates with the title and the text and
// gives the index of the one chosen, or -1 when none was.
using TSeletorCertificado = std::function<int(const std::string& Titulo, const std::string& Texto,
                                              const TListaCertificados& Certificados)>;
void DefinirSeletorCertificado(TSeletorCertificado Seletor);
TSeletorCertificado SeletorCertificado();

// One certificate as a store hands it out, with the way to its private key.
struct TCertContexto {
  std::shared_ptr<X509> Cert;
  std::shared_ptr<EVP_PKEY> Chave;              // a key in memory (store entry or PFX); empty otherwise
  bool ChaveNaoConfere = false;                 // the entry holds a key that is not this certificate's
  std::shared_ptr<TCertificadoPKCS11> Token;    // set for a certificate on a PKCS#11 token
  std::string Origem;                           // entry file, "memória" or the token's module
};

// Warnings of a listing: a file skipped, a token module that failed.
using TAvisosStore = std::vector<std::string>;

class TCertStore {
public:
  // The system store of that name and location (a location other than the local machine is the
  // current user's). nullptr when it does not exist, unless criar, which makes its folder.
  static std::unique_ptr<TCertStore> AbrirSistema(const std::string& StoreName, TSSLStoreLocation Location,
                                                  bool criar = false);
  static std::unique_ptr<TCertStore> CriarMemoria(const std::string& Nome);
  // The folder where the store of that name and location lives (whether it exists or not).
  static std::string PastaStore(const std::string& StoreName, TSSLStoreLocation Location);

  const std::string& Nome() const { return FNome; }
  const std::string& Pasta() const { return FPasta; }  // empty for a store in memory
  bool EmMemoria() const { return FPasta.empty(); }

  // Every certificate: the entries by file name, then the certificates of the tokens. Entries that
  // cannot be read are skipped and named in Avisos.
  std::vector<std::shared_ptr<TCertContexto>> Certificados(TAvisosStore* Avisos = nullptr) const;

  // Adds the certificate with its key (which may be empty); an entry with the same thumbprint is
  // replaced. A key that does not belong to the certificate is refused.
  void Adicionar(X509* Cert, EVP_PKEY* Chave);
  void Adicionar(const std::shared_ptr<TCertContexto>& Contexto);
  // Imports PFX data into the store: the certificate with the private key and the other certificates.
  void ImportarPFX(const std::string& DadosPFX, const std::string& Senha);
  // Removes the entry of that thumbprint (upper- or lower-case hexadecimal); false when absent.
  bool Remover(const std::string& ThumbPrint);

private:
  TCertStore(std::string nome, std::string pasta, std::string raizLocal, bool pessoal)
      : FNome(std::move(nome)), FPasta(std::move(pasta)), FRaizLocal(std::move(raizLocal)), FPessoal(pessoal) {}

  std::string FNome;
  std::string FPasta;
  std::string FRaizLocal;  // folder of the location (holds the key file)
  bool FPessoal = false;   // the current user's "My": the tokens join it
  std::vector<std::shared_ptr<TCertContexto>> FMemoria;
};

// PFX (PKCS#12) import, with the errors the program reports: the certificate that has a private key
// (the others of the PFX go into *Outros when given). Raises EVAZaZIdException.
std::shared_ptr<TCertContexto> PFXDataToCertContextWinApi(const std::string& DadosPFX, const std::string& Senha,
                                                          std::vector<std::shared_ptr<X509>>* Outros = nullptr);
// PFX export with modern encryption: the certificate, its private key and the chain given. A
// certificate without an exportable private key raises EVAZaZIdExceptionNoPrivateKey.
std::string ExportCertStoreToPFXData(const TCertContexto& Contexto, const std::string& Senha,
                                     const std::vector<std::shared_ptr<X509>>& Cadeia);
