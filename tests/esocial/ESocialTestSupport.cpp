/*
 * Supplies what the eSocial tests share: a throwaway certificate chain, a substring counter,
 * scripted random draws and a configured component. The chain is generated with the openssl tool
 * on first use, and ComponentePronto loads its PFX and password into each component.
 */
#include "tests/esocial/ESocialTestSupport.h"

#include <stdexcept>

namespace esocialtest {

// The static initializer runs once and later calls reuse its result; if a command fails it throws,
// and the next call tries again. The folder is static too because caPem is a path inside it.
const PfxOpenSsl& PfxOpenSsl::Obter() {
  static const PfxOpenSsl pki = [] {
    static testpki::ScratchDir dir;  // lives until the program ends
    PfxOpenSsl r;
    r.senha = "S3nha@Pfx";
    dir.Write("leaf.ext",
              "basicConstraints=CA:FALSE\n"
              "keyUsage=digitalSignature,nonRepudiation,keyEncipherment\n"
              "extendedKeyUsage=clientAuth,emailProtection\n");
    // Order matters: the CA signs the request made by the second command, and the export needs
    // that signed certificate.
    const std::vector<std::vector<std::string>> comandos = {
        {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir.File("ca.key"), "-out",
         dir.File("ca.pem"), "-days", "30", "-subj", "/C=BR/O=ICP-Brasil/CN=AC TESTE ESOCIAL"},
        {"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", dir.File("emp.key"), "-out",
         dir.File("emp.csr"), "-subj", "/C=BR/O=ICP-Brasil/CN=EMPRESA TESTE LTDA:11222333000181"},
        {"openssl", "x509", "-req", "-in", dir.File("emp.csr"), "-CA", dir.File("ca.pem"), "-CAkey",
         dir.File("ca.key"), "-CAcreateserial", "-out", dir.File("emp.pem"), "-days", "30", "-extfile",
         dir.File("leaf.ext")},
        {"openssl", "pkcs12", "-export", "-inkey", dir.File("emp.key"), "-in", dir.File("emp.pem"), "-certfile",
         dir.File("ca.pem"), "-out", dir.File("emp.pfx"), "-passout", "pass:" + r.senha},
    };
    for (const auto& c : comandos) {
      std::string saida;
      if (testpki::RunTool(c, &saida) != 0) throw std::runtime_error("openssl falhou: " + saida);
    }
    r.pfx = testpki::ReadFileBytes(dir.File("emp.pfx"));
    r.caPem = dir.File("ca.pem");
    return r;
  }();
  return pki;
}

// Advancing by one counts overlaps: \"aa\" occurs twice in \"aaa\".
int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Draws past the end repeat the last one: 3, 5 gives 3, 5, 5. An empty script gives 0, and range
// must not be 0.
int RelogioRoteirizado::Random(int range) {
  const int i = FChamadas < static_cast<int>(FSorteios.size()) ? FChamadas : static_cast<int>(FSorteios.size()) - 1;
  ++FChamadas;
  const int n = FSorteios.empty() ? 0 : FSorteios[static_cast<size_t>(i)];
  return n % range;
}

std::unique_ptr<TROZodIvavuv> ComponentePronto(const std::string& pastaSalvar) {
  auto c = std::make_unique<TROZodIvavuv>();
  TConfiguracoeseSocial& conf = *c->Configuracoes();
  conf.Geral()->SetSSLLib(libOpenSSL);
  conf.Certificados()->SetDadosPFX(PfxOpenSsl::Obter().pfx);
  conf.Certificados()->SetSenha(PfxOpenSsl::Obter().senha);
  conf.Arquivos()->SetPathSchemas(PastaSchemas());
  conf.Arquivos()->SetPathSalvar(pastaSalvar);
  conf.Arquivos()->Salvar = false;
  return c;
}

}  // namespace esocialtest
