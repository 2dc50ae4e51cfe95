// The import command "Carregar Arquivo", the folder listing, the single records and the event Id of
// the readers.
#include <map>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1000.h"
#include "payroll/records/US1005.h"
#include "payroll/records/US1010.h"
#include "payroll/records/US1020.h"
#include "payroll/records/US1030.h"
#include "payroll/records/US1035.h"
#include "payroll/records/US1040.h"
#include "payroll/records/US1050.h"
#include "payroll/records/US1060.h"
#include "payroll/records/US1070.h"
#include "payroll/records/US1080.h"
#include "payroll/records/US1200.h"
#include "payroll/records/US1207.h"
#include "payroll/records/US1210.h"
#include "payroll/records/US2190.h"
#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "platform/StrUtils.h"

namespace {

const char* const kInformeEmpresa = "INFORME O CODIGO DA EMPRESA EM ARQUIVOS";
const char* const kInformePeriodo = "INFORME O PERIODO A SER GERADO";

// A period MMYY of the masked edits: four digits, month 01 to 12.
bool PeriodoValido(std::string_view Periodo) {
  // The length is tested first, so the two indexed reads of the month below cannot run past the
  // end of a shorter text.
  if (Periodo.size() != 4) return false;
  for (char c : Periodo)
    if (c < '0' || c > '9') return false;
  // The month is the first two characters: "0724" gives 0 * 10 + 7 = 7 and passes, while "0024"
  // gives 0 and "1324" gives 13, both refused. The year digits have no range of their own.
  const int mes = (Periodo[0] - '0') * 10 + (Periodo[1] - '0');
  return mes >= 1 && mes <= 12;
}

}  // namespace

// Each row ties a file name to its reader and to the check box that stands for the event. The
// lambdas bring the member readers to one signature, so the import can run a row without knowing
// which event it is. Row order matters to the user: the message for a folder without export files
// names the first and the last row.
std::vector<TArquivoIniFolha> ArquivosIniPadrao() {
  return {
      {"S1000.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1000(c); }, "cbS1000"},
      {"S1005.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1005(c); }, "cbS1005"},
      {"S1010.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1010(c); }, "cbS1010"},
      {"S1020.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1020(c); }, "cbS1020"},
      {"S1030.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1030(c); }, "cbS1030"},
      {"S1035.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1035(c); }, "cbS1035"},
      {"S1040.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1040(c); }, "cbS1040"},
      {"S1050.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1050(c); }, "cbS1050"},
      {"S1060.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1060(c); }, "cbS1060"},
      {"S1070.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1070(c); }, "cbS1070"},
      {"S1080.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1080(c); }, "cbS1080"},
      {"S1200.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1200(c); }, "cbS1200"},
      {"S1210.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1210(c); }, "cbS1210"},
      {"S1299.ini", [](TFolha& f, const std::string& c) { return f.LerIniS1299(c); }, "cbS1299"},
      {"S2190.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2190(c); }, "cbS2190"},
      {"S2200.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2200(c); }, "cbS2200"},
      {"S2206.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2206(c); }, "cbS2206"},
      {"S2230.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2230(c); }, "cbS2230"},
      {"S2250.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2250(c); }, "cbS2250"},
      {"S2260.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2260(c); }, "cbs2260"},
      {"S2299.ini", [](TFolha& f, const std::string& c) { return f.LerIniS2299(c); }, "cbS2299"},
  };
}

void TFolha::CriarRegistrosEventos() {
  RegistroTS1000.Criar();
  RegistroTS1005.Criar();
  RegistroTS1010.Criar();
  RegistroTS1020.Criar();
  RegistroTS1030.Criar();
  RegistroTS1035.Criar();
  RegistroTS1040.Criar();
  RegistroTS1050.Criar();
  RegistroTS1060.Criar();
  RegistroTS1070.Criar();
  RegistroTS1080.Criar();
  RegistroTS1200.Criar();
  RegistroTS1207.Criar();
  RegistroTS1210.Criar();
  RegistroTS2190.Criar();
  // PastaErro is the folder of the running program, kept with its trailing delimiter so that a
  // file name can be appended directly.
  PastaErro = platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(platform::ProgramFilePath()));
}

// Keeps the order in which the folder is listed, which is also the order in which the import reads
// the files.
std::vector<std::string> TFolha::ListarArquivosPasta(const std::string& Pasta) {
  std::vector<std::string> nomes;
  for (const platform::FileEntry& e : platform::ListFolder(Pasta)) nomes.push_back(e.Name);
  return nomes;
}

// The employer type is taken from the component's configuration on each call, so a change there
// applies to the next Id. The date and the sequence number come from the caller, and the finished
// text passes through SemBrancos.
std::string TFolha::GerarIdEvento(const std::string& Empregador, int Sequencial, TDateTime DataHora) const {
  const TEmpregador tipo = FJanela.Componente().Configuracoes()->Geral()->TipoEmpregador;
  return folhaini::SemBrancos(GerarIdentificadorEvento(tipo, DataHora, Empregador, Sequencial));
}

std::string TFolha::ProximoIdEvento() {
  // The counter is used first and then raised. An import sets it back to 1 before any reader runs,
  // so the first Id asked for during an import carries 1, the second 2.
  return GerarIdEvento(FJanela.Texto("edtIdEmpregador"), ContadorId++, Now());
}

void TFolha::btnCarregarArquivosClick() {
  // Both fields are checked before the connection is tried, so a missing company code or path
  // changes nothing but the message shown.
  if (Trim(FJanela.Texto("edCodEmpresa")).empty() || Trim(FJanela.Texto("edCamEMpresas")).empty()) {
    FJanela.MostrarMensagem(kInformeEmpresa);
    return;
  }
  // ConectarBanco may be unset; the connection step is then skipped and the command goes on.
  if (ConectarBanco && !ConectarBanco()) {
    // Nothing of an earlier import stays selected for a company whose tables did not open.
    EsvaziarRegistros();
    ArquivosListados.clear();
    FJanela.LimparSelecaoEventos();
    // Panel 5 is where a finished import writes its total, so it is blanked together with the
    // records that total counted.
    FJanela.SetPainelStatus(5, "");
    return;
  }

  // These three boxes decide the road: with any of them ticked, the command checks periods and
  // returns without opening the folder dialog.
  const bool ferias = FJanela.Marcado("chGeraReg1210GFerias");
  const bool recisao = FJanela.Marcado("chGeraReg1210Recisao");
  const bool fechamento = FJanela.Marcado("cbS1299");
  if (ferias || recisao || fechamento) {
    // The period road: every ticked run needs its period; only the S-1210 runs take it from here
    // (the closing builder reads its own edit).
    const struct {
      bool marcado;
      const char* mascara;
      // True when the checked period is to be copied to periodo1210.
      bool guarda;
    } runs[] = {{ferias, "msk1210Ferias", true}, {recisao, "msk1210Recisao", true}, {fechamento, "mskFechaPeriodico", false}};
    for (const auto& r : runs) {
      if (!r.marcado) continue;
      const std::string periodo = FJanela.Texto(r.mascara);
      if (Trim(periodo).empty() || !PeriodoValido(periodo)) {
        FJanela.MostrarMensagem(kInformePeriodo);
        return;
      }
      if (r.guarda) periodo1210 = periodo;
    }
    // Reached only when every ticked run has passed its period check; the first bad period returns
    // before the button is enabled or the log cleared.
    FJanela.SetHabilitado("btnGeradoCarregadorEnvio", true);
    FJanela.LimparLog();
    return;
  }
  // An exception raised by the import is not caught here and goes on to the caller of this
  // handler.
  CarregarArquivosINI();
}

// Chooses a folder, matches its entries to the file table, empties the records, runs the readers,
// and touches the boxes and buttons last. It returns every entry of the folder, recognised or not,
// and an empty list when the dialog is cancelled.
std::vector<std::string> TFolha::CarregarArquivosINI() {
  FJanela.LimparSelecaoEventos();
  const std::string local = FJanela.Texto("edtLocalArquivosINI");
  // The typed folder is only the dialog's starting point. When it is blank or does not exist,
  // PastaInicialDialogo keeps its earlier value.
  if (!Trim(local).empty() && platform::DirectoryExists(local)) PastaInicialDialogo = local;

  std::string pasta;
  std::vector<std::string> entradas;
  // Cancelling does not leave the method: with no entries the steps below still run, so the
  // records are emptied and both send buttons disabled.
  if (FJanela.SelecionarPasta("Abrir arquivo", PastaInicialDialogo, pasta)) {
    pasta = platform::ExcludeTrailingPathDelimiter(pasta);
    // If nothing is left once the delimiter is removed, the folder was the root. It must not stay
    // empty, because the check after the reading loop takes an empty pasta as no folder chosen.
    if (pasta.empty()) pasta = "/";
    entradas = ListarArquivosPasta(pasta);
    PastaImportacao = pasta;
  }

  // Each entry of a known name, in the listing's order, with its row of the file table.
  std::vector<std::pair<std::string, const TArquivoIniFolha*>> conhecidos;
  // Keyed by the upper-cased name: "s1000.ini" and "S1000.INI" share one key, which is how two
  // files of one event are noticed where file names are case-sensitive.
  std::map<std::string, std::string> listados;
  std::string duplicado;
  for (const std::string& entrada : entradas) {
    const std::string chave = UpperCase(entrada);
    for (const TArquivoIniFolha& linha : ArquivosIni) {
      if (UpperCase(linha.Arquivo) != chave) continue;
      // emplace does not replace an existing key, so it->second is still the first file and the
      // message can name both. Only the first clash is kept, and it is raised further down, once
      // the old records are gone.
      auto [it, novo] = listados.emplace(chave, entrada);
      if (!novo && duplicado.empty())
        duplicado = "Dois arquivos do mesmo evento na pasta \"" + pasta + "\": \"" + it->second + "\" e \"" + entrada +
                    "\"; nenhum arquivo foi lido";
      // The pointer refers to the row inside ArquivosIni itself, so that vector must not be
      // changed until the reading loop ends.
      conhecidos.emplace_back(entrada, &linha);
    }
  }

  // Every import starts from empty records; a failure leaves them empty and nothing selected.
  FJanela.LimparLog();
  EsvaziarRegistros();
  ContadorId = 1;
  ArquivosListados.clear();
  if (!duplicado.empty()) throw Exception(duplicado);
  // Set before reading, so it also holds files that turn out to have no reader or an event outside
  // the layout.
  ArquivosListados = listados;

  int arquivos = 0;
  int64_t total = 0;
  std::vector<std::string> caixas;
  std::vector<std::string> ausentes;
  // Read once, so that all files of the folder are judged against the same layout.
  const TVersaoeSocial versao = FJanela.Componente().Configuracoes()->Geral()->VersaoDF;
  try {
    // Both collectors are declared inside the try block, so they are already destroyed when a
    // catch handler empties the records.
    folhaini::TColetaArquivosSemValor semValor(ArquivosSemValor);
    ChavesEscritas.clear();
    folhaini::TColetaChavesEscritas escritas(ChavesEscritas);
    for (const auto& [entrada, linha] : conhecidos) {
      escritas.Arquivo(entrada);
      // A row without a reader is logged and skipped. Its file still counts as a known one, so the
      // message about a folder without export files does not appear.
      if (!linha->Leitor) {
        FJanela.AdicionarLog(entrada + ": arquivo não lido por esta versão do programa");
        continue;
      }
      const int lidos = linha->Leitor(*this, pasta + "/" + entrada);
      // A kind the chosen layout lacks is read but not ticked: no event of it can be written.
      const std::string evento = EventoDaCaixa(linha->Caixa);
      if (!EventoExisteNoLeiaute(evento, versao)) {
        // Kept aside and logged after the loop, so these notices appear only when the import as a
        // whole succeeds.
        ausentes.push_back(AvisoEventoForaDoLeiaute(evento, versao));
        continue;
      }
      // Only files whose event the layout has are counted: readers returning 1 and 40, plus 5 for
      // an event outside it, give "41 para envio" and two files.
      total += lidos;
      caixas.push_back(linha->Caixa);
      ++arquivos;
    }
  } catch (const Exception& e) {
    // Nothing of a failing import stays: not half a file, not the files read before it.
    EsvaziarRegistros();
    ArquivosListados.clear();
    FJanela.LimparSelecaoEventos();
    // A new Exception carries the extended message, so a more specific type of the caught one is
    // lost to the caller.
    throw Exception(e.Message() + " — importação interrompida neste ponto; nenhum arquivo da pasta foi carregado");
  } catch (...) {
    // Anything that is not an Exception gets the same clean-up but is passed on unchanged.
    EsvaziarRegistros();
    ArquivosListados.clear();
    FJanela.LimparSelecaoEventos();
    throw;
  }

  // A folder without any export file imports nothing: said, naming the folder.
  if (!pasta.empty() && conhecidos.empty() && !ArquivosIni.empty()) {
    const std::string msg = "Nenhum arquivo de exportação da folha (" + ArquivosIni.front().Arquivo + " a " +
                            ArquivosIni.back().Arquivo + ") na pasta \"" + pasta + "\"; nada foi carregado";
    FJanela.AdicionarLog(msg);
    FJanela.MostrarMensagem(msg);
  }
  for (const std::string& aviso : ausentes) FJanela.AdicionarLog(aviso);
  // Boxes are ticked only after the last file has been read, so a ticked box stands for a
  // completed import.
  for (const std::string& caixa : caixas) FJanela.SetMarcado(caixa, true);
  FJanela.SetHabilitado("btnGerarEnviar", arquivos > 0);
  FJanela.SetHabilitado("btnGeradoCarregadorEnvio", arquivos > 0);
  FJanela.SetPainelStatus(5, IntToStr(total) + " para envio");
  return entradas;
}

// Asks the component's configuration on every call instead of keeping a copy, so the answer
// follows a change of layout.
TVersaoeSocial TFolha::Leiaute() const { return FJanela.Componente().Configuracoes()->Geral()->VersaoDF; }
