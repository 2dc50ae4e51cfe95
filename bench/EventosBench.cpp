// The event set's hot paths without signing: writing one S-1000 (about 1.5 KB), building and
// validating a full lot of 50 events, and splitting a text of 50 event documents into a lot. Then
// the longest lists of the process and working-hours events (99 suspensions, 99 breaks): written
// alone, and read from INI with signing and validation; the same for an S-1010 with 99 processes
// in each of its four lists and for the largest termination (S-2299 with 50 pay statements, each
// with 2 establishments of 99 items and 8 agreements of 2 earlier periods).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/events/pcesS1000.h"
#include "esocial/events/pcesS1010.h"
#include "esocial/events/pcesS1050.h"
#include "esocial/events/pcesS1070.h"
#include "esocial/events/pcesS2299.h"
#include "framework/ZIDiUtil.h"
#include "support/CertificadoEmpresa.h"

namespace {

// Sets the same employer data for every event; the sequence number is the one value that varies,
// so it is what tells the events of a lot or text apart.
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

// Sets no certificate and points at the schemas for sending lots. ComponenteAssinante starts from
// this component, adds the certificate and replaces the schema folder.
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

// The same filled event is written again in each pass, so neither its construction nor Preencher
// enters the time.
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
  // The events are filled and written before the lot exists, because the lot is handed nothing but
  // the component. The loop then measures building the lot, not writing its fifty events.
  c->Eventos()->Gerar();
  TLoteEventos lote(c.get());
  lote.PreencherIdentificacao();
  lote.GerarXML(1);  // the lot schema is compiled once
  for (auto _ : state) {
    lote.GerarXML(1);
    benchmark::DoNotOptimize(lote.XML.data());
  }
  // The size of the last lot stands for all passes, which holds because the events and the group
  // number 1 do not change between them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lote.XML.size()));
}
BENCHMARK(BM_LoteDe50Eventos)->Unit(benchmark::kMicrosecond);

// Each document is written by a temporary event of its own and ends in CR LF, so the text holds 50
// complete documents one after the other. Preparing it is outside the timing.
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
    // The lot object is reused, so it is emptied first; a pass must start without the documents
    // loaded by the one before.
    lote.Clear();
    lote.LoadFromString(texto);
    benchmark::DoNotOptimize(lote.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texto.size()));
}
BENCHMARK(BM_SepararTextoDe50Documentos)->Unit(benchmark::kMicrosecond);

// ---- Process and working-hours events at their list maximum -----------------------------------------

const char* const kCabecalhoIni =
    "[ideEvento]\nprocEmi=1\nverProc=1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n";

// An S-1070 inclusion of a judicial process with 99 suspensions.
std::string IniS1070() {
  // The suspension number gives both the section suffix and the code: i = 7 yields [infoSusp07]
  // with codSusp=1007, and i = 99 yields [infoSusp99] with codSusp=1099. All the codes are
  // therefore different.
  std::string t = "[evtTabProcesso]\nSequencial=1\n";
  t += kCabecalhoIni;
  t += "[ideProcesso]\ntpProc=2\nnrProc=00012345620248260100\niniValid=2024-01\n"
       "[dadosProc]\nindAutoria=1\nindMatProc=1\n[dadosProcJud]\nUfVara=SP\ncodMunic=3550308\nidVara=12\n";
  for (int i = 1; i <= 99; ++i)
    t += "[infoSusp" + IntParaTextoComZeros(i, 2) + "]\ncodSusp=" + std::to_string(1000 + i) +
         "\nindSusp=01\ndtDecisao=15/02/2024\nindDeposito=N\n";
  return t;
}

// An S-1050 inclusion with 99 fixed breaks.
std::string IniS1050() {
  // The 99 breaks are identical apart from the section number. Their values agree with each other:
  // 1200 to 1205 is the 5 minutes given in durInterv.
  std::string t = "[evtTabHorTur]\nSequencial=1\n";
  t += kCabecalhoIni;
  t += "[ideHorContratual]\ncodHorContrat=HOR-01\niniValid=2024-01\n"
       "[dadosHorContratual]\nhrEntr=0800\nhrSaida=1800\ndurJornada=480\nperHorFlexivel=N\n";
  for (int i = 1; i <= 99; ++i)
    t += "[horarioIntervalo" + IntParaTextoComZeros(i, 2) + "]\ntpInterv=1\ndurInterv=5\niniInterv=1200\n"
         "termInterv=1205\n";
  return t;
}

// An S-1010 inclusion whose four process lists hold 99 items each.
std::string IniS1010() {
  // The text has one rubric and 4 x 99 = 396 process sections.
  std::string t = "[evtTabRubrica]\nSequencial=1\n";
  t += kCabecalhoIni;
  t += "[ideRubrica]\ncodRubr=R001\nideTabRubr=TAB01\niniValid=2024-01\n"
       "[dadosRubrica]\ndscRubr=SALÁRIO MENSAL\nnatRubr=1000\ntpRubr=1\ncodIncCP=11\ncodIncIRRF=11\n"
       "codIncFGTS=11\ncodIncSIND=11\nobservacao=RUBRICA COM MUITOS PROCESSOS\n";
  for (int i = 1; i <= 99; ++i) {
    const std::string n = IntParaTextoComZeros(i, 2);
    // Eighteen fixed digits plus the two of n make a 20-digit process number: i = 7 ends in 807.
    // The four lists share that number within a pass, while codSusp goes just to the CP and IRRF
    // sections, without padding.
    const std::string nr = "123456789012345678" + n;
    t += "[ideProcessoCP" + n + "]\ntpProc=2\nnrProc=" + nr + "\nextDecisao=1\ncodSusp=" + std::to_string(i) + "\n";
    t += "[ideProcessoIRRF" + n + "]\nnrProc=" + nr + "\ncodSusp=" + std::to_string(i) + "\n";
    t += "[ideProcessoFGTS" + n + "]\nnrProc=" + nr + "\n";
    t += "[ideProcessoSIND" + n + "]\nnrProc=" + nr + "\n";
  }
  return t;
}

// An S-2299 (reason "02") with 50 pay statements, each with 2 establishments of 99 payment items
// and 8 agreements of 2 earlier periods (one establishment of one item each).
std::string IniS2299() {
  // A section's suffix is its parent's suffix plus its own number, which is how the flat INI text
  // expresses nesting. For statement 3, establishment 1, agreement 4 and period 2 the titles are
  // [dmDev03], [ideEstabLot0301], [ideADC03014] and [idePeriodo03014002]; the period's
  // establishment is [ideEstabLot0301400201] and its item [detVerbas0301400201001]. In all there
  // are 50 x (2 x 99 + 8 x 2) = 10,700 payment items.
  std::string t = "[evtDeslig]\nSequencial=1\n[ideEvento]\nindRetif=1\nprocEmi=1\nverProc=1.0\n"
                  "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n"
                  "[ideVinculo]\ncpfTrab=52998224725\nnisTrab=12345678901\nmatricula=MAT-0001\n"
                  "[infoDeslig]\nmtvDeslig=02\ndtDeslig=10/03/2024\nindPagtoAPI=N\npensAlim=0\nindCumprParc=0\n";
  const std::string estab = "tpInsc=1\nnrInsc=12345678000190\ncodLotacao=LOT01\n";
  for (int d = 1; d <= 50; ++d) {
    const std::string dd = IntParaTextoComZeros(d, 2);
    t += "[dmDev" + dd + "]\nideDmDev=D" + dd + "\n";
    for (int e = 1; e <= 2; ++e) {
      const std::string ee = dd + IntParaTextoComZeros(e, 2);
      t += "[ideEstabLot" + ee + "]\n" + estab;
      // Items take three digits, unlike the two of statements and establishments: item 5 of
      // establishment 0301 is [detVerbas0301005].
      for (int r = 1; r <= 99; ++r)
        t += "[detVerbas" + ee + IntParaTextoComZeros(r, 3) + "]\ncodRubr=R" + std::to_string(r) +
             "\nideTabRubr=TAB1\nqtdRubr=1\nvrRubr=100,50\n";
      // Agreements hang from the first establishment alone, which keeps them at 8 per statement
      // instead of 16.
      if (e != 1) continue;
      for (int a = 1; a <= 8; ++a) {
        // The agreement number is a single digit without padding, so this loop cannot go past 9
        // without changing the width of the suffixes built on it.
        const std::string aa = ee + std::to_string(a);
        t += "[ideADC" + aa + "]\ndtAcConv=10/01/2024\ntpAcConv=A\ndtEfAcConv=01/02/2024\ndsc=REAJUSTE\n";
        for (int q = 1; q <= 2; ++q) {
          const std::string qq = aa + IntParaTextoComZeros(q, 3);
          // The period number completes the month, giving 2023-11 and 2023-12; a third period
          // would produce the month 13.
          t += "[idePeriodo" + qq + "]\nperRef=2023-1" + std::to_string(q) + "\n[ideEstabLot" + qq + "01]\n" + estab +
               "[detVerbas" + qq + "01001]\ncodRubr=R1\nideTabRubr=TAB1\nvrRubr=10,00\n";
        }
      }
    }
  }
  return t;
}

// The component ready to sign (the test employer's certificate) and to validate (the program's
// schema folder).
std::unique_ptr<TROZodIvavuv> ComponenteAssinante() {
  // The schema folder set by Componente is overwritten here, so the validation of single events
  // uses the program's folder and not the one for lots.
  auto c = Componente();
  testing_support::DefinirCertificadoEmpresa(*c->Configuracoes());
  c->Configuracoes()->Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  c->Configuracoes()->Arquivos()->Salvar = false;
  return c;
}

// Works for an event class that can be built from the component pointer and has LerArqIni,
// GerarXML and XML. Reading also signs and validates, so it stays before the loop to leave just
// the writing in the time.
template <class TEvento>
void GerarXMLDoIni(benchmark::State& state, const std::string& ini) {
  auto c = ComponenteAssinante();
  TEvento ev(c.get());
  ev.LerArqIni(ini);  // filled once; the loop writes it again
  size_t bytes = 0;
  for (auto _ : state) {
    ev.GerarXML();
    bytes += ev.XML().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Measures the whole path from INI text to validated event. The component is shared by all passes,
// which is what lets the work done by the first reading carry over to the timed ones.
template <class TEvento>
void LerArqIni(benchmark::State& state, const std::string& ini) {
  auto c = ComponenteAssinante();
  {
    TEvento primeiro(c.get());
    primeiro.LerArqIni(ini);  // the certificate is loaded and the schema compiled once
  }
  for (auto _ : state) {
    // A fresh event per pass starts with empty lists, so its construction and destruction are part
    // of the measured cost.
    TEvento ev(c.get());
    benchmark::DoNotOptimize(ev.LerArqIni(ini));
  }
  // The rate counter divides the passes by the measured time: 200 passes in 4 seconds show as 50
  // events/s.
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The INI text is built as the call's argument, before the template's loop begins, so it costs no
// measured time. The event type and the INI function must be changed together, since the text
// carries the root section of that one event.
void BM_GerarXMLS1070Com99Suspensoes(benchmark::State& state) { GerarXMLDoIni<TEvtTabProcesso>(state, IniS1070()); }
BENCHMARK(BM_GerarXMLS1070Com99Suspensoes)->Unit(benchmark::kMicrosecond);

void BM_GerarXMLS1050Com99Intervalos(benchmark::State& state) { GerarXMLDoIni<TEvtTabHorTur>(state, IniS1050()); }
BENCHMARK(BM_GerarXMLS1050Com99Intervalos)->Unit(benchmark::kMicrosecond);

void BM_LerArqIniS1070Com99Suspensoes(benchmark::State& state) { LerArqIni<TEvtTabProcesso>(state, IniS1070()); }
BENCHMARK(BM_LerArqIniS1070Com99Suspensoes)->Unit(benchmark::kMicrosecond);

void BM_LerArqIniS1050Com99Intervalos(benchmark::State& state) { LerArqIni<TEvtTabHorTur>(state, IniS1050()); }
BENCHMARK(BM_LerArqIniS1050Com99Intervalos)->Unit(benchmark::kMicrosecond);

void BM_GerarXMLS1010Com99ProcessosPorLista(benchmark::State& state) { GerarXMLDoIni<TEvtTabRubrica>(state, IniS1010()); }
BENCHMARK(BM_GerarXMLS1010Com99ProcessosPorLista)->Unit(benchmark::kMicrosecond);

void BM_LerArqIniS1010Com99ProcessosPorLista(benchmark::State& state) { LerArqIni<TEvtTabRubrica>(state, IniS1010()); }
BENCHMARK(BM_LerArqIniS1010Com99ProcessosPorLista)->Unit(benchmark::kMicrosecond);

// Reported in milliseconds, unlike the smaller events above, because one document carries all the
// payment items of the 50 statements.
void BM_GerarXMLS2299Com50Demonstrativos(benchmark::State& state) {
  GerarXMLDoIni<TEvtDeslig>(state, IniS2299());
}
BENCHMARK(BM_GerarXMLS2299Com50Demonstrativos)->Unit(benchmark::kMillisecond);

void BM_LerArqIniS2299Com50Demonstrativos(benchmark::State& state) {
  LerArqIni<TEvtDeslig>(state, IniS2299());
}
BENCHMARK(BM_LerArqIniS2299Com50Demonstrativos)->Unit(benchmark::kMillisecond);

}  // namespace
