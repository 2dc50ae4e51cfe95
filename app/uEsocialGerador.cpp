/*
 * Builds the main window in code and ties it to the settings file, the eSocial component and the
 * payroll object Folha. Settings go from the file into the controls and from there into the
 * component; saving writes the controls to the file and loads it again. Command buttons run
 * through ExecutarComando, which locks the command controls while the work runs on the window's
 * own thread, and Proteger turns exceptions into messages. Payroll code reaches controls by object
 * name, so a renamed control breaks its callers. Controls must exist before handlers are
 * connected, and lists be filled before settings are read.
 */
#include "app/uEsocialGerador.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>
#include <tuple>

#include "app/GrupoOpcoes.h"
#include "app/uStatus.h"
#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdConfiguracoes.h"
#include "framework/VAZaZIdOpenSSLUtil.h"
#include "framework/VAZaZIdSSL.h"
#include "framework/VAZaZIdWebService.h"
#include "platform/FileUtils.h"
#include "platform/Formatting.h"
#include "platform/IniFiles.h"
#include "platform/Process.h"
#include "platform/StrUtils.h"
#include "payroll/assembly/PurgaEventos.h"
#include "payroll/records/UUtil.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// One row of an event page: nome becomes the object name by which Controle finds the box, titulo
// is the UTF-8 text beside it.
struct CaixaEvento {
  const char* nome;
  const char* titulo;
};

// The event boxes of the three event pages, in page order.
const CaixaEvento kEventosTabela[] = {
    {"cbS1000", "S-1000 Informações do Empregador"},
    {"cbS1005", "S-1005 Tabela de Estabelecimentos e Obras de Construção Civil"},
    {"cbS1010", "S-1010 Tabela de Rubricas"},
    {"cbS1020", "S-1020 Tabela de Lotações/Departamentos"},
    {"cbS1030", "S-1030 Tabela de Cargos"},
    {"cbS1035", "S-1035 Tabela de Carreiras Públicas"},
    {"cbS1040", "S-1040 Tabela de Funções"},
    {"cbS1050", "S-1050 Tabela de Horários/Turnos de Trabalho"},
    {"cbS1060", "S-1060 Tabela de Ambientes de Trabalho"},
    {"cbS1070", "S-1070 - Tabela de Processos"},
    {"cbS1080", "S-1080 - Tabela de Operadores Portuários"},
};
// The order fixes the rows: cbS1299 is entry 10, counted from 0, and CriarPaginaEventos puts its
// period field in row 10 by number. An entry added or moved above it needs that row changed too,
// and the stretch in row 12 assumes twelve entries.
const CaixaEvento kEventosPeriodicos[] = {
    {"cbS1200", "S-1200 - Remuneração do Trabalhador"},
    {"cbS1202", "S-1202 - Remuneração de trabalhadores RPPS"},
    {"cbS1207", "S-1207 - Benefícios  Previdenciários - RPPS"},
    {"cbS1210", "S-1210 - Pagamentos de Rendimentos do Trabalho"},
    {"cbS1250", "S-1250 - Aquisição de Produção Rural"},
    {"cbS1260", "S-1260 - Comercialização da Produção Rural Pessoa Física"},
    {"cbS1270", "S-1270 - Contratação de Trabalhadores Avulsos Não Portuários"},
    {"cbS1280", "S-1280 - Informações Complementares aos Eventos Periódicos"},
    {"cbS1295", "S-1295 - Solicitação de Totalização para Pagamento em Contingência"},
    {"cbS1298", "S-1298 - Reabertura dos Eventos Periódicos"},
    {"cbS1299", "S-1299 - Fechamento dos Eventos Periódicos"},
    {"cbS1300", "S-1300 - Contribuição Sindical Patronal"},
};
// Eighteen entries fill two columns of nine, so a new one would start a third column. Names are
// matched with their case: the Convocação box is found as "cbs2260", with a small s.
const CaixaEvento kEventosNaoPeriodicos[] = {
    {"cbS2190", "S-2190 - Admissão de Trabalhador - Registro Preliminar"},
    {"cbS2200", "S-2200 -  Evento Admissão"},
    {"cbS2205", "S-2205 - Alteração de Dados Cadastrais do Trabalhador"},
    {"cbS2206", "S-2206 - Alteração do Contrato de Trabalho"},
    {"cbS2210", "S-2210 - Comunicação de Acidente de Trabalho"},
    {"cbS2220", "S-2220 -  Monitoramento da Saúde do Trabalhador"},
    {"cbS2230", "S-2230 - Afastamento Temporário"},
    {"cbS2240", "S-2240 -  Condições Ambientais do Trabalho - Fatores de Risco"},
    {"cbS2241", "S-2241 - Insalubridade, Periculosidade e Aposentadoria Especial"},
    {"cbS2250", "S-2250 - Aviso Prévio"},
    {"cbs2260", "S-2260 Convocação para Trabalho Intermitente"},
    {"cbS2298", "S-2298 - Reintegração"},
    {"cbS2299", "S-2299 - Desligamento"},
    {"cbS2300", "S-2300 - Trabalhador Sem Vínculo - Início"},
    {"cbS2306", "S-2306 - Trabalhador Sem Vínculo - Alteração Contratual"},
    {"cbS2399", "S-2399 - Trabalhador Sem Vínculo - Término"},
    {"cbS2400", "S-2400 - Cadastro de Benefícios Previdênciários - RPPS"},
    {"cbS3000", "S-3000 - Exclusão de Eventos"},
};

// The value names of the enumerations shown by the eight lists, in ordinal order.
const QStringList kSSLLib = {"libNone", "libOpenSSL", "libCapicom", "libCapicomDelphiSoap", "libWinCrypt", "libCustom"};
// The position of a name is its value: GravarConfiguracao stores the index of the list and
// LerConfiguracao casts it back to the enumeration. Inserting or reordering names would therefore
// change the meaning of settings files already saved.
const QStringList kCryptLib = {"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt"};
const QStringList kHttpLib = {"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL", "httpIndy"};
const QStringList kXmlSignLib = {"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"};
const QStringList kSSLType = {"LT_all", "LT_SSLv2", "LT_SSLv3", "LT_TLSv1", "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"};
const QStringList kFormaEmissao = {"teNormal", "teContingencia", "teSCAN", "teDPEC", "teFSDA",
                                   "teSVCAN",  "teSVCRS",        "teSVCSP", "teOffLine"};
// These names are also folder names: when the file sets no schema folder, LerConfiguracao appends
// the selected one to "Schemas/".
const QStringList kVersaoDF = {"ve02_04_01", "ve02_04_02", "ve02_05_00", "veS01_00_00"};
const QStringList kTEmpregador = {"tePessoaJuridica",
                                  "teOrgaoPublico",
                                  "tePessoaFisica",
                                  "teOrgaoPublicoExecutivoFederal",
                                  "teOrgaoPublicoLegislativoFederal",
                                  "teOrgaoPublicoJudiciarioFederal",
                                  "teOrgaoPublicoAutonomoFederal"};

// Returns the pointer it was given, with its own type, so that a control can be created, named and
// assigned in one expression.
template <class W>
W* Nomear(W* w, const char* nome) {
  w->setObjectName(nome);
  return w;
}

QCheckBox* Caixa(const char* nome, const char* titulo, QWidget* pai) {
  return Nomear(new QCheckBox(QString::fromUtf8(titulo), pai), nome);
}

QLineEdit* Edit(const char* nome, QWidget* pai) { return Nomear(new QLineEdit(pai), nome); }

QComboBox* Lista(const char* nome, QWidget* pai) {
  auto* c = Nomear(new QComboBox(pai), nome);
  // The width follows the minimum of ten characters and not the longest item, since names such as
  // teOrgaoPublicoLegislativoFederal would otherwise push the page wider than the fixed left
  // panel.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(10);
  return c;
}

QToolButton* BotaoPasta(const char* nome, QWidget* pai) {
  auto* b = Nomear(new QToolButton(pai), nome);
  b->setText("...");
  return b;
}

QPushButton* Botao(const char* nome, const char* titulo, QWidget* pai) {
  return Nomear(new QPushButton(QString::fromUtf8(titulo), pai), nome);
}

QLabel* Rotulo(const char* titulo, QWidget* pai) { return new QLabel(QString::fromUtf8(titulo), pai); }

// A label above its field (and the field's buttons beside it).
void Campo(QVBoxLayout* layout, const char* rotulo, QWidget* campo, std::initializer_list<QWidget*> botoes = {}) {
  auto* r = Rotulo(rotulo, campo->parentWidget());
  r->setBuddy(campo);
  layout->addWidget(r);
  if (botoes.size() == 0) {
    layout->addWidget(campo);
    return;
  }
  auto* linha = new QHBoxLayout;
  linha->setSpacing(2);
  // The field takes all the width that the buttons leave, because it is the one item with a
  // stretch factor.
  linha->addWidget(campo, 1);
  for (QWidget* b : botoes) linha->addWidget(b);
  layout->addLayout(linha);
}

QPlainTextEdit* Memo(const char* nome, QWidget* pai) {
  auto* m = Nomear(new QPlainTextEdit(pai), nome);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  return m;
}

// The content may arrive with another parent, as the memos do with the tab widget; adding it to
// this layout makes the new page its parent. The page itself has no parent until addTab takes it.
QWidget* Pagina(QWidget* conteudo) {
  auto* p = new QWidget;
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(2, 2, 2, 2);
  l->addWidget(conteudo);
  return p;
}

// A page whose content scrolls when the window is too small for it.
std::pair<QScrollArea*, QVBoxLayout*> PaginaRolavel() {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  // The content is resized to the width of the view, so it has to fit there; what does not fit in
  // height is reached with the vertical bar.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* conteudo = new QWidget;
  auto* layout = new QVBoxLayout(conteudo);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(2);
  // The layout is already installed on the content at this point; QScrollArea expects that order,
  // or the content may stay invisible.
  area->setWidget(conteudo);
  return {area, layout};
}

// The masked edits of the MMYY periods: four digits, centred, hidden until their box is ticked.
QLineEdit* CampoPeriodo(const char* nome, QWidget* pai) {
  auto* e = Edit(nome, pai);
  e->setMaxLength(4);
  e->setAlignment(Qt::AlignCenter);
  // The pattern accepts zero to four digits because a validator also judges the text while it is
  // being typed. It keeps out letters but lets an incomplete "12" stand, so a filled field is not
  // proof of a full period.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), e));
  e->setFixedWidth(60);
  e->setPlaceholderText("MMAA");
  e->setHidden(true);
  return e;
}

// Removes one slash of a pair and searches again, so runs of any length shrink to one: "a///b"
// becomes "a//b" and then "a/b". A double slash at the start is reduced as well.
std::string ReduzirBarras(std::string s) {
  size_t p;
  while ((p = s.find("//")) != std::string::npos) s.erase(p, 1);
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Creation

TFrmEsocialGerador::TFrmEsocialGerador(IDialogos& dialogos, const std::string& arquivoPrograma, QWidget* parent)
    : QWidget(parent), Folha(std::make_unique<TFolha>(*this)),
      PastaErro(Folha->PastaErro),
      Banco(Folha->Banco),
      FDialogos(dialogos) {
  setObjectName("FrmEsocialGerador");
  // An empty argument means the running program. A given path moves the settings file and the
  // program folder along with it, since both are derived from this member.
  FArquivoPrograma = arquivoPrograma.empty() ? platform::ProgramFilePath() : arquivoPrograma;
  // The framework's own defaults (Docs, Schemas, the service table file) follow the same folder.
  if (!arquivoPrograma.empty()) platform::SetProgramFilePath(arquivoPrograma);

  ROZodIvavuv1 = std::make_unique<TROZodIvavuv>();
  ROZodIvavuv1->Name = "ROZodIvavuv1";
  // The controls do not exist yet, so nothing called from here may look one up by name: Controle
  // would throw.
  Folha->UsarBanco();
  // The list of written files is copied whether the run returned true or false, so
  // ArquivosDaRodada also shows what an unsuccessful run left. An exception skips the copy and
  // leaves the list of the run before.
  ConstruirS1210Ferias = [this] {
    const bool ok = Folha->GerarS1210Ferias();
    ArquivosDaRodada = Folha->ArquivosGravados;
    return ok;
  };
  ConstruirS1210Recisao = [this] {
    const bool ok = Folha->GerarS1210Recisao();
    ArquivosDaRodada = Folha->ArquivosGravados;
    return ok;
  };
  // The component gets its handlers here, before the memos that some of them write to are created,
  // so it must not send or report anything until CriarControles has run.
  AplicarConfiguracaoProjeto();
  // This callback and the certificate selector capture the window and are registered outside it;
  // the destructor withdraws both.
  DefinirExibirMensagem([this](const std::string& m) { FDialogos.MostrarMensagem(m); });
  RegistrarSeletorCertificado();

  setWindowTitle("eSocial Vlox");
  // ConectarHandlers uses the pointers that CriarControles assigns, so the two cannot change
  // places.
  CriarControles();
  ConectarHandlers();
  resize(1021, 635);

  // FormCreate.
  Proteger([this] {
    // The whole block runs under Proteger: an exception shows a message and skips the remaining
    // steps, but the window is still constructed.
    SetPainelStatus(1, VersaoDoExecutavel());
    PageControl1->setCurrentIndex(0);
    pgWebservice->setCurrentIndex(0);
    pgcEventos->setCurrentIndex(0);
    CriarRegistrosEventos();
    // The lists must be filled before the settings are read: LerConfiguracao takes the last index
    // of each list as the highest value allowed, and an empty list has none to select.
    PreencherListas();
    LerConfiguracao();
  });
}

TFrmEsocialGerador::~TFrmEsocialGerador() {
  // The callbacks hold a pointer to this window. They are cleared first, while its members still
  // exist, so that a message or a status change arriving during or after destruction cannot reach
  // a dead object.
  DefinirExibirMensagem(nullptr);
  DefinirSeletorCertificado(nullptr);
  ROZodIvavuv1->OnStatusChange = nullptr;
  ROZodIvavuv1->OnGerarLog = nullptr;
  ROZodIvavuv1->OnTransmissaoEventos = nullptr;
}

// The settings the window gives its component before the settings file is read.
void TFrmEsocialGerador::AplicarConfiguracaoProjeto() {
  TConfiguracoeseSocial* cfg = ROZodIvavuv1->Configuracoes();
  cfg->Geral()->SetFormatoAlerta(cFormatoAlertaPadrao);
  cfg->Geral()->VersaoDF = ve02_04_02;
  cfg->WebServices()->SetUF("SP");
  cfg->WebServices()->Ambiente = taProducao;
  cfg->WebServices()->AguardarConsultaRet = 0;
  // LerConfiguracao replaces this and the interval with the file's values, or with 5 and 0 when
  // the keys are missing. The 10 and 2000 given here come into play when such a field turns out
  // empty: it then shows what the component holds.
  cfg->WebServices()->SetTentativas(10);
  cfg->WebServices()->SetIntervaloTentativas(2000);
  cfg->WebServices()->QuebradeLinha = "|";
  ROZodIvavuv1->OnStatusChange = [this](TComponent*) { ROZodIvavuv1StatusChange(); };
  ROZodIvavuv1->OnGerarLog = [this](const std::string& linha, bool& tratado) { ROZodIvavuv1GerarLog(linha, tratado); };
  ROZodIvavuv1->OnTransmissaoEventos = [this](const std::string& xml, TeSocialEventos tipo) {
    ROZodIvavuv1TransmissaoEventos(xml, tipo);
  };
}

// The result ends in a delimiter, so callers append a name directly: for "/opt/g/gerador" it is
// "/opt/g/", and the Docs folder is "/opt/g/Docs".
std::string TFrmEsocialGerador::PastaPrograma() const {
  return platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(FArquivoPrograma));
}

// The suffix is added to the full name and replaces no extension: "gerador" gives "gerador.ini",
// "gerador.bin" gives "gerador.bin.ini".
std::string TFrmEsocialGerador::ArquivoConfiguracao() const { return FArquivoPrograma + ".ini"; }

// Each page function creates its controls and assigns the member pointers as a side effect, then
// returns the page for its tab. The order of the addTab calls defines the page numbers used
// elsewhere, such as 1 for "Certificado" in ConferirConfiguracao.
void TFrmEsocialGerador::CriarControles() {
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->setSpacing(0);
  auto* corpo = new QHBoxLayout;
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(2);
  principal->addLayout(corpo, 1);

  // Left panel: the settings pages and the save button.
  auto* esquerda = Nomear(new QFrame(this), "pnlEsquerda");
  esquerda->setFixedWidth(281);
  auto* le = new QVBoxLayout(esquerda);
  le->setContentsMargins(2, 2, 2, 2);
  PageControl1 = Nomear(new QTabWidget(esquerda), "PageControl1");
  PageControl1->setUsesScrollButtons(false);
  // Four pages side by side in the 281 pixels of the panel.
  PageControl1->setStyleSheet("QTabBar::tab { padding: 4px 7px; }");
  PageControl1->addTab(CriarPaginaGeral(), "Geral");
  PageControl1->addTab(CriarPaginaCertificado(), "Certificado");
  PageControl1->addTab(CriarPaginaWebService(), "WebService");
  PageControl1->addTab(CriarPaginaArquivos(), "Arquivos");
  le->addWidget(PageControl1, 1);
  btnSalvarConfig = Botao("btnSalvarConfig", "Salvar Configurações", esquerda);
  le->addWidget(btnSalvarConfig);
  corpo->addWidget(esquerda);

  // Right side: events, commands and outputs.
  auto* direita = new QVBoxLayout;
  direita->setContentsMargins(0, 2, 2, 0);
  corpo->addLayout(direita, 1);

  pgcEventos = Nomear(new QTabWidget(this), "pgcEventos");
  pgcEventos->addTab(CriarPaginaEventos(0), "Eventos de Tabela");
  pgcEventos->addTab(CriarPaginaEventos(1), "Eventos Periódicos");
  pgcEventos->addTab(CriarPaginaEventos(2), "Eventos Não Periódicos");
  pgcEventos->addTab(CriarPaginaEventos(3), "Lista De Cadastro");
  direita->addWidget(pgcEventos, 1);

  pgWebservice = Nomear(new QTabWidget(this), "pgWebservice");
  // The height of the lower tabs is fixed, so when the window grows, the event pages above, which
  // have the stretch, receive the extra space.
  pgWebservice->setFixedHeight(265);
  pgWebservice->addTab(CriarPaginaComandos(), "Comandos");
  pgWebservice->addTab(CriarPaginaFormaEnvio(), "Forma de Envio");
  MemoResp = Memo("MemoResp", pgWebservice);
  pgWebservice->addTab(Pagina(MemoResp), "Resposta");
  memoLog = Memo("memoLog", pgWebservice);
  pgWebservice->addTab(Pagina(memoLog), "Log");
  MemoXmlEnvio = Memo("MemoXmlEnvio", pgWebservice);
  pgWebservice->addTab(Pagina(MemoXmlEnvio), "XML de Envio");
  MemoXmlRetorno = Memo("MemoXmlRetorno", pgWebservice);
  pgWebservice->addTab(Pagina(MemoXmlRetorno), "XML Retorno");
  MemoDados = Memo("MemoDados", pgWebservice);
  pgWebservice->addTab(Pagina(MemoDados), "Dados");
  lbCompactados = Nomear(new QListWidget(pgWebservice), "lbCompactados");
  pgWebservice->addTab(Pagina(lbCompactados), "Compactados");
  direita->addWidget(pgWebservice);

  CriarBarraStatus();
  principal->addWidget(SB);

  // Filled last because it copies pointers, which must all be assigned by now. It holds the
  // buttons connected as commands, plus the five lists whose handlers change the component at
  // once; locking them keeps the back ends from being switched while a command is using them. A
  // new command button belongs here too, or it stays clickable during a run.
  FControlesComando = {btnCarregarArquivos, btnGeradoCarregadorEnvio, btnConsultar, btnGerar, btnEnviar,
                       btnCarregarXML, btnCarregarINI, btnGerarEnviar, btnConsIdeEveEmp, btnConsIdeEveTab,
                       btnConsIdeEveTrab, btnDownloadEventos, Button1, sbtnCaminhoCert, sbtnGetCert1,
                       sbtnGetCert, sbtnArquivoCA, btnValidadeData, btnNumSerie, btnSubjectName, btnCNPJ, btnIssuerName,
                       btnSHA_RSA, btnHTTPS, btnX509, btnSalvarConfig, cbSSLLib, cbCryptLib, cbHttpLib,
                       cbXmlSignLib, cbSSLType};
}

QWidget* TFrmEsocialGerador::CriarPaginaGeral() {
  auto [area, l] = PaginaRolavel();
  // Controls take the scrolled content as parent, not the scroll area around it, so that they move
  // with it. The lists stay empty here; PreencherListas fills them later.
  QWidget* p = area->widget();
  cbxExibirErroSchema = Caixa("cbxExibirErroSchema", "Exibir Erro Schema", p);
  l->addWidget(cbxExibirErroSchema);
  edtFormatoAlerta = Edit("edtFormatoAlerta", p);
  Campo(l, "Formato Alerta", edtFormatoAlerta);
  cbFormaEmissao = Lista("cbFormaEmissao", p);
  Campo(l, "Forma de Emissão", cbFormaEmissao);
  cbVersaoDF = Lista("cbVersaoDF", p);
  Campo(l, "Versão Documento Fiscal", cbVersaoDF);
  cbxRetirarAcentos = Caixa("cbxRetirarAcentos", "Retirar Acentos dos XMLs enviados", p);
  l->addWidget(cbxRetirarAcentos);
  ckSalvar = Caixa("ckSalvar", "Salvar Arquivos de Envio e Resposta", p);
  l->addWidget(ckSalvar);
  edtPathLogs = Edit("edtPathLogs", p);
  sbtnPathSalvar = BotaoPasta("sbtnPathSalvar", p);
  Campo(l, "Pasta dos Arquivos de Envio e Resposta", edtPathLogs, {sbtnPathSalvar});
  edtPathSchemas = Edit("edtPathSchemas", p);
  spPathSchemas = BotaoPasta("spPathSchemas", p);
  Campo(l, "Diretórios com os arquivos XSD(Schemas)", edtPathSchemas, {spPathSchemas});
  edtIdEmpregador = Edit("edtIdEmpregador", p);
  edtIdEmpregador->setToolTip("Necessario CPF / CNPJ do Empregador");
  edtIdEmpregador->setPlaceholderText("Necessario Dado do Empregador");
  Campo(l, "CPF / CNPJ do Empregador", edtIdEmpregador);
  edtIdTransmissor = Edit("edtIdTransmissor", p);
  Campo(l, "CNPJ do Transmissor", edtIdTransmissor);
  cbTEmpregador = Lista("cbTEmpregador", p);
  Campo(l, "Tipo de Empregador", cbTEmpregador);
  l->addStretch(1);
  return area;
}

QWidget* TFrmEsocialGerador::CriarPaginaCertificado() {
  auto [area, l] = PaginaRolavel();
  QWidget* p = area->widget();
  auto* grade = new QGridLayout;
  grade->setSpacing(2);
  cbSSLLib = Lista("cbSSLLib", p);
  cbCryptLib = Lista("cbCryptLib", p);
  cbHttpLib = Lista("cbHttpLib", p);
  cbXmlSignLib = Lista("cbXmlSignLib", p);
  const std::pair<const char*, QComboBox*> libs[] = {
      {"SSLLib", cbSSLLib}, {"CryptLib", cbCryptLib}, {"HttpLib", cbHttpLib}, {"XMLSignLib", cbXmlSignLib}};
  int linha = 0;
  for (const auto& [rotulo, lista] : libs) {
    grade->addWidget(Rotulo(rotulo, p), linha, 0);
    // The row number advances in this second call, so a label and its list share a row: SSLLib
    // gets row 0 and XMLSignLib row 3.
    grade->addWidget(lista, linha++, 1);
  }
  grade->setColumnStretch(1, 1);
  l->addLayout(grade);

  edtCaminho = Edit("edtCaminho", p);
  sbtnCaminhoCert = BotaoPasta("sbtnCaminhoCert", p);
  Campo(l, "Caminho", edtCaminho, {sbtnCaminhoCert});
  edtSenha = Edit("edtSenha", p);
  // The echo mode hides the characters on the screen only; Texto and GravarConfiguracao still read
  // the password as typed.
  edtSenha->setEchoMode(QLineEdit::Password);
  Campo(l, "Senha", edtSenha);
  edtNumSerie = Edit("edtNumSerie", p);
  sbtnGetCert1 = BotaoPasta("sbtnGetCert1", p);
  sbtnGetCert1->setToolTip("Lista de certificados");
  sbtnGetCert = BotaoPasta("sbtnGetCert", p);
  sbtnGetCert->setText("?");
  sbtnGetCert->setToolTip("Selecionar certificado");
  Campo(l, "Número de Série", edtNumSerie, {sbtnGetCert1, sbtnGetCert});
  // The PEM or DER file with the root certificates (ICP-Brasil) that the system's store lacks: without it
  // no eSocial server can be verified.
  edtArquivoCA = Edit("edtArquivoCA", p);
  edtArquivoCA->setToolTip(
      "Arquivo PEM ou DER com as autoridades certificadoras raiz (ICP-Brasil) dos servidores do eSocial");
  sbtnArquivoCA = BotaoPasta("sbtnArquivoCA", p);
  Campo(l, "Arquivo de Certificados Raiz (CA)", edtArquivoCA, {sbtnArquivoCA});

  auto* dados = new QGridLayout;
  dados->setSpacing(2);
  btnValidadeData = Botao("btnValidadeData", "Data de Validade", p);
  btnNumSerie = Botao("btnNumSerie", "Num.Série", p);
  btnSubjectName = Botao("btnSubjectName", "Subject Name", p);
  btnCNPJ = Botao("btnCNPJ", "CNPJ", p);
  btnIssuerName = Botao("btnIssuerName", "Issuer Name", p);
  dados->addWidget(btnValidadeData, 0, 0);
  dados->addWidget(btnNumSerie, 0, 1);
  dados->addWidget(btnSubjectName, 1, 0);
  dados->addWidget(btnCNPJ, 1, 1);
  dados->addWidget(btnIssuerName, 2, 0);
  l->addLayout(dados);

  auto* hash = Nomear(new QGroupBox("Calculo de Hash e assinatura", p), "gbHash");
  auto* lh = new QGridLayout(hash);
  lh->setContentsMargins(6, 4, 6, 4);
  edtCalcHash = Edit("edtCalcHash", hash);
  edtCalcHash->setText("0123456789");
  btnSHA_RSA = Botao("btnSHA_RSA", "SHA256+RSA", hash);
  cbAssinar = Caixa("cbAssinar", "Assinar", hash);
  cbAssinar->setChecked(true);
  lh->addWidget(edtCalcHash, 0, 0, 1, 2);
  lh->addWidget(btnSHA_RSA, 1, 0);
  lh->addWidget(cbAssinar, 1, 1);
  l->addWidget(hash);

  auto* testes = new QHBoxLayout;
  btnHTTPS = Botao("btnHTTPS", "HTTPS sem Certificado", p);
  btnX509 = Botao("btnX509", "Leitura de X509", p);
  testes->addWidget(btnHTTPS);
  testes->addWidget(btnX509);
  l->addLayout(testes);

  chEnviaEventos = Caixa("chEnviaEventos", "GERAR E ENVIA EVENTOS", p);
  l->addWidget(chEnviaEventos);
  l->addStretch(1);
  return area;
}

QWidget* TFrmEsocialGerador::CriarPaginaWebService() {
  auto [area, l] = PaginaRolavel();
  QWidget* p = area->widget();
  rgTipoAmb = new TRadioGroup("rgTipoAmb", "Selecione o Ambiente de Destino", {"Produção", "Homologação"}, p);
  l->addWidget(rgTipoAmb);
  cbxVisualizar = Caixa("cbxVisualizar", "Visualizar Mensagem", p);
  l->addWidget(cbxVisualizar);
  cbxSalvarSOAP = Caixa("cbxSalvarSOAP", "Salvar envelope SOAP", p);
  l->addWidget(cbxSalvarSOAP);

  auto* grade = new QGridLayout;
  grade->setSpacing(2);
  cbSSLType = Lista("cbSSLType", p);
  cbSSLType->setToolTip("Depende de configuração de  SSL.HttpLib");
  seTimeOut = Nomear(new QSpinBox(p), "seTimeOut");
  // The spin box itself enforces this range, also for values set by code. LerConfiguracao relies
  // on that for the TimeOut key.
  seTimeOut->setRange(1000, 999999);
  seTimeOut->setSingleStep(10);
  grade->addWidget(Rotulo("SSLType", p), 0, 0);
  grade->addWidget(cbSSLType, 0, 1);
  grade->addWidget(Rotulo("TimeOut", p), 1, 0);
  grade->addWidget(seTimeOut, 1, 1);
  grade->setColumnStretch(1, 1);
  l->addLayout(grade);

  cbxAjustarAut = Caixa("cbxAjustarAut", "Ajustar Automaticamente prop. \"Aguardar\"", p);
  l->addWidget(cbxAjustarAut);
  auto* retorno = Nomear(new QGroupBox("Retorno de Envio do eSocial ", p), "gbxRetornoEnvio");
  auto* lr = new QGridLayout(retorno);
  lr->setContentsMargins(6, 4, 6, 4);
  lr->setSpacing(2);
  edtAguardar = Edit("edtAguardar", retorno);
  edtTentativas = Edit("edtTentativas", retorno);
  edtIntervalo = Edit("edtIntervalo", retorno);
  const QString dicaAguardar = "Aguardar quantos segundos para primeira consulta de retorno de envio";
  edtAguardar->setToolTip(dicaAguardar);
  auto* rotAguardar = Rotulo("Aguardar", retorno);
  rotAguardar->setToolTip(dicaAguardar);
  lr->addWidget(rotAguardar, 1, 0);
  lr->addWidget(Rotulo("Tentativas", retorno), 1, 1);
  lr->addWidget(Rotulo("Intervalo", retorno), 1, 2);
  lr->addWidget(edtAguardar, 2, 0);
  lr->addWidget(edtTentativas, 2, 1);
  lr->addWidget(edtIntervalo, 2, 2);
  l->addWidget(retorno);

  auto* proxy = Nomear(new QGroupBox("Proxy", p), "gbProxy");
  auto* lp = new QGridLayout(proxy);
  lp->setContentsMargins(6, 4, 6, 4);
  lp->setSpacing(2);
  edtProxyHost = Edit("edtProxyHost", proxy);
  edtProxyPorta = Edit("edtProxyPorta", proxy);
  edtProxyPorta->setMaximumWidth(60);
  edtProxyUser = Edit("edtProxyUser", proxy);
  edtProxySenha = Edit("edtProxySenha", proxy);
  edtProxySenha->setEchoMode(QLineEdit::Password);
  lp->addWidget(Rotulo("Host", proxy), 0, 0);
  lp->addWidget(Rotulo("Porta", proxy), 0, 1);
  lp->addWidget(edtProxyHost, 1, 0);
  lp->addWidget(edtProxyPorta, 1, 1);
  lp->addWidget(Rotulo("Usuário", proxy), 2, 0);
  lp->addWidget(Rotulo("Senha", proxy), 2, 1);
  lp->addWidget(edtProxyUser, 3, 0);
  lp->addWidget(edtProxySenha, 3, 1);
  l->addWidget(proxy);
  l->addStretch(1);
  return area;
}

QWidget* TFrmEsocialGerador::CriarPaginaArquivos() {
  auto [area, l] = PaginaRolavel();
  QWidget* p = area->widget();
  cbxSalvarArqs = Caixa("cbxSalvarArqs", "Salvar Arquivos em Pastas Separadas", p);
  cbxPastaMensal = Caixa("cbxPastaMensal", "Criar Pastas Mensalmente", p);
  cbxAdicionaLiteral = Caixa("cbxAdicionaLiteral", "Adicionar Literal no nome das pastas", p);
  cbxEmissaoPatheSocial = Caixa("cbxEmissaoPatheSocial", "Salvar eSocial pelo campo Data de Emissão", p);
  cbxSalvaPathEvento = Caixa("cbxSalvaPathEvento", "Salvar Arqs de Eventos", p);
  cbxSepararPorCNPJ = Caixa("cbxSepararPorCNPJ", "Separar Arqs pelo CNPJ do Certificado", p);
  for (QCheckBox* c : {cbxSalvarArqs, cbxPastaMensal, cbxAdicionaLiteral, cbxEmissaoPatheSocial, cbxSalvaPathEvento,
                       cbxSepararPorCNPJ})
    l->addWidget(c);
  edtPatheSocial = Edit("edtPatheSocial", p);
  sbPatheSocial = BotaoPasta("sbPatheSocial", p);
  Campo(l, "Pasta Arquivos eSocial", edtPatheSocial, {sbPatheSocial});
  edtPathEvento = Edit("edtPathEvento", p);
  sbPathEvento = BotaoPasta("sbPathEvento", p);
  Campo(l, "Pasta Arquivos Evento", edtPathEvento, {sbPathEvento});
  edtLocalArquivosINI = Edit("edtLocalArquivosINI", p);
  spPathArquivoINI = BotaoPasta("spPathArquivoINI", p);
  Campo(l, "Pasta padrão do Local do Arquivos de Envio", edtLocalArquivosINI, {spPathArquivoINI});
  edCamEMpresas = Edit("edCamEMpresas", p);
  Campo(l, "Pasta Empresas", edCamEMpresas);
  edtPath50Evento = Edit("edtPath50Evento", p);
  Campo(l, "Pasta Arquivos 50 Eventos", edtPath50Evento);
  edCodEmpresa = Edit("edCodEmpresa", p);
  Campo(l, "Codigo da Empresa", edCodEmpresa);
  CheckBox1 = Caixa("CheckBox1", "NÃO GERA TAG \"INDSIMPLES\"", p);
  l->addWidget(CheckBox1);
  l->addStretch(1);
  return area;
}

QWidget* TFrmEsocialGerador::CriarPaginaEventos(int pagina) {
  auto* p = new QWidget;
  auto* grade = new QGridLayout(p);
  grade->setContentsMargins(4, 4, 4, 4);
  grade->setHorizontalSpacing(6);
  grade->setVerticalSpacing(1);
  auto adicionar = [&](const CaixaEvento& c) {
    auto* caixa = Caixa(c.nome, c.titulo, p);
    // The order of this list is page order, then table order: 11 table events, 12 periodic and 18
    // non-periodic ones. LimparSelecaoEventos goes through it, so boxes made without this helper,
    // such as the two S1210 runs and Checb_ZeraBase, are not in it.
    FCaixasEventos.push_back(caixa);
    return caixa;
  };
  switch (pagina) {
    case 0: {
      int linha = 0;
      for (const auto& c : kEventosTabela) grade->addWidget(adicionar(c), linha++, 0);
      Checb_ZeraBase = Caixa("Checb_ZeraBase", "Zera Base Homologação", p);
      grade->addWidget(Checb_ZeraBase, 0, 1, Qt::AlignTop);
      grade->setColumnStretch(1, 1);
      grade->setRowStretch(linha, 1);
      break;
    }
    case 1: {
      // The twelve boxes in one column; the S-1210 runs and the period fields beside them.
      int i = 0;
      for (const auto& c : kEventosPeriodicos) {
        QCheckBox* caixa = adicionar(c);
        grade->addWidget(caixa, i++, 0);
        // The member is picked out by its name in the table. If the entry were renamed there and
        // not here, cbS1299 would never be assigned, and ConectarHandlers and cbS1299Click use it
        // without a test.
        if (std::string(c.nome) == "cbS1299") cbS1299 = caixa;
      }
      mskFechaPeriodico = CampoPeriodo("mskFechaPeriodico", p);
      grade->addWidget(mskFechaPeriodico, 10, 1, 1, 2, Qt::AlignLeft);
      chGeraReg1210GFerias = Caixa("chGeraReg1210GFerias", "S1210 - Ferias (MMYY)", p);
      chGeraReg1210Recisao = Caixa("chGeraReg1210Recisao", "S1210 - Recisão (MMYY)", p);
      msk1210Ferias = CampoPeriodo("msk1210Ferias", p);
      msk1210Recisao = CampoPeriodo("msk1210Recisao", p);
      grade->addWidget(chGeraReg1210GFerias, 0, 1);
      grade->addWidget(msk1210Ferias, 0, 2, Qt::AlignLeft);
      grade->addWidget(chGeraReg1210Recisao, 1, 1);
      grade->addWidget(msk1210Recisao, 1, 2, Qt::AlignLeft);
      grade->setColumnStretch(3, 1);
      grade->setRowStretch(12, 1);
      break;
    }
    case 2: {
      int i = 0;
      for (const auto& c : kEventosNaoPeriodicos) {
        QCheckBox* caixa = adicionar(c);
        // Fills downward first: entry 8 goes to row 8 of column 0 and entry 9 to row 0 of column
        // 1.
        grade->addWidget(caixa, i % 9, i / 9);
        if (std::string(c.nome) == "cbS2241") cbS2241 = caixa;
        ++i;
      }
      // Disabling stops the user's clicks; code can still tick or untick the box through
      // SetMarcado.
      cbS2241->setEnabled(false);
      grade->setRowStretch(9, 1);
      grade->setColumnStretch(2, 1);
      break;
    }
    default: {
      CheckListBox1 = Nomear(new QListWidget(p), "CheckListBox1");
      for (const char* item : {"Segue 1", "Segue 2", "Segue 3", "Segue 4"}) {
        auto* it = new QListWidgetItem(item, CheckListBox1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box once it has a check state; the flag above only lets the user
        // change it.
        it->setCheckState(Qt::Unchecked);
      }
      CheckListBox1->setHidden(true);
      grade->addWidget(CheckListBox1, 0, 0);
      break;
    }
  }
  return p;
}

QWidget* TFrmEsocialGerador::CriarPaginaComandos() {
  auto* p = new QWidget;
  auto* grade = new QGridLayout(p);
  grade->setContentsMargins(8, 8, 8, 8);
  grade->setSpacing(6);
  btnCarregarArquivos = Botao("btnCarregarArquivos", "Carregar Arquivo", p);
  btnGeradoCarregadorEnvio = Botao("btnGeradoCarregadorEnvio", "Gerar e Enviar", p);
  btnGeradoCarregadorEnvio->setEnabled(false);
  btnConsultar = Botao("btnConsultar", "Consultar Protocolo", p);
  grade->addWidget(btnCarregarArquivos, 0, 0);
  grade->addWidget(btnGeradoCarregadorEnvio, 0, 1);
  grade->addWidget(btnConsultar, 0, 2);

  // Created hidden; nothing shows them.
  btnGerar = Botao("btnGerar", "Gerar Arquivos", p);
  btnEnviar = Botao("btnEnviar", "Enviar", p);
  btnCarregarXML = Botao("btnCarregarXML", "Carregar XML", p);
  btnCarregarINI = Botao("btnCarregarINI", "Carregar INI", p);
  btnGerarEnviar = Botao("btnGerarEnviar", "Gerar e Enviar", p);
  btnGerarEnviar->setEnabled(false);
  btnConsIdeEveEmp = Botao("btnConsIdeEveEmp", "Consultar Identificadores Eventos Empregador", p);
  btnConsIdeEveTab = Botao("btnConsIdeEveTab", "Consultar Identificadores Eventos Tabela", p);
  btnConsIdeEveTrab = Botao("btnConsIdeEveTrab", "Consultar Identificadores Eventos Trabalhador", p);
  btnDownloadEventos = Botao("btnDownloadEventos", "Download Eventos", p);
  Button1 = Botao("Button1", "Listar", p);
  CBtodos = Caixa("CBtodos", "Selecionar Todos", p);
  int i = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{btnGerar, btnEnviar, btnCarregarXML, btnCarregarINI,
                                                    btnGerarEnviar, btnConsIdeEveEmp, btnConsIdeEveTab,
                                                    btnConsIdeEveTrab, btnDownloadEventos, Button1, CBtodos}) {
    w->setHidden(true);
    // Row 0 belongs to the three visible buttons, so these start in row 1, three to a row: the
    // last, CBtodos with i = 10, lands in row 4, column 1. Hidden widgets take no space in the
    // grid.
    grade->addWidget(w, 1 + i / 3, i % 3);
    ++i;
  }
  grade->setRowStretch(6, 1);
  grade->setColumnStretch(3, 1);
  return p;
}

QWidget* TFrmEsocialGerador::CriarPaginaFormaEnvio() {
  auto* p = new QWidget;
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(8, 8, 8, 8);
  rdgGrupo = new TRadioGroup("rdgGrupo", "  Grupo  ", {"Iniciais ou Tabelas ", "Não periódicos", "Periódicos."}, p);
  // One option is chosen from the start, so code that reads the group gets 0 and not -1 before the
  // user has touched it.
  rdgGrupo->SetItemIndex(0);
  rdgGrupo->setMaximumWidth(260);
  l->addWidget(rdgGrupo);
  chkClear = Caixa("chkClear", "Limpar Pasta Docs", p);
  l->addWidget(chkClear);
  l->addStretch(1);
  return p;
}

void TFrmEsocialGerador::CriarBarraStatus() {
  SB = Nomear(new QStatusBar(this), "SB");
  SB->setSizeGripEnabled(false);
  const int larguras[] = {50, 200, 80, 150, 150, 150};
  const char* textos[] = {"Versão", "Dados", "Progresso", "", "", ""};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) {
      PainelProgresso = Nomear(new QFrame(SB), "SBPainel3");
      PainelProgresso->setFixedWidth(larguras[i]);
      auto* l = new QHBoxLayout(PainelProgresso);
      l->setContentsMargins(0, 0, 0, 0);
      ProgressBar1 = Nomear(new QProgressBar(PainelProgresso), "ProgressBar1");
      ProgressBar1->setRange(0, 100);
      ProgressBar1->setValue(0);
      ProgressBar1->setTextVisible(false);
      l->addWidget(ProgressBar1);
      SB->addWidget(PainelProgresso);
      // The progress bar takes the place of panel 3. The null entry keeps each position in
      // PaineisSB equal to its panel number, so that panel 4 is still found at index 4, and the
      // text functions refuse index 3.
      PaineisSB.push_back(nullptr);
      continue;
    }
    auto* painel = new QLabel(QString::fromUtf8(textos[i]), SB);
    painel->setObjectName(QString("SBPainel%1").arg(i));
    // Messages written here may contain characters such as "<", which automatic detection could
    // take for markup.
    painel->setTextFormat(Qt::PlainText);
    painel->setFixedWidth(larguras[i]);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Sunken);
    SB->addWidget(painel);
    PaineisSB.push_back(painel);
  }
}

void TFrmEsocialGerador::PreencherListas() {
  const std::pair<QComboBox*, const QStringList*> listas[] = {
      {cbSSLLib, &kSSLLib},         {cbCryptLib, &kCryptLib},         {cbHttpLib, &kHttpLib},
      {cbXmlSignLib, &kXmlSignLib}, {cbSSLType, &kSSLType},           {cbFormaEmissao, &kFormaEmissao},
      {cbVersaoDF, &kVersaoDF},     {cbTEmpregador, &kTEmpregador}};
  for (const auto& [lista, itens] : listas) {
    // Clearing first lets the function run again without doubling the items. The handlers are
    // already connected by now, but they listen to activated, which changes made by code do not
    // emit.
    lista->clear();
    lista->addItems(*itens);
    lista->setCurrentIndex(0);
  }
}

void TFrmEsocialGerador::ConectarHandlers() {
  // There are two ways to connect a button: guardado only catches exceptions, while comando also
  // takes the command lock, so a second command cannot start inside the first. The member pointer
  // is captured by value because these helpers are gone when the click comes.
  auto guardado = [this](QAbstractButton* b, void (TFrmEsocialGerador::*h)()) {
    connect(b, &QAbstractButton::clicked, this, [this, h] { Proteger([this, h] { (this->*h)(); }); });
  };
  auto comando = [this](QAbstractButton* b, void (TFrmEsocialGerador::*h)()) {
    connect(b, &QAbstractButton::clicked, this, [this, h] { ExecutarComando([this, h] { (this->*h)(); }); });
  };

  connect(btnSalvarConfig, &QPushButton::clicked, this, [this] {
    ExecutarComando([this] {
      // A refused configuration returns before anything is written. After a successful write the
      // file is loaded again, because it is LerConfiguracao that carries the values into the
      // component; without it, saving would change the file and leave most of the running settings
      // as they were.
      if (!ConferirConfiguracao()) return;
      GravarConfiguracao();
      LerConfiguracao();
    });
  });

  // Library lists react to the user's choice only.
  const std::pair<QComboBox*, void (TFrmEsocialGerador::*)()> listas[] = {
      {cbSSLLib, &TFrmEsocialGerador::cbSSLLibChange},
      {cbCryptLib, &TFrmEsocialGerador::cbCryptLibChange},
      {cbHttpLib, &TFrmEsocialGerador::cbHttpLibChange},
      {cbXmlSignLib, &TFrmEsocialGerador::cbXmlSignLibChange},
      {cbSSLType, &TFrmEsocialGerador::cbSSLTypeChange}};
  for (const auto& [lista, h] : listas) {
    // The copy is captured because C++ before C++20 does not let a lambda capture a structured
    // binding; the edit of the folder buttons below is copied for the same reason.
    auto handler = h;
    // With currentIndexChanged instead of activated, each index set by LerConfiguracao or
    // AtualizarSSLLibsCombo would call the handler, which refreshes the lists again.
    connect(lista, &QComboBox::activated, this, [this, handler] { Proteger([this, handler] { (this->*handler)(); }); });
  }

  // Folder buttons.
  const std::pair<QToolButton*, QLineEdit*> pastas[] = {{sbtnPathSalvar, edtPathLogs},
                                                         {spPathSchemas, edtPathSchemas},
                                                         {sbPatheSocial, edtPatheSocial},
                                                         {sbPathEvento, edtPathEvento},
                                                         {spPathArquivoINI, edtLocalArquivosINI}};
  for (const auto& [botao, edit] : pastas) {
    QLineEdit* e = edit;
    connect(botao, &QToolButton::clicked, this, [this, e] { Proteger([this, e] { PathClick(e); }); });
  }

  // Period fields follow their boxes, also when code ticks them.
  connect(cbS1299, &QCheckBox::toggled, this, [this] { Proteger([this] { cbS1299Click(); }); });
  connect(chGeraReg1210GFerias, &QCheckBox::toggled, this, [this] { Proteger([this] { chGeraReg1210GFeriasClick(); }); });
  connect(chGeraReg1210Recisao, &QCheckBox::toggled, this, [this] { Proteger([this] { chGeraReg1210RecisaoClick(); }); });

  // Commands.
  comando(btnCarregarArquivos, &TFrmEsocialGerador::btnCarregarArquivosClick);
  comando(btnGeradoCarregadorEnvio, &TFrmEsocialGerador::btnGeradoCarregadorEnvioClick);
  comando(btnConsultar, &TFrmEsocialGerador::btnConsultarClick);
  comando(btnGerar, &TFrmEsocialGerador::btnGerarClick);
  comando(btnEnviar, &TFrmEsocialGerador::btnEnviarClick);
  comando(btnCarregarXML, &TFrmEsocialGerador::btnCarregarXMLClick);
  comando(btnCarregarINI, &TFrmEsocialGerador::btnCarregarINIClick);
  comando(btnGerarEnviar, &TFrmEsocialGerador::btnGerarEnviarClick);
  comando(btnConsIdeEveEmp, &TFrmEsocialGerador::btnConsIdeEveEmpClick);
  comando(btnConsIdeEveTab, &TFrmEsocialGerador::btnConsIdeEveTabClick);
  comando(btnConsIdeEveTrab, &TFrmEsocialGerador::btnConsIdeEveTrabClick);
  comando(btnDownloadEventos, &TFrmEsocialGerador::btnDownloadEventosClick);
  comando(Button1, &TFrmEsocialGerador::Button1Click);
  guardado(CBtodos, &TFrmEsocialGerador::CBtodosClick);
  comando(sbtnCaminhoCert, &TFrmEsocialGerador::sbtnCaminhoCertClick);
  comando(sbtnArquivoCA, &TFrmEsocialGerador::sbtnArquivoCAClick);
  comando(sbtnGetCert1, &TFrmEsocialGerador::sbtnListaCertClick);
  comando(sbtnGetCert, &TFrmEsocialGerador::sbtnGetCertClick);
  comando(btnValidadeData, &TFrmEsocialGerador::btnValidadeDataClick);
  comando(btnNumSerie, &TFrmEsocialGerador::btnNumSerieClick);
  comando(btnSubjectName, &TFrmEsocialGerador::btnSubjectNameClick);
  comando(btnCNPJ, &TFrmEsocialGerador::btnCNPJClick);
  comando(btnIssuerName, &TFrmEsocialGerador::btnIssuerNameClick);
  comando(btnSHA_RSA, &TFrmEsocialGerador::btnSHA_RSAClick);
  comando(btnHTTPS, &TFrmEsocialGerador::btnHTTPSClick);
  comando(btnX509, &TFrmEsocialGerador::btnX509Click);
}

// ---------------------------------------------------------------------------------------------------
// The guard and the command lock

void TFrmEsocialGerador::Proteger(const std::function<void()>& handler) {
  // The last stop before Qt's event loop, which exceptions must not cross. The handler ends at the
  // point of the throw: what it had already done stays done, and the rest is skipped. The second
  // catch takes whatever does not derive from std::exception.
  try {
    handler();
  } catch (const std::exception& e) {
    FDialogos.MostrarMensagem(e.what());
  } catch (...) {
    FDialogos.MostrarMensagem("Erro desconhecido");
  }
}

// Runs one command at a time. Commands work on the window's thread and let events through now and
// then, so clicks can arrive in the middle of one. The state of each command control is stored
// before it is disabled, and the stored states are put back at the end.
void TFrmEsocialGerador::ExecutarComando(const std::function<void()>& comando) {
  // A command asked for during another one is dropped without a message; it is not queued.
  if (FComandoEmExecucao) return;
  FComandoEmExecucao = true;
  FEstadosBloqueados.clear();
  for (QWidget* w : FControlesComando) {
    // The map keeps the state to return to, not the locked one: a button that was already disabled
    // is stored as false and stays disabled afterwards, unless the command asks otherwise through
    // HabilitarControle.
    FEstadosBloqueados[w] = w->isEnabled();
    w->setEnabled(false);
  }
  // Proteger lets no exception out of the command, which is why the controls are also restored
  // when it fails.
  Proteger(comando);
  // What the command asked of these controls meanwhile (the import enables "Gerar e Enviar", the
  // selection reset disables it) is applied now.
  for (const auto& [w, habilitado] : FEstadosBloqueados) w->setEnabled(habilitado);
  FEstadosBloqueados.clear();
  FComandoEmExecucao = false;
}

// Code that enables or disables a command control should come through here. During a command the
// request goes into the stored states; a direct setEnabled(true) would unlock the button in the
// middle of the run, and a direct setEnabled(false) would be undone by the restore.
void TFrmEsocialGerador::HabilitarControle(QWidget* w, bool valor) {
  // The lookup fails for controls outside the command list, and these are changed at once even
  // while a command runs.
  auto it = FEstadosBloqueados.find(w);
  if (FComandoEmExecucao && it != FEstadosBloqueados.end()) {
    it->second = valor;
    return;
  }
  w->setEnabled(valor);
}

bool TFrmEsocialGerador::ControleHabilitado(const QWidget* w) const {
  // Answers with the state the control will have after the command, so code that runs inside a
  // command does not mistake the temporary lock for a disabled control. The const_cast serves the
  // type of the map's key; the widget is not changed.
  auto it = FEstadosBloqueados.find(const_cast<QWidget*>(w));
  if (FComandoEmExecucao && it != FEstadosBloqueados.end()) return it->second;
  return w->isEnabled();
}

// ---------------------------------------------------------------------------------------------------
// Settings file


int TFrmEsocialGerador::ConverterInteiro(const std::string& texto, const char* secao, const char* chave, int padrao,
                                         std::vector<std::string>& avisos) const {
  int valor = 0;
  if (TryStrToInt(Trim(texto), valor)) return valor;
  // The added line is also the sign of failure: the returned default may equal a value that was
  // really typed, so LerConfiguracao compares the number of warnings before and after the call.
  avisos.push_back("Configuração [" + std::string(secao) + "] " + chave + "=" + texto +
                   ": o valor não é um número inteiro; usado o padrão " + std::to_string(padrao) + ".");
  return padrao;
}

int TFrmEsocialGerador::LerInteiro(const TMemIniFile& ini, const char* secao, const char* chave, int padrao, int minimo,
                                   int maximo, std::vector<std::string>& avisos) const {
  // A missing key is normal and gives the default without a warning. A key that is present has to
  // hold an integer inside the range.
  if (!ini.ValueExists(secao, chave)) return padrao;
  const std::string texto = ini.ReadString(secao, chave, "");
  const int valor = ConverterInteiro(texto, secao, chave, padrao, avisos);
  // A value out of range falls back to the default, not to the nearest limit: FormaEmissao=9, in a
  // list of nine with indexes 0 to 8, is reported and becomes 0. Text that is no number has been
  // reported already; the default returned for it has to lie within the range, or a second warning
  // would follow.
  if (valor < minimo || valor > maximo) {
    avisos.push_back("Configuração [" + std::string(secao) + "] " + chave + "=" + texto +
                     ": valor fora da faixa de " + std::to_string(minimo) + " a " + std::to_string(maximo) +
                     "; usado o padrão " + std::to_string(padrao) + ".");
    return padrao;
  }
  return valor;
}

// Joins the warnings into one box, a line each, so a file with several bad values interrupts the
// user once. An empty list shows nothing.
void TFrmEsocialGerador::Avisar(const std::vector<std::string>& avisos) {
  if (avisos.empty()) return;
  std::string texto;
  for (const std::string& a : avisos) texto += (texto.empty() ? "" : "\n") + a;
  FDialogos.MostrarMensagem(texto);
}

bool TFrmEsocialGerador::ConferirConfiguracao() {
  const std::string ca = Trim(S(edtArquivoCA->text()));
  // The CA file is optional, so an empty or blank field passes. The text is trimmed here in the
  // same way as in LerConfiguracao, so the path tested is the path used later.
  if (ca.empty()) return true;
  // The text doubles as the result: each branch below fills it on a problem, and still empty means
  // accepted. The last branch is called with a null store and its return value ignored, because
  // just the error text matters here.
  std::string erro;
  if (platform::DirectoryExists(ca))
    erro = "o caminho " + ca + " é uma pasta, não um arquivo";
  else if (!platform::FileExists(ca))
    erro = "o arquivo " + ca + " não existe";
  else
    AdicionarCertificadosCA(nullptr, ca, &erro);
  if (erro.empty()) return true;
  // The page is opened first, since a field on a hidden page would receive the focus out of sight.
  PageControl1->setCurrentIndex(1);
  edtArquivoCA->setFocus();
  FDialogos.MostrarMensagem("Arquivo de Certificados Raiz (CA): " + erro + ". As configurações não foram salvas.");
  return false;
}

void TFrmEsocialGerador::GravarConfiguracao() {
  const std::string arquivo = ArquivoConfiguracao();
  // If loading the existing file throws, the exception leaves this method before the write, so a
  // file that could not be read is not replaced by one without its other keys.
  TMemIniFile ini;
  // Keys of other sections (and unknown keys) that the file already holds are kept.
  if (platform::FileExists(arquivo)) ini.LoadFromFile(arquivo);
  // Each key from its control: a check box as 1 or 0, a list or radio group as its index, the
  // spin edit as its value, an edit as typed. AtualizarXML repeats "Salvar Arquivos de Envio e
  // Resposta".
  const std::tuple<const char*, const char*, QWidget*> chaves[] = {
      {"Certificado", "SSLLib", cbSSLLib},
      {"Certificado", "CryptLib", cbCryptLib},
      {"Certificado", "HttpLib", cbHttpLib},
      {"Certificado", "XmlSignLib", cbXmlSignLib},
      {"Certificado", "Caminho", edtCaminho},
      {"Certificado", "Senha", edtSenha},
      {"Certificado", "NumSerie", edtNumSerie},
      {"Certificado", "ArquivoCA", edtArquivoCA},
      {"Certificado", "EnviaEventos", chEnviaEventos},
      {"Geral", "AtualizarXML", ckSalvar},
      {"Geral", "ExibirErroSchema", cbxExibirErroSchema},
      {"Geral", "FormatoAlerta", edtFormatoAlerta},
      {"Geral", "FormaEmissao", cbFormaEmissao},
      {"Geral", "VersaoDF", cbVersaoDF},
      {"Geral", "RetirarAcentos", cbxRetirarAcentos},
      {"Geral", "Salvar", ckSalvar},
      {"Geral", "PathSalvar", edtPathLogs},
      {"Geral", "PathSchemas", edtPathSchemas},
      {"Geral", "IdEmpregador", edtIdEmpregador},
      {"Geral", "IdTransmissor", edtIdTransmissor},
      {"Geral", "TipoEmpregador", cbTEmpregador},
      {"WebService", "Ambiente", rgTipoAmb},
      {"WebService", "Visualizar", cbxVisualizar},
      {"WebService", "SalvarSOAP", cbxSalvarSOAP},
      {"WebService", "AjustarAut", cbxAjustarAut},
      {"WebService", "Aguardar", edtAguardar},
      {"WebService", "Tentativas", edtTentativas},
      {"WebService", "Intervalo", edtIntervalo},
      {"WebService", "TimeOut", seTimeOut},
      {"WebService", "SSLType", cbSSLType},
      {"Proxy", "Host", edtProxyHost},
      {"Proxy", "Porta", edtProxyPorta},
      {"Proxy", "User", edtProxyUser},
      {"Proxy", "Pass", edtProxySenha},
      {"Arquivos", "Salvar", cbxSalvarArqs},
      {"Arquivos", "PastaMensal", cbxPastaMensal},
      {"Arquivos", "AddLiteral", cbxAdicionaLiteral},
      {"Arquivos", "EmissaoPatheSocial", cbxEmissaoPatheSocial},
      {"Arquivos", "SalvarPathEvento", cbxSalvaPathEvento},
      {"Arquivos", "SepararPorCNPJ", cbxSepararPorCNPJ},
      {"Arquivos", "PatheSocial", edtPatheSocial},
      {"Arquivos", "PathEvento", edtPathEvento},
      {"Arquivos", "PathLocalArquivosINI", edtLocalArquivosINI},
      {"Arquivos", "PathLocalArquivosEmpresa", edCamEMpresas},
  };
  for (const auto& [secao, chave, controle] : chaves) {
    // The kind of control decides how it is written. The last branch takes whatever is left as a
    // QLineEdit and uses the result of the cast without a test, so the table may hold just these
    // five kinds of control. A new setting needs a row here and a matching read in
    // LerConfiguracao, with the same section and key.
    if (auto* c = qobject_cast<QCheckBox*>(controle))
      ini.WriteBool(secao, chave, c->isChecked());
    else if (auto* l = qobject_cast<QComboBox*>(controle))
      ini.WriteInteger(secao, chave, l->currentIndex());
    else if (auto* r = qobject_cast<TRadioGroup*>(controle))
      ini.WriteInteger(secao, chave, r->ItemIndex());
    else if (auto* n = qobject_cast<QSpinBox*>(controle))
      ini.WriteInteger(secao, chave, n->value());
    else
      ini.WriteString(secao, chave, S(qobject_cast<QLineEdit*>(controle)->text()));
  }

  // The file holds the certificate and proxy passwords: readable by its owner only, and replaced
  // whole so that a failed write never leaves half a file.
  platform::WriteFileBytes(arquivo, ini.Text(), 0600);
}

// Loads in numbered steps that build on one another: first a group of controls from the file, then
// the component from those controls. It runs at creation and after each save. Problems are
// collected in avisos and the defaults used, so one bad value does not keep the others from being
// applied.
void TFrmEsocialGerador::LerConfiguracao() {
  std::vector<std::string> avisos;
  TConfiguracoeseSocial* cfg = ROZodIvavuv1->Configuracoes();
  const std::string pastaPrograma = PastaPrograma();

  TMemIniFile ini;
  const std::string arquivo = ArquivoConfiguracao();
  // With no file the ini object stays empty, and each read below returns its default without a
  // warning. The same happens after a failed load, except that one warning names the file.
  if (platform::PathExists(arquivo)) {
    try {
      ini.LoadFromFile(arquivo);
    } catch (const std::exception& e) {
      avisos.push_back("Não foi possível ler o arquivo de configuração " + arquivo + " (" + e.what() +
                       "); usados os valores padrão.");
    }
  }
  auto lista = [&](QComboBox* c, const char* s, const char* k) {
    // The upper limit comes from the items in the list, so an index read from the file can always
    // be selected.
    c->setCurrentIndex(LerInteiro(ini, s, k, 0, 0, c->count() - 1, avisos));
  };
  auto texto = [&](QLineEdit* e, const char* s, const char* k, const std::string& padrao = "") {
    e->setText(Q(ini.ReadString(s, k, padrao)));
    // Without this a long path would show its end instead of its beginning, because setText leaves
    // the cursor after the last character.
    e->setCursorPosition(0);
  };
  auto booleano = [&](QCheckBox* c, const char* s, const char* k, bool padrao) {
    c->setChecked(ini.ReadBool(s, k, padrao));
  };
  // One step that fails is shown and the next steps still run.
  auto passo = [&](const std::function<void()>& f) {
    try {
      // What is passed here may throw, for example a setter that refuses its value. The statements
      // after the throw within the same call are skipped, so settings that must not depend on each
      // other go into separate calls.
      f();
    } catch (const std::exception& e) {
      avisos.push_back(e.what());
    }
  };

  // 1. [Certificado] into the controls. A file without any library key (the first start) gives
  // the one preset that works on this platform, libOpenSSL (cryOpenSSL, httpOpenSSL, xsLibXml2):
  // libNone has no back end to sign or connect with. Values in the file are kept as they are.
  {
    // One library key in the file is enough to turn the presets off. With none, the lists get the
    // indexes 1, 1, 3 and 4; with SSLLib=1 alone, the other three are read as 0.
    const bool semBibliotecas = !ini.ValueExists("Certificado", "SSLLib") && !ini.ValueExists("Certificado", "CryptLib") &&
                                !ini.ValueExists("Certificado", "HttpLib") &&
                                !ini.ValueExists("Certificado", "XmlSignLib");
    const std::tuple<QComboBox*, const char*, int> bibliotecas[] = {{cbSSLLib, "SSLLib", libOpenSSL},
                                                                    {cbCryptLib, "CryptLib", cryOpenSSL},
                                                                    {cbHttpLib, "HttpLib", httpOpenSSL},
                                                                    {cbXmlSignLib, "XmlSignLib", xsLibXml2}};
    for (const auto& [c, chave, preset] : bibliotecas)
      c->setCurrentIndex(LerInteiro(ini, "Certificado", chave, semBibliotecas ? preset : 0, 0, c->count() - 1, avisos));
  }
  texto(edtCaminho, "Certificado", "Caminho");
  texto(edtSenha, "Certificado", "Senha");
  texto(edtNumSerie, "Certificado", "NumSerie");
  texto(edtArquivoCA, "Certificado", "ArquivoCA");
  booleano(chEnviaEventos, "Certificado", "EnviaEventos", false);

  // 2. The certificate.
  passo([&] {
    cfg->Certificados()->SetArquivoPFX(S(edtCaminho->text()));
    cfg->Certificados()->SetSenha(S(edtSenha->text()));
    cfg->Certificados()->SetNumeroSerie(S(edtNumSerie->text()));
    // Surrounding blanks are removed from this path alone; the certificate path, password and
    // serial number are passed as they were typed.
    cfg->Certificados()->SetArquivoCA(Trim(S(edtArquivoCA->text())));
  });

  // 3. [Geral] into the controls.
  booleano(cbxExibirErroSchema, "Geral", "ExibirErroSchema", true);
  texto(edtFormatoAlerta, "Geral", "FormatoAlerta", cFormatoAlertaPadrao);
  lista(cbFormaEmissao, "Geral", "FormaEmissao");
  lista(cbVersaoDF, "Geral", "VersaoDF");
  booleano(ckSalvar, "Geral", "Salvar", true);
  booleano(cbxRetirarAcentos, "Geral", "RetirarAcentos", true);
  texto(edtIdEmpregador, "Geral", "IdEmpregador");
  texto(edtIdTransmissor, "Geral", "IdTransmissor");
  lista(cbTEmpregador, "Geral", "TipoEmpregador");

  // 4. The next use of the certificate loads it with the new settings.
  passo([&] { ROZodIvavuv1->SSL()->DescarregarCertificado(); });

  // 5. The preset first, then the three back ends, whose explicit choices win.
  TGeralConfeSocial* geral = cfg->Geral();
  // The index is cast straight to the enumeration, which holds because the lists follow its order.
  // Each call is a step of its own, so a library that is refused does not stop the next three from
  // being set.
  passo([&] { geral->SetSSLLib(static_cast<TSSLLib>(cbSSLLib->currentIndex())); });
  passo([&] { geral->SetSSLCryptLib(static_cast<TSSLCryptLib>(cbCryptLib->currentIndex())); });
  passo([&] { geral->SetSSLHttpLib(static_cast<TSSLHttpLib>(cbHttpLib->currentIndex())); });
  passo([&] { geral->SetSSLXmlSignLib(static_cast<TSSLXmlSignLib>(cbXmlSignLib->currentIndex())); });
  // Shows what the component accepted, which can differ from the file when a step above failed. A
  // later save then stores the accepted values.
  AtualizarSSLLibsCombo();

  // 6.
  geral->ExibirErroSchema = cbxExibirErroSchema->isChecked();
  geral->RetirarAcentos = cbxRetirarAcentos->isChecked();
  geral->SetFormatoAlerta(S(edtFormatoAlerta->text()));
  geral->FormaEmissao = static_cast<TpcnTipoEmissao>(cbFormaEmissao->currentIndex());
  geral->VersaoDF = static_cast<TVersaoeSocial>(cbVersaoDF->currentIndex());
  geral->Salvar = ckSalvar->isChecked();
  geral->IdEmpregador = S(edtIdEmpregador->text());
  // An empty "CNPJ do Transmissor" sends as the employer itself: a lot without a transmitter is
  // refused by the lot schema, so a first start that sets only the employer could not send.
  geral->IdTransmissor = Trim(S(edtIdTransmissor->text())).empty() ? S(edtIdEmpregador->text())
                                                                    : S(edtIdTransmissor->text());
  geral->TipoEmpregador = static_cast<TEmpregador>(cbTEmpregador->currentIndex());

  // 7. [WebService] and [Proxy] into the controls.
  // The environment is read like every other integer: a missing key or file keeps production
  // (index 0); a value that is not an integer is named and falls back to restricted production,
  // never to production. Any index but 0 is restricted production.
  {
    int ambiente = 0;
    if (ini.ValueExists("WebService", "Ambiente")) {
      const std::string valor = ini.ReadString("WebService", "Ambiente", "");
      if (!TryStrToInt(Trim(valor), ambiente)) {
        avisos.push_back("Configuração [WebService] Ambiente=" + valor +
                         ": o valor não é um número inteiro; usado 1 (Homologação, produção restrita).");
        ambiente = 1;
      }
    }
    rgTipoAmb->SetItemIndex(ambiente == 0 ? 0 : 1);
  }
  booleano(cbxVisualizar, "WebService", "Visualizar", false);
  booleano(cbxSalvarSOAP, "WebService", "SalvarSOAP", false);
  booleano(cbxAjustarAut, "WebService", "AjustarAut", false);
  texto(edtAguardar, "WebService", "Aguardar", "0");
  texto(edtTentativas, "WebService", "Tentativas", "5");
  texto(edtIntervalo, "WebService", "Intervalo", "0");
  // The limits given here let each integer through; the spin box then brings it into 1000 to
  // 999999 without a warning. TimeOut=500 becomes 1000, and step 9 hands the component that
  // corrected value, not the one in the file.
  seTimeOut->setValue(LerInteiro(ini, "WebService", "TimeOut", 9000, INT32_MIN, INT32_MAX, avisos));
  lista(cbSSLType, "WebService", "SSLType");
  texto(edtProxyHost, "Proxy", "Host");
  texto(edtProxyPorta, "Proxy", "Porta");
  texto(edtProxyUser, "Proxy", "User");
  texto(edtProxySenha, "Proxy", "Pass");

  // 8. Environment and waiting values. A value that is not a number is named in a message and
  // its default used; the later steps run all the same.
  TWebServicesConf* ws = cfg->WebServices();
  ws->Ambiente = rgTipoAmb->ItemIndex() == 0 ? taProducao : taHomologacao;
  ws->Visualizar = cbxVisualizar->isChecked();
  ws->Salvar = cbxSalvarSOAP->isChecked();
  ws->AjustaAguardaConsultaRet = cbxAjustarAut->isChecked();
  // Values below 1000 are taken as seconds, others as milliseconds: 5 gives 5000, 999 gives
  // 999000, and 1000 stays 1000. The 64-bit type is needed because a large negative number times
  // 1000 does not fit in 32 bits.
  auto segundosOuMs = [](int64_t n) { return n >= 1000 ? n : n * 1000; };
  if (!edtAguardar->text().isEmpty()) {
    const size_t avisosAntes = avisos.size();
    const int n = ConverterInteiro(S(edtAguardar->text()), "WebService", "Aguardar", 0, avisos);
    // The bad text is replaced by the default in the field as well, so the next save writes a
    // valid number and the warning does not come back at each start.
    if (avisos.size() != avisosAntes) edtAguardar->setText(QString::number(n));
    // The target is unsigned: -3 becomes -3000 and is raised to 0 here, where a plain cast would
    // turn it into a wait of weeks.
    ws->AguardarConsultaRet = static_cast<uint32_t>(std::max<int64_t>(0, segundosOuMs(n)));
  } else {
    // An empty field shows the value in use, in milliseconds. Saved and read again it keeps its
    // meaning, because 5000 is not below 1000 and is not multiplied a second time.
    edtAguardar->setText(QString::number(ws->AguardarConsultaRet));
  }
  if (!edtTentativas->text().isEmpty()) {
    const size_t avisosAntes = avisos.size();
    const int n = ConverterInteiro(S(edtTentativas->text()), "WebService", "Tentativas", 5, avisos);
    if (avisos.size() != avisosAntes) edtTentativas->setText(QString::number(n));
    // This is a count, so it is passed on without the conversion from seconds that the two waiting
    // times get.
    ws->SetTentativas(n);
  } else {
    edtTentativas->setText(QString::number(ws->Tentativas()));
  }
  if (!edtIntervalo->text().isEmpty()) {
    const size_t avisosAntes = avisos.size();
    const int n = ConverterInteiro(S(edtIntervalo->text()), "WebService", "Intervalo", 0, avisos);
    if (avisos.size() != avisosAntes) edtIntervalo->setText(QString::number(n));
    ws->SetIntervaloTentativas(segundosOuMs(n));
  } else {
    edtIntervalo->setText(QString::number(ws->IntervaloTentativas()));
  }

  // 9.
  ws->SetTimeOut(seTimeOut->value());
  // The four proxy values form one step: if one setter throws, those after it are not called, and
  // the error joins the warnings.
  passo([&] {
    ws->SetProxyHost(S(edtProxyHost->text()));
    ws->SetProxyPort(S(edtProxyPorta->text()));
    ws->SetProxyUser(S(edtProxyUser->text()));
    ws->SetProxyPass(S(edtProxySenha->text()));
  });
  ws->SetSSLType(static_cast<TSSLType>(cbSSLType->currentIndex()));
  ROZodIvavuv1->SSL()->SSLType = static_cast<TSSLType>(cbSSLType->currentIndex());

  // 10. [Arquivos] into the controls, then the two folders of [Geral].
  booleano(cbxSalvarArqs, "Arquivos", "Salvar", false);
  booleano(cbxPastaMensal, "Arquivos", "PastaMensal", false);
  booleano(cbxAdicionaLiteral, "Arquivos", "AddLiteral", false);
  booleano(cbxEmissaoPatheSocial, "Arquivos", "EmissaoPatheSocial", false);
  booleano(cbxSalvaPathEvento, "Arquivos", "SalvarPathEvento", false);
  booleano(cbxSepararPorCNPJ, "Arquivos", "SepararPorCNPJ", false);
  texto(edtLocalArquivosINI, "Arquivos", "PathLocalArquivosINI");
  texto(edCamEMpresas, "Arquivos", "PathLocalArquivosEmpresa");
  texto(edtPatheSocial, "Arquivos", "PatheSocial");
  texto(edtPathEvento, "Arquivos", "PathEvento");
  // With the program in "/opt/g/", the defaults are "/opt/g/Logs" and, for version index 0,
  // "/opt/g/Schemas/ve02_04_01". The second uses the text of cbVersaoDF, so the version list must
  // have been set in step 3 before this line runs.
  texto(edtPathLogs, "Geral", "PathSalvar", pastaPrograma + "Logs");
  texto(edtPathSchemas, "Geral", "PathSchemas", pastaPrograma + "Schemas/" + S(cbVersaoDF->currentText()));

  // 11. The file settings; the save folder is created.
  TArquivosConfeSocial* arq = cfg->Arquivos();
  arq->Salvar = cbxSalvarArqs->isChecked();
  arq->SetSepararPorMes(cbxPastaMensal->isChecked());
  arq->AdicionarLiteral = cbxAdicionaLiteral->isChecked();
  arq->EmissaoPatheSocial = cbxEmissaoPatheSocial->isChecked();
  arq->SepararPorCNPJ = cbxSepararPorCNPJ->isChecked();
  // Set before the step that creates the folder, because that step asks the component for the path
  // and does not use the text of the field.
  arq->SetPathSalvar(S(edtPathLogs->text()));
  // The folders follow the switches as loaded now, whatever an earlier load derived.
  arq->OrdenacaoPath().Clear();
  passo([&] {
    try {
      platform::ForceDirectories(arq->PathSalvar());
    } catch (const std::exception& e) {
      // The error names the part of the path that failed and why.
      throw Exception("Pasta de gravação " + arq->PathSalvar() + ": " + e.what());
    }
  });
  arq->SetPathSchemas(S(edtPathSchemas->text()));
  arq->PatheSocial = S(edtPatheSocial->text());

  // 12. From here on the component saves its files in its eSocial folder, derived from the base
  // folders at each save (PathSalvar stays the folder typed, so a later save or load never adds a
  // second month, CNPJ or literal level); it is created now. With the CNPJ separation the
  // certificate is loaded; when it cannot be, its error is shown and the files go into the folder
  // of step 11.
  arq->SalvarNaPastaeSocial = false;
  passo([&] {
    // The flag is raised only after this call has returned. If the call throws, for instance over
    // the certificate, the flag stays false and the message joins the warnings.
    arq->GetPatheSocial(0, "");
    arq->SalvarNaPastaeSocial = true;
  });

  // 14. A schema folder that does not exist shows the program folder; the component keeps the
  // folder of step 11 until the next save.
  if (!platform::DirectoryExists(S(edtPathSchemas->text())))
    edtPathSchemas->setText(Q(platform::ExcludeTrailingPathDelimiter(pastaPrograma)));

  // Shown last on purpose: the message box waits for the user and lets events through, and by now
  // the component has its complete settings.
  Avisar(avisos);
}

void TFrmEsocialGerador::AtualizarSSLLibsCombo() {
  TGeralConfeSocial* geral = ROZodIvavuv1->Configuracoes()->Geral();
  cbSSLLib->setCurrentIndex(static_cast<int>(geral->SSLLib()));
  cbCryptLib->setCurrentIndex(static_cast<int>(geral->SSLCryptLib()));
  cbHttpLib->setCurrentIndex(static_cast<int>(geral->SSLHttpLib()));
  cbXmlSignLib->setCurrentIndex(static_cast<int>(geral->SSLXmlSignLib()));
  // The choice of SSL type is open for these two HTTP back ends alone. HabilitarControle is needed
  // because this also runs within the save command, where cbSSLType is locked; the new state then
  // applies when the command ends.
  HabilitarControle(cbSSLType, geral->SSLHttpLib() == httpWinHttp || geral->SSLHttpLib() == httpOpenSSL);
}

// Applies the user's choice at once, without waiting for a save. E is deduced from the setter, so
// the index is cast to the enumeration that belongs to that list, and an index of -1, with nothing
// selected, sets nothing.
template <class E>
void TFrmEsocialGerador::EscolherBiblioteca(QComboBox* lista, void (TGeralConf::*aplicar)(E)) {
  // The four lists show what the component holds afterwards, also when it refused the choice.
  struct Atualizar {
    TFrmEsocialGerador* janela;
    // A destructor does the refresh so that it also happens when the setter throws: the lists
    // return to the values in use first, and then the exception goes on to Proteger, which shows
    // it.
    ~Atualizar() { janela->AtualizarSSLLibsCombo(); }
  } atualizar{this};
  if (lista->currentIndex() != -1)
    (ROZodIvavuv1->Configuracoes()->Geral()->*aplicar)(static_cast<E>(lista->currentIndex()));
}

// This and the next three handlers change the component immediately, while the file keeps the old
// choice until the settings are saved.
void TFrmEsocialGerador::cbSSLLibChange() { EscolherBiblioteca(cbSSLLib, &TGeralConf::SetSSLLib); }
void TFrmEsocialGerador::cbCryptLibChange() { EscolherBiblioteca(cbCryptLib, &TGeralConf::SetSSLCryptLib); }
void TFrmEsocialGerador::cbHttpLibChange() { EscolherBiblioteca(cbHttpLib, &TGeralConf::SetSSLHttpLib); }
void TFrmEsocialGerador::cbXmlSignLibChange() { EscolherBiblioteca(cbXmlSignLib, &TGeralConf::SetSSLXmlSignLib); }

void TFrmEsocialGerador::cbSSLTypeChange() {
  if (cbSSLType->currentIndex() >= 0)
    ROZodIvavuv1->Configuracoes()->WebServices()->SetSSLType(static_cast<TSSLType>(cbSSLType->currentIndex()));
}

void TFrmEsocialGerador::PathClick(QLineEdit* edit) {
  std::string inicial = S(edit->text());
  // An empty field starts the picker in the program's folder. On Cancel the field keeps its text;
  // a chosen folder reaches the component when the settings are saved and loaded again.
  if (inicial.empty()) inicial = platform::ExcludeTrailingPathDelimiter(PastaPrograma());
  std::string pasta;
  if (FDialogos.SelecionarPasta("Selecione a pasta", inicial, pasta)) edit->setText(Q(pasta));
}

// ---------------------------------------------------------------------------------------------------
// Component handlers

void TFrmEsocialGerador::ROZodIvavuv1StatusChange() {
  const TStatusROZodIvavuv status = ROZodIvavuv1->Status();
  switch (status) {
    case stIdle:
      // The small window is hidden and kept, so the next send reuses it. It may not exist yet,
      // since the component can report idle before anything was sent.
      if (FfrmStatus) FfrmStatus->hide();
      break;
    case stEnvLoteEventos:
    case stConsultaLote: {
      if (!FfrmStatus) {
        FfrmStatus = std::make_unique<TfrmStatus>();
        // It is centred over the main window when first created; later sends show it wherever it
        // was left.
        FfrmStatus->move(geometry().center() - FfrmStatus->rect().center());
      }
      FfrmStatus->lblStatus->setText(status == stEnvLoteEventos ? "Enviando lote do eSocial..."
                                                                : "Consultando lote do eSocial...");
      FfrmStatus->show();
      FfrmStatus->raise();
      break;
    }
    default:
      break;
  }
  // The component works on the window's thread, so without this the status window would appear
  // unpainted until the send is over. User input is delivered here too, which is one reason for
  // the command lock.
  QCoreApplication::processEvents();
}

// The flag by which a handler could mark the line as treated is left as the component passed it.
void TFrmEsocialGerador::ROZodIvavuv1GerarLog(const std::string& ALogLine, bool& /*Tratado*/) {
  AdicionarLog(ALogLine);
}

void TFrmEsocialGerador::ROZodIvavuv1TransmissaoEventos(const std::string& AXML, TeSocialEventos ATipo) {
  switch (ATipo) {
    case eseEnvioLote:
    case eseEnvioConsulta:
      // Each document replaces the one before, and lots and queries share the same memo, so after
      // a send followed by a query the memo shows the query. The response memo below works in the
      // same way.
      MemoXmlEnvio->setPlainText(Q(AXML));
      break;
    case eseRetornoLote:
    case eseRetornoConsulta:
      MemoXmlRetorno->setPlainText(Q(AXML));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------------
// Period fields

void TFrmEsocialGerador::cbS1299Click() { mskFechaPeriodico->setVisible(cbS1299->isChecked()); }

void TFrmEsocialGerador::chGeraReg1210GFeriasClick() {
  msk1210Ferias->setVisible(chGeraReg1210GFerias->isChecked());
  // The two S1210 runs exclude each other. Ticking this box while the other is on unticks the
  // other, whose own toggled signal hides its period field; that handler then finds its box off
  // and changes nothing here, so the calls end.
  if (chGeraReg1210GFerias->isChecked()) chGeraReg1210Recisao->setChecked(false);
}

void TFrmEsocialGerador::chGeraReg1210RecisaoClick() {
  msk1210Recisao->setVisible(chGeraReg1210Recisao->isChecked());
  if (chGeraReg1210Recisao->isChecked()) chGeraReg1210GFerias->setChecked(false);
}

// ---------------------------------------------------------------------------------------------------
// Window services

void TFrmEsocialGerador::GravarLogErro(const std::string& Texto, const std::string& Pasta,
                                       const std::string& NomeArquivo) {
  // A failure to write the error file must not stop the work that wanted to report something, so
  // it ends here: it goes to the log and to a message, and the caller carries on.
  try {
    Folha->GravarLogErro(Texto, Pasta, NomeArquivo);
  } catch (const std::exception& e) {
    const std::string msg = "Não foi possível gravar o arquivo de erro em " +
                            (Pasta.empty() ? PastaPrograma() : Pasta) + ": " + e.what();
    AdicionarLog(msg);
    FDialogos.MostrarMensagem(msg);
  }
}

void TFrmEsocialGerador::LimparPastaDocs(const std::vector<std::string>& Arquivos) {
  // The road that saves these files goes on to send them: it empties Docs after the send.
  if (DocsAposEnvio) return;
  const std::string docs = PastaPrograma() + "Docs";
  // Never the program's folder, its settings file or schemas, the home folder or the root, however
  // Docs leads there: the refusal, the mount points left and what could not go are all told.
  const TPastasProtegidas protegidas{platform::ExcludeTrailingPathDelimiter(PastaPrograma()), ArquivoConfiguracao(),
                                     ROZodIvavuv1->Configuracoes()->Arquivos()->PathSchemas()};
  const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, ProtegidosDaLimpezaDeDocs(Arquivos), protegidas);
  // The outcome is told in the log alone, with no message box, so the command in progress is not
  // held up by it.
  for (const std::string& linha : LinhasDoLogDaLimpeza(docs, r)) AdicionarLog(linha);
}

// Deletes the files named in the list and nothing that is a folder. Error codes are used instead
// of exceptions, so one file that cannot be deleted does not keep the rest from being tried.
void TFrmEsocialGerador::ApagarCompactados() {
  for (int i = 0; i < lbCompactados->count(); ++i) {
    const std::string arquivo = S(lbCompactados->item(i)->text());
    std::error_code ec;
    // Looks at the entry itself and does not follow a link: a link is judged and removed as a
    // link, and its target stays.
    const auto estado = std::filesystem::symlink_status(arquivo, ec);
    bool apagado = false;
    if (!ec && std::filesystem::exists(estado) && !std::filesystem::is_directory(estado))
      apagado = std::filesystem::remove(arquivo, ec) && !ec;
    // A file that is already gone gets this line as well, since it does not count as deleted here.
    if (!apagado) AdicionarLog("Arquivo não apagado: " + arquivo);
  }
  // The list is emptied even when some files remain, so the log is then the one place that still
  // names them.
  lbCompactados->clear();
}

TStringList TFrmEsocialGerador::ListarArquivosPasta(const std::string& pasta) const {
  TStringList lista;
  for (const std::string& nome : platform::ListFiles(ReduzirBarras(pasta), "*")) lista.Add(nome);
  return lista;
}


void TFrmEsocialGerador::LimparSelecaoEventos() {
  // Goes through HabilitarControle because this can run within a command; disabled directly, the
  // two buttons would be enabled again when the command restores the stored states.
  HabilitarControle(btnGerarEnviar, false);
  HabilitarControle(btnGeradoCarregadorEnvio, false);
  for (QCheckBox* c : FCaixasEventos) c->setChecked(false);
  // The two S1210 boxes are not among the event boxes and need their own lines. Unticking them,
  // like cbS1299 in the loop above, also hides their period fields through the toggled signal.
  chGeraReg1210GFerias->setChecked(false);
  chGeraReg1210Recisao->setChecked(false);
}

// ---------------------------------------------------------------------------------------------------
// IJanelaFolha

QWidget* TFrmEsocialGerador::Controle(const std::string& nome) const {
  // The search goes through all levels below the window and matches the exact name, so names have
  // to be unique in it. Callers get a valid widget or an exception and need no test for null.
  if (auto* w = findChild<QWidget*>(Q(nome))) return w;
  throw Exception("Controle não encontrado na janela: " + nome);
}

std::string TFrmEsocialGerador::Texto(const std::string& controle) const {
  QWidget* w = Controle(controle);
  // The kinds are tried in turn, and the text means something different for each: the content of
  // an edit or memo, the number of a spin box, the selected item of a list, the caption of a
  // button or label. Other kinds throw, so a wrong name is noticed and not read as an empty text.
  if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return S(m->toPlainText());
  if (auto* s = qobject_cast<QSpinBox*>(w)) return std::to_string(s->value());
  if (auto* c = qobject_cast<QComboBox*>(w)) return S(c->currentText());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
  if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
  throw Exception("O controle " + controle + " não tem texto");
}

void TFrmEsocialGerador::SetTexto(const std::string& controle, const std::string& valor) {
  QWidget* w = Controle(controle);
  // Fewer kinds can be written than read: spin boxes, lists and buttons throw here. A list is set
  // by index through SetIndice.
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->setText(Q(valor));
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->setPlainText(Q(valor));
  if (auto* l = qobject_cast<QLabel*>(w)) return l->setText(Q(valor));
  throw Exception("O controle " + controle + " não tem texto");
}

bool TFrmEsocialGerador::Marcado(const std::string& controle) const {
  // An ordinary push button is a QAbstractButton too, but it is not checkable, so asking for
  // btnEnviar throws instead of answering false.
  if (auto* b = qobject_cast<QAbstractButton*>(Controle(controle)); b && b->isCheckable()) return b->isChecked();
  throw Exception("O controle " + controle + " não é uma caixa de marcação");
}

void TFrmEsocialGerador::SetMarcado(const std::string& controle, bool valor) {
  // setChecked emits toggled when the state changes, so ticking cbS1299 from here shows its period
  // field just as a click does.
  if (auto* b = qobject_cast<QAbstractButton*>(Controle(controle)); b && b->isCheckable()) return b->setChecked(valor);
  throw Exception("O controle " + controle + " não é uma caixa de marcação");
}

int TFrmEsocialGerador::Indice(const std::string& controle) const {
  QWidget* w = Controle(controle);
  // For each of these four kinds -1 means that nothing is selected, so callers must be ready for
  // it.
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  if (auto* r = qobject_cast<TRadioGroup*>(w)) return r->ItemIndex();
  if (auto* t = qobject_cast<QTabWidget*>(w)) return t->currentIndex();
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentRow();
  throw Exception("O controle " + controle + " não tem índice");
}

void TFrmEsocialGerador::SetIndice(const std::string& controle, int indice) {
  QWidget* w = Controle(controle);
  // Setting a list by code does not emit activated: a new index for cbSSLLib changes what is
  // shown, but cbSSLLibChange does not run and the component keeps its library.
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->setCurrentIndex(indice);
  if (auto* r = qobject_cast<TRadioGroup*>(w)) return r->SetItemIndex(indice);
  if (auto* t = qobject_cast<QTabWidget*>(w)) return t->setCurrentIndex(indice);
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->setCurrentRow(indice);
  throw Exception("O controle " + controle + " não tem índice");
}

bool TFrmEsocialGerador::Habilitado(const std::string& controle) const { return ControleHabilitado(Controle(controle)); }

void TFrmEsocialGerador::SetHabilitado(const std::string& controle, bool valor) {
  HabilitarControle(Controle(controle), valor);
}

void TFrmEsocialGerador::Focar(const std::string& controle) { Controle(controle)->setFocus(); }

void TFrmEsocialGerador::EscreverPainelStatus(int painel, const std::string& texto) {
  // Panels 0, 1, 2, 4 and 5 take text. Index 3 has a null entry because the progress bar stands
  // there, and it throws like an index outside the bar.
  if (painel < 0 || painel >= static_cast<int>(PaineisSB.size()) || !PaineisSB[painel]) throw EArgumentOutOfRange();
  PaineisSB[painel]->setText(Q(texto));
}

std::string TFrmEsocialGerador::PainelStatus(int painel) const {
  if (painel < 0 || painel >= static_cast<int>(PaineisSB.size()) || !PaineisSB[painel]) throw EArgumentOutOfRange();
  return S(PaineisSB[painel]->text());
}

void TFrmEsocialGerador::SetProgresso(int minimo, int maximo, int posicao) {
  // QProgressBar would take a maximum below the minimum silently.
  if (maximo < minimo) throw EArgumentOutOfRange();
  // The range is set before the value because QProgressBar ignores a value outside its current
  // range: with 0 to 10 still in force, a position of 50 would be lost.
  ProgressBar1->setRange(minimo, maximo);
  // The clamp shows a position beyond the end as complete, so 120 in a range of 0 to 100 is drawn
  // as 100.
  ProgressBar1->setValue(std::clamp(posicao, minimo, maximo));
  // Draws the bar immediately, without going through the event loop. Progress is thus visible
  // during long work, and no click is delivered in the middle of it.
  SB->repaint();
}

void TFrmEsocialGerador::EscreverLog(const std::string& linha) { memoLog->appendPlainText(Q(linha)); }
void TFrmEsocialGerador::LimparLog() { memoLog->clear(); }
void TFrmEsocialGerador::AdicionarCompactado(const std::string& caminho) { lbCompactados->addItem(Q(caminho)); }
void TFrmEsocialGerador::LimparCompactados() { lbCompactados->clear(); }
void TFrmEsocialGerador::ExibirMensagem(const std::string& texto) { FDialogos.MostrarMensagem(texto); }

bool TFrmEsocialGerador::SelecionarPasta(const std::string& titulo, const std::string& pastaInicial,
                                         std::string& pasta) {
  return FDialogos.SelecionarPasta(titulo, pastaInicial, pasta);
}

// Waits while the window stays alive, in slices of at most 10 ms. If events take no time,
// Pausar(25) sleeps 10, 10 and 5 ms. Zero or a negative time handles the pending events once and
// returns. Handlers can run during the wait, and a slow one makes it longer than asked.
void TFrmEsocialGerador::Pausar(int milissegundos) {
  QElapsedTimer relogio;
  relogio.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Computed from the clock in each round and not by adding up the slices, so time spent on
    // events counts as waiting. The test that follows leaves only positive values for the unsigned
    // cast of the sleep.
    const qint64 falta = milissegundos - relogio.elapsed();
    if (falta <= 0) break;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, falta)));
  }
}
