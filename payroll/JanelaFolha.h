#pragma once
// What the payroll side (records, INI import, payroll tables and event builders) needs of the
// main window. The window implements it with its real controls; tests use a fake
// (tests/support/FakeJanelaFolha.h). Nothing here depends on the window toolkit.
//
// Controls are named by their object names, exactly as the window names them ("edCodEmpresa",
// "edCamEMpresas", "edtIdEmpregador", "edtLocalArquivosINI", "edtPath50Evento", "msk1210Ferias",
// "msk1210Recisao", "mskFechaPeriodico", "cbTEmpregador", "rgTipoAmb", "pgWebservice",
// "Checb_ZeraBase", "CheckBox1", "chkClear", "chEnviaEventos", "chGeraReg1210GFerias",
// "chGeraReg1210Recisao", the event boxes "cbS1000" ... "cbS3000" and "cbs2260", the buttons
// "btnGeradoCarregadorEnvio" and "btnGerarEnviar"). A name the window does not have raises
// Exception naming it.
//
// What the window receives to show is decided here, once, for every window: a message, a Log line
// and a status panel text reach it with every character that would not be seen as itself written
// visibly (TextoDaMensagem, TextoDoLog, TextoDoPainel), whichever code wrote the text. The public
// calls escape and hand the text to the window's protected hooks, which show it as it comes.
#include <string>
#include <string_view>
#include <vector>

class TROZodIvavuv;

// A message as a message box shows it: tabs, controls, the spaces other than the blank, the
// bidirectional marks and every character shown as nothing written as codes (platform::
// ShowHiddenCharacters: "ab\u200bc", "\t"); a line break (CR LF, LF or CR alone) stays a line break
// of the message. Plain text, accented letters included, the backslash and the double quote stay as
// they are: a text already so written comes back unchanged.
std::string TextoDaMensagem(std::string_view Texto);
// A Log line as memoLog shows it: as TextoDaMensagem, and every line after the first (after a CR LF,
// LF or CR, which memoLog all shows as line breaks) that does not begin with kRecuoDoLog begins with
// it, so that no value of a file with a line break in it passes for a Log line of its own ("Erro: x",
// then "    y"), while the program's texts of several lines stay readable; an empty line stays. A
// text already so written comes back unchanged.
inline constexpr std::string_view kRecuoDoLog = "    ";
std::string TextoDoLog(std::string_view Linha);
// A status panel text, one line: as TextoDaMensagem, line breaks included (\n, \r).
std::string TextoDoPainel(std::string_view Texto);

class IJanelaFolha {
public:
  virtual ~IJanelaFolha() = default;

  // Edits and masked edits.
  virtual std::string Texto(const std::string& controle) const = 0;
  virtual void SetTexto(const std::string& controle, const std::string& valor) = 0;
  // Check boxes.
  virtual bool Marcado(const std::string& controle) const = 0;
  virtual void SetMarcado(const std::string& controle, bool valor) = 0;
  // Combo boxes, radio groups and page controls: the item index (-1 for none).
  virtual int Indice(const std::string& controle) const = 0;
  virtual void SetIndice(const std::string& controle, int indice) = 0;
  // Any control.
  virtual bool Habilitado(const std::string& controle) const = 0;
  virtual void SetHabilitado(const std::string& controle, bool valor) = 0;
  virtual void Focar(const std::string& controle) = 0;

  // Status bar panel by its index from 0 (panel 1 holds the version, 4 the progress text,
  // 5 the record count); the text as TextoDoPainel gives it.
  void SetPainelStatus(int painel, const std::string& texto) { EscreverPainelStatus(painel, TextoDoPainel(texto)); }
  // ProgressBar1: a maximum below the minimum raises EArgumentOutOfRange and changes nothing.
  virtual void SetProgresso(int minimo, int maximo, int posicao) = 0;

  // memoLog, the "Log" page: the line as TextoDoLog gives it.
  void AdicionarLog(const std::string& linha) { EscreverLog(TextoDoLog(linha)); }
  virtual void LimparLog() = 0;
  // lbCompactados: the INI files to archive after a consultation.
  virtual void AdicionarCompactado(const std::string& caminho) = 0;
  virtual void LimparCompactados() = 0;

  // Message box with an OK button; waits for the user. The text as TextoDaMensagem gives it.
  void MostrarMensagem(const std::string& texto) { ExibirMensagem(TextoDaMensagem(texto)); }
  // Folder picker. True with the folder chosen; false when cancelled.
  virtual bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial,
                               std::string& pasta) = 0;

  // Pauses the command for the given milliseconds while the window keeps painting.
  virtual void Pausar(int milissegundos) = 0;

  // Unticks every event box and the two S-1210 run boxes and disables both "Gerar e Enviar"
  // buttons.
  virtual void LimparSelecaoEventos() = 0;

  // Empties the folder "Docs" beside the program (created when missing) except the files of
  // Manter (EsvaziarPastaExceto); never fails ("Limpar Pasta Docs").
  virtual void LimparPastaDocs(const std::vector<std::string>& Manter) = 0;

  // The window's eSocial component (ROZodIvavuv1).
  virtual TROZodIvavuv& Componente() = 0;

protected:
  // What the window does with a text already made visible: shows it as it comes.
  virtual void EscreverPainelStatus(int painel, const std::string& texto) = 0;
  virtual void EscreverLog(const std::string& linha) = 0;
  virtual void ExibirMensagem(const std::string& texto) = 0;
};
