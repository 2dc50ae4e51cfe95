// The certificate store: listing a store of ten entries (each one decrypted), loading one of them by
// serial number, and signing one S-2220 event with a store certificate through the Windows-choice
// back end, to set beside the signing benchmark of the OpenSSL back end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdSSL.h"
#include "support/TestPki.h"

namespace {

// A store root of its own with "My" holding ten certificates with their keys.
class StoreDeTeste {
public:
  StoreDeTeste() {
    TConfiguracaoCertStore c;
    c.Raiz = dir_.Path();
    DefinirConfiguracaoCertStore(c);
    auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
    for (int i = 0; i < 10; ++i) {
      testpki::CertSpec s;
      s.commonName = "EMPRESA " + std::to_string(i) + " LTDA:" + testpki::kCnpj;
      certs_.push_back(testpki::TestPki::Shared().Issue(s));
      store->Adicionar(certs_.back().cert.get(), certs_.back().key.get());
    }
  }
  ~StoreDeTeste() { DefinirConfiguracaoCertStore(TConfiguracaoCertStore{}); }

  std::string UltimaSerie() const { return certs_.back().SerialHex(); }

private:
  testpki::ScratchDir dir_;
  std::vector<testpki::Cert> certs_;
};

std::string Evento() {
  std::string indentado =
      testpki::ReadFileBytes(std::string(ESOCIAL_SOURCE_DIR) + "/tests/fixtures/esocial/S-2220-evtMonit.xml");
  std::string r;
  bool entreTags = false;
  for (char c : indentado) {
    if (c == '\n' || c == '\r') {
      entreTags = true;
      continue;
    }
    if (entreTags && c == ' ') continue;
    entreTags = false;
    r += c;
  }
  return r;
}

void BM_ListStoreOfTen(benchmark::State& state) {
  StoreDeTeste store;
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryWinCrypt);
  for (auto _ : state) {
    ssl.LerCertificadosStore();
    benchmark::DoNotOptimize(ssl.ListaCertificados().Count());
  }
}
BENCHMARK(BM_ListStoreOfTen)->Unit(benchmark::kMillisecond);

void BM_LoadBySerialFromStoreOfTen(benchmark::State& state) {
  StoreDeTeste store;
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetNumeroSerie(store.UltimaSerie());
  for (auto _ : state) {
    ssl.CarregarCertificado();
    benchmark::DoNotOptimize(ssl.CertTipo());
  }
}
BENCHMARK(BM_LoadBySerialFromStoreOfTen)->Unit(benchmark::kMillisecond);

void BM_SignS2220WithStoreCertificate(benchmark::State& state) {
  StoreDeTeste store;
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetSSLXmlSignLib(xsLibXml2);
  ssl.SSLDgst = dgstSHA256;
  ssl.SetNumeroSerie(store.UltimaSerie());
  ssl.CarregarCertificado();
  const std::string evento = Evento();
  for (auto _ : state) benchmark::DoNotOptimize(ssl.Assinar(evento, "eSocial", "evtMonit", "", "", "", "ID"));
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SignS2220WithStoreCertificate)->Unit(benchmark::kMicrosecond);

}  // namespace
