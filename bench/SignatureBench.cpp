// Signing and validating one S-2220 event (about 4 KB signed) per iteration, next to the raw RSA-2048
// signing rate of the same OpenSSL: the physical limit of this work.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "bench/EventoS2220.h"
#include "framework/VAZaZIdSSL.h"
#include "support/CertificadoEmpresa.h"
#include "support/TestPki.h"

namespace {

std::string SchemaMonit() { return std::string(ESOCIAL_SHARED_SCHEMAS) + "/v_S_01_00_00/evtMonit.xsd"; }

std::unique_ptr<TDFeSSL> Facade() {
  auto ssl = std::make_unique<TDFeSSL>();
  testing_support::DefinirCertificadoEmpresa(*ssl);
  ssl->SetSSLXmlSignLib(xsLibXml2);
  ssl->SSLDgst = dgstSHA256;
  ssl->CarregarCertificado();
  return ssl;
}

void BM_SignAndValidateS2220(benchmark::State& state) {
  auto ssl = Facade();
  const std::string evento = EventoS2220();
  const std::string schema = SchemaMonit();
  std::string msg;
  // The schema is compiled once, on the first validation.
  if (!ssl->Validar(ssl->Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID"), schema, msg))
    throw std::runtime_error(msg);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string assinado = ssl->Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID");
    bool ok = ssl->Validar(assinado, schema, msg);
    benchmark::DoNotOptimize(ok);
    bytes = assinado.size();
  }
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["signed_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SignAndValidateS2220)->Unit(benchmark::kMicrosecond);

void BM_SignS2220(benchmark::State& state) {
  auto ssl = Facade();
  const std::string evento = EventoS2220();
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID"));
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SignS2220)->Unit(benchmark::kMicrosecond);

void BM_ValidateSignedS2220(benchmark::State& state) {
  auto ssl = Facade();
  const std::string assinado = ssl->Assinar(EventoS2220(), "eSocial", "evtMonit", "", "", "", "ID");
  const std::string schema = SchemaMonit();
  std::string msg;
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Validar(assinado, schema, msg));
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ValidateSignedS2220)->Unit(benchmark::kMicrosecond);

// The raw RSA-2048 PKCS#1 v1.5 signature of a SHA-256 digest with the same key and library.
void BM_RawRsa2048Sha256Signature(benchmark::State& state) {
  std::shared_ptr<EVP_PKEY> key = testpki::TestPki::Shared().Empresa().key;
  const std::string dados(600, 'x');  // about the size of a canonical SignedInfo
  std::string assinatura(static_cast<size_t>(EVP_PKEY_get_size(key.get())), '\0');
  for (auto _ : state) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned int n = 0;
    EVP_SignInit(ctx, EVP_sha256());
    EVP_SignUpdate(ctx, dados.data(), dados.size());
    EVP_SignFinal(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &n, key.get());
    EVP_MD_CTX_free(ctx);
    benchmark::DoNotOptimize(n);
  }
  state.counters["signatures/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawRsa2048Sha256Signature)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The facade's signed digest of a SignedInfo-sized text: the RSA signature plus the facade's own cost.
void BM_FacadeSignedDigest(benchmark::State& state) {
  auto ssl = Facade();
  const std::string dados(600, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(ssl->CalcHash(dados, dgstSHA256, outBase64, true));
}
BENCHMARK(BM_FacadeSignedDigest)->Unit(benchmark::kMicrosecond);

}  // namespace
