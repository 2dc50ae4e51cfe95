// The event set's hot paths: writing one S-1000 (about 1.5 KB), building and validating a full lot
// of 50 events, splitting a text of 50 event documents into a lot; an S-1010 with 99 processes in
// each list written alone, and read from INI with signing and validation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/events/pcesS1000.h"
#include "esocial/events/pcesS1010.h"
#include "support/TestPki.h"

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

// ---- S-1010 with 99 processes in each list -------------------------------------------------------

// The INI text of a payroll item whose four process lists hold 99 items each.
std::string IniS1010Cheio() {
  std::string t =
      "[evtTabRubrica]\nId=ID1123456780000002024031510203000001\nModoLancamento=inclusao\n"
      "[ideEvento]\nprocEmi=1\nverProc=1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
      "[ideRubrica]\ncodRubr=R001\nideTabRubr=TAB01\niniValid=2024-01\n"
      "[dadosRubrica]\ndscRubr=SALÁRIO MENSAL\nnatRubr=1000\ntpRubr=1\ncodIncCP=11\ncodIncIRRF=11\ncodIncFGTS=11\n"
      "codIncSIND=11\nobservacao=RUBRICA COM MUITOS PROCESSOS\n";
  for (int i = 1; i <= 99; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    const std::string nr = "123456789012345678" + n;
    t += "[ideProcessoCP" + n + "]\ntpProc=2\nnrProc=" + nr + "\nextDecisao=1\ncodSusp=" + std::to_string(i) + "\n";
    t += "[ideProcessoIRRF" + n + "]\nnrProc=" + nr + "\ncodSusp=" + std::to_string(i) + "\n";
    t += "[ideProcessoFGTS" + n + "]\nnrProc=" + nr + "\n";
    t += "[ideProcessoSIND" + n + "]\nnrProc=" + nr + "\n";
  }
  return t;
}

// The component ready to sign with the test PKI's employer certificate and to validate with the
// program's schema folder.
std::unique_ptr<TROZodIvavuv> ComponenteAssinante() {
  auto c = Componente();
  c->Configuracoes()->Certificados()->SetDadosPFX(testpki::TestPki::Shared().Empresa().Pfx("bench"));
  c->Configuracoes()->Certificados()->SetSenha("bench");
  c->Configuracoes()->Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  c->Configuracoes()->Arquivos()->Salvar = false;
  return c;
}

void BM_GerarXMLS1010Com99ProcessosPorLista(benchmark::State& state) {
  auto c = ComponenteAssinante();
  TEvtTabRubrica lido(c.get());
  lido.LerArqIni(IniS1010Cheio());
  size_t bytes = 0;
  for (auto _ : state) {
    lido.GerarXML();
    bytes += lido.XML().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_GerarXMLS1010Com99ProcessosPorLista)->Unit(benchmark::kMicrosecond);

// Reading, writing, signing and validating.
void BM_LerArqIniS1010Com99ProcessosPorLista(benchmark::State& state) {
  auto c = ComponenteAssinante();
  const std::string texto = IniS1010Cheio();
  for (auto _ : state) {
    TEvtTabRubrica ev(c.get());
    ev.LerArqIni(texto);
    benchmark::DoNotOptimize(ev.XML().size());
  }
}
BENCHMARK(BM_LerArqIniS1010Com99ProcessosPorLista)->Unit(benchmark::kMillisecond);

}  // namespace
