// The event set's hot paths without signing: writing one S-1000 (about 1.5 KB), building and
// validating a full lot of 50 events, and splitting a text of 50 event documents into a lot.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/events/pcesS1000.h"

namespace {

void Preencher(TevtInfoEmpregador& ev, int sequencial) {
  ev.Sequencial = sequencial;
  ev.ideEvento.VerProc = "1.0";
  ev.ideEmpregador.NrInsc = "12345678000190";
  ev.infoEmpregador.idePeriodo.IniValid = "2024-01";
  TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
  ic.NmRazao = "PADARIA AÇÚCAR E CIA LTDA";
  ic.ClassTrib = ct99;
  ic.NatJurid = "2062";
  ic.IndEntEd = snfNao;
  ic.IndEtt = snfNao;
  ic.Contato.NmCtt = "JOSÉ DA CONCEIÇÃO";
  ic.Contato.CpfCtt = "52998224725";
  ic.Contato.Email = "contato@padaria.com.br";
  for (int i = 0; i < 3; ++i) {
    TSoftwareHouseCollectionItem* s = ic.SoftwareHouse.New();
    s->CnpjSoftHouse = "11222333000181";
    s->NmRazao = "SOFTWARE TESTE LTDA";
    s->NmCont = "MARIA";
    s->Telefone = "1144445555";
  }
}

std::unique_ptr<TROZodIvavuv> Componente() {
  auto c = std::make_unique<TROZodIvavuv>();
  TConfiguracoeseSocial& conf = *c->Configuracoes();
  conf.Geral()->VersaoDF = ve02_05_00;
  conf.Geral()->IdEmpregador = "12345678000190";
  conf.Geral()->IdTransmissor = "11222333000181";
  conf.Geral()->SetSSLLib(libOpenSSL);
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/v1_5/XSD/LoteEventos/Envio/");
  return c;
}

void BM_GerarXMLS1000(benchmark::State& state) {
  auto c = Componente();
  TevtInfoEmpregador ev(c.get());
  Preencher(ev, 1);
  size_t bytes = 0;
  for (auto _ : state) {
    ev.GerarXML();
    bytes += ev.XML().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_GerarXMLS1000);

void BM_LoteDe50Eventos(benchmark::State& state) {
  auto c = Componente();
  for (int i = 1; i <= 50; ++i) Preencher(*c->Eventos()->Iniciais()->S1000()->New()->evtInfoEmpregador(), i);
  c->Eventos()->Gerar();
  TLoteEventos lote(c.get());
  lote.PreencherIdentificacao();
  lote.GerarXML(1);  // the lot schema is compiled once
  for (auto _ : state) {
    lote.GerarXML(1);
    benchmark::DoNotOptimize(lote.XML.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lote.XML.size()));
}
BENCHMARK(BM_LoteDe50Eventos)->Unit(benchmark::kMicrosecond);

void BM_SepararTextoDe50Documentos(benchmark::State& state) {
  auto c = Componente();
  std::string texto;
  for (int i = 1; i <= 50; ++i) {
    TevtInfoEmpregador ev(c.get());
    Preencher(ev, i);
    ev.GerarXML();
    texto += ev.XML() + "\r\n";
  }
  TLoteEventos lote(c.get());
  for (auto _ : state) {
    lote.Clear();
    lote.LoadFromString(texto);
    benchmark::DoNotOptimize(lote.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_SepararTextoDe50Documentos)->Unit(benchmark::kMicrosecond);

}  // namespace
