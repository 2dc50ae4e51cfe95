// The CA file reader never waits for a pass phrase: a certificate block encrypted with one is
// refused at once, naming the block, whatever standard input is (a terminal that is also the
// process's controlling terminal, or a pipe held open with nothing written to it).
#include "framework/VAZaZIdOpenSSLUtil.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace {

// The test CA's certificate as a PEM block encrypted with a pass phrase ("Proc-Type: 4,ENCRYPTED").
std::string CertificadoCifrado() {
  const testpki::Cert& ca = testpki::TestPki::Shared().Ca();
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  unsigned char senha[] = "senha-da-raiz";
  if (PEM_ASN1_write_bio(reinterpret_cast<i2d_of_void*>(i2d_X509), PEM_STRING_X509, bio.get(), ca.cert.get(),
                         EVP_aes_128_cbc(), senha, static_cast<int>(sizeof(senha) - 1), nullptr, nullptr) != 1)
    return "";
  char* dados = nullptr;
  const long n = BIO_get_mem_data(bio.get(), &dados);
  return std::string(dados, static_cast<size_t>(n));
}

enum class Entrada { Terminal, Pipe };

struct Resultado {
  bool terminou = false;  // within the time allowed
  int certificados = -1;
  std::string erro;
};

// Runs AdicionarCertificadosCA in a child process whose standard input is the given kind. With a
// terminal it is the child's controlling terminal too (what /dev/tty opens); with a pipe the child
// has no controlling terminal and the pipe's write end stays open, so a read would wait for ever.
// The child is killed when it has not answered within 20 seconds.
Resultado LerEmProcessoFilho(const std::string& arquivo, Entrada entrada) {
  Resultado r;
  int resposta[2];
  if (::pipe(resposta) != 0) return r;
  int mestre = -1, escravo = -1, entradaPipe[2] = {-1, -1};
  if (entrada == Entrada::Terminal) {
    if (::openpty(&mestre, &escravo, nullptr, nullptr, nullptr) != 0) return r;
  } else if (::pipe(entradaPipe) != 0) {
    return r;
  }
  const pid_t filho = ::fork();
  if (filho == 0) {
    ::close(resposta[0]);
    ::setsid();
    if (entrada == Entrada::Terminal) {
      ::ioctl(escravo, TIOCSCTTY, 0);
      ::dup2(escravo, 0);
    } else {
      ::dup2(entradaPipe[0], 0);
    }
    std::string erro;
    const int n = AdicionarCertificadosCA(nullptr, arquivo, &erro);
    const std::string saida = std::to_string(n) + "\n" + erro;
    ssize_t escrito = ::write(resposta[1], saida.data(), saida.size());
    (void)escrito;
    ::_exit(0);
  }
  ::close(resposta[1]);
  std::string lido;
  if (filho > 0) {
    pollfd p{resposta[0], POLLIN, 0};
    for (;;) {
      if (::poll(&p, 1, 20000) <= 0) break;  // nothing within the time: the child waits for input
      char buf[4096];
      const ssize_t n = ::read(resposta[0], buf, sizeof buf);
      if (n <= 0) {
        r.terminou = true;
        break;
      }
      lido.append(buf, static_cast<size_t>(n));
    }
    if (!r.terminou) ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
  }
  ::close(resposta[0]);
  for (int fd : {mestre, escravo, entradaPipe[0], entradaPipe[1]})
    if (fd >= 0) ::close(fd);
  const size_t quebra = lido.find('\n');
  if (r.terminou && quebra != std::string::npos) {
    r.certificados = std::stoi(lido.substr(0, quebra));
    r.erro = lido.substr(quebra + 1);
  }
  return r;
}

TEST(ArquivoCA, BlocoCifradoRecusadoSemEsperarPelaSenha) {
  const std::string cifrado = CertificadoCifrado();
  ASSERT_NE(cifrado.find("Proc-Type: 4,ENCRYPTED"), std::string::npos) << cifrado;
  const std::string pem = testpki::TestPki::Shared().Ca().CertPem();
  testing_support::TempDir dir;
  const std::string sozinho = dir.File("cifrado.pem");
  const std::string pacote = dir.File("pacote.pem");
  testing_support::WriteFile(sozinho, cifrado);
  // In a bundle the encrypted block refuses the whole file, as a damaged one does.
  testing_support::WriteFile(pacote, pem + cifrado);
  const std::string linhaDoSegundo = std::to_string(std::count(pem.begin(), pem.end(), '\n') + 1);
  const struct {
    const char* nome;
    std::string arquivo;
    std::string erro;
  } casos[] = {
      {"sozinho", sozinho,
       "o bloco 1 do arquivo " + sozinho + " está cifrado (linha 1, \"-----BEGIN CERTIFICATE-----\"): um certificado "
       "raiz não tem senha e este não pôde ser lido; nenhum certificado do arquivo foi usado"},
      {"no pacote", pacote,
       "o bloco 2 do arquivo " + pacote + " está cifrado (linha " + linhaDoSegundo +
           ", \"-----BEGIN CERTIFICATE-----\"): um certificado raiz não tem senha e este não pôde ser lido; nenhum "
           "certificado do arquivo foi usado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (Entrada entrada : {Entrada::Terminal, Entrada::Pipe}) {
      SCOPED_TRACE(entrada == Entrada::Terminal ? "terminal" : "pipe");
      const Resultado r = LerEmProcessoFilho(c.arquivo, entrada);
      ASSERT_TRUE(r.terminou) << "the reader waited for a pass phrase";
      EXPECT_EQ(r.certificados, 0);
      EXPECT_EQ(r.erro, c.erro);
    }
  }
  // The same file without the encryption is read.
  const std::string claro = dir.File("claro.pem");
  testing_support::WriteFile(claro, pem + pem);
  std::string erro = "x";
  EXPECT_EQ(AdicionarCertificadosCA(nullptr, claro, &erro), 2);
  EXPECT_EQ(erro, "");
}

}  // namespace
