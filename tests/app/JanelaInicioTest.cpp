// The window as it opens: title, size, pages, controls, captions, lists, status bar.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>

#include "app/AppTestSupport.h"
#include "app/GrupoOpcoes.h"
#include "app/Programa.h"
#include "platform/Process.h"

using namespace app_test;

namespace {

// Reads the captions by index, so one comparison with a QStringList checks the number of tabs,
// their order and their exact text together. A widget without tabs gives an empty list.
QStringList Abas(QTabWidget* t) {
  QStringList r;
  for (int i = 0; i < t->count(); ++i) r << t->tabText(i);
  return r;
}

// Keeps the entries in index order, because the test on the lists treats a position in the combo
// box as the value of an enumerator.
QStringList Itens(QComboBox* c) {
  QStringList r;
  for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
  return r;
}

// Adds nothing to JanelaTest but a suite name. GoogleTest builds a new fixture object for each
// test, so what one test changes in its fixture is not carried into the next. The first test
// creates the forms itself through CriarFormularios; the others call Abrir() and work on the
// window it returns.
class JanelaInicio : public JanelaTest {};

TEST_F(JanelaInicio, TituloTamanhoEPaginasNaOrdem) {
  // CriarFormularios is called directly because the test also reads the certificate picker, a
  // second form held in the returned value; f is therefore kept to the end of the test.
  TFormulariosPrograma f = CriarFormularios(Dialogos, ArquivoPrograma());
  TFrmEsocialGerador& j = *f.FrmEsocialGerador;
  // The display name belongs to the application and the title to the window. The two texts differ,
  // so changing one must not be expected to change the other.
  EXPECT_EQ(QApplication::applicationDisplayName(), "Vlox E-Social");
  EXPECT_EQ(j.windowTitle(), "eSocial Vlox");
  EXPECT_EQ(j.size(), QSize(1021, 635));
  EXPECT_EQ(Abas(j.PageControl1), QStringList({"Geral", "Certificado", "WebService", "Arquivos"}));
  EXPECT_EQ(Abas(j.pgcEventos),
            QStringList({"Eventos de Tabela", "Eventos Periódicos", "Eventos Não Periódicos", "Lista De Cadastro"}));
  EXPECT_EQ(Abas(j.pgWebservice), QStringList({"Comandos", "Forma de Envio", "Resposta", "Log", "XML de Envio",
                                               "XML Retorno", "Dados", "Compactados"}));
  EXPECT_EQ(j.PageControl1->currentIndex(), 0);
  EXPECT_EQ(j.pgWebservice->currentIndex(), 0);
  EXPECT_EQ(j.pgcEventos->currentIndex(), 0);
  EXPECT_EQ(j.pgWebservice->height(), 265);
  // The memos sit on their pages in index order.
  const char* memos[] = {"MemoResp", "memoLog", "MemoXmlEnvio", "MemoXmlRetorno", "MemoDados", "lbCompactados"};
  // The table starts at the third tab, hence i + 2: MemoResp (i = 0) sits on tab 2, "Resposta",
  // and lbCompactados (i = 5) on tab 7, "Compactados". Moving a tab breaks this check as well as
  // the list of captions.
  for (int i = 0; i < 6; ++i) {
    QWidget* w = j.findChild<QWidget*>(memos[i]);
    ASSERT_NE(w, nullptr) << memos[i];
    EXPECT_TRUE(j.pgWebservice->widget(i + 2)->isAncestorOf(w)) << memos[i];
  }
  // The certificate picker exists and is never shown.
  ASSERT_NE(f.frSelecionarCertificado, nullptr);
  EXPECT_EQ(f.frSelecionarCertificado->windowTitle(), "Selecionar Certificado");
  EXPECT_FALSE(f.frSelecionarCertificado->isVisible());
  // Creating the forms must not raise a message box. The text after << is evaluated only when the
  // expectation fails, so front() is never called on an empty list.
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
}

TEST_F(JanelaInicio, CaixasDeEventosComNomesETitulosExatos) {
  TFrmEsocialGerador& j = Abrir();
  // The rows follow the order of CaixasEventos(), and each name and caption is compared exactly,
  // including the lower-case s of cbs2260 and the doubled spaces in some captions.
  const std::vector<std::pair<const char*, const char*>> esperadas = {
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
  // Stops the test on a different count, because the loop uses the same index for both lists and
  // would otherwise read past the shorter one.
  ASSERT_EQ(j.CaixasEventos().size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    QCheckBox* c = j.CaixasEventos()[i];
    EXPECT_EQ(c->objectName().toStdString(), esperadas[i].first);
    EXPECT_EQ(c->text().toStdString(), esperadas[i].second);
    EXPECT_FALSE(c->isChecked()) << esperadas[i].first;
    // Every box starts enabled except cbS2241. The name is turned into a std::string so that its
    // characters are compared; two const char* values would be compared as pointers.
    EXPECT_EQ(c->isEnabled(), std::string(esperadas[i].first) != "cbS2241") << esperadas[i].first;
    // Each box is on its page: 11 table, 12 periodic, 18 non-periodic.
    const int pagina = i < 11 ? 0 : i < 23 ? 1 : 2;
    // Index 10 (cbS1080) is the last on page 0, indices 11 to 22 (cbS1200 to cbS1300) belong to
    // page 1, and index 23 (cbS2190) starts page 2. A new event box therefore means moving these
    // limits too.
    EXPECT_TRUE(j.pgcEventos->widget(pagina)->isAncestorOf(c)) << esperadas[i].first;
  }
}

TEST_F(JanelaInicio, TitulosDosDemaisControles) {
  TFrmEsocialGerador& j = Abrir();
  // Controls are looked up by object name because captions are not unique:
  // btnGeradoCarregadorEnvio and btnGerarEnviar both read "Gerar e Enviar". The order of these
  // rows has no effect.
  const std::vector<std::pair<const char*, const char*>> titulos = {
      {"btnSalvarConfig", "Salvar Configurações"},
      {"Checb_ZeraBase", "Zera Base Homologação"},
      {"chGeraReg1210GFerias", "S1210 - Ferias (MMYY)"},
      {"chGeraReg1210Recisao", "S1210 - Recisão (MMYY)"},
      {"btnCarregarArquivos", "Carregar Arquivo"},
      {"btnGeradoCarregadorEnvio", "Gerar e Enviar"},
      {"btnGerarEnviar", "Gerar e Enviar"},
      {"btnConsultar", "Consultar Protocolo"},
      {"btnGerar", "Gerar Arquivos"},
      {"btnEnviar", "Enviar"},
      {"btnCarregarXML", "Carregar XML"},
      {"btnCarregarINI", "Carregar INI"},
      {"btnConsIdeEveEmp", "Consultar Identificadores Eventos Empregador"},
      {"btnConsIdeEveTab", "Consultar Identificadores Eventos Tabela"},
      {"btnConsIdeEveTrab", "Consultar Identificadores Eventos Trabalhador"},
      {"btnDownloadEventos", "Download Eventos"},
      {"Button1", "Listar"},
      {"CBtodos", "Selecionar Todos"},
      {"chkClear", "Limpar Pasta Docs"},
      {"chEnviaEventos", "GERAR E ENVIA EVENTOS"},
      {"cbxExibirErroSchema", "Exibir Erro Schema"},
      {"cbxRetirarAcentos", "Retirar Acentos dos XMLs enviados"},
      {"ckSalvar", "Salvar Arquivos de Envio e Resposta"},
      {"cbxVisualizar", "Visualizar Mensagem"},
      {"cbxSalvarSOAP", "Salvar envelope SOAP"},
      {"cbxAjustarAut", "Ajustar Automaticamente prop. \"Aguardar\""},
      {"cbxSalvarArqs", "Salvar Arquivos em Pastas Separadas"},
      {"cbxPastaMensal", "Criar Pastas Mensalmente"},
      {"cbxAdicionaLiteral", "Adicionar Literal no nome das pastas"},
      {"cbxEmissaoPatheSocial", "Salvar eSocial pelo campo Data de Emissão"},
      {"cbxSalvaPathEvento", "Salvar Arqs de Eventos"},
      {"cbxSepararPorCNPJ", "Separar Arqs pelo CNPJ do Certificado"},
      {"CheckBox1", "NÃO GERA TAG \"INDSIMPLES\""},
      {"btnValidadeData", "Data de Validade"},
      {"btnNumSerie", "Num.Série"},
      {"btnSubjectName", "Subject Name"},
      {"btnCNPJ", "CNPJ"},
      {"btnIssuerName", "Issuer Name"},
      {"btnSHA_RSA", "SHA256+RSA"},
      {"cbAssinar", "Assinar"},
      {"btnHTTPS", "HTTPS sem Certificado"},
      {"btnX509", "Leitura de X509"},
  };
  for (const auto& [nome, titulo] : titulos) {
    // QAbstractButton is the common base of push buttons and check boxes, so one lookup serves
    // both. findChild gives null for an unknown name or another type of widget, which must be
    // caught before text() is called.
    auto* b = j.findChild<QAbstractButton*>(nome);
    ASSERT_NE(b, nullptr) << nome;
    EXPECT_EQ(b->text().toStdString(), titulo) << nome;
  }
  EXPECT_EQ(j.rgTipoAmb->title(), "Selecione o Ambiente de Destino");
  EXPECT_EQ(j.rgTipoAmb->Count(), 2);
  EXPECT_EQ(j.rdgGrupo->title(), "  Grupo  ");
  // Option captions are compared character by character, so the trailing blank of the first one
  // and the full stop of the third are part of the expected text.
  EXPECT_EQ(j.rdgGrupo->Grupo()->button(0)->text(), "Iniciais ou Tabelas ");
  EXPECT_EQ(j.rdgGrupo->Grupo()->button(1)->text(), "Não periódicos");
  EXPECT_EQ(j.rdgGrupo->Grupo()->button(2)->text(), "Periódicos.");
  EXPECT_EQ(j.rdgGrupo->ItemIndex(), 0);
  EXPECT_TRUE(j.cbAssinar->isChecked());
  EXPECT_EQ(j.findChild<QGroupBox*>("gbxRetornoEnvio")->title(), "Retorno de Envio do eSocial ");
  EXPECT_EQ(j.findChild<QGroupBox*>("gbHash")->title(), "Calculo de Hash e assinatura");
  EXPECT_EQ(j.cbSSLType->toolTip(), "Depende de configuração de  SSL.HttpLib");
  EXPECT_EQ(j.edtIdEmpregador->toolTip(), "Necessario CPF / CNPJ do Empregador");
  EXPECT_EQ(j.edtIdEmpregador->placeholderText(), "Necessario Dado do Empregador");
  EXPECT_EQ(j.edtAguardar->toolTip(), "Aguardar quantos segundos para primeira consulta de retorno de envio");
  // Password mode changes only what is drawn; text() on the field still returns the characters
  // typed.
  EXPECT_EQ(j.edtSenha->echoMode(), QLineEdit::Password);
  EXPECT_EQ(j.edtProxySenha->echoMode(), QLineEdit::Password);
  // A spin box pulls a value outside its range to the nearest limit, so 500 would become 1000.
  // Each arrow step moves it by 10.
  EXPECT_EQ(j.seTimeOut->minimum(), 1000);
  EXPECT_EQ(j.seTimeOut->maximum(), 999999);
  EXPECT_EQ(j.seTimeOut->singleStep(), 10);
  // Both buttons stay disabled until something has been loaded; a successful "Carregar Arquivo"
  // enables them, and LimparSelecaoEventos disables them again.
  EXPECT_FALSE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_FALSE(j.btnGerarEnviar->isEnabled());
  // These two values are read from the component's configuration and not from a control, so they
  // are what the component holds once the window is open.
  EXPECT_EQ(j.ROZodIvavuv1->Configuracoes()->WebServices()->UF(), "SP");
  EXPECT_EQ(j.ROZodIvavuv1->Configuracoes()->WebServices()->QuebradeLinha, "|");
}

TEST_F(JanelaInicio, ControlesOcultosExistemOcultos) {
  TFrmEsocialGerador& j = Abrir();
  // isHidden() tells whether the widget itself is hidden. isVisible() would also be false for a
  // normal control whose window or tab page is not showing, and would prove nothing here.
  for (const char* nome : {"btnGerar", "btnEnviar", "btnCarregarXML", "btnCarregarINI", "btnGerarEnviar",
                           "btnConsIdeEveEmp", "btnConsIdeEveTab", "btnConsIdeEveTrab", "btnDownloadEventos",
                           "Button1", "CBtodos", "CheckListBox1", "msk1210Ferias", "msk1210Recisao",
                           "mskFechaPeriodico"}) {
    QWidget* w = j.findChild<QWidget*>(nome);
    ASSERT_NE(w, nullptr) << nome;
    EXPECT_TRUE(w->isHidden()) << nome;
  }
  // The contrast to the list above: these controls must not be hidden, even though
  // btnGeradoCarregadorEnvio starts disabled.
  for (const char* nome : {"btnCarregarArquivos", "btnGeradoCarregadorEnvio", "btnConsultar", "Checb_ZeraBase"})
    EXPECT_FALSE(j.findChild<QWidget*>(nome)->isHidden()) << nome;
  // item(3) returns null when there are fewer than four entries, so the count has to be confirmed
  // before the text of the last one is read.
  ASSERT_EQ(j.CheckListBox1->count(), 4);
  EXPECT_EQ(j.CheckListBox1->item(3)->text(), "Segue 4");
  for (const char* nome : {"msk1210Ferias", "msk1210Recisao", "mskFechaPeriodico"}) {
    auto* e = j.findChild<QLineEdit*>(nome);
    // Four characters hold a period as month and two-digit year, without a separator: "0124" is
    // month 01 of year 24.
    EXPECT_EQ(e->maxLength(), 4) << nome;
    // alignment() also carries the vertical flags, so the horizontal centre bit is masked out
    // before it is compared.
    EXPECT_EQ(e->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << nome;
  }
}

TEST_F(JanelaInicio, ListasComOsNomesDosValoresEmOrdem) {
  TFrmEsocialGerador& j = Abrir();
  // Each list shows enumerator names at the position of their value. Inserting or removing an
  // entry in the middle shifts the index of all those after it.
  EXPECT_EQ(Itens(j.cbSSLLib), QStringList({"libNone", "libOpenSSL", "libCapicom", "libCapicomDelphiSoap",
                                            "libWinCrypt", "libCustom"}));
  EXPECT_EQ(Itens(j.cbCryptLib), QStringList({"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt"}));
  EXPECT_EQ(Itens(j.cbHttpLib), QStringList({"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL", "httpIndy"}));
  EXPECT_EQ(Itens(j.cbXmlSignLib), QStringList({"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"}));
  EXPECT_EQ(Itens(j.cbSSLType), QStringList({"LT_all", "LT_SSLv2", "LT_SSLv3", "LT_TLSv1", "LT_TLSv1_1",
                                             "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"}));
  EXPECT_EQ(Itens(j.cbFormaEmissao), QStringList({"teNormal", "teContingencia", "teSCAN", "teDPEC", "teFSDA",
                                                  "teSVCAN", "teSVCRS", "teSVCSP", "teOffLine"}));
  EXPECT_EQ(Itens(j.cbVersaoDF), QStringList({"ve02_04_01", "ve02_04_02", "ve02_05_00", "veS01_00_00"}));
  EXPECT_EQ(Itens(j.cbTEmpregador),
            QStringList({"tePessoaJuridica", "teOrgaoPublico", "tePessoaFisica", "teOrgaoPublicoExecutivoFederal",
                         "teOrgaoPublicoLegislativoFederal", "teOrgaoPublicoJudiciarioFederal",
                         "teOrgaoPublicoAutonomoFederal"}));
  // The ordinals the settings file stores.
  EXPECT_EQ(j.cbVersaoDF->findText("veS01_00_00"), static_cast<int>(veS01_00_00));
  // This name is the last of seven, at index 6, so an entry lost or added before it makes the two
  // sides differ. findText returns -1 when the text is missing, which fails as well.
  EXPECT_EQ(j.cbTEmpregador->findText("teOrgaoPublicoAutonomoFederal"), static_cast<int>(teOrgaoPublicoAutonomoFederal));
  EXPECT_EQ(j.cbHttpLib->findText("httpOpenSSL"), static_cast<int>(httpOpenSSL));
}

TEST_F(JanelaInicio, BarraDeStatusComVersaoEPaineis) {
  TFrmEsocialGerador& j = Abrir();
  // Panels 0 and 2 hold fixed captions, panel 1 the program version, and panels 4 and 5 are empty
  // until there is progress or a count to show. Panel 3 carries the progress bar, so no text is
  // read from it.
  EXPECT_EQ(j.PainelStatus(0), "Versão");
  EXPECT_EQ(j.PainelStatus(1), platform::ProgramVersionText());
  EXPECT_EQ(j.PainelStatus(2), "Progresso");
  EXPECT_EQ(j.PainelStatus(4), "");
  EXPECT_EQ(j.PainelStatus(5), "");
  // "%d.%d.%d.%d"
  const std::string versao = j.PainelStatus(1);
  // Three dots separate the four parts of the version number.
  EXPECT_EQ(std::count(versao.begin(), versao.end(), '.'), 3);
  const int larguras[] = {50, 200, 80, 150, 150, 150};
  for (int i = 0; i < 6; ++i) {
    // The progress panel has its own member, while the other panels come from PaineisSB. The cast
    // gives both branches of the conditional the same pointer type.
    QWidget* painel = i == 3 ? static_cast<QWidget*>(j.PainelProgresso) : j.PaineisSB[i];
    EXPECT_EQ(painel->width(), larguras[i]) << i;
  }
  EXPECT_TRUE(j.PainelProgresso->isAncestorOf(j.ProgressBar1));
}

}  // namespace

namespace {

// Without a display the program says so instead of letting Qt abort.
TEST(ProgramaSemTela, ReconheceQuandoHaTela) {
  // The test takes these variables away and sets them one at a time, so whatever the machine
  // running it has defined does not decide the result.
  const char* nomes[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  std::vector<std::pair<std::string, std::optional<std::string>>> salvos;
  for (const char* n : nomes) {
    const char* v = std::getenv(n);
    // The optional keeps "not set" apart from "set to an empty text", so the original state can be
    // restored exactly. The value is copied because the pointer from getenv may become invalid
    // once the environment is changed.
    salvos.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    ::unsetenv(n);
  }
  EXPECT_FALSE(HaTelaDisponivel());
  // Each variable is tried while the other two are unset: any one of them with a value is enough,
  // and an empty value counts as no display.
  for (const char* n : nomes) {
    ::setenv(n, "x", 1);
    EXPECT_TRUE(HaTelaDisponivel()) << n;
    ::setenv(n, "", 1);
    EXPECT_FALSE(HaTelaDisponivel()) << n;
    ::unsetenv(n);
  }
  // The environment belongs to the whole process, so the saved values go back for the tests that
  // run later. The loop above leaves all three unset, so a variable that was missing at the start
  // needs nothing here.
  for (const auto& [n, v] : salvos)
    if (v) ::setenv(n.c_str(), v->c_str(), 1);
}

// The line printed without a display is Portuguese, like the rest of the program.
TEST(ProgramaSemTela, MensagemEmPortuguesComOComandoDoXvfb) {
  // The program path passed in returns at the end of the message as a command ready to be copied.
  // The -a option lets xvfb-run pick a free display number.
  EXPECT_EQ(MensagemSemTela("/opt/esocial/eSocialGerador"),
            "eSocial Gerador: nenhuma tela encontrada (a variável DISPLAY não está definida); inicie o programa em "
            "uma área de trabalho ou, sem uma, com: xvfb-run -a /opt/esocial/eSocialGerador");
}

// Qt's own buttons and pickers speak Brazilian Portuguese (PrepararAplicacao loaded Qt's translation).
TEST(ProgramaEmPortugues, BotoesEDialogosDoQt) {
  // Must come before the first widget of the test: Qt needs an application object to create
  // widgets, and the button texts are translated when the buttons are made.
  app_test::Aplicacao();
  QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");
  EXPECT_EQ(caixa.button(QDialogButtonBox::Open)->text().toStdString(), "Abrir");
  EXPECT_EQ(QLocale().name().toStdString(), "pt_BR");
  QFileDialog dialogo;
  // With the system's own picker there would be no Qt buttons to find. This option makes Qt build
  // the dialog from its own widgets, so it has to be set before findChildren runs.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  std::vector<std::string> textos;
  for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>()) textos.push_back(b->text().toStdString());
  // Whole texts are compared, so "Cancelar" does not count as "Cancel". The two checks together
  // require that the translated button is there and that no English one is left beside it.
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Cancelar"), textos.end());
  EXPECT_EQ(std::find(textos.begin(), textos.end(), "Cancel"), textos.end());
}

}  // namespace
