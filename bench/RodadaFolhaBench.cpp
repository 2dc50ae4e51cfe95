// The payroll road at an accounting office's scale: one employer with N workers, each with one S-1200
// (one statement, one establishment, ten pay items) and one S-2200, taken as the user takes it: the
// export folder imported ("Carregar Arquivo"), the builders with the payroll tables, the event set
// written, signed and validated (GerarXMLs), saved, cleared, and the saved files loaded again as lots
// of 50. The window's prescribed pauses are faked (they are the window's own and cost no work).
//
// Each run prints, per event, the CPU time of each step and of the whole road, and the ratios of the
// whole road, of TEventos.Clear and of the S-1200 builder (per record) to one raw RSA-2048 signature
// timed in the same run (the machine's speed cancels out); the peak memory of the run (VmHWM, reset
// at its start), the memory held before the generate step, after the save and after TEventos.Clear.
// The S-1200 builder's time per record at N = 10,000 compared with N = 100 shows whether it stays
// linear. The second argument puts that many other files in the company folder (a real payroll
// company folder holds hundreds): the builders' table lookups must not grow with them.
//
// A second benchmark numbers the events of two kinds in one second (each kind from 1): the cost of an
// Id of the second kind must not grow with the Ids already given.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/pcesGerador.h"
#include "payroll/Folha.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/VfpTabelas.h"
#include "support/CertificadoEmpresa.h"
#include "support/FakeJanelaFolha.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"
#include "support/VfpTabelaTeste.h"

namespace {

// Times are the process's CPU time (one thread does all the work): on a shared machine they do not
// count the time other programs take the processor, and the RSA signature they are compared with
// is measured the same way.
struct Relogio {
  using time_point = double;
  static double now() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

double Segundos(Relogio::time_point desde) { return Relogio::now() - desde; }

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
double MemoriaKb(const char* campo) {
  std::ifstream f("/proc/self/status");
  std::string linha;
  const std::string marca = std::string(campo) + ":";
  while (std::getline(f, linha))
    if (linha.rfind(marca, 0) == 0) return std::stod(linha.substr(marca.size()));
  return 0;
}

// The peak memory counted again from now on.
void ZerarPico() {
  std::ofstream f("/proc/self/clear_refs");
  f << "5";
}

// One raw RSA-2048 PKCS#1 v1.5 signature of a SHA-256 digest (600 bytes, about a SignedInfo) with
// the employer's key: the median of 7 rounds of 40.
double AssinaturaRsaBrutaSegundos() {
  std::shared_ptr<EVP_PKEY> chave = testpki::TestPki::Shared().Empresa().key;
  const std::string dados(600, 'x');
  std::string assinatura(static_cast<size_t>(EVP_PKEY_get_size(chave.get())), '\0');
  std::vector<double> rodadas;
  for (int r = 0; r < 7; ++r) {
    const auto inicio = Relogio::now();
    for (int i = 0; i < 40; ++i) {
      EVP_MD_CTX* ctx = EVP_MD_CTX_new();
      unsigned int n = 0;
      EVP_SignInit(ctx, EVP_sha256());
      EVP_SignUpdate(ctx, dados.data(), dados.size());
      EVP_SignFinal(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &n, chave.get());
      EVP_MD_CTX_free(ctx);
      benchmark::DoNotOptimize(n);
    }
    rodadas.push_back(Segundos(inicio) / 40);
  }
  std::sort(rodadas.begin(), rodadas.end());
  return rodadas[rodadas.size() / 2];
}

// A valid CPF built from a 9-digit base.
std::string Cpf(int base) {
  char d[12];
  std::snprintf(d, sizeof d, "%09d", 100000000 + base);
  int digitos[11];
  for (int i = 0; i < 9; ++i) digitos[i] = d[i] - '0';
  for (int k = 9; k <= 10; ++k) {
    int soma = 0;
    for (int i = 0; i < k; ++i) soma += digitos[i] * (k + 1 - i);
    const int resto = soma * 10 % 11;
    digitos[k] = resto == 10 ? 0 : resto;
  }
  std::string cpf;
  for (int v : digitos) cpf.push_back(static_cast<char>('0' + v));
  return cpf;
}

std::string Codigo(int i) {
  char c[16];
  std::snprintf(c, sizeof c, "%06d", i);
  return c;
}

// The export folder and the payroll tables of one employer with n workers.
struct TEmpresaSintetica {
  testing_support::TempDir dir;
  std::string raiz, exportacao;

  TEmpresaSintetica(int n, int outrosArquivos) {
    raiz = dir.File("empresas") + "/";
    testing_support::CriarArvoreEmpresas(raiz);
    testing_support::VfpTabelaTeste fuc001, fuc002;
    fuc001.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGTRAB", 'C', 3);
    fuc002.Coluna("CODIGO", 'C', 6).Coluna("CPF", 'C', 11);
    for (int i = 1; i <= n; ++i) {
      fuc001.Linha({Codigo(i), "A", "101"});
      fuc002.Linha({Codigo(i), Cpf(i)});
    }
    fuc001.Gravar(raiz + "0001/", "FPFUC001.DBF");
    fuc002.Gravar(raiz + "0001/", "FPFUC002.DBF");
    // The company's other tables, memo and index files, which no builder of the road reads.
    const char* extensoes[] = {".DBF", ".FPT", ".CDX"};
    for (int i = 0; i < outrosArquivos; ++i) {
      char nome[32];
      std::snprintf(nome, sizeof nome, "FPOUT%03d%s", i / 3, extensoes[i % 3]);
      testing_support::WriteFile(raiz + "0001/" + nome, std::string(64, '\0'));
    }

    std::string s1200, s2200;
    for (int i = 1; i <= n; ++i) {
      const std::string cpf = Cpf(i), seq = std::to_string(i);
      s1200 += "[evtRemun]\r\nsequencial=" + seq +
               "\r\n[ideEvento]\r\nindRetif=1\r\nindApuracao=1\r\nperApur=2024/01\r\nVerProc=Folha 3.2\r\n"
               "[ideTrabalhador]\r\nCpfTrab=" + cpf +
               "\r\n[dmDev01]\r\nideDmDev=DM" + seq +
               "\r\ncodCateg=101\r\n[ideEstabLot01001]\r\ntpInsc=1\r\nnrInsc=12345678000190\r\ncodLotacao=LOT01\r\n"
               "qtdDiasAv=\r\n[remunPerApur010011]\r\nmatricula=MAT" + seq + "\r\nindSimples=\r\n";
      for (int k = 1; k <= 10; ++k) {
        char secao[32];
        std::snprintf(secao, sizeof secao, "[itensRemun010011%03d]", k);
        s1200 += std::string(secao) + "\r\ncodRubr=" + std::to_string(1000 + k) +
                 "\r\nideTabRubr=TAB01\r\nqtdRubr=\r\nfatorRubr=\r\nvrUnit=\r\nvrRubr=" + std::to_string(100 + k) +
                 ".50\r\n";
      }
      s2200 += "[evtAdmissao]\r\nsequencial=" + seq +
               "\r\n[ideEvento]\r\nindRetif=1\r\nProcEmi=1\r\nVerProc=Folha 3.2\r\n[trabalhador]\r\nCpfTrab=" + cpf +
               "\r\nNmTrab=TRABALHADOR " + seq +
               "\r\nSexo=F\r\nRacaCor=2\r\nGrauInstr=09\r\n[Nascimento]\r\nDtNascto=28/02/1992\r\n"
               "codMunic=3509502\r\nuf=SP\r\nPaisNascto=\r\nPaisNac=105\r\n[enderecoBrasil]\r\nTpLograd=AV\r\n"
               "DscLograd=AVENIDA BRASIL\r\nNrLograd=" + seq +
               "\r\nCep=13010000\r\ncodMunic=3509502\r\nuf=SP\r\n[infoContrato]\r\nCodCargo=120\r\nCodCateg=103\r\n"
               "[vinculo]\r\nMatricula=MAT" + seq +
               "\r\nTpRegTrab=1\r\nTpRegPrev=1\r\ncadIni=N\r\n[infoCeletista]\r\nIndAdmissao=1\r\nDtAdm=01/04/2024\r\n"
               "TpAdmissao=1\r\nTpRegJor=2\r\nNatAtividade=1\r\ncnpjSindCategProf=11222333000181\r\n[FGTS]\r\n"
               "OpcFGTS=1\r\n[remuneracao]\r\nVrSalFx=1800\r\nUndSalFixo=5\r\n[duracao]\r\nTpContr=1\r\n"
               "[LocalTrabGeral]\r\nTpInsc=1\r\nNrInsc=12345678000190\r\n";
    }
    exportacao = dir.File("exp");
    platform::ForceDirectories(exportacao);
    testing_support::WriteFile(exportacao + "/S1200.ini", s1200);
    testing_support::WriteFile(exportacao + "/S2200.ini", s2200);
  }
};

void ConfigurarComponente(FakeJanelaFolha& janela, const std::string& pasta) {
  TConfiguracoeseSocial& conf = *janela.Componente().Configuracoes();
  conf.Geral()->SetSSLLib(libOpenSSL);
  testing_support::DefinirCertificadoEmpresa(conf);
  conf.Arquivos()->SetPathSchemas(std::string(ESOCIAL_BINARY_DIR) + "/Schemas/");
  conf.Arquivos()->SetPathSalvar(pasta + "/docs");
  conf.Arquivos()->PatheSocial = pasta + "/eventos";
  conf.Arquivos()->Salvar = false;
  conf.Geral()->VersaoDF = veS01_00_00;
  conf.Geral()->TipoEmpregador = tePessoaJuridica;
  conf.Geral()->IdEmpregador = "12345678000190";
  conf.Geral()->IdTransmissor = "12345678000190";
}

// The road of N workers (2N events): the steps' times per event in microseconds, the ratio of the
// whole road per event to one raw RSA signature, and the memory figures in MB.
void BM_RodadaFolha(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TEmpresaSintetica empresa(n, static_cast<int>(state.range(1)));
  const double rsa = AssinaturaRsaBrutaSegundos();
  double importar = 0, s1200 = 0, s2200 = 0, gerarXmls = 0, salvar = 0, limpar = 0, lote = 0, total = 0;
  double antesDeGerar = 0, depoisDeSalvar = 0, depoisDoClear = 0, pico = 0;
  int eventos = 0, rodadas = 0;
  for (auto _ : state) {
    EsquecerIdentificadoresGerados();
    platform::ClearVfpTableCache();
    ZerarPico();
    FakeJanelaFolha janela;
    TFolha folha(janela);
    folha.CriarRegistrosEventos();
    folha.PastaErro = empresa.dir.Path() + "/";
    ConfigurarComponente(janela, empresa.dir.Path());
    janela.SetIndice("cbTEmpregador", tePessoaJuridica);
    janela.SetTexto("edCamEMpresas", empresa.raiz);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.UsarBanco();
    TEventos& E = *janela.Componente().Eventos();

    const auto inicio = Relogio::now();
    janela.RespostasPasta.push_back(empresa.exportacao);
    folha.btnCarregarArquivosClick();
    const double tImportar = Segundos(inicio);

    antesDeGerar = MemoriaKb("VmRSS");
    auto marca = Relogio::now();
    folha.GerarS1200();
    const double tS1200 = Segundos(marca);
    marca = Relogio::now();
    folha.GerarS2200();
    const double tS2200 = Segundos(marca);
    if (!janela.Mensagens.empty() || E.Count() != 2 * n) {
      state.SkipWithError(("the builders failed: " + (janela.Mensagens.empty() ? std::string("wrong count")
                                                                                : janela.Mensagens.front()))
                              .c_str());
      return;
    }
    eventos = E.Count();
    // The fake window logs every status it was shown (a real window holds only the current text):
    // that log is the bench's, not the road's.
    std::vector<std::pair<int, std::string>>().swap(janela.HistoricoPaineis);

    marca = Relogio::now();
    E.GerarXMLs();
    const double tGerar = Segundos(marca);
    marca = Relogio::now();
    E.SaveToFiles();
    const double tSalvar = Segundos(marca);
    depoisDeSalvar = MemoriaKb("VmRSS");
    // The names of the saved files, for the lots: each exactly its size (the bench's own list, taken
    // while the events still live, adds as little as it can to the road's peak).
    std::vector<std::string> arquivos;
    arquivos.reserve(static_cast<size_t>(E.Gerados()->Count()));
    for (int i = 0; i < E.Gerados()->Count(); ++i) {
      const std::string& nome = E.Gerados()->Items(i)->PathNome;
      std::string& arquivo = arquivos.emplace_back();
      arquivo.reserve(nome.size() + 4);
      arquivo.append(nome).append(".xml");
    }
    marca = Relogio::now();
    E.Clear();
    const double tLimpar = Segundos(marca);
    depoisDoClear = MemoriaKb("VmRSS");

    // The lots: the saved files loaded 50 at a time, each lot's document built and checked.
    marca = Relogio::now();
    TLoteEventos lot(&janela.Componente());
    int grupo = 0;
    for (size_t i = 0; i < arquivos.size(); i += cMaximoEventosLote) {
      E.Clear();
      for (size_t k = i; k < arquivos.size() && k < i + cMaximoEventosLote; ++k) E.LoadFromFile(arquivos[k], true);
      lot.PreencherIdentificacao();
      lot.GerarXML(++grupo);
      benchmark::DoNotOptimize(lot.XML.data());
    }
    E.Clear();
    const double tLote = Segundos(marca);
    const double tTotal = Segundos(inicio);
    pico = MemoriaKb("VmHWM");

    importar += tImportar, s1200 += tS1200, s2200 += tS2200, gerarXmls += tGerar, salvar += tSalvar;
    limpar += tLimpar;
    lote += tLote, total += tTotal;
    ++rodadas;
    for (const std::string& a : arquivos) std::remove(a.c_str());
  }
  const double porEvento = 1e6 / (rodadas * static_cast<double>(eventos));
  state.counters["rsa_us"] = rsa * 1e6;
  state.counters["importar_us/ev"] = importar * porEvento;
  state.counters["S1200_us/reg"] = s1200 * 1e6 / (rodadas * static_cast<double>(n));
  state.counters["S2200_us/reg"] = s2200 * 1e6 / (rodadas * static_cast<double>(n));
  state.counters["gerarXMLs_us/ev"] = gerarXmls * porEvento;
  state.counters["salvar_us/ev"] = salvar * porEvento;
  state.counters["clear_us/ev"] = limpar * porEvento;
  state.counters["lote_us/ev"] = lote * porEvento;
  state.counters["rodada_us/ev"] = total * porEvento;
  state.counters["rodada/rsa"] = total * porEvento / (rsa * 1e6);
  state.counters["clear/rsa"] = limpar * porEvento / (rsa * 1e6);
  state.counters["S1200/rsa"] = s1200 / (rodadas * static_cast<double>(n)) / rsa;
  state.counters["pico_MB"] = pico / 1024;
  state.counters["antes_MB"] = antesDeGerar / 1024;
  state.counters["salvo_MB"] = depoisDeSalvar / 1024;
  state.counters["aposClear_MB"] = depoisDoClear / 1024;
}
BENCHMARK(BM_RodadaFolha)
    ->ArgsProduct({{100, 1000, 10000}, {0, 300}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Ids of two kinds numbered in one second, each kind from 1: the time of one Id of the second kind.
void BM_IdsDeDoisTiposNoMesmoSegundo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TDateTime agora = EncodeDateTime(2024, 5, 6, 7, 8, 9);
  double segundo = 0;
  int64_t ids = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EsquecerIdentificadoresGerados();
    for (int i = 1; i <= n; ++i)
      benchmark::DoNotOptimize(GerarIdentificadorEvento(tePessoaJuridica, agora, "12345678000190", i));
    state.ResumeTiming();
    const auto inicio = Relogio::now();
    for (int i = 1; i <= n; ++i)
      benchmark::DoNotOptimize(GerarIdentificadorEvento(tePessoaJuridica, agora, "12345678000190", i));
    segundo += Segundos(inicio);
    ids += n;
  }
  EsquecerIdentificadoresGerados();
  state.counters["us/id"] = segundo * 1e6 / static_cast<double>(ids);
}
BENCHMARK(BM_IdsDeDoisTiposNoMesmoSegundo)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

// Figures of December 2026 (Release, cores 6 and 7 of a shared 8-core machine, minimum of 3 runs
// in one process; ratios to the raw RSA signature of the same run, 250-370 us there):
//   whole road per event, Clear included: 1.96x RSA at 10,000 + 10,000 (1.85x with the 300 other
//     files); 3.3x before the company folder's names were kept and Gerados shared the texts.
//   S-1200 builder per record, none against 300 other files: 32.0/26.5 us at N = 100, 29.3/23.3 us
//     at 1,000, 24.2/23.4 us at 10,000 (0.06-0.10x RSA); before, 7.5-7.8x RSA with the 300 files.
//   TEventos.Clear per event: 0.005x RSA (0.006x with the 300 files; no walk over the whole heap).
//   Peak memory at 10,000 + 10,000: 292 MB (297 MB with the 300 files; 288 MB when run alone);
//     395 MB before, then 317-320 MB. The heap at the peak: the import's records (about 87 MB), the
//     events (about 78 MB), one signed text each (86 MB, 4.3 KB each, exactly its size as the
//     serialiser gives it) and Gerados (5 MB). Each event's writer frees its path of open groups
//     and its scratch buffers once the document is done, and the writer's text is kept exactly its
//     size until the signed one replaces it: 317 -> 302 MB. The bench's own list of the saved
//     files, exactly sized, and the fake window's log of every status shown (about 13 MB, which a
//     real window does not keep) dropped before the generate step: 302 -> 288 MB.
