#pragma once
// What the tests of the eSocial component share: the component set up as the program sets it up
// (OpenSSL and libxml2, the employer's PFX, the program's schema folder, a scratch folder for the
// saved files), a PFX made with the openssl tool, and small helpers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "platform/SysUtils.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace esocialtest {

// The program's schema folder, built by scripts/build-schemas.sh at build time.
inline std::string PastaSchemas() { return std::string(ESOCIAL_BINARY_DIR) + "/Schemas/"; }
// An official schema file as published.
inline std::string SchemaOficial(const std::string& versao, const std::string& arquivo) {
  return std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + versao + "/" + arquivo;
}

// A throw-away CA and an employer certificate ("EMPRESA TESTE LTDA:11222333000181") made with the
// openssl tool, the employer's key and certificate in a password-protected PKCS #12 file. Made
// once per test program.
struct PfxOpenSsl {
  std::string pfx;      // PKCS #12 bytes
  std::string senha;    // its password
  std::string caPem;    // path of the CA certificate (trust anchor for xmlsec1)
  static const PfxOpenSsl& Obter();
};

// Text of the message of whatever F raises; "<nenhum erro>" when it raises nothing.
template <typename F>
std::string MensagemDe(F&& f) {
  return testing_support::MensagemDe(std::forward<F>(f), "<nenhum erro>");
}

int Contar(const std::string& texto, const std::string& parte);

// A clock fixed at one moment whose random source answers the given numbers in turn (the last one
// again when they run out). Installed for the scope.
class RelogioRoteirizado : public platform::Clock {
public:
  RelogioRoteirizado(TDateTime agora, std::vector<int> sorteios) : FAgora(agora), FSorteios(std::move(sorteios)) {}
  TDateTime Now() override { return FAgora; }
  int UtcOffsetMinutes(TDateTime) override { return -180; }
  int Random(int range) override;
  int Sorteios() const { return FChamadas; }

private:
  TDateTime FAgora;
  std::vector<int> FSorteios;
  int FChamadas = 0;
};

class RelogioInstalado {
public:
  explicit RelogioInstalado(std::shared_ptr<platform::Clock> relogio) : FAnterior(platform::SetClock(relogio)) {}
  ~RelogioInstalado() { platform::SetClock(FAnterior); }
  RelogioInstalado(const RelogioInstalado&) = delete;
  RelogioInstalado& operator=(const RelogioInstalado&) = delete;

private:
  std::shared_ptr<platform::Clock> FAnterior;
};

// The component ready to sign and validate: libOpenSSL, the PfxOpenSsl certificate, PathSchemas the
// program's schema folder, PathSalvar a scratch folder (Arquivos.Salvar off unless a test turns it on).
std::unique_ptr<TROZodIvavuv> ComponentePronto(const std::string& pastaSalvar);

}  // namespace esocialtest
