// The payroll side run against the real window: "Carregar Arquivo" and the progress display.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/AppTestSupport.h"
#include "payroll/records/US1000.h"
#include "platform/FileUtils.h"
#include "support/CaracteresOcultos.h"
#include "support/VfpTabelaTeste.h"

using namespace app_test;

namespace {

class JanelaFolha : public JanelaTest {
protected:
  JanelaFolha() {
    Abrir();
    platform::ForceDirectories(Raiz());
    testing_support::CriarArvoreEmpresas(Raiz());
    platform::ForceDirectories(PastaIni());
    testing_support::WriteFile(PastaIni() + "/S1000.ini",
                               testing_support::ReadFile(std::string(ESOCIAL_TEST_FIXTURES) + "/payroll/S1000.ini"));
    Janela->edCamEMpresas->setText(QString::fromStdString(Raiz()));
    Janela->edCodEmpresa->setText("0001");
  }
  std::string Raiz() const { return PastaPrograma() + "empresas/"; }
  std::string PastaIni() const { return PastaPrograma() + "exportacao"; }
};

TEST_F(JanelaFolha, CarregarArquivoLeOS1000PelaPastaEscolhida) {
  TFrmEsocialGerador& j = *Janela;
  j.memoLog->setPlainText("antiga");
  Dialogos.RespostasPasta = {PastaIni()};
  j.btnCarregarArquivos->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  ASSERT_EQ(Dialogos.PedidosPasta.size(), 1u);
  EXPECT_EQ(Dialogos.PedidosPasta[0].first, "Abrir arquivo");
  EXPECT_TRUE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_TRUE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_TRUE(j.btnGerarEnviar->isEnabled());
  EXPECT_EQ(j.PainelStatus(5), "1 para envio");
  EXPECT_FALSE(j.memoLog->toPlainText().contains("antiga"));
  EXPECT_TRUE(j.Banco.adConexao.Connected());
  ASSERT_TRUE(j.Folha->RegistroTS1000);
  EXPECT_FALSE(j.Folha->RegistroTS1000->nmRazao.empty());
  // The command lock is released.
  EXPECT_TRUE(j.btnCarregarArquivos->isEnabled());
  EXPECT_TRUE(j.btnSalvarConfig->isEnabled());
}

TEST_F(JanelaFolha, CarregarArquivoSemEmpresaOuComBancoQueNaoAbre) {
  TFrmEsocialGerador& j = *Janela;
  j.edCodEmpresa->setText(" ");
  j.btnCarregarArquivos->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0], "INFORME O CODIGO DA EMPRESA EM ARQUIVOS");
  // After an import of company 0001, a company whose folder does not open: the box names the
  // folder and why, in Portuguese; nothing of the earlier import stays ticked or counted.
  j.edCodEmpresa->setText("0001");
  Dialogos.RespostasPasta = {PastaIni()};
  j.btnCarregarArquivos->click();
  ASSERT_TRUE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  ASSERT_EQ(j.PainelStatus(5), "1 para envio");
  Dialogos.PedidosPasta.clear();
  j.edCodEmpresa->setText("9999");
  j.btnCarregarArquivos->click();
  EXPECT_EQ(Dialogos.Mensagens.back(), "ERRO AO CONECTAR NO BANCO\nNão foi possível abrir a pasta '" + Raiz() +
                                          "9999/': arquivo ou pasta inexistente");
  EXPECT_TRUE(Dialogos.PedidosPasta.empty());
  EXPECT_FALSE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_EQ(j.PainelStatus(5), "");
  EXPECT_FALSE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_FALSE(j.btnGerarEnviar->isEnabled());
}

TEST_F(JanelaFolha, CarregarArquivoComPastaEmpresasSemBarraFinal) {
  TFrmEsocialGerador& j = *Janela;
  j.edCamEMpresas->setText(QString::fromStdString(platform::ExcludeTrailingPathDelimiter(Raiz())));
  Dialogos.RespostasPasta = {PastaIni()};
  j.btnCarregarArquivos->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.Banco.adConexao.Folder(), Raiz() + "0001/");
  EXPECT_EQ(j.Banco.adTabelas.Folder(), Raiz() + "TAB/");
  EXPECT_TRUE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_EQ(j.PainelStatus(5), "1 para envio");
}

// A folder without any export file (the user's other files, a sub-folder) imports nothing, and the
// box and the Log say so, naming the folder; an earlier import does not stay ticked.
TEST_F(JanelaFolha, CarregarArquivoDePastaSemArquivoDeExportacaoAvisaComAPasta) {
  TFrmEsocialGerador& j = *Janela;
  Dialogos.RespostasPasta = {PastaIni()};
  j.btnCarregarArquivos->click();
  ASSERT_TRUE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  const std::string vazia = PastaPrograma() + "outra exportacao";
  platform::ForceDirectories(vazia + "/S1000");
  testing_support::WriteFile(vazia + "/leiame.txt", "x");
  testing_support::WriteFile(vazia + "/S1000.ini.bak", "x");
  j.edtLocalArquivosINI->setText(QString::fromStdString(vazia));
  Dialogos.RespostasPasta = {vazia + "/"};
  j.btnCarregarArquivos->click();
  const std::string msg = "Nenhum arquivo de exportação da folha (S1000.ini a S2299.ini) na pasta \"" + vazia +
                          "\"; nada foi carregado";
  EXPECT_EQ(Dialogos.Mensagens, std::vector<std::string>{msg});
  EXPECT_TRUE(j.memoLog->toPlainText().toStdString().find(msg) != std::string::npos) << j.memoLog->toPlainText().toStdString();
  EXPECT_EQ(Dialogos.PedidosPasta.back().second, vazia);
  EXPECT_FALSE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_FALSE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_EQ(j.PainelStatus(5), "0 para envio");
}

TEST_F(JanelaFolha, CarregarArquivoPeloPeriodoHabilitaGerarEEnviar) {
  TFrmEsocialGerador& j = *Janela;
  j.chGeraReg1210GFerias->setChecked(true);
  j.btnCarregarArquivos->click();
  EXPECT_EQ(Dialogos.Mensagens.back(), "INFORME O PERIODO A SER GERADO");
  EXPECT_FALSE(j.btnGeradoCarregadorEnvio->isEnabled());
  j.msk1210Ferias->setText("0124");
  j.btnCarregarArquivos->click();
  EXPECT_EQ(j.Folha->periodo1210, "0124");
  EXPECT_TRUE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_TRUE(Dialogos.PedidosPasta.empty());
}

// What the real window shows of a file's text, as every window receives it: the import's notice of a
// key holding a right-to-left override (one memoLog line), the refusal of a folder with two files of
// one event (the box), and the component's own Log line, with each kind of hidden character shown as
// its code; a line break of the component's text indents the line after it. The box and the status
// panels show markup as written.
TEST_F(JanelaFolha, MemoLogEMensagensMostramOsCaracteresOcultos) {
  TFrmEsocialGerador& j = *Janela;
  const std::string pasta = PastaPrograma() + "oculta";
  platform::ForceDirectories(pasta);
  testing_support::WriteFile(pasta + "/S1000.ini",
                             "[evtInfoEmpregador]\r\nSequencial=1\r\n[ideEvento]\r\nchave\u202eexe.txt=1\r\n"
                             "[infoCadastro]\r\nnMrazao=ACME\r\n");
  Dialogos.RespostasPasta = {pasta};
  j.btnCarregarArquivos->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const QStringList linhas = j.memoLog->toPlainText().split('\n');
  EXPECT_TRUE(linhas.contains("S1000.ini, linha 4: chave não lida em [ideEvento]: chave\\u202eexe.txt=1"))
      << j.memoLog->toPlainText().toStdString();
  EXPECT_FALSE(j.memoLog->toPlainText().contains(QChar(0x202E)));

  const std::string dupla = PastaPrograma() + "dupla\u202e";
  platform::ForceDirectories(dupla);
  testing_support::WriteFile(dupla + "/S1000.ini", "x");
  testing_support::WriteFile(dupla + "/s1000.ini", "x");
  Dialogos.RespostasPasta = {dupla};
  j.btnCarregarArquivos->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0].rfind("Dois arquivos do mesmo evento na pasta \"" + PastaPrograma() + "dupla\\u202e\"", 0),
            0u)
      << Dialogos.Mensagens[0];

  for (const auto& c : testing_support::kCaracteresOcultos) {
    j.ROZodIvavuv1->FazerLog("ERRO: " + c.Cru + "\r\nERRO: falso");
    const QStringList todas = j.memoLog->toPlainText().split('\n');
    ASSERT_GE(todas.size(), 2);
    EXPECT_EQ(todas[todas.size() - 2].toStdString(), "ERRO: " + c.Visivel) << c.Classe;
    EXPECT_EQ(todas.back().toStdString(), "    ERRO: falso") << c.Classe;
  }

  TDialogosQt qt(&j);
  const std::unique_ptr<QMessageBox> caixa = qt.CaixaDeMensagem("<b>negrito</b><!--");
  EXPECT_EQ(caixa->textFormat(), Qt::PlainText);
  EXPECT_EQ(caixa->text().toStdString(), "<b>negrito</b><!--");
  j.SetPainelStatus(4, "<i>x</i>\u202e\n");
  EXPECT_EQ(j.PainelStatus(4), "<i>x</i>\\u202e\\n");
  EXPECT_EQ(j.findChild<QLabel*>("SBPainel4")->textFormat(), Qt::PlainText);
}

TEST_F(JanelaFolha, ProgressoDosConstrutoresNaBarraENoPainel4) {
  TFrmEsocialGerador& j = *Janela;
  j.MostrarProgresso("S1005", 2, 5, 1);
  EXPECT_EQ(j.ProgressBar1->maximum(), 5);
  EXPECT_EQ(j.ProgressBar1->value(), 2);
  EXPECT_EQ(j.PainelStatus(4), "S1005: 2 - de - 5");
  j.MostrarProgresso("S1005", 5, 5, 1);
  EXPECT_EQ(j.PainelStatus(4), "S1005: 5 - de - 5");
  EXPECT_EQ(j.ProgressBar1->value(), 0);  // back to the start after the last one
  EXPECT_THROW(j.MostrarProgresso("S1005", 0, -1, 1), EArgumentOutOfRange);
}

}  // namespace
