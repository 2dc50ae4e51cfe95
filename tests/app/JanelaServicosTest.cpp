// What the window shows while the component works, and its services: error files, Docs purge,
// selection reset, period fields, the INI files to delete, folder listing, the guard and the
// command lock, and the controls reached by name.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "app/AppTestSupport.h"
#include "app/GrupoOpcoes.h"
#include "app/uStatus.h"
#include "platform/FileUtils.h"
#include "support/VfpTabelaTeste.h"

using namespace app_test;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// Opens the window in the constructor, then lets the tests call its services directly through J()
// and read the outcome from the controls, from files on disk and from Dialogos, which records the
// message boxes and gives the prepared folder answers. The Log text grows throughout a test, so a
// test that compares it whole either starts from an empty Log, clears it first or expects every
// line written so far.
class JanelaServicos : public JanelaTest {
protected:
  JanelaServicos() { Abrir(); }
  TFrmEsocialGerador& J() { return *Janela; }
  // toPlainText() joins the lines with a single \n and adds none after the last, so two Log lines
  // read as "a\nb".
  std::string Log() const { return Janela->memoLog->toPlainText().toStdString(); }
};

TEST_F(JanelaServicos, JanelaDeStatusDuranteEnvioEConsulta) {
  TROZodIvavuv& c = *J().ROZodIvavuv1;
  // Idle (and the identifier consultation) before any send create no status window.
  J().ROZodIvavuv1StatusChange();
  // Setting the component's status is enough to drive the window: the change reaches it through
  // the component's status notification, with no direct call from the test.
  c.SetStatus(stConsultaIdentEvt);
  c.SetStatus(stIdle);
  EXPECT_EQ(J().frmStatusInst(), nullptr);

  c.SetStatus(stEnvLoteEventos);
  // The status window is created by the first status that needs it, here the sending of a batch.
  // Before that frmStatusInst() is null, and callers have to allow for it.
  TfrmStatus* s = J().frmStatusInst();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->lblStatus->text(), "Enviando lote do eSocial...");
  EXPECT_EQ(s->lbl1->text(), "Status do componente ROZodIvavuv");
  EXPECT_EQ(s->size(), QSize(481, 53));
  EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(s->isModal());
  c.SetStatus(stConsultaLote);
  // The same pointer shows that the next status reuses the window and changes only its text.
  EXPECT_EQ(J().frmStatusInst(), s);
  EXPECT_EQ(s->lblStatus->text(), "Consultando lote do eSocial...");
  c.SetStatus(stIdle);
  // Going idle hides the status window without destroying it, so s stays valid for the checks that
  // follow.
  EXPECT_FALSE(s->isVisible());
  c.SetStatus(stDownloadEvt);
  // A download status neither creates nor shows the status window; the one hidden by stIdle stays
  // hidden.
  EXPECT_FALSE(s->isVisible());
}

TEST_F(JanelaServicos, LinhasDeLogEXmlsDeEnvioERetorno) {
  TROZodIvavuv& c = *J().ROZodIvavuv1;
  EXPECT_FALSE(c.FazerLog("Inicio TEnvioLoteEventos"));  // appended, never marked handled
  c.FazerLog("ERRO: falhou");
  EXPECT_EQ(Log(), "Inicio TEnvioLoteEventos\nERRO: falhou");

  // Both sending types write to MemoXmlEnvio and both return types to MemoXmlRetorno. The second
  // row of each pair overwrites the first, which leaves n="1" and n="3" for the last loop to find.
  const std::pair<TeSocialEventos, QPlainTextEdit*> casos[] = {
      {eseEnvioLote, J().MemoXmlEnvio},
      {eseEnvioConsulta, J().MemoXmlEnvio},
      {eseRetornoLote, J().MemoXmlRetorno},
      {eseRetornoConsulta, J().MemoXmlRetorno},
  };
  int n = 0;
  for (const auto& [tipo, memo] : casos) {
    // The counter makes each text different, so an old text or an appended one would fail the
    // comparison. The ç checks that UTF-8 survives the way into the memo and back.
    const std::string xml = "<x n=\"" + std::to_string(n++) + "\">ç</x>";
    c.OnTransmissaoEventos(xml, tipo);
    EXPECT_EQ(memo->toPlainText().toStdString(), xml) << tipo;  // replaced, not appended
  }
  // Identifier consultations and downloads must leave both memos as the loop above left them.
  for (TeSocialEventos tipo : {eseEnvioConsultaIdentEvt, eseRetornoConsultaIdentEvt, eseEnvioDownloadEvt,
                               eseRetornoDownloadEvt}) {
    c.OnTransmissaoEventos("<outro/>", tipo);
    EXPECT_EQ(J().MemoXmlEnvio->toPlainText(), "<x n=\"1\">ç</x>") << tipo;
    EXPECT_EQ(J().MemoXmlRetorno->toPlainText(), "<x n=\"3\">ç</x>") << tipo;
  }
}

TEST_F(JanelaServicos, ProgressoNoPainel3MesmoAoRedimensionar) {
  J().SetProgresso(0, 40, 10);
  J().SetPainelStatus(4, "Gerando S1005 10 de 40");
  EXPECT_EQ(J().ProgressBar1->maximum(), 40);
  EXPECT_EQ(J().ProgressBar1->value(), 10);
  EXPECT_EQ(J().PainelStatus(4), "Gerando S1005 10 de 40");
  // A maximum below the minimum is refused and changes nothing.
  EXPECT_THROW(J().SetProgresso(5, 4, 4), EArgumentOutOfRange);
  // The old range and position must survive the refused call, so the limits have to be checked
  // before anything is assigned to the bar.
  EXPECT_EQ(J().ProgressBar1->maximum(), 40);
  EXPECT_EQ(J().ProgressBar1->value(), 10);
  // Panels are numbered 0 to 5, which makes 6 the first index out of range.
  EXPECT_THROW(J().SetPainelStatus(6, "x"), EArgumentOutOfRange);

  J().show();
  for (QSize tamanho : {QSize(1021, 635), QSize(1400, 800), QSize(1100, 660)}) {
    J().resize(tamanho);
    // Resizing only queues layout work for the children, so the events have to be processed before
    // the positions are read.
    QApplication::processEvents();
    const QRect painel = J().PainelProgresso->geometry();
    // The panel's rectangle is relative to its parent, and the bar's own position is relative to
    // the bar's parent. Mapping the bar's corner to SB puts both rectangles in one coordinate
    // system.
    const QRect barra(J().ProgressBar1->mapTo(J().SB, QPoint(0, 0)), J().ProgressBar1->size());
    EXPECT_TRUE(painel.contains(barra)) << tamanho.width();
    // Allows up to 4 pixels in total for the panel's frame or margins around the bar.
    EXPECT_GE(barra.width(), painel.width() - 4);
    EXPECT_TRUE(J().SB->geometry().contains(J().SB->mapTo(&J(), painel.topLeft())));
  }
}

class ArquivosDeErro : public JanelaServicos {
protected:
  // Stops the clock at 4 March 2026, 05:06:07, which gives the file suffix 04032026_050607. As a
  // member of the derived class it starts after the base constructor, so the window has already
  // been opened when the clock is fixed.
  testing_support::ScopedFixedClock Relogio{EncodeDateTime(2026, 3, 4, 5, 6, 7)};
};

TEST_F(ArquivosDeErro, NomeDatadoNaPastaArquivosEnviados) {
  // The name is made of the tag, the date as day, month and year, and the time, and the text is
  // closed with \r\n. Further down, an empty tag is replaced by "Log".
  J().GravarLogErro("a\r\nb", J().PastaErro, "Erro Envio");
  const std::string arquivo = PastaPrograma() + "ArquivosEnviados/Erro Envio_04032026_050607.txt";
  EXPECT_EQ(ReadFile(arquivo), "a\r\nb\r\n");
  J().GravarLogErro("c", J().PastaErro, "");
  EXPECT_EQ(ReadFile(PastaPrograma() + "ArquivosEnviados/Log_04032026_050607.txt"), "c\r\n");
  // Without a folder: the program folder, "Erro" + tag.
  J().GravarLogErro("d", "", "Erro Envio");
  // "Erro" is put in front of the tag, so the tag "Erro Envio" gives a doubled word. This name
  // carries no date, so later errors with the same tag reach the same file.
  EXPECT_EQ(ReadFile(PastaPrograma() + "ErroErro Envio.txt"), "d\r\n");
  J().GravarLogErro("e", "", "");
  EXPECT_EQ(ReadFile(PastaPrograma() + "ErroLog.txt"), "e\r\n");
  EXPECT_TRUE(Dialogos.Mensagens.empty());
}

TEST_F(ArquivosDeErro, DoisErrosNoMesmoSegundoFicamAmbos) {
  // Runs once with the dated folder and once with an empty one. With the clock stopped, both
  // writes get the same file name in either case.
  for (const std::string& pasta : {J().PastaErro, std::string()}) {
    SCOPED_TRACE(pasta);
    J().GravarLogErro("primeiro", pasta, "Gerar S1005");
    J().GravarLogErro("segundo\nlinha", pasta, "Gerar S1005");
    const std::string arquivo = pasta.empty() ? PastaPrograma() + "ErroGerar S1005.txt"
                                              : PastaPrograma() + "ArquivosEnviados/Gerar S1005_04032026_050607.txt";
    // The second error is added after a dashed line and does not replace the first. Its bare \n is
    // also written as \r\n, like the other line ends.
    EXPECT_EQ(ReadFile(arquivo), "primeiro\r\n----------------------------------------\r\nsegundo\r\nlinha\r\n");
  }
}

TEST_F(ArquivosDeErro, FalhaAoGravarNaoSubstituiAMensagemDoChamador) {
  // An ordinary file with the folder's name makes it impossible to create the folder, so the write
  // that follows is bound to fail.
  WriteFile(PastaPrograma() + "ArquivosEnviados", "um arquivo no lugar da pasta");
  J().Proteger([&] {
    try {
      throw Exception("Erro Ao Validar o Envio: schema");
    } catch (const Exception& e) {
      // If this call let its own failure escape, the next line would be skipped and the user would
      // never see the original error. It therefore reports the failure itself and returns, which
      // is why that message comes first in the list.
      J().GravarLogErro(e.what(), J().PastaErro, "Erro Envio");
      J().MostrarMensagem(e.what());
    }
  });
  ASSERT_EQ(Dialogos.Mensagens.size(), 2u);
  EXPECT_NE(Dialogos.Mensagens[0].find("ArquivosEnviados"), std::string::npos) << Dialogos.Mensagens[0];
  EXPECT_EQ(Dialogos.Mensagens[1], "Erro Ao Validar o Envio: schema");
  EXPECT_NE(Log().find("ArquivosEnviados"), std::string::npos);
}

TEST_F(JanelaServicos, LimparPastaDocsApagaTudoERecria) {
  const std::string docs = PastaPrograma() + "Docs";
  platform::ForceDirectories(docs + "/sub");
  WriteFile(docs + "/a.xml", "x");
  WriteFile(docs + "/sub/b.xml", "y");
  const std::string fora = Pasta.File("fora.txt");
  WriteFile(fora, "fica");
  // The link points outside Docs. Emptying the folder must remove the link and not follow it, so
  // fora.txt has to keep its content.
  ASSERT_EQ(::symlink(fora.c_str(), (docs + "/link").c_str()), 0);
  J().LimparPastaDocs();
  EXPECT_TRUE(platform::DirectoryExists(docs));
  EXPECT_TRUE(platform::ListFolder(docs).empty());
  EXPECT_EQ(ReadFile(fora), "fica");
  // The second half starts without a Docs folder; the call must create it and not fail.
  platform::DeleteTree(docs);
  J().LimparPastaDocs();
  EXPECT_TRUE(platform::DirectoryExists(docs));
}

// Docs a link to the program's folder: refused before anything goes, and the Log says so naming
// the folder and the reason. An entry that cannot go (a file marked immutable, which stops root
// too) is named with its reason, beside the count of what went.
TEST_F(JanelaServicos, LimparPastaDocsRecusaAPastaDoProgramaEDizOQueFicou) {
  const std::string docs = PastaPrograma() + "Docs";
  const std::string programa = platform::ExcludeTrailingPathDelimiter(PastaPrograma());
  WriteFile(PastaPrograma() + "eSocialGerador.ini", "[Geral]");
  // The target "." is resolved from the folder that holds the link, so Docs becomes a second name
  // for the program folder. Emptying it would delete the settings file written just above.
  ASSERT_EQ(::symlink(".", docs.c_str()), 0);
  J().memoLog->clear();
  J().LimparPastaDocs();
  EXPECT_EQ(Log(), "A pasta \"" + docs + "\" (que leva a \"" + programa +
                       "\") não pode ser esvaziada: é a pasta do programa; nada foi removido");
  EXPECT_EQ(ReadFile(PastaPrograma() + "eSocialGerador.ini"), "[Geral]");

  ::unlink(docs.c_str());
  platform::ForceDirectories(docs + "/trava");
  WriteFile(docs + "/trava/b.txt", "fica");
  WriteFile(docs + "/a.txt", "x");
  // Opening for reading is enough to change the file's flags. The descriptor stays open because it
  // is needed again to take the flag off.
  const int fd = ::open((docs + "/trava/b.txt").c_str(), O_RDONLY);
  int flags = 0;
  // Reads the flags, adds the immutable one and writes them back, stopping at the first step that
  // fails. The user's rights or the file system may not allow this, so the test is then skipped
  // and not failed.
  if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0 || (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags)) != 0) {
    if (fd >= 0) ::close(fd);
    GTEST_SKIP() << "no immutable files here: " << std::strerror(errno);
  }
  J().memoLog->clear();
  J().LimparPastaDocs();
  // The flag is taken off before the expectations, so a failed check cannot leave behind a file
  // that the clean-up of the test folder is unable to delete.
  flags &= ~FS_IMMUTABLE_FL;
  ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  ::close(fd);
  // The one removed item is a.txt and the one that stays is trava/b.txt. The folder trava also
  // remains, since it is not empty, but it is counted on neither side.
  EXPECT_EQ(Log(), "Limpeza da pasta \"" + docs + "\": 1 item removido, 1 não removido: \"trava/b.txt\" (permissão negada)");
  EXPECT_EQ(ReadFile(docs + "/trava/b.txt"), "fica");
}

TEST_F(JanelaServicos, LimparSelecaoDesmarcaTudoMenosZeraBase) {
  for (QCheckBox* c : J().CaixasEventos()) c->setChecked(true);
  J().chGeraReg1210GFerias->setChecked(true);
  J().cbS1299->setChecked(true);
  J().Checb_ZeraBase->setChecked(true);
  J().btnGeradoCarregadorEnvio->setEnabled(true);
  J().btnGerarEnviar->setEnabled(true);
  // Confirms that ticking the box had shown the field; otherwise the later isHidden() check would
  // pass even if the reset did nothing.
  ASSERT_FALSE(J().msk1210Ferias->isHidden());
  J().LimparSelecaoEventos();
  for (QCheckBox* c : J().CaixasEventos()) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_FALSE(J().chGeraReg1210GFerias->isChecked());
  EXPECT_FALSE(J().chGeraReg1210Recisao->isChecked());
  EXPECT_TRUE(J().msk1210Ferias->isHidden());
  EXPECT_TRUE(J().msk1210Recisao->isHidden());
  EXPECT_TRUE(J().mskFechaPeriodico->isHidden());
  EXPECT_FALSE(J().btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_FALSE(J().btnGerarEnviar->isEnabled());
  EXPECT_TRUE(J().Checb_ZeraBase->isChecked());
  // Ticking again shows the field again.
  J().chGeraReg1210Recisao->setChecked(true);
  EXPECT_FALSE(J().msk1210Recisao->isHidden());
}

TEST_F(JanelaServicos, CamposDePeriodoSeguemSuasCaixas) {
  J().chGeraReg1210GFerias->setChecked(true);
  EXPECT_FALSE(J().msk1210Ferias->isHidden());
  J().chGeraReg1210Recisao->setChecked(true);
  // The two S1210 boxes exclude each other: ticking one unticks the other and swaps the visible
  // period field.
  EXPECT_FALSE(J().chGeraReg1210GFerias->isChecked());
  EXPECT_TRUE(J().msk1210Ferias->isHidden());
  EXPECT_FALSE(J().msk1210Recisao->isHidden());
  J().chGeraReg1210GFerias->click();  // the user's click does the same
  EXPECT_FALSE(J().chGeraReg1210Recisao->isChecked());
  EXPECT_TRUE(J().msk1210Recisao->isHidden());
  EXPECT_FALSE(J().msk1210Ferias->isHidden());
  J().cbS1299->setChecked(true);
  EXPECT_FALSE(J().mskFechaPeriodico->isHidden());
  J().cbS1299->setChecked(false);
  EXPECT_TRUE(J().mskFechaPeriodico->isHidden());
  // Four digits at most.
  J().msk1210Ferias->clear();
  // The keys are sent one by one because setText() would bypass the input check. The letter is
  // refused, 1, 2, 3 and 4 are accepted, and 5 no longer fits: "12a345" becomes "1234".
  QTest::keyClicks(J().msk1210Ferias, "12a345");
  EXPECT_EQ(J().msk1210Ferias->text(), "1234");
}

TEST_F(JanelaServicos, ApagarCompactadosApagaEmOrdemENomeiaOQueFica) {
  const std::string a = Pasta.File("S1000.ini"), b = Pasta.File("S1005.ini");
  WriteFile(a, "a");
  WriteFile(b, "b");
  const std::string alvo = Pasta.File("alvo.ini"), link = Pasta.File("link.ini");
  WriteFile(alvo, "fica");
  ASSERT_EQ(::symlink(alvo.c_str(), link.c_str()), 0);
  platform::ForceDirectories(Pasta.File("pasta.ini"));
  // The order matters: the missing file, the link and the folder stand between two ordinary files,
  // so b disappears only if the loop carries on after an entry it cannot delete.
  for (const std::string& f : {a, Pasta.File("sumiu.ini"), link, Pasta.File("pasta.ini"), b})
    J().AdicionarCompactado(f);
  J().ApagarCompactados();
  EXPECT_FALSE(platform::PathExists(a));
  EXPECT_FALSE(platform::PathExists(b));
  EXPECT_FALSE(platform::PathExists(link));
  EXPECT_EQ(ReadFile(alvo), "fica");
  EXPECT_TRUE(platform::DirectoryExists(Pasta.File("pasta.ini")));
  EXPECT_NE(Log().find("sumiu.ini"), std::string::npos);
  EXPECT_NE(Log().find("pasta.ini"), std::string::npos);
  // The list is emptied even though pasta.ini is still on disk; the Log is what tells the user
  // about it.
  EXPECT_EQ(J().lbCompactados->count(), 0);
}

TEST_F(JanelaServicos, ListarArquivosPastaSoArquivosEmOrdemSemCaixa) {
  platform::ForceDirectories(Pasta.File("xml/sub"));
  WriteFile(Pasta.File("xml/b.xml"), "");
  WriteFile(Pasta.File("xml/A.xml"), "");
  WriteFile(Pasta.File("xml/c.XML"), "");
  // The doubled slash in the path is accepted, the sub-folder is left out, and c.XML is listed in
  // spite of its upper-case extension.
  EXPECT_EQ(J().ListarArquivosPasta(Pasta.Path() + "//xml").Lines(),
            (std::vector<std::string>{"A.xml", "b.xml", "c.XML"}));
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_EQ(J().ListarArquivosPasta(Pasta.File("nada")).Count(), 0);
}

TEST_F(JanelaServicos, GuardaMostraAMensagemEComandoBloqueiaOsBotoes) {
  J().Proteger([] { throw EConvertError("'abc' is not a valid integer value"); });
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0], "'abc' is not a valid integer value");

  // Disabled beforehand, so that finding it enabled after the command can only come from the
  // request made inside the command.
  J().btnGeradoCarregadorEnvio->setEnabled(false);
  int execucoes = 0;
  J().ExecutarComando([&] {
    ++execucoes;
    for (QWidget* w : J().ControlesComando()) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // A second command (from the status window's message pump) does not start.
    J().ExecutarComando([&] { ++execucoes; });
    // Qt ignores click() on a disabled button, and the lock has disabled this one. The missing
    // settings file is checked at the end as proof.
    J().btnSalvarConfig->click();
    // What the command enables shows when it ends.
    J().SetHabilitado("btnGeradoCarregadorEnvio", true);
    // During a command the two answers differ: Habilitado() gives the state the button will have
    // afterwards, while isEnabled() still shows the lock.
    EXPECT_TRUE(J().Habilitado("btnGeradoCarregadorEnvio"));
    EXPECT_FALSE(J().btnGeradoCarregadorEnvio->isEnabled());
    // Leaves the command by an exception, because the lock must be released and the requested
    // states applied on this path too.
    throw Exception("falhou no meio");
  });
  EXPECT_EQ(execucoes, 1);
  EXPECT_EQ(Dialogos.Mensagens.back(), "falhou no meio");
  EXPECT_FALSE(J().ComandoEmExecucao());
  EXPECT_TRUE(J().btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_TRUE(J().btnSalvarConfig->isEnabled());
  EXPECT_TRUE(J().btnCarregarArquivos->isEnabled());
  // The end of a command gives each control its own state back and does not simply enable them
  // all: this button was disabled before and nothing asked for a change.
  EXPECT_FALSE(J().btnGerarEnviar->isEnabled());
  EXPECT_TRUE(J().cbSSLType->isEnabled());  // as the library lists left it (httpOpenSSL of the first start)
  EXPECT_FALSE(platform::PathExists(ArquivoIni()));  // the click during the command did nothing
  // The selection reset inside a command keeps both buttons disabled at its end.
  J().ExecutarComando([&] { J().LimparSelecaoEventos(); });
  // The previous command had left this button enabled, so the reset's request to disable it was
  // also kept until the lock ended.
  EXPECT_FALSE(J().btnGeradoCarregadorEnvio->isEnabled());
}

TEST_F(JanelaServicos, ControlesPeloNomeParaAFolha) {
  // Uses only the interface given to the payroll side, where controls are reached by object name.
  // The results are then read from the real widgets, which shows that both refer to the same
  // control.
  IJanelaFolha& f = J();
  f.SetTexto("edCodEmpresa", "0001");
  EXPECT_EQ(J().edCodEmpresa->text(), "0001");
  EXPECT_EQ(f.Texto("edCodEmpresa"), "0001");
  f.SetMarcado("cbs2260", true);
  EXPECT_TRUE(f.Marcado("cbs2260"));
  f.SetMarcado("chGeraReg1210GFerias", true);
  EXPECT_FALSE(J().msk1210Ferias->isHidden());
  // One pair of calls serves three kinds of control: the option group here, the page control
  // below, and the combo box read by Indice().
  f.SetIndice("rgTipoAmb", 1);
  EXPECT_EQ(J().rgTipoAmb->ItemIndex(), 1);
  f.SetIndice("pgWebservice", 2);
  EXPECT_EQ(J().pgWebservice->currentIndex(), 2);
  EXPECT_EQ(f.Indice("cbTEmpregador"), 0);
  f.SetHabilitado("btnGerarEnviar", true);
  EXPECT_TRUE(J().btnGerarEnviar->isEnabled());
  f.SetPainelStatus(5, "1 para envio");
  EXPECT_EQ(J().PainelStatus(5), "1 para envio");
  f.AdicionarLog("Erro: x");
  EXPECT_EQ(Log(), "Erro: x");
  f.LimparLog();
  EXPECT_EQ(Log(), "");
  f.AdicionarCompactado("/a/S1000.ini");
  EXPECT_EQ(J().lbCompactados->item(0)->text(), "/a/S1000.ini");
  f.LimparCompactados();
  EXPECT_EQ(J().lbCompactados->count(), 0);
  f.MostrarMensagem("INFORME O CODIGO DA EMPRESA EM ARQUIVOS");
  EXPECT_EQ(Dialogos.Mensagens.back(), "INFORME O CODIGO DA EMPRESA EM ARQUIVOS");
  Dialogos.RespostasPasta = {std::string("/ini")};
  std::string pasta;
  EXPECT_TRUE(f.SelecionarPasta("Abrir arquivo", "/inicio", pasta));
  EXPECT_EQ(pasta, "/ini");
  EXPECT_EQ(Dialogos.PedidosPasta.back(), std::make_pair(std::string("Abrir arquivo"), std::string("/inicio")));
  EXPECT_EQ(&f.Componente(), J().ROZodIvavuv1.get());
  f.Pausar(1);
  // An unknown name is an error that carries the name in its message, not an empty text, so a
  // misspelt control name cannot go unnoticed.
  EXPECT_EQ(testing_support::MensagemDe<Exception>([&] { f.Texto("edNaoExiste"); }).find("edNaoExiste") !=
                std::string::npos,
            true);
  // edCodEmpresa exists but is a text field. Treating it as a check box must throw just as an
  // unknown name does.
  EXPECT_THROW(f.SetMarcado("edCodEmpresa", true), Exception);
}

}  // namespace

namespace {

TEST_F(JanelaServicos, ConectarBancoAbreAsConexoesDaEmpresa) {
  const std::string raiz = PastaPrograma() + "empresas/";
  platform::ForceDirectories(raiz);
  testing_support::CriarArvoreEmpresas(raiz);
  J().edCamEMpresas->setText(QString::fromStdString(raiz));
  J().edCodEmpresa->setText("0001");
  EXPECT_TRUE(J().ConectarBanco());
  // The company folder is the root followed by the code and a slash, so "0001" opens
  // empresas/0001/.
  EXPECT_EQ(J().Banco.adConexao.Folder(), raiz + "0001/");
  EXPECT_TRUE(J().Banco.adTabelas.Connected());
  EXPECT_TRUE(Dialogos.Mensagens.empty());
  J().edCodEmpresa->setText("9999");
  // A company that cannot be opened is reported by the return value and a message box, not by an
  // exception, so the caller has to test the result before it uses the connections.
  EXPECT_FALSE(J().ConectarBanco());
  ASSERT_FALSE(Dialogos.Mensagens.empty());
  EXPECT_EQ(Dialogos.Mensagens.back(), "ERRO AO CONECTAR NO BANCO\nNão foi possível abrir a pasta '" + raiz +
                                          "9999/': arquivo ou pasta inexistente");
}

}  // namespace

namespace {

// The pause keeps the window painting and ends even when an event takes longer than the pause
// itself (a pause of 1 ms used to compute a negative sleep and never come back).
TEST_F(JanelaServicos, PausaProcessaEventosETermina) {
  bool processado = false;
  // A zero timer fires only when events are processed, so processado stays false if the pause
  // merely sleeps. The handler's 30 ms are far beyond the 1 ms asked for, which leaves the
  // remaining time below zero.
  QTimer::singleShot(0, [&] {
    QThread::msleep(30);
    processado = true;
  });
  J().Pausar(1);
  EXPECT_TRUE(processado);
  // A zero or negative pause must simply return. There is nothing to compare; a failure would show
  // as a test that never ends.
  J().Pausar(0);
  J().Pausar(-5);
}

}  // namespace
