/*
 * Gives the signing facade its behaviour: it loads a certificate from a URL, a PFX or a serial
 * number, computes hashes and HMACs, signs and validates XML, and sends HTTP requests. The facade
 * holds one crypto, one HTTP and one XML signing object, created by the factory methods when a
 * library is chosen, and hands the work to them. The base classes here hold the shared steps and
 * raise for what a back end does not offer. Certificate sources and the password live in the
 * facade; a changed one unloads the certificate, and the next query or
 * CarregarCertificadoSeNecessario loads it again.
 */
#include "framework/VAZaZIdSSL.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "framework/VAZaZIdCapicom.h"
#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdHttpIndy.h"
#include "framework/VAZaZIdHttpOpenSSL.h"
#include "framework/VAZaZIdHttpWinApi.h"
#include "framework/VAZaZIdOpenSSL.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/VAZaZIdWinCrypt.h"
#include "framework/VAZaZIdXsLibXml2.h"
#include "framework/VAZaZIdXsMsXml.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/StrUtils.h"

namespace fs = std::filesystem;

namespace {

// ---- small text helpers -------------------------------------------------------------------------

bool TodosIguais(const std::string& d) {
  // Needed because repeated digits can satisfy the check-digit arithmetic: 11111111111 gives a sum
  // of 54, remainder 10 and digit 1, then 65, remainder 10 and digit 1 again. An empty string
  // counts as all equal, but both callers test the length first.
  return std::all_of(d.begin(), d.end(), [&](char c) { return c == d[0]; });
}

// Reads as many characters of d as there are weights without testing its length, so the caller
// must have checked the length and that they are digits. Remainders 0 and 1 both give 0, since 11
// minus them would not be a single digit; the others give 11 minus the remainder, from 1 to 9.
int DigitoModulo11(const std::string& d, const std::vector<int>& pesos) {
  int soma = 0;
  for (size_t i = 0; i < pesos.size(); ++i) soma += (d[i] - '0') * pesos[i];
  int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Expects 14 bare digits; punctuation makes it fail. The second weight list is one longer because
// the second digit also covers the first. For 11222333000181 the first sum is 102, remainder 3,
// digit 8; the second is 120, remainder 10, digit 1. The length test must stay first, as the rest
// indexes up to d[13].
bool CNPJValido(const std::string& d) {
  if (d.size() != 14 || SomenteDigitos(d) != d || TodosIguais(d)) return false;
  static const std::vector<int> p1 = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  static const std::vector<int> p2 = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return DigitoModulo11(d, p1) == d[12] - '0' && DigitoModulo11(d, p2) == d[13] - '0';
}

// Same scheme over 11 digits. For 12345678909 the first sum is 210, remainder 1, so the digit is
// 0; the second is 255, remainder 2, so the digit is 9.
bool CPFValido(const std::string& d) {
  if (d.size() != 11 || SomenteDigitos(d) != d || TodosIguais(d)) return false;
  static const std::vector<int> p1 = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static const std::vector<int> p2 = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  return DigitoModulo11(d, p1) == d[9] - '0' && DigitoModulo11(d, p2) == d[10] - '0';
}

// A read-only stream over bytes held elsewhere (no copy).
class MemoryBuf : public std::streambuf {
public:
  // setg only takes non-const pointers, hence the cast; this class overrides no function that
  // writes, so the caller's bytes stay as they are.
  MemoryBuf(const char* data, size_t size) {
    char* p = const_cast<char*>(data);
    setg(p, p, p + size);
  }

protected:
  // The std::streambuf default refuses to seek, and then TamanhoStream would report 0 and CalcHash
  // would reject the data as empty. Positions from 0 to the size itself are valid: with 10 bytes,
  // -4 from the end gives 6, while 11 from the start returns -1 and leaves the position unchanged.
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override {
    if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
    off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    off_type target = base + off;
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
  }
  // seekg with an absolute position arrives here rather than at seekoff, so it needs its own
  // override to share the same range check.
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

// Holds only pointers into the string, which must outlive the stream and stay unmodified while it
// is read.
class MemoryStream : public std::istream {
public:
  // The istream base is built before buf_ exists, so it starts with a null buffer, which sets
  // badbit. The rdbuf call attaches the finished buffer and also clears that state.
  explicit MemoryStream(const std::string& s) : std::istream(nullptr), buf_(s.data(), s.size()) { rdbuf(&buf_); }

private:
  MemoryBuf buf_;
};

// Measures by seeking to the end, then goes back to the former position. The state is cleared
// first because a stream already read to its end would make tellg return -1. A stream that cannot
// seek yields 0, which the callers treat as empty.
std::streamoff TamanhoStream(std::istream& s) {
  s.clear();
  auto atual = s.tellg();
  s.seekg(0, std::ios::end);
  auto fim = s.tellg();
  s.seekg(atual < 0 ? std::streampos(0) : atual);
  return fim < 0 ? 0 : static_cast<std::streamoff>(fim);
}

// Binary mode keeps the bytes exact. An empty file gives an empty string and no error: inserting
// an empty buffer only sets the failure flag of ss, which is not looked at.
std::string LerArquivoBytes(const std::string& nome) {
  std::ifstream f(nome, std::ios::binary);
  if (!f) throw EFileError("Cannot open file \"" + nome + "\"");
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The offset is in minutes and a TDateTime counts days, hence the 1440: an offset of -180 minutes
// subtracts 0.125 of a day. The caller compares whole days with Now(), so a time left in UTC could
// fall on the wrong day. Raises when the file does not exist.
TDateTime DataModificacaoLocal(const std::string& nome) {
  auto ftime = fs::last_write_time(nome);
  auto sys = std::chrono::file_clock::to_sys(ftime);
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
  TDateTime utc = UnixToDateTime(secs);
  return utc + platform::CurrentClock().UtcOffsetMinutes(utc) / 1440.0;
}

// Writes the bytes beside the target and renames them over it, so that a failed write never loses
// the file that was there. The file holds a certificate with its key: readable by its owner only.
void GravarArquivoSeguro(const std::string& nome, const std::string& dados) {
  fs::path destino(nome);
  if (destino.has_parent_path()) fs::create_directories(destino.parent_path());
  fs::path temp = destino;
  // The temporary file stays in the target's folder because a rename cannot cross file systems,
  // and the process id keeps two processes from writing the same temporary.
  temp += ".tmp" + std::to_string(static_cast<long long>(::getpid()));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw EFileError("Cannot create file \"" + temp.string() + "\"");
  const bool ok = GravarEFecharArquivo(fd, dados);
  std::error_code ec;
  if (ok) fs::rename(temp, destino, ec);
  // The target is replaced only after the bytes were written without error. On either failure the
  // temporary is removed and the former file remains; remove may overwrite ec, but the decision
  // has already been taken by then.
  if (!ok || ec) {
    fs::remove(temp, ec);
    throw EFileError("Erro ao gravar o arquivo \"" + nome + "\"");
  }
}

// Replaces the first %d and then the first %s. The number goes in first so that a "%d" inside s,
// possible in a URL with percent escapes, is not mistaken for the placeholder. Only the number
// passes through the fixed buffer, so s may have any length.
std::string Formatar(const char* fmt, int n, const std::string& s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d", n);
  std::string r(fmt);
  size_t p = r.find("%d");
  if (p != std::string::npos) r.replace(p, 2, buf);
  p = r.find("%s");
  if (p != std::string::npos) r.replace(p, 2, s);
  return r;
}

std::string Formatar(const char* fmt, const std::string& s) {
  std::string r(fmt);
  size_t p = r.find("%s");
  if (p != std::string::npos) r.replace(p, 2, s);
  return r;
}

// The input block size that CalcHMAC pads its key to, not the length of the digest. SHA-1 and
// SHA-256 take the default of 64; a digest with another block size needs its own case, or its
// HMACs will not match those of other implementations.
int TamanhoBloco(TSSLDgst d) {
  switch (d) {
    case dgstMD2:
      return 16;
    case dgstSHA512:
      return 128;
    default:
      return 64;
  }
}

}  // namespace

// ---- Base64 -------------------------------------------------------------------------------------

std::string EncodeBase64(const std::string& bytes) {
  if (bytes.empty()) return "";
  // Four characters for each started group of three bytes, plus one for the terminating zero that
  // EVP_EncodeBlock writes. Five bytes give 4 * 2 + 1 = 9, of which n = 8 are kept by the resize
  // below.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

// Returns an empty string for empty and for malformed input alike, so callers cannot tell the two
// apart. Spaces, tabs and line breaks are dropped first, which lets wrapped text through. The
// unsigned cast keeps bytes from 0x80 up in the text, so that they make the decoding fail instead
// of being skipped as negative values.
std::string DecodeBase64(const std::string& text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) > 0x20) clean += c;
  if (clean.empty() || clean.size() % 4 != 0) return "";
  std::string out(clean.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
  if (n < 0) return "";
  size_t len = static_cast<size_t>(n);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (clean.size() >= 1 && clean[clean.size() - 1] == '=') --len;
  // With "TQ==" the decoder reports 3 bytes; each of the two padding signs takes one off, leaving
  // the single byte "M".
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') --len;
  out.resize(len);
  return out;
}

// ---- TDadosCertificado --------------------------------------------------------------------------

void TDadosCertificado::Clear() {
  // The names must be cleared along with the fields derived from them: the setters return early on
  // an equal value, so a name left behind would keep RazaoSocial, CNPJ or Certificadora empty when
  // the same certificate is loaded again. An empty NumeroSerie is also what
  // CarregarDadosSeNecessario takes as "no data yet".
  NumeroSerie.clear();
  FIssuerName.clear();
  Certificadora.clear();
  DataVenc = 0;
  FSubjectName.clear();
  RazaoSocial.clear();
  CNPJ.clear();
  Tipo = tpcDesconhecido;
  DERBase64.clear();
  ThumbPrint.clear();
}

// Keeps RazaoSocial and CNPJ in step with the name; both are derived again whenever it changes.
void TDadosCertificado::SetSubjectName(const std::string& value) {
  if (value == FSubjectName) return;
  FSubjectName = value;
  RazaoSocial = GetRazaoSocialFromSubjectName(value);
  CNPJ = GetCNPJFromSubjectName(value);
}

void TDadosCertificado::SetIssuerName(const std::string& value) {
  if (value == FIssuerName) return;
  FIssuerName = value;
  Certificadora = GetCertificadoraFromIssuerName(value);
}

// Takes the 14 characters after the first colon that follows "CN=" and keeps their digits.
// "CN=EMPRESA:11222333000181, O=X" gives the 14-digit CNPJ; with an 11-digit CPF the slice is
// "12345678909, O", which reduces to the CPF. A number whose check digits do not match gives an
// empty string.
std::string TDadosCertificado::GetCNPJFromSubjectName(const std::string& SubjectName) {
  size_t p = SubjectName.find("CN=");
  if (p == std::string::npos) return "";
  size_t q = SubjectName.find(':', p);
  if (q == std::string::npos) return "";
  std::string d = SomenteDigitos(SubjectName.substr(q + 1, 14));
  if (CNPJValido(d) || CPFValido(d)) return d;
  return "";
}

// The name ends at the colon before the CNPJ or CPF, failing that at the comma before the next
// attribute, failing that at the end of the text. The 3 is the length of "CN=".
std::string TDadosCertificado::GetRazaoSocialFromSubjectName(const std::string& SubjectName) {
  size_t p = SubjectName.find("CN=");
  if (p == std::string::npos) return "";
  size_t q = SubjectName.find(':', p);
  if (q == std::string::npos) q = SubjectName.find(',', p);
  if (q == std::string::npos) q = SubjectName.size();
  return SubjectName.substr(p + 3, q - (p + 3));
}

// Cuts the issuer's name before "RFB", or else at the comma: "CN=AC TESTE RFB G5, O=X" gives "AC
// TESTE", with Trim removing the space left before the cut.
std::string TDadosCertificado::GetCertificadoraFromIssuerName(const std::string& SubjectName) {
  size_t p = SubjectName.find("CN=");
  if (p == std::string::npos) return "";
  size_t q = SubjectName.find("RFB", p);
  if (q == std::string::npos) q = SubjectName.find(',', p);
  if (q == std::string::npos) q = SubjectName.size();
  return Trim(SubjectName.substr(p + 3, q - (p + 3)));
}

// ---- TListaCertificados -------------------------------------------------------------------------

TDadosCertificado* TListaCertificados::New() {
  auto item = std::make_unique<TDadosCertificado>();
  // The pointer is taken before the move, which leaves item empty. The list owns the object, so
  // the caller fills it in but must not free it.
  TDadosCertificado* p = item.get();
  Add(std::move(item));
  return p;
}

// ---- TDFeSSLCryptClass --------------------------------------------------------------------------

TDFeSSLCryptClass::TDFeSSLCryptClass(TDFeSSL* ADFeSSL) : FpDFeSSL(ADFeSSL) {
  // While this constructor runs, the derived back end does not exist yet, so only the state of
  // this class can be reset here.
  TDFeSSLCryptClass::Clear();
}

// Leaves only by throwing, which is why the methods below that return a value can end with this
// call. NomeClasse puts the back end actually in use into the message.
void TDFeSSLCryptClass::NaoSuportado(const std::string& operacao) const {
  throw EVAZaZIdException("\"" + operacao + "\" não suportado em: " + NomeClasse());
}

void TDFeSSLCryptClass::NaoImplementado(const std::string& operacao) const {
  throw EVAZaZIdException("\"" + operacao + "\" não implementado em: " + NomeClasse());
}

std::string TDFeSSLCryptClass::CertPFXData() { return FpDFeSSL->DadosPFX(); }

// The path is copied first because SetDadosPFX clears ArquivoPFX when the bytes are not empty.
// After that the facade holds the bytes as its source, so a later CarregarCertificado uses them
// without reading the file again.
void TDFeSSLCryptClass::CarregarCertificadoDeArquivoPFX() {
  const std::string arquivo = FpDFeSSL->ArquivoPFX();
  std::error_code ec;
  if (arquivo.empty() || !fs::is_regular_file(arquivo, ec))
    throw EVAZaZIdException("Arquivo: " + arquivo + " não encontrado");
  FpDFeSSL->SetDadosPFX(LerArquivoBytes(arquivo));
  CarregarCertificadoDeDadosPFX();
}

// ArquivoPFX serves as a cache for the download: a usable file spares the request, and a new
// certificate is written back to it. Both settings are copied at the start because loading the
// file or the downloaded bytes goes through SetDadosPFX, which clears them.
void TDFeSSLCryptClass::CarregarCertificadoDeURLPFX() {
  const std::string arquivo = FpDFeSSL->ArquivoPFX();
  const std::string url = FpDFeSSL->URLPFX();

  std::string cnpjAnterior;
  bool cacheUsavel = false;
  std::error_code ec;
  if (!arquivo.empty() && fs::is_regular_file(arquivo, ec)) {
    CarregarCertificadoDeArquivoPFX();
    LerInfoCertificadoCarregado();
    cnpjAnterior = FDadosCertificado.CNPJ;
    double diasRestantes = std::trunc(FDadosCertificado.DataVenc) - std::trunc(Now());
    // Counts whole days. With 16 days left the file is used; with 15 or fewer it is used only if
    // it was written today. Since a successful download rewrites the file, a server that still
    // offers the old certificate is asked about once a day and not at each load.
    cacheUsavel = diasRestantes > 15 || std::trunc(DataModificacaoLocal(arquivo)) >= std::trunc(Now());
  }
  if (cacheUsavel) return;

  std::string dados;
  {
    const bool usavaCertificado = FpDFeSSL->UseCertificateHTTP;
    // The download is what supplies the certificate, so the request must not ask for a client
    // certificate itself. The caller's setting is put back both on success and when the request
    // throws.
    FpDFeSSL->UseCertificateHTTP = false;
    try {
      dados = FpDFeSSL->HTTPGet(url);
    } catch (...) {
      FpDFeSSL->UseCertificateHTTP = usavaCertificado;
      throw;
    }
    FpDFeSSL->UseCertificateHTTP = usavaCertificado;
  }
  int codigo = FpDFeSSL->HTTPResultCode();
  // Accepts only 200, 201 and 202. A code of 0, which ConfigurarConexao sets before a request, is
  // refused as well, so a back end that sends nothing ends here.
  if (codigo < 200 || codigo > 202)
    throw EVAZaZIdException(Formatar("Http erro %d, baixando Certificado de %s", codigo, url));
  if (dados.empty()) throw EVAZaZIdException(Formatar("Certificado obtido de %s é inválido", url));

  try {
    FpDFeSSL->SetDadosPFX(dados);
    // A cached certificate may still be loaded. SetDadosPFX unloads only when CertificadoLido is
    // set, and CarregarCertificado sets that after this method has returned, so the unloading is
    // explicit.
    DescarregarCertificado();
    CarregarCertificadoDeDadosPFX();
    LerInfoCertificadoCarregado();
  } catch (const std::exception&) {
    throw EVAZaZIdException(Formatar("Certificado obtido de %s é inválido", url));
  }

  // Comes before the file is written, so a certificate of another holder does not replace the
  // cached one. Without a cached certificate, or when it gave no CNPJ or CPF, there is nothing to
  // compare and the test is skipped.
  if (!cnpjAnterior.empty() && FDadosCertificado.CNPJ != cnpjAnterior)
    throw EVAZaZIdException(Formatar("CNPJ do Certificado obtido de %s é diferente do CNPJ atual", url));

  if (!arquivo.empty()) GravarArquivoSeguro(arquivo, dados);
}

void TDFeSSLCryptClass::CarregarCertificadoDeDadosPFX() { NaoImplementado("CarregarCertificadoDeDadosPFX"); }

void TDFeSSLCryptClass::CarregarCertificadoDeNumeroSerie() { NaoSuportado("CarregarCertificadoDeNumeroSerie"); }

void TDFeSSLCryptClass::Clear() {
  FDadosCertificado.Clear();
  FListaCertificados.Clear();
}

std::string TDFeSSLCryptClass::CalcHash(std::istream&, TSSLDgst, bool) { NaoSuportado("CalcHash"); }

bool TDFeSSLCryptClass::ValidarHash(std::istream&, TSSLDgst, const std::string&, bool) {
  NaoSuportado("ValidarHash");
}

void TDFeSSLCryptClass::DescarregarCertificado() {
  Clear();
  CertificadoLido = false;
}

std::string TDFeSSLCryptClass::SelecionarCertificado() { NaoSuportado("SelecionarCertificado"); }

void TDFeSSLCryptClass::LerCertificadosStore() { NaoSuportado("LerCertificadosStore"); }

bool TDFeSSLCryptClass::CarregarCertificadoPublico(const std::string&) { NaoSuportado("CarregarCertificadoPublico"); }

// The URL is tried first because it may be set together with ArquivoPFX, which is then its cache
// and not a source of its own. CertificadoLido becomes true only after the data was read, so a
// load that throws is tried again at the next use.
void TDFeSSLCryptClass::CarregarCertificado() {
  DescarregarCertificado();
  Clear();
  if (!FpDFeSSL->URLPFX().empty())
    CarregarCertificadoDeURLPFX();
  else if (!FpDFeSSL->DadosPFX().empty())
    CarregarCertificadoDeDadosPFX();
  else if (!FpDFeSSL->ArquivoPFX().empty())
    CarregarCertificadoDeArquivoPFX();
  else if (!FpDFeSSL->NumeroSerie().empty())
    CarregarCertificadoDeNumeroSerie();
  else
    throw EVAZaZIdException("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  LerInfoCertificadoCarregado();
  CertificadoLido = true;
}

void TDFeSSLCryptClass::CarregarCertificadoSeNecessario() {
  if (!CertificadoLido) CarregarCertificado();
}

// Looks at the serial number and not at CertificadoLido, so certificate data filled in by other
// means than CarregarCertificado is used as it is instead of starting a load.
void TDFeSSLCryptClass::CarregarDadosSeNecessario() {
  if (FDadosCertificado.NumeroSerie.empty()) CarregarCertificadoSeNecessario();
}

std::string TDFeSSLCryptClass::CertNumeroSerie() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.NumeroSerie;
}
std::string TDFeSSLCryptClass::CertIssuerName() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.IssuerName();
}
std::string TDFeSSLCryptClass::CertCertificadora() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.Certificadora;
}
TDateTime TDFeSSLCryptClass::CertDataVenc() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.DataVenc;
}
std::string TDFeSSLCryptClass::CertSubjectName() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.SubjectName();
}
std::string TDFeSSLCryptClass::CertRazaoSocial() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.RazaoSocial;
}
std::string TDFeSSLCryptClass::CertCNPJ() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.CNPJ;
}
TSSLTipoCertificado TDFeSSLCryptClass::CertTipo() {
  CarregarDadosSeNecessario();
  return FDadosCertificado.Tipo;
}

// ---- TDFeSSLHttpClass ---------------------------------------------------------------------------

TDFeSSLHttpClass::TDFeSSLHttpClass(TDFeSSL* ADFeSSL) : FpDFeSSL(ADFeSSL) { Clear(); }

// Resets only the response side. DataReq and HeaderReq must survive, because they are filled in
// before HTTPMethod reaches this through Execute; Clear is the method that drops them too.
void TDFeSSLHttpClass::ConfigurarConexao() {
  DataResp.clear();
  HTTPResultCode = 0;
  InternalErrorCode = 0;
}

// The base sends nothing: it leaves an empty response and result code 0.
void TDFeSSLHttpClass::Execute() { ConfigurarConexao(); }

void TDFeSSLHttpClass::Clear() {
  DataReq.clear();
  DataResp.clear();
  HeaderReq.Clear();
  HeaderResp.Clear();
  HTTPResultCode = 0;
  InternalErrorCode = 0;
  URL.clear();
  Method.clear();
  SoapAction.clear();
  MimeType.clear();
}

void TDFeSSLHttpClass::HTTPMethod(const std::string& AMethod, const std::string& AURL) {
  Method = AMethod;
  URL = AURL;
  Execute();
}

// ---- TDFeSSLXmlSignClass ------------------------------------------------------------------------

std::string TDFeSSLXmlSignClass::Assinar(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) {
  throw EVAZaZIdException(NomeClasse() + ".Assinar, não implementado");
}

bool TDFeSSLXmlSignClass::Validar(const std::string&, const std::string&, std::string& MsgErro) {
  MsgErro.clear();
  throw EVAZaZIdException("\"Validar\" não suportado em: " + NomeClasse());
}

// Default for signers that keep no tree: it empties Arvore and signs the text. The caller then
// holds an empty tree, with which TDFeSSL::Validar falls back to the text.
std::string TDFeSSLXmlSignClass::AssinarComArvore(const std::string& ConteudoXML, const std::string& docElement,
                                                  const std::string& infElement, const std::string& SignatureNode,
                                                  const std::string& SelectionNamespaces,
                                                  const std::string& IdSignature, const std::string& IdAttr,
                                                  TArvoreAssinada& Arvore) {
  Arvore.reset();
  return Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature, IdAttr);
}

// Ignores the tree and validates the text, so callers must pass text that matches the tree they
// hold.
bool TDFeSSLXmlSignClass::ValidarArvore(const std::string& ConteudoXML, const TArvoreAssinada&,
                                        const std::string& ArqSchema, std::string& MsgErro) {
  return Validar(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSLXmlSignClass::VerificarAssinatura(const std::string&, std::string& MsgErro, const std::string&,
                                              const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
  MsgErro.clear();
  throw EVAZaZIdException("\"ValidarAssinatura\" não suportado em: " + NomeClasse());
}

// Inserts the signature template before the last closing tag, making it the last child of
// docElement: "<a><b/></a>" becomes "<a><b/>", the template, "</a>". The tag is searched exactly
// as "</name>", so a prefix has to be part of docElement. The template is built for the digest
// chosen in SSLDgst.
std::string TDFeSSLXmlSignClass::InserirSignatureElement(const std::string& ConteudoXML, bool AddX509Data,
                                                         const std::string& docElement,
                                                         const std::string& IdSignature,
                                                         const std::string& IdAttr) {
  std::string uri = ExtrairURI(ConteudoXML, docElement, IdAttr);
  std::string fechamento = "</" + docElement + ">";
  size_t p = ConteudoXML.rfind(fechamento);
  if (p == std::string::npos) throw EVAZaZIdException("Não encontrei final do elemento: " + fechamento);
  std::string modelo = ElementoAssinatura(uri, AddX509Data, IdSignature, FpDFeSSL->SSLDgst);
  return ConteudoXML.substr(0, p) + modelo + ConteudoXML.substr(p);
}

std::string TDFeSSLXmlSignClass::AjustarAssinatura(const std::string& ConteudoXML,
                                                   const std::string& ADFeSSLCertificado) {
  std::string xml = ConteudoXML;

  std::string declaracao = ObterDeclaracaoXML(xml);
  if (!declaracao.empty() && !XMLDeclaraUTF8(declaracao)) xml.erase(xml.find(declaracao), declaracao.size());

  xml.erase(std::remove(xml.begin(), xml.end(), '\n'), xml.end());
  xml.erase(std::remove(xml.begin(), xml.end(), '\r'), xml.end());

  // Starting at the last SignatureValue leaves the certificates of signatures earlier in the text
  // alone.
  size_t s = xml.rfind("<SignatureValue>");
  if (s != std::string::npos) {
    if (!ADFeSSLCertificado.empty()) {
      // Yields the index of the opening tag's last character and of the closing tag's first. For
      // "<X509Data>" at 100 directly followed by its closing tag these are 109 and 110, so the
      // replacement covers 0 characters at 110 and becomes an insertion. False when a tag is
      // missing or they are in the wrong order.
      auto limites = [&](const std::string& abre, const std::string& fecha, size_t& fimAbertura,
                         size_t& inicioFechamento) {
        size_t a = xml.find(abre, s);
        size_t f = xml.rfind(fecha);
        if (a == std::string::npos || f == std::string::npos) return false;
        fimAbertura = a + abre.size() - 1;
        inicioFechamento = f;
        return inicioFechamento > fimAbertura;
      };
      size_t fimAbertura = 0, inicioFechamento = 0;
      // The given certificate replaces whatever X509Data holds. When there is only a KeyInfo, its
      // content is replaced by a new X509Data; with neither, the text stays unchanged.
      if (limites("<X509Data>", "</X509Data>", fimAbertura, inicioFechamento)) {
        xml.replace(fimAbertura + 1, inicioFechamento - fimAbertura - 1,
                    "<X509Certificate>" + ADFeSSLCertificado + "</X509Certificate>");
      } else if (limites("<KeyInfo>", "</KeyInfo>", fimAbertura, inicioFechamento)) {
        xml.replace(fimAbertura + 1, inicioFechamento - fimAbertura - 1,
                    "<X509Data><X509Certificate>" + ADFeSSLCertificado + "</X509Certificate></X509Data>");
      }
    } else {
      // Without a certificate to insert, only the last of those present is kept: for A, B, C the
      // erased stretch runs from the opening tag of A to that of C. With a single one both
      // positions are equal and nothing is erased.
      size_t primeiro = xml.find("<X509Certificate>", s);
      if (primeiro != std::string::npos) {
        size_t ultimo = xml.rfind("<X509Certificate>");
        xml.erase(primeiro, ultimo - primeiro);
      }
    }
  }

  size_t a = xml.rfind("<SignatureValue>");
  if (a != std::string::npos) {
    size_t b = xml.find("</KeyInfo>", a);
    if (b != std::string::npos) {
      auto first = xml.begin() + static_cast<std::ptrdiff_t>(a);
      auto last = xml.begin() + static_cast<std::ptrdiff_t>(b);
      // std::remove only moves the kept characters forward within the range; the erase then drops
      // the leftover tail. The range ends at the closing KeyInfo tag, so spaces outside the
      // signature value and key data are preserved.
      auto novoFim = std::remove(first, last, ' ');
      xml.erase(novoFim, last);
    }
  }
  return xml;
}

// Two namespaces are tried because the W3C defines rsa-sha1 in the original XML signature
// namespace, but rsa-sha256 and rsa-sha512 in the later "more" one. Only the name after the prefix
// is compared, in lower case. The search takes the first SignatureMethod and expects Algorithm
// right after it, in double quotes.
TSSLDgst TDFeSSLXmlSignClass::LerDigestAssinatura(const std::string& ConteudoXML) {
  auto algoritmo = [&](const std::string& ns) -> std::string {
    const std::string inicio = "SignatureMethod Algorithm=\"" + ns;
    size_t p = ConteudoXML.find(inicio);
    if (p == std::string::npos) return "";
    p += inicio.size();
    size_t q = ConteudoXML.find('"', p);
    if (q == std::string::npos) return "";
    return LowerCase(ConteudoXML.substr(p, q - p));
  };
  std::string alg = algoritmo("http://www.w3.org/2000/09/xmldsig#");
  if (alg.empty()) alg = algoritmo("http://www.w3.org/2001/04/xmldsig-more#");
  if (alg.empty()) throw EVAZaZIdException("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  if (alg == "rsa-sha1") return dgstSHA1;
  if (alg == "rsa-sha256") return dgstSHA256;
  if (alg == "rsa-sha512") return dgstSHA512;
  throw EVAZaZIdException("Digest Algorithm, \"" + alg + "\" não suportado");
}

// ---- TDFeSSL ------------------------------------------------------------------------------------

TDFeSSL::TDFeSSL() { Clear(); }

// The certificate is unloaded while the facade's fields still exist, since the back end holds a
// pointer to it. Exceptions are swallowed because one leaving a destructor would end the program.
TDFeSSL::~TDFeSSL() {
  if (FSSLCryptClass) {
    try {
      FSSLCryptClass->DescarregarCertificado();
    } catch (...) {
    }
  }
}

// The three library choices and the three objects are reset together: the setters return early on
// an equal choice, so a mismatch would keep the wrong object in place. Until libraries are chosen,
// the base classes answer, mostly by raising.
void TDFeSSL::Clear() {
  FSSLCryptLib = cryNone;
  FSSLHttpLib = httpNone;
  FSSLXmlSignLib = xsNone;
  FSSLCryptClass = std::make_unique<TDFeSSLCryptClass>(this);
  FSSLHttpClass = std::make_unique<TDFeSSLHttpClass>(this);
  FSSLXmlSignClass = std::make_unique<TDFeSSLXmlSignClass>(this);
  SSLType = LT_all;
  SSLDgst = dgstSHA1;
  StoreLocation = slCurrentUser;
  StoreName = "My";
  FArquivoPFX.clear();
  FDadosPFX.clear();
  FURLPFX.clear();
  FNumeroSerie.clear();
  FSenha.clear();
  FK.clear();
  ProxyHost.clear();
  ProxyPort.clear();
  ProxyUser.clear();
  ProxyPass.clear();
  TimeOut = 5000;
  TimeOutPorThread = false;
  NameSpaceURI.clear();
  UseCertificateHTTP = true;
  ArquivoCA.clear();
  VerificarCertificadoServidor = true;
  AntesDeAssinar = nullptr;
}

std::unique_ptr<TDFeSSLCryptClass> TDFeSSL::CriarCryptClass(TSSLCryptLib lib) {
  switch (lib) {
    case cryOpenSSL:
      return std::make_unique<TDFeOpenSSL>(this);
    case cryWinCrypt:
      return std::make_unique<TDFeWinCrypt>(this);
    case cryCapicom:
      return std::make_unique<TDFeCapicom>(this);
    default:
      return std::make_unique<TDFeSSLCryptClass>(this);
  }
}

std::unique_ptr<TDFeSSLHttpClass> TDFeSSL::CriarHttpClass(TSSLHttpLib lib) {
  switch (lib) {
    case httpWinINet:
    case httpWinHttp:
      return std::make_unique<TDFeHttpWinHttp>(this);
    case httpOpenSSL:
      return std::make_unique<TDFeHttpOpenSSL>(this);
    case httpIndy:
      return std::make_unique<TDFeHttpIndy>(this);
    default:
      // The base performs no request.
      return std::make_unique<TDFeSSLHttpClass>(this);
  }
}

std::unique_ptr<TDFeSSLXmlSignClass> TDFeSSL::CriarXmlSignClass(TSSLXmlSignLib lib) {
  switch (lib) {
    case xsLibXml2:
      return std::make_unique<TDFeSSLXmlSignLibXml2>(this);
    case xsMsXml:
      return std::make_unique<TDFeSSLXmlSignMsXml>(this);
    case xsMsXmlCapicom:
      return std::make_unique<TDFeSSLXmlSignMsXmlCapicom>(this);
    default:
      return std::make_unique<TDFeSSLXmlSignClass>(this);
  }
}

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib value) {
  if (value == FSSLCryptLib) return;
  // The new back end is created before the old one is touched, so if its constructor throws, the
  // old one stays in use with its certificate.
  auto novo = CriarCryptClass(value);
  if (FSSLCryptClass) FSSLCryptClass->DescarregarCertificado();
  FSSLCryptClass = std::move(novo);
  FSSLCryptLib = value;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib value) {
  if (value == FSSLHttpLib) return;
  FSSLHttpLib = value;  // the WinINet/WinHTTP back end reads the choice while it is created
  FSSLHttpClass = CriarHttpClass(value);
}

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib value) {
  if (value == FSSLXmlSignLib) return;
  if (value == xsXmlSec)
    // Refused before anything is freed: the former signer stays in place.
    throw EVAZaZIdException(
        "Suporte a \"xsXmlSec\" foi desativado por compilação (DFE_SEM_OPENSSL ou DFE_SEM_XMLSEC)");
  FSSLXmlSignClass = CriarXmlSignClass(value);
  FSSLXmlSignLib = value;
}

// Replaces the serial number and the bytes but leaves URLPFX set, since file and URL work as a
// pair: the file caches the download. An empty value clears only the path itself. Unloading makes
// the next use read from the new source.
void TDFeSSL::SetArquivoPFX(const std::string& value) {
  if (value == FArquivoPFX) return;
  FArquivoPFX = value;
  if (!value.empty()) {
    FNumeroSerie.clear();
    FDadosPFX.clear();
  }
  if (CertificadoLido()) DescarregarCertificado();
}

void TDFeSSL::SetURLPFX(const std::string& value) {
  if (value == FURLPFX) return;
  FURLPFX = value;
  if (!value.empty()) {
    FNumeroSerie.clear();
    FDadosPFX.clear();
  }
  if (CertificadoLido()) DescarregarCertificado();
}

// Also called in the middle of a load, by the file and URL loaders. Unlike the path and URL
// setters it clears the other three sources, so afterwards the bytes are the only one.
void TDFeSSL::SetDadosPFX(const std::string& value) {
  if (value == FDadosPFX) return;
  FDadosPFX = value;
  if (!value.empty()) {
    FArquivoPFX.clear();
    FURLPFX.clear();
    FNumeroSerie.clear();
  }
  if (CertificadoLido()) DescarregarCertificado();
}

// Stores the number without spaces and in upper case: "0a 1b 2c" becomes "0A1B2C". The early
// return compares the value as given, so the same number in another spelling still unloads the
// certificate.
void TDFeSSL::SetNumeroSerie(const std::string& value) {
  if (value == FNumeroSerie) return;
  std::string normalizado;
  for (char c : value)
    if (c != ' ') normalizado += c;
  FNumeroSerie = Trim(UpperCase(normalizado));
  if (!FNumeroSerie.empty()) {
    FArquivoPFX.clear();
    FDadosPFX.clear();
    FURLPFX.clear();
  }
  if (CertificadoLido()) DescarregarCertificado();
}

std::string TDFeSSL::Senha() const { return AplicarChaveXor(FSenha, FK); }

void TDFeSSL::SetSenha(const std::string& value) {
  // Setting the same password again keeps the loaded certificate; the comparison is made in the
  // coded form that FSenha holds. An empty FK means that no password was set since Clear, so there
  // is nothing to compare with.
  if (!FK.empty() && AplicarChaveXor(value, FK) == FSenha) return;
  int h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Now(), h, m, s, ms);
  char chave[16];
  std::snprintf(chave, sizeof chave, "%02d%02d%02d%03d", h % 100, m % 100, s % 100, ms % 1000);
  FK = chave;
  FSenha = AplicarChaveXor(value, FK);
  if (CertificadoLido()) DescarregarCertificado();
}

std::string TDFeSSL::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                             const std::string& infElement, const std::string& SignatureNode,
                             const std::string& SelectionNamespaces, const std::string& IdSignature,
                             const std::string& IdAttr) {
  return AssinarTexto(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature, IdAttr,
                      nullptr);
}

std::string TDFeSSL::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                             const std::string& infElement, const std::string& SignatureNode,
                             const std::string& SelectionNamespaces, const std::string& IdSignature,
                             const std::string& IdAttr, TArvoreAssinada& Arvore) {
  // Emptied before signing so that a tree from an earlier call does not remain if this one throws
  // or the callback supplies the result.
  Arvore.reset();
  return AssinarTexto(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature, IdAttr,
                      &Arvore);
}

std::string TDFeSSL::AssinarTexto(const std::string& ConteudoXML, const std::string& docElement,
                                  const std::string& infElement, const std::string& SignatureNode,
                                  const std::string& SelectionNamespaces, const std::string& IdSignature,
                                  const std::string& IdAttr, TArvoreAssinada* Arvore) {
  std::string declaracao;
  // Remembered because a signer may drop or rewrite the declaration; the end of this method puts
  // it back. Other encodings are not remembered, and their declaration stays as the signer leaves
  // it.
  if (XMLDeclaraUTF8(ConteudoXML)) declaracao = ObterDeclaracaoXML(ConteudoXML);

  if (AntesDeAssinar) {
    std::string copia = ConteudoXML;
    AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
    // A callback that changes its copy is taken to have signed it: that text is returned as it is,
    // without the signer, a tree or the declaration step. An unchanged copy means that the normal
    // signing goes on.
    if (copia != ConteudoXML) return copia;
  }

  // Only the declaration may change below, which is no part of the tree.
  std::string assinado =
      Arvore ? FSSLXmlSignClass->AssinarComArvore(ConteudoXML, docElement, infElement, SignatureNode,
                                                  SelectionNamespaces, IdSignature, IdAttr, *Arvore)
             : FSSLXmlSignClass->Assinar(ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces,
                                         IdSignature, IdAttr);
  if (!declaracao.empty()) {
    std::string atual = ObterDeclaracaoXML(assinado);
    if (atual.empty())
      assinado = declaracao + assinado;
    else if (atual != declaracao)
      assinado.replace(assinado.find(atual), atual.size(), declaracao);
  }
  return assinado;
}

bool TDFeSSL::Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) {
  MsgErro.clear();
  if (ArqSchema.empty()) throw EVAZaZIdException("Arquivo de Schema não especificado");
  std::error_code ec;
  // The file has to exist only while the signer has not loaded the schema yet; a schema already
  // loaded is used without looking at the disk.
  if (!FSSLXmlSignClass->SchemaCarregado(ArqSchema) && !fs::exists(ArqSchema, ec))
    throw EVAZaZIdException("Arquivo \r\n" + ArqSchema + "\r\n" + "Não encontrado");
  return FSSLXmlSignClass->Validar(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSL::Validar(const std::string& ConteudoXML, const TArvoreAssinada& Arvore, const std::string& ArqSchema,
                      std::string& MsgErro) {
  // An empty tree, as AssinarComArvore leaves in signers that build none, sends the call to the
  // overload that validates the text.
  if (!Arvore) return Validar(ConteudoXML, ArqSchema, MsgErro);
  MsgErro.clear();
  if (ArqSchema.empty()) throw EVAZaZIdException("Arquivo de Schema não especificado");
  std::error_code ec;
  if (!FSSLXmlSignClass->SchemaCarregado(ArqSchema) && !fs::exists(ArqSchema, ec))
    throw EVAZaZIdException("Arquivo \r\n" + ArqSchema + "\r\n" + "Não encontrado");
  return FSSLXmlSignClass->ValidarArvore(ConteudoXML, Arvore, ArqSchema, MsgErro);
}

bool TDFeSSL::VerificarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                  const std::string& infElement, const std::string& SignatureNode,
                                  const std::string& SelectionNamespaces, const std::string& IdSignature,
                                  const std::string& IdAttr) {
  MsgErro.clear();
  return FSSLXmlSignClass->VerificarAssinatura(ConteudoXML, MsgErro, infElement, SignatureNode,
                                               SelectionNamespaces, IdSignature, IdAttr);
}

void TDFeSSL::HTTPMethod(const std::string& AMethod, const std::string& AURL) {
  FSSLHttpClass->HTTPMethod(AMethod, AURL);
}

std::string TDFeSSL::HTTPGet(const std::string& AURL) {
  // Drops the previous request's body and headers, and with them any header set just before the
  // call. A request that needs its own headers has to go through HTTPMethod, which keeps them.
  FSSLHttpClass->Clear();
  FSSLHttpClass->HTTPMethod("GET", AURL);
  return FSSLHttpClass->DataResp;
}

std::string TDFeSSL::HTTPPost(const std::string& ADataToSend, const std::string& AURL) {
  FSSLHttpClass->Clear();
  // Must come after Clear, which empties DataReq.
  FSSLHttpClass->DataReq = ADataToSend;
  FSSLHttpClass->HTTPMethod("POST", AURL);
  return FSSLHttpClass->DataResp;
}

// The other overloads end here. Empty input raises instead of giving the digest of zero bytes. The
// back end returns raw bytes, and only the last step turns them into text, so the output mode
// works the same for digests and signatures.
std::string TDFeSSL::CalcHash(std::istream* AStream, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  if (!AStream) throw EVAZaZIdException("Stream inválido");
  if (TamanhoStream(*AStream) <= 0) throw EVAZaZIdException("Stream vazio");
  std::string bruto = FSSLCryptClass->CalcHash(*AStream, Digest, Assina);
  switch (ModoSaida) {
    case outHexa:
      return BinarioParaHexa(bruto);
    case outBase64:
      return Trim(EncodeBase64(bruto));
    default:
      return bruto;
  }
}

std::string TDFeSSL::CalcHash(const std::string& BinaryString, TSSLDgst Digest, TSSLHashOutput ModoSaida,
                              bool Assina) {
  // The stream reads BinaryString in place and lives only for this call, so large texts are not
  // copied.
  MemoryStream ms(BinaryString);
  return CalcHash(&ms, Digest, ModoSaida, Assina);
}

std::string TDFeSSL::CalcHash(const TStringList& AStringList, TSSLDgst Digest, TSSLHashOutput ModoSaida,
                              bool Assina) {
  return CalcHash(AStringList.Text(), Digest, ModoSaida, Assina);
}

std::string TDFeSSL::CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest, TSSLHashOutput ModoSaida,
                                     bool Assina) {
  std::ifstream f(NomeArquivo, std::ios::binary);
  if (!f) throw EFileError("Cannot open file \"" + NomeArquivo + "\"");
  return CalcHash(&f, Digest, ModoSaida, Assina);
}

bool TDFeSSL::ValidarHash(std::istream* AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  if (!AStream) throw EVAZaZIdException("Stream inválido");
  if (TamanhoStream(*AStream) <= 0) throw EVAZaZIdException("Stream vazio");
  if (Hash.empty()) throw EVAZaZIdException("Hash vazio");
  return FSSLCryptClass->ValidarHash(*AStream, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const std::string& SourceString, TSSLDgst Digest, const std::string& Hash,
                          bool Assinado) {
  MemoryStream ms(SourceString);
  return ValidarHash(&ms, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const TStringList& AStringList, TSSLDgst Digest, const std::string& Hash,
                          bool Assinado) {
  return ValidarHash(AStringList.Text(), Digest, Hash, Assinado);
}

std::string TDFeSSL::CalcHMAC(const std::string& BinaryString, const std::string& AKey, TSSLDgst Digest) {
  // Each digest's own block size, as RFC 2104 and every peer use it.
  const size_t bloco = static_cast<size_t>(TamanhoBloco(Digest));
  std::string chave = AKey;
  // A key longer than the block is replaced by its digest: for SHA-256, 100 bytes become 32. The
  // digest is taken raw, because its hexadecimal text would be a different key.
  if (chave.size() > bloco) chave = CalcHash(chave, Digest, outBinary, false);
  std::string ipad(bloco, '\x36'), opad(bloco, '\x5C');
  // Shorter keys need no explicit padding: the positions past the key keep 0x36 and 0x5C, which is
  // what XOR with zero gives. A 20-byte key with SHA-256 changes positions 0 to 19 and leaves 20
  // to 63.
  for (size_t i = 0; i < chave.size(); ++i) {
    ipad[i] = static_cast<char>(ipad[i] ^ chave[i]);
    opad[i] = static_cast<char>(opad[i] ^ chave[i]);
  }
  // Works for an empty message too, as the pad in front keeps the input from being empty, which
  // CalcHash would refuse.
  std::string interno = CalcHash(ipad + BinaryString, Digest, outBinary, false);
  return CalcHash(opad + interno, Digest, outBinary, false);
}

void TDFeSSL::CarregarCertificado() { FSSLCryptClass->CarregarCertificado(); }

void TDFeSSL::CarregarCertificadoSeNecessario() { FSSLCryptClass->CarregarCertificadoSeNecessario(); }

void TDFeSSL::DescarregarCertificado() {
  if (FSSLCryptClass) FSSLCryptClass->DescarregarCertificado();
}

void TDFeSSL::LerCertificadosStore() { FSSLCryptClass->LerCertificadosStore(); }

std::string TDFeSSL::SelecionarCertificado() {
  std::string numero = FSSLCryptClass->SelecionarCertificado();
  // The load takes the source set in the facade and not this return value, so the back end must
  // have stored its choice there before returning. An empty number means nothing was chosen and
  // leaves things as they are.
  if (!numero.empty()) CarregarCertificado();
  return numero;
}

bool TDFeSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  // Unloads even when the text turns out to be empty, so a false result does not leave the former
  // certificate loaded.
  DescarregarCertificado();
  if (DadosX509Base64.empty()) return false;
  return FSSLCryptClass->CarregarCertificadoPublico(DadosX509Base64);
}

// Compares the first 8 digits, which a company's branches share: 11222333000181 matches any
// document whose CNPJ starts with 11222333. Nothing is checked unless both numbers have 14 digits,
// so a CPF certificate passes without a comparison. CertCNPJ may load the certificate, and raises
// if that fails.
void TDFeSSL::ValidarCNPJCertificado(const std::string& CNPJDocumento) {
  std::string documento = SomenteDigitos(CNPJDocumento);
  if (documento.size() != 14) return;
  std::string certificado = SomenteDigitos(CertCNPJ());
  if (certificado.size() != 14) return;
  if (!CNPJValido(documento)) throw EVAZaZIdException("Erro CNPJ Documento: Dígito verificador inválido");
  if (documento.compare(0, 8, certificado, 0, 8) != 0)
    throw EVAZaZIdException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

// This and the getters below may load the certificate on first use, so they can take time and
// raise the errors of a load.
std::string TDFeSSL::CertNumeroSerie() { return FSSLCryptClass->CertNumeroSerie(); }
TDateTime TDFeSSL::CertDataVenc() { return FSSLCryptClass->CertDataVenc(); }
std::string TDFeSSL::CertCertificadora() { return FSSLCryptClass->CertCertificadora(); }
std::string TDFeSSL::CertIssuerName() { return FSSLCryptClass->CertIssuerName(); }
std::string TDFeSSL::CertSubjectName() { return FSSLCryptClass->CertSubjectName(); }
std::string TDFeSSL::CertRazaoSocial() { return FSSLCryptClass->CertRazaoSocial(); }
std::string TDFeSSL::CertCNPJ() { return FSSLCryptClass->CertCNPJ(); }
TSSLTipoCertificado TDFeSSL::CertTipo() { return FSSLCryptClass->CertTipo(); }

const void* TDFeSSL::CertContextWinApi() {
  // Loads first, so that the back end is asked for its context only once a certificate is in
  // place.
  CarregarCertificadoSeNecessario();
  return FSSLCryptClass->CertContextWinApi();
}

bool TDFeSSL::CertificadoLido() const { return FSSLCryptClass && FSSLCryptClass->CertificadoLido; }
