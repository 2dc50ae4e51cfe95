#pragma once
// The program's main window. Left: the settings pages (PageControl1) and "Salvar Configurações";
// right: the event pages (pgcEventos) and the command and output pages (pgWebservice); at the foot
// the status bar SB with ProgressBar1 in panel 3.
//
// The window owns the eSocial component ROZodIvavuv1 and shows what it reports (status window, log
// lines, XML sent and received). It keeps its settings in the program file's name + ".ini" beside
// the program. It implements IJanelaFolha, through which the payroll side (records, INI import,
// builders) reaches its controls.
//
// Seams: every message box and picker goes through IDialogos; the program file (and so the program
// folder, from which the settings file, "Logs", "Docs", "Schemas" and "ArquivosEnviados" derive)
// is given at creation (empty: the running program's file); dated file names take the platform
// clock. Every handler runs inside one guard that shows an exception's message through IDialogos,
// and while a command runs the command buttons, "Salvar Configurações", the library lists and
// cbSSLType are disabled, so the status window's message pump cannot start a second one.
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Dialogos.h"
#include "esocial/ROZodIvavuv.h"
#include "payroll/Folha.h"
#include "payroll/JanelaFolha.h"
#include "payroll/assembly/BancoFolha.h"
#include "platform/Classes.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TRadioGroup;
class TfrmStatus;
class TMemIniFile;

class TFrmEsocialGerador : public QWidget, public IJanelaFolha {
  Q_OBJECT
public:
  // Runs FormCreate: version, front pages, lists, settings file.
  explicit TFrmEsocialGerador(IDialogos& dialogos, const std::string& arquivoPrograma = "",
                              QWidget* parent = nullptr);
  ~TFrmEsocialGerador() override;

  // ---- the program folder and the settings file ----
  const std::string& ArquivoPrograma() const { return FArquivoPrograma; }
  std::string PastaPrograma() const;        // with a final "/"
  std::string ArquivoConfiguracao() const;  // program file + ".ini"

  // ---- settings file ----
  void GravarConfiguracao();
  void LerConfiguracao();
  // What "Salvar Configurações" checks before it writes anything: a CA file that is named must
  // exist and be a PEM or DER certificate. False (the message names the field, the page
  // "Certificado" is shown and the field focused) when it is not.
  bool ConferirConfiguracao();
  void AtualizarSSLLibsCombo();
  // The library lists: the component's setting from the user's choice, then the four lists
  // refreshed (AtualizarSSLLibsCombo). None writes the file.
  void cbSSLLibChange();
  void cbCryptLibChange();
  void cbHttpLibChange();
  void cbXmlSignLibChange();
  void cbSSLTypeChange();
  // The folder picker of the five folder buttons: fills the edit with the folder chosen.
  void PathClick(QLineEdit* edit);

  // ---- window services ----
  // Writes the message into PastaErro/ArquivosEnviados/<tag>_<ddmmyyyy>_<hhnnss>.txt (an empty
  // folder: program folder + "Erro" + tag + ".txt"; an empty tag: "Log"; TFolha::GravarLogErro). A
  // file of the same name is kept: the message is appended after a separator line. A file that
  // cannot be written never raises: the failure is added to memoLog and shown, beside the
  // caller's own message.
  void GravarLogErro(const std::string& Texto, const std::string& Pasta, const std::string& NomeArquivo = "Log");
  // "Limpar Pasta Docs": empties the folder "Docs" beside the program (created again when missing;
  // when Docs is a link, the link stays and the folder it names is emptied) except what ProtegidosDaLimpezaDeDocs keeps around the run's files (Arquivos), and the folders
  // and links that lead to it (EsvaziarPastaExceto); the Log says how many entries went, what stayed
  // and why, or why nothing was removed, each report one line whatever the names (LinhasDoLogDaLimpeza). Every road
  // calls it once its run succeeded: after its files were saved, or after its lot was sent and its
  // files written; a run that failed never calls it. While a road that goes on to a send is saving
  // its files (DocsAposEnvio), a call from the generate step waits for that send: nothing is
  // removed then. Never fails.
  void LimparPastaDocs(const std::vector<std::string>& Arquivos) override;
  void LimparPastaDocs() { LimparPastaDocs(std::vector<std::string>{}); }
  // The one rule of what an emptying of Docs keeps: the run's files and the event files beside them
  // (ArquivosAManterNaLimpeza); the event files of "Pasta Arquivos 50 Eventos"; and, whole, every
  // folder the program saves into that lies in Docs or is Docs: the component's save folder and its
  // eSocial folder (with their monthly, CNPJ and literal sub-folders: lots, receipts, answers and
  // the event files of every month and employer), the protocol folder and the error files' folder.
  // A folder that holds Docs is no reason to keep Docs. In the save folder only the purge of the
  // employer's older event files (LimparArquivosDeEventos) removes anything.
  std::vector<std::string> ProtegidosDaLimpezaDeDocs(const std::vector<std::string>& Arquivos) const;
  // True while the two-step road builds and saves the events it is about to send: the emptying of
  // Docs then waits until the send succeeded.
  bool DocsAposEnvio = false;
  // Deletes the files listed in lbCompactados, in order (links are removed, never followed; a file
  // that cannot be deleted is named in memoLog), then empties the list.
  void ApagarCompactados();
  // The regular files of the folder ("//" reduced to "/"), sorted by name without regard to case.
  TStringList ListarArquivosPasta(const std::string& pasta) const;
  // ---- the payroll side (Folha) ----
  // The single payroll records, and PastaErro := the program folder with a final "/".
  void CriarRegistrosEventos() { Folha->CriarRegistrosEventos(); }
  // Opens the three payroll database connections of edCamEMpresas and edCodEmpresa (Banco).
  bool ConectarBanco() { return Folha->ConectarBanco(); }
  // The INI folder import of "Carregar Arquivo".
  std::vector<std::string> CarregarArquivosINI() { return Folha->CarregarArquivosINI(); }
  // The builders of the ticked events, in their fixed order.
  void GerarEventosSelecionados() { Folha->GerarEventosSelecionados(); }
  void GerarS1000() { Folha->GerarS1000(); }
  void GerarS1005() { Folha->GerarS1005(); }
  void GerarS1010() { Folha->GerarS1010(); }
  void GerarS1035() { Folha->GerarS1035(); }
  void GerarS1080() { Folha->GerarS1080(); }
  void GerarS1020() { Folha->GerarS1020(); }
  void GerarS1030() { Folha->GerarS1030(); }
  void GerarS1040() { Folha->GerarS1040(); }
  void GerarS1050() { Folha->GerarS1050(); }
  void GerarS1060() { Folha->GerarS1060(); }
  void GerarS1070() { Folha->GerarS1070(); }
  void GerarS1200() { Folha->GerarS1200(); }
  void GerarS1210() { Folha->GerarS1210(); }
  void GerarS1299() { Folha->GerarS1299(); }
  void GerarS2190() { Folha->GerarS2190(); }
  void GerarS2200() { Folha->GerarS2200(); }
  void GerarS2300DaFolha() { Folha->GerarS2300DaFolha(); }
  void GerarS2206() { Folha->GerarS2206(); }
  void GerarS2220() { Folha->GerarS2220(); }
  void GerarS2230() { Folha->GerarS2230(); }
  void GerarS2241() { Folha->GerarS2241(); }
  void GerarS2250() { Folha->GerarS2250(); }
  void GerarS2299() { Folha->GerarS2299(); }
  // The samples of fixed values.
  void GerarS1202() { Folha->GerarS1202(); }
  void GerarS1207() { Folha->GerarS1207(); }
  void GerarS1250() { Folha->GerarS1250(); }
  void GerarS1260() { Folha->GerarS1260(); }
  void GerarS1270() { Folha->GerarS1270(); }
  void GerarS1280() { Folha->GerarS1280(); }
  void GerarS1295() { Folha->GerarS1295(); }
  void GerarS1298() { Folha->GerarS1298(); }
  void GerarS1300() { Folha->GerarS1300(); }
  void GerarS2205() { Folha->GerarS2205(); }
  void GerarS2210() { Folha->GerarS2210(); }
  void GerarS2240() { Folha->GerarS2240(); }
  void GerarS2260() { Folha->GerarS2260(); }
  void GerarS2298() { Folha->GerarS2298(); }
  void GerarS2306() { Folha->GerarS2306(); }
  void GerarS2399() { Folha->GerarS2399(); }
  void GerarS2400() { Folha->GerarS2400(); }
  void GerarS3000() { Folha->GerarS3000(); }
  void MostrarProgresso(const std::string& Nome, int Posicao, int Ultima, int PausaFinal = 0) {
    Folha->MostrarProgresso(Nome, Posicao, Ultima, PausaFinal);
  }

  // ---- the guard and the command lock ----
  // Runs the handler; an exception's message is shown through the dialogs.
  void Proteger(const std::function<void()>& handler);
  // Runs a command under the guard with the command controls disabled; nothing while another
  // command runs.
  void ExecutarComando(const std::function<void()>& comando);
  bool ComandoEmExecucao() const { return FComandoEmExecucao; }
  // Enabling a command control while a command runs takes effect when the command ends.
  void HabilitarControle(QWidget* w, bool valor);
  bool ControleHabilitado(const QWidget* w) const;

  // ---- component handlers ----
  void ROZodIvavuv1StatusChange();
  void ROZodIvavuv1GerarLog(const std::string& ALogLine, bool& Tratado);
  void ROZodIvavuv1TransmissaoEventos(const std::string& AXML, TeSocialEventos ATipo);

  // ---- period fields ----
  void cbS1299Click();
  void chGeraReg1210GFeriasClick();
  void chGeraReg1210RecisaoClick();

  // ---- commands (their bodies live in uEsocialGeradorComandos.cpp) ----
  void btnCarregarArquivosClick();
  void btnGeradoCarregadorEnvioClick();
  void btnConsultarClick();
  void btnGerarClick();
  void btnEnviarClick();
  void btnCarregarXMLClick();
  void btnCarregarINIClick();
  void btnGerarEnviarClick();
  void btnConsIdeEveEmpClick();
  void btnConsIdeEveTabClick();
  void btnConsIdeEveTrabClick();
  void btnDownloadEventosClick();
  void Button1Click();
  void CBtodosClick();
  void sbtnCaminhoCertClick();
  // The "..." of "Arquivo de Certificados Raiz (CA)": the PEM file picker.
  void sbtnArquivoCAClick();
  void sbtnListaCertClick();
  void sbtnGetCertClick();
  void btnValidadeDataClick();
  void btnNumSerieClick();
  void btnSubjectNameClick();
  void btnCNPJClick();
  void btnIssuerNameClick();
  void btnSHA_RSAClick();
  void btnHTTPSClick();
  void btnX509Click();

  // ---- what the commands share (uEsocialGeradorComandos.cpp) ----
  // Sets the component's environment from rgTipoAmb (index 0 production, else restricted production).
  void DefinirAmbiente();
  // False (with the message and the focus in edtIdEmpregador) when the employer number is empty.
  bool ConferirEmpregador();
  // The generate step: builds the ticked events and ends as GravarEventosDaRodada says (written,
  // signed, validated and saved into the employer's eSocial folder of now, Docs emptied when
  // "Limpar Pasta Docs" is ticked (never of the files saved nor of the event files beside them),
  // the employer's older event files removed from the save folder, the folder
  // shown in edtPath50Evento; with no event built nothing is saved or removed). ArquivosDaRodada
  // receives the files saved. False when it was refused or failed (its message shown).
  bool GerarArquivos();
  // The S-1210 vacation and termination runs from the payroll tables (ConstruirS1210Ferias /
  // ConstruirS1210Recisao: the payroll side's runs, which report their own failures and leave the
  // files they saved in ArquivosDaRodada). False when refused or failed.
  bool GerarS1210Ferias();
  bool GerarS1210Recisao();
  // The lot load of a folder of files saved earlier ("Carregar XML"): the event files of
  // edtPath50Evento itself, or, when it holds none, of its sub-folder of this month, sent by
  // EnviarArquivos. Only the files named as the program saves its events (EhArquivoDeEvento) are
  // sent; the others are named in memoLog. False when it was refused or failed (its message shown).
  bool CarregarEEnviar();
  // Sends the files, in their order, in lots of 49, then writes the protocol text file. No file:
  // "Nenhum evento para enviar em <Pasta>" (shown, logged, error file), nothing sent, no protocol
  // file. A failed lot names its events' Ids (to be checked with the identifier consultation
  // before sending again); when it fails after earlier lots were answered, the protocol file is
  // written with those answers before the error is shown. False when refused or failed.
  bool EnviarArquivos(const std::vector<std::string>& Arquivos, const std::string& Pasta);
  // The folder of the protocol files: "Pasta padrão do Local do Arquivos de Envio" + "/" + yyyymm;
  // with that field empty the program's folder (beside the settings file), never the process's
  // current folder; a relative path is taken from the program's folder.
  std::string PastaProtocolo() const;
  // Writes "ProtocoloDeEnvioEmpregador <employer>_<ddmmyyyy>_<hhnnss>.txt" there with every line of
  // MemoDados; returns its path.
  std::string GravarArquivoProtocolo();
  // Sends the events the component holds as one lot (the lot send); false when refused for a
  // missing employer number. A failure raises.
  bool EnviarLote(bool LimparDocs = true);
  // "Limpar Pasta Docs" at the end of a road that sent a lot: Docs is emptied (LimparPastaDocs with
  // the files sent) when the lot was received by eSocial; a lot it did not receive leaves Docs as it
  // was and the Log says so. Nothing when the box is not ticked.
  void LimparDocsAposEnvio(const std::vector<std::string>& Arquivos, bool Recebido);
  // Shows the send-lot answer: MemoResp the raw answer, MemoDados the readable one. ComNrInsc:
  // the hidden direct command's form (employer number before each occurrence, protocol kept).
  void ExibirRetornoEnvio(bool ComNrInsc);
  // Writes the zip archive <PastaBase>/<edtIdEmpregador>/<Nome>_<ddmmyyyy>_<hhnnss>.zip of the files
  // (entries named by their base names, deflate). Nothing with an empty list. Files that cannot be
  // read are left out and named in one message and in memoLog. Returns the archive's path ("" when
  // none was written).
  std::string CompactarArquivos(const std::string& PastaBase, const std::string& Nome, const TStringList& Lista);
  // Writes <PastaBase>/EnviosCompactados/<Nome>_<ddmmyyyy>_<hhnnss>.zip of the files of lbCompactados
  // (an archive without entries when the list is empty). Returns the archive's path.
  std::string CompactarEnvios(const std::string& PastaBase, const std::string& Nome);
  void AvisarFaltando(const std::string& arquivo, const std::vector<std::string>& faltando);

  // Registers the window's certificate picker (through the dialogs) for the security back end.
  void RegistrarSeletorCertificado();

  // The wait after each lot send, in milliseconds (tests set 0).
  int EsperaAposEnvio = 1000;
  // The S-1210 vacation and termination runs (Folha->GerarS1210Ferias / GerarS1210Recisao; tests
  // put their own in): true when the run ended without failure; the files it saved are then in
  // ArquivosDaRodada.
  std::function<bool()> ConstruirS1210Ferias;
  std::function<bool()> ConstruirS1210Recisao;
  // The address of "HTTPS sem Certificado" (a public postal-code SOAP service).
  std::string URLTesteHTTPS = "https://apps.correios.com.br/SigepMasterJPA/AtendeClienteService/AtendeCliente";

  // ---- IJanelaFolha ----
  std::string Texto(const std::string& controle) const override;
  void SetTexto(const std::string& controle, const std::string& valor) override;
  bool Marcado(const std::string& controle) const override;
  void SetMarcado(const std::string& controle, bool valor) override;
  int Indice(const std::string& controle) const override;
  void SetIndice(const std::string& controle, int indice) override;
  bool Habilitado(const std::string& controle) const override;
  void SetHabilitado(const std::string& controle, bool valor) override;
  void Focar(const std::string& controle) override;
  void SetProgresso(int minimo, int maximo, int posicao) override;
  void LimparLog() override;
  void AdicionarCompactado(const std::string& caminho) override;
  void LimparCompactados() override;
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override;
  void Pausar(int milissegundos) override;
  void LimparSelecaoEventos() override;
  TROZodIvavuv& Componente() override { return *ROZodIvavuv1; }

  // Text of a status bar panel (0 to 5).
  std::string PainelStatus(int painel) const;
  // The status window when it was created.
  TfrmStatus* frmStatusInst() const { return FfrmStatus.get(); }
  // The 41 event boxes, in the order of their pages.
  const std::vector<QCheckBox*>& CaixasEventos() const { return FCaixasEventos; }
  // The command controls that are disabled while a command runs.
  const std::vector<QWidget*>& ControlesComando() const { return FControlesComando; }

  // ---- fields ----
  // The payroll records, the import and the builders; they reach the window through IJanelaFolha.
  std::unique_ptr<TFolha> Folha;
  std::string& PastaErro;         // folder of the error files (kept in Folha)
  std::string ProtocoloRetorno;   // protocol of the last lot accepted by the direct command
  TStringList ListaEnvio;         // event files of the last lot load
  std::vector<std::string> ArquivosDaRodada;  // event files saved by the last generate step or S-1210 run
  std::string PathEventosXML;     // folder of the last lot load

  std::unique_ptr<TROZodIvavuv> ROZodIvavuv1;
  // The payroll database (kept in Folha): adConexao, adConexCid, adTabelas and their queries.
  TBancoFolha& Banco;

  // ---- controls (object name = member name) ----
  QTabWidget* PageControl1;
  QPushButton* btnSalvarConfig;
  // "Geral"
  QCheckBox* cbxExibirErroSchema;
  QLineEdit* edtFormatoAlerta;
  QComboBox* cbFormaEmissao;
  QComboBox* cbVersaoDF;
  QCheckBox* cbxRetirarAcentos;
  QCheckBox* ckSalvar;
  QLineEdit* edtPathLogs;
  QToolButton* sbtnPathSalvar;
  QLineEdit* edtPathSchemas;
  QToolButton* spPathSchemas;
  QLineEdit* edtIdEmpregador;
  QLineEdit* edtIdTransmissor;
  QComboBox* cbTEmpregador;
  // "Certificado"
  QComboBox* cbSSLLib;
  QComboBox* cbCryptLib;
  QComboBox* cbHttpLib;
  QComboBox* cbXmlSignLib;
  QLineEdit* edtCaminho;
  QToolButton* sbtnCaminhoCert;
  QLineEdit* edtSenha;
  QLineEdit* edtNumSerie;
  QToolButton* sbtnGetCert1;
  QToolButton* sbtnGetCert;
  QLineEdit* edtArquivoCA;     // "Arquivo de Certificados Raiz (CA)": PEM roots trusted for the servers
  QToolButton* sbtnArquivoCA;
  QPushButton* btnValidadeData;
  QPushButton* btnNumSerie;
  QPushButton* btnSubjectName;
  QPushButton* btnCNPJ;
  QPushButton* btnIssuerName;
  QLineEdit* edtCalcHash;
  QPushButton* btnSHA_RSA;
  QCheckBox* cbAssinar;
  QPushButton* btnHTTPS;
  QPushButton* btnX509;
  QCheckBox* chEnviaEventos;
  // "WebService"
  TRadioGroup* rgTipoAmb;
  QCheckBox* cbxVisualizar;
  QCheckBox* cbxSalvarSOAP;
  QComboBox* cbSSLType;
  QSpinBox* seTimeOut;
  QCheckBox* cbxAjustarAut;
  QLineEdit* edtAguardar;
  QLineEdit* edtTentativas;
  QLineEdit* edtIntervalo;
  QLineEdit* edtProxyHost;
  QLineEdit* edtProxyPorta;
  QLineEdit* edtProxyUser;
  QLineEdit* edtProxySenha;
  // "Arquivos"
  QCheckBox* cbxSalvarArqs;
  QCheckBox* cbxPastaMensal;
  QCheckBox* cbxAdicionaLiteral;
  QCheckBox* cbxEmissaoPatheSocial;
  QCheckBox* cbxSalvaPathEvento;
  QCheckBox* cbxSepararPorCNPJ;
  QLineEdit* edtPatheSocial;
  QToolButton* sbPatheSocial;
  QLineEdit* edtPathEvento;
  QToolButton* sbPathEvento;
  QLineEdit* edtLocalArquivosINI;
  QToolButton* spPathArquivoINI;
  QLineEdit* edCamEMpresas;
  QLineEdit* edtPath50Evento;
  QLineEdit* edCodEmpresa;
  QCheckBox* CheckBox1;
  // Events
  QTabWidget* pgcEventos;
  QCheckBox* Checb_ZeraBase;
  QCheckBox* cbS1299;
  QCheckBox* cbS2241;
  QCheckBox* chGeraReg1210GFerias;
  QCheckBox* chGeraReg1210Recisao;
  QLineEdit* msk1210Ferias;
  QLineEdit* msk1210Recisao;
  QLineEdit* mskFechaPeriodico;
  QListWidget* CheckListBox1;
  // Commands and outputs
  QTabWidget* pgWebservice;
  QPushButton* btnCarregarArquivos;
  QPushButton* btnGeradoCarregadorEnvio;
  QPushButton* btnConsultar;
  QPushButton* btnGerar;
  QPushButton* btnEnviar;
  QPushButton* btnCarregarXML;
  QPushButton* btnCarregarINI;
  QPushButton* btnGerarEnviar;
  QPushButton* btnConsIdeEveEmp;
  QPushButton* btnConsIdeEveTab;
  QPushButton* btnConsIdeEveTrab;
  QPushButton* btnDownloadEventos;
  QPushButton* Button1;
  QCheckBox* CBtodos;
  TRadioGroup* rdgGrupo;
  QCheckBox* chkClear;
  QPlainTextEdit* MemoResp;
  QPlainTextEdit* memoLog;
  QPlainTextEdit* MemoXmlEnvio;
  QPlainTextEdit* MemoXmlRetorno;
  QPlainTextEdit* MemoDados;
  QListWidget* lbCompactados;
  // Status bar
  QStatusBar* SB;
  QProgressBar* ProgressBar1;
  std::vector<QLabel*> PaineisSB;  // panels 0..5 (panel 3 holds ProgressBar1 instead of a text)
  QFrame* PainelProgresso;         // panel 3

protected:
  // IJanelaFolha's hooks: the text comes made visible (AdicionarLog, MostrarMensagem, SetPainelStatus).
  void EscreverPainelStatus(int painel, const std::string& texto) override;
  void EscreverLog(const std::string& linha) override;
  void ExibirMensagem(const std::string& texto) override;

private:
  void CriarControles();
  QWidget* CriarPaginaGeral();
  QWidget* CriarPaginaCertificado();
  QWidget* CriarPaginaWebService();
  QWidget* CriarPaginaArquivos();
  QWidget* CriarPaginaEventos(int pagina);
  QWidget* CriarPaginaComandos();
  QWidget* CriarPaginaFormaEnvio();
  void CriarBarraStatus();
  void PreencherListas();
  void ConectarHandlers();
  void AplicarConfiguracaoProjeto();

  // A control by its object name; Exception naming it when there is none.
  QWidget* Controle(const std::string& nome) const;

  // Reading with one message per unreadable or out-of-range value, which then gives the default.
  int LerInteiro(const TMemIniFile& ini, const char* secao, const char* chave, int padrao, int minimo, int maximo,
                 std::vector<std::string>& avisos) const;
  int ConverterInteiro(const std::string& texto, const char* secao, const char* chave, int padrao,
                       std::vector<std::string>& avisos) const;
  void Avisar(const std::vector<std::string>& avisos);

  template <class E>
  void EscolherBiblioteca(QComboBox* lista, void (TGeralConf::*aplicar)(E));

  IDialogos& FDialogos;
  std::string FArquivoPrograma;
  std::unique_ptr<TfrmStatus> FfrmStatus;
  std::vector<QCheckBox*> FCaixasEventos;
  std::vector<QWidget*> FControlesComando;
  bool FComandoEmExecucao = false;
  std::map<QWidget*, bool> FEstadosBloqueados;  // command controls while a command runs
};
