// The dispatcher of the generate commands, the progress display and the error files.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "platform/Classes.h"
#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

// Drives event generation from rows that pair a check box name with a builder of TFolha.
// GerarEventosSelecionados empties the component's event list and walks Construtores in row order.
// For a ticked box it derives the event code from the box name, asks the layout table whether that
// kind exists, and then either logs a notice or runs the builder. The remaining methods show
// progress in the window and append error text to files.
std::vector<TConstrutorFolha> ConstrutoresPadrao() {
  // The box text must match what Marcado looks up, so the lowercase letter in "cbs2260" matters
  // there. EventoDaCaixa skips that letter and still gives "S-2260".
  return {
      {"cbS1000", "GerarS1000", [](TFolha& f) { f.GerarS1000(); }},
      {"cbS1005", "GerarS1005", [](TFolha& f) { f.GerarS1005(); }},
      {"cbS1010", "GerarS1010", [](TFolha& f) { f.GerarS1010(); }},
      {"cbS1020", "GerarS1020", [](TFolha& f) { f.GerarS1020(); }},
      {"cbS1030", "GerarS1030", [](TFolha& f) { f.GerarS1030(); }},
      {"cbS1035", "GerarS1035", [](TFolha& f) { f.GerarS1035(); }},
      {"cbS1040", "GerarS1040", [](TFolha& f) { f.GerarS1040(); }},
      {"cbS1050", "GerarS1050", [](TFolha& f) { f.GerarS1050(); }},
      {"cbS1060", "GerarS1060", [](TFolha& f) { f.GerarS1060(); }},
      {"cbS1070", "GerarS1070", [](TFolha& f) { f.GerarS1070(); }},
      {"cbS1080", "GerarS1080", [](TFolha& f) { f.GerarS1080(); }},
      {"cbS1200", "GerarS1200", [](TFolha& f) { f.GerarS1200(); }},
      {"cbS1202", "GerarS1202", [](TFolha& f) { f.GerarS1202(); }},
      {"cbS1207", "GerarS1207", [](TFolha& f) { f.GerarS1207(); }},
      {"cbS1210", "GerarS1210", [](TFolha& f) { f.GerarS1210(); }},
      {"cbS1250", "GerarS1250", [](TFolha& f) { f.GerarS1250(); }},
      {"cbS1260", "GerarS1260", [](TFolha& f) { f.GerarS1260(); }},
      {"cbS1270", "GerarS1270", [](TFolha& f) { f.GerarS1270(); }},
      {"cbS1280", "GerarS1280", [](TFolha& f) { f.GerarS1280(); }},
      {"cbS1295", "GerarS1295", [](TFolha& f) { f.GerarS1295(); }},
      {"cbS1298", "GerarS1298", [](TFolha& f) { f.GerarS1298(); }},
      {"cbS1299", "GerarS1299", [](TFolha& f) { f.GerarS1299(); }},
      {"cbS1300", "GerarS1300", [](TFolha& f) { f.GerarS1300(); }},
      {"cbS2190", "GerarS2190", [](TFolha& f) { f.GerarS2190(); }},
      {"cbS2200", "GerarS2200", [](TFolha& f) { f.GerarS2200(); }},
      {"cbS2205", "GerarS2205", [](TFolha& f) { f.GerarS2205(); }},
      {"cbS2206", "GerarS2206", [](TFolha& f) { f.GerarS2206(); }},
      {"cbS2210", "GerarS2210", [](TFolha& f) { f.GerarS2210(); }},
      {"cbS2220", "GerarS2220", [](TFolha& f) { f.GerarS2220(); }},
      {"cbS2230", "GerarS2230", [](TFolha& f) { f.GerarS2230(); }},
      {"cbS2240", "GerarS2240", [](TFolha& f) { f.GerarS2240(); }},
      {"cbS2241", "GerarS2241", [](TFolha& f) { f.GerarS2241(); }},
      {"cbS2250", "GerarS2250", [](TFolha& f) { f.GerarS2250(); }},
      {"cbs2260", "GerarS2260", [](TFolha& f) { f.GerarS2260(); }},
      {"cbS2298", "GerarS2298", [](TFolha& f) { f.GerarS2298(); }},
      {"cbS2299", "GerarS2299", [](TFolha& f) { f.GerarS2299(); }},
      {"cbS2300", "GerarS2300DaFolha", [](TFolha& f) { f.GerarS2300DaFolha(); }},
      {"cbS2306", "GerarS2306", [](TFolha& f) { f.GerarS2306(); }},
      {"cbS2399", "GerarS2399", [](TFolha& f) { f.GerarS2399(); }},
      {"cbS2400", "GerarS2400", [](TFolha& f) { f.GerarS2400(); }},
      {"cbS3000", "GerarS3000", [](TFolha& f) { f.GerarS3000(); }},
  };
}

std::string NomeLeiaute(TVersaoeSocial Versao) {
  switch (Versao) {
    case ve02_04_01: return "2.04.01";
    case ve02_04_02: return "2.04.02";
    case ve02_05_00: return "2.05.00";
    case veS01_00_00: return "S-1.0";
  }
  // Versions without a label of their own fall back to the library's conversion, so the notice
  // still names a layout.
  return VersaoeSocialToStr(Versao);
}

// "cbS1000" gives characters 3 to 6, "1000", and so "S-1000". A name under seven characters comes
// back unchanged, which also keeps substr from starting past the end.
std::string EventoDaCaixa(const std::string& Caixa) {
  // "cb" + "S" (or "s") + the four digits.
  if (Caixa.size() < 7) return Caixa;
  return "S-" + Caixa.substr(3, 4);
}

bool EventoExisteNoLeiaute(const std::string& Evento, TVersaoeSocial Versao) {
  // The kinds of each layout that have no schema in the official set (a test checks this table
  // against the program's schema folder).
  static const std::map<TVersaoeSocial, std::set<std::string>> kAusentes = {
      {ve02_04_01, {"S-2221", "S-2245"}},
      {ve02_04_02, {"S-2221", "S-2245"}},
      {ve02_05_00, {}},
      {veS01_00_00,
       {"S-1030", "S-1035", "S-1040", "S-1050", "S-1060", "S-1080", "S-1250", "S-1295", "S-1300", "S-2221", "S-2245",
        "S-2250", "S-2260", "S-2400"}},
  };
  const auto it = kAusentes.find(Versao);
  // The table lists absences, so whatever it doesn't mention passes. "S-1030" is refused for
  // veS01_00_00 but accepted for ve02_05_00, whose set is empty, and a version with no entry
  // accepts every kind.
  return it == kAusentes.end() || it->second.count(Evento) == 0;
}

std::string AvisoEventoForaDoLeiaute(const std::string& Evento, TVersaoeSocial Versao) {
  return Evento + " não existe no leiaute " + NomeLeiaute(Versao) + ": não será gerado";
}

void TFolha::GerarEventosSelecionados() {
  // Without this, events from an earlier run would stay in the list beside the new ones.
  FJanela.Componente().Eventos()->Clear();
  const TVersaoeSocial versao = FJanela.Componente().Configuracoes()->Geral()->VersaoDF;
  for (const TConstrutorFolha& linha : Construtores) {
    // A row without a builder is passed over silently, even when its box is ticked, because there
    // is nothing to call.
    if (!FJanela.Marcado(linha.Caixa) || !linha.Construtor) continue;
    // A kind the chosen layout lacks has no schema to be written against: it is skipped, and the
    // other events are built.
    const std::string evento = EventoDaCaixa(linha.Caixa);
    if (!EventoExisteNoLeiaute(evento, versao)) {
      FJanela.AdicionarLog(AvisoEventoForaDoLeiaute(evento, versao));
      continue;
    }
    // Nothing is caught here: an exception that leaves a builder ends the loop, and the later rows
    // aren't built.
    linha.Construtor(*this);
  }
}

// Each call pauses for 50, so a run of 100 steps adds 5000 to the work, plus the final pause.
void TFolha::MostrarProgresso(const std::string& Nome, int Posicao, int Ultima, int PausaFinal) {
  FJanela.SetProgresso(0, Ultima, Posicao);
  FJanela.Pausar(50);
  FJanela.SetPainelStatus(4, Nome + ": " + IntToStr(Posicao) + " - de - " + IntToStr(Ultima));
  // The last step holds the full bar for a moment and then resets it to zero. A PausaFinal of 0
  // means the default of 1000, not no pause. A loop that stops before Ultima leaves the bar where
  // it was.
  if (Posicao == Ultima) {
    FJanela.Pausar(PausaFinal == 0 ? 1000 : PausaFinal);
    FJanela.SetProgresso(0, Ultima, 0);
  }
}

void TFolha::GravarLogErro(const std::string& Texto, const std::string& Pasta, const std::string& Tag) {
  const std::string tag = Tag.empty() ? "Log" : Tag;
  std::string arquivo;
  if (!Pasta.empty()) {
    const std::string pasta = platform::IncludeTrailingPathDelimiter(Pasta) + "ArquivosEnviados";
    const TDateTime agora = Now();
    // Date and time come from the single reading in agora, so they can't fall on different sides
    // of midnight. In this format "nn" is minutes: 14:05:09 becomes 140509.
    arquivo = pasta + "/" + tag + "_" + FormatDateTime("ddmmyyyy", agora) + "_" + FormatDateTime("hhnnss", agora) + ".txt";
    // The folder must exist before the append below.
    if (!platform::DirectoryExists(pasta)) platform::ForceDirectories(pasta);
  } else {
    // Without a folder the file sits beside the program and has no time stamp, so calls with the
    // same tag share one file. An empty tag gives "ErroLog.txt".
    arquivo = platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(platform::ProgramFilePath())) + "Erro" +
              tag + ".txt";
  }
  // The message as lines. A file of the same name (the same tag within the same second) keeps
  // what it holds: the message goes after a separator line.
  TStringList linhas;
  linhas.SetText(Texto);
  std::string conteudo = linhas.Text();
  // The existence test has to come before the append, so that a new file starts with the message
  // and not with a separator.
  if (platform::PathExists(arquivo)) conteudo = std::string(kSeparadorLogErro) + "\r\n" + conteudo;
  platform::AppendFileBytes(arquivo, conteudo);
}
