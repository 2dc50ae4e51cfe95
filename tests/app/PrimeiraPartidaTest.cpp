// A first start as a new user meets it: an empty program folder (no settings file), where the user
// points the program at a server with the service table file beside it, sets only the certificate,
// the employer, the schema folder and the CA file through the window, saves, and sends a lot.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>

#include "app/AppTestSupport.h"
#include "app/GrupoOpcoes.h"
#include "app/JanelaServidorTeste.h"
#include "payroll/Folha.h"
#include "platform/FileUtils.h"
#include "platform/Formatting.h"
#include "support/ESocialTestServer.h"
#include "support/HttpsTestFixture.h"

using namespace app_test;
namespace fs = std::filesystem;

namespace {

class PrimeiraPartida : public JanelaTest {};

TEST_F(PrimeiraPartida, PastaVaziaComCertificadoEmpregadorSchemasECAEnviaUmLote) {
  esocialserver::ServidorESocial servidor;
  // The one file the user places beside the program: the service table of the README, pointing at
  // the local server (whose CA is not in the system store).
  servidor.GravarTabelaServicos(PastaPrograma() + "VIVuzEvodudEzozirir.ini");
  testing_support::TempDir fora;
  const std::string pfx = fora.File("empresa.pfx");
  testing_support::WriteFile(pfx, testhttp::EmpresaPfx());
  ASSERT_FALSE(platform::FileExists(ArquivoIni()));

  TFrmEsocialGerador& j = Abrir();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.cbSSLLib->currentText(), "libOpenSSL");

  // Through the window only: the certificate and the CA on "Certificado", the employer and the
  // schema folder on "Geral" (the schema folder chosen with its picker).
  j.PageControl1->setCurrentIndex(1);
  Dialogos.RespostasArquivo.push_back(pfx);
  j.sbtnCaminhoCert->click();
  j.edtSenha->setText(QString::fromStdString(testhttp::kSenhaPfx));
  Dialogos.RespostasArquivo.push_back(testhttp::TestCaFile());
  j.sbtnArquivoCA->click();
  j.PageControl1->setCurrentIndex(0);
  j.edtIdEmpregador->setText("11222333000181");
  Dialogos.RespostasPasta.push_back(PastaSchemasPrograma());
  j.spPathSchemas->click();
  j.btnSalvarConfig->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.edtCaminho->text().toStdString(), pfx);
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, testhttp::TestCaFile());

  // What "Carregar Arquivo" would leave: the S-1000 of the payroll export ticked.
  j.Folha->Construtores[0].Construtor = [](TFolha& f) { AdicionarS1000(f.Janela().Componente()); };
  j.findChild<QCheckBox*>("cbS1000")->setChecked(true);
  j.btnGeradoCarregadorEnvio->setEnabled(true);
  j.EsperaAposEnvio = 0;
  j.btnGeradoCarregadorEnvio->click();

  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  EXPECT_EQ(pedidos[0].http.path.rfind("/producao/", 0), 0u);  // production: the first start's default
  EXPECT_EQ(Contar(pedidos[0].documento, "<evento "), 1);
  const std::string dados = j.MemoDados->toPlainText().toStdString();
  EXPECT_NE(dados.find("Código Retorno: 201"), std::string::npos) << dados;
  // The protocol file beside the settings file, in the month's folder.
  EXPECT_EQ(platform::ListFiles(PastaPrograma() + FormatDateTime("yyyymm", Now()), "ProtocoloDeEnvioEmpregador *").size(),
            1u);
}

// Without the CA file the same server is refused, and the message says what to set.
TEST_F(PrimeiraPartida, SemArquivoCAOServidorNaoEConfiavel) {
  esocialserver::ServidorESocial servidor;
  servidor.GravarTabelaServicos(PastaPrograma() + "VIVuzEvodudEzozirir.ini");
  const std::string pfx = Pasta.File("empresa.pfx");
  testing_support::WriteFile(pfx, testhttp::EmpresaPfx());
  TFrmEsocialGerador& j = Abrir();
  j.edtCaminho->setText(QString::fromStdString(pfx));
  j.edtSenha->setText(QString::fromStdString(testhttp::kSenhaPfx));
  j.edtIdEmpregador->setText("11222333000181");
  j.edtPathSchemas->setText(QString::fromStdString(PastaSchemasPrograma()));
  j.btnSalvarConfig->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  j.Folha->Construtores[0].Construtor = [](TFolha& f) { AdicionarS1000(f.Janela().Componente()); };
  j.findChild<QCheckBox*>("cbS1000")->setChecked(true);
  j.btnGeradoCarregadorEnvio->setEnabled(true);
  j.EsperaAposEnvio = 0;
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_FALSE(Dialogos.Mensagens.empty());
  EXPECT_NE(Dialogos.Mensagens.back().find("ArquivoCA"), std::string::npos) << Dialogos.Mensagens.back();
  EXPECT_TRUE(servidor.Pedidos().empty());
}

}  // namespace
