// The certificate tools of the page "Certificado" with the test PFX and a certificate store in a
// scratch folder, and the hidden commands: identifier consultations, "Carregar INI", "Selecionar
// Todos", "Listar".
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <regex>

#include "app/JanelaComandosTestSupport.h"
#include "framework/VAZaZIdCertStore.h"
#include "framework/VAZaZIdSSL.h"
#include "support/TestPki.h"

using namespace app_test;
using namespace esocialserver;

namespace {

// Each test gets a new window and its own local server from the base fixture. A test queues
// answers for the fake dialogs, clicks a real button, then reads the messages in Dialogos, the
// memos or the server's recorded requests. Answers must be queued before the click that uses them,
// and messages pile up until a test clears them, so a count covers every click since the last
// clear.
class JanelaFerramentas : public JanelaComandosTest {};

TEST_F(JanelaFerramentas, DadosDoCertificadoConfigurado) {
  TFrmEsocialGerador& j = J();
  const testpki::Cert& empresa = testpki::TestPki::Shared().Empresa();
  // The click order fixes the indexes below: one message per button, so Mensagens[0] comes from
  // btnValidadeData and Mensagens[4] from btnIssuerName.
  for (QPushButton* b : {j.btnValidadeData, j.btnNumSerie, j.btnSubjectName, j.btnCNPJ, j.btnIssuerName}) b->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 5u);
  // regex_match must cover the whole message, so nothing may surround the date; only its form is
  // checked, not the day.
  EXPECT_TRUE(std::regex_match(Dialogos.Mensagens[0], std::regex(R"(\d\d/\d\d/\d\d\d\d)"))) << Dialogos.Mensagens[0];
  EXPECT_EQ(Dialogos.Mensagens[1], empresa.SerialHex());
  EXPECT_NE(Dialogos.Mensagens[2].find("EMPRESA TESTE LTDA:11222333000181"), std::string::npos);
  EXPECT_NE(Dialogos.Mensagens[2].find("\n\nRazão Social: EMPRESA TESTE LTDA"), std::string::npos) << Dialogos.Mensagens[2];
  EXPECT_EQ(Dialogos.Mensagens[3], "11222333000181");
  EXPECT_NE(Dialogos.Mensagens[4].find("\n\nCertificadora: "), std::string::npos);

  // A wrong password: the component's message through the guard.
  Dialogos.Mensagens.clear();
  // The certificate is already loaded from the clicks above. Unloading it makes the next read open
  // the PFX again, this time with the wrong password.
  j.ROZodIvavuv1->SSL()->DescarregarCertificado();
  j.ROZodIvavuv1->Configuracoes()->Certificados()->SetSenha("errada");
  j.btnCNPJ->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0], "11222333000181");
  // The button has to be usable again after a failed read as well, not only after a good one.
  EXPECT_TRUE(j.btnCNPJ->isEnabled());
}

// The signature is checked by the openssl tool instead of the program's own code, so an error
// shared by signing and verifying here can't hide.
TEST_F(JanelaFerramentas, HashAssinadoConfereComOpenssl) {
  TFrmEsocialGerador& j = J();
  const testpki::Cert& empresa = testpki::TestPki::Shared().Empresa();
  j.edtCalcHash->setText("0548133600013704583493000190");
  j.cbAssinar->setChecked(true);
  j.MemoResp->clear();
  j.btnSHA_RSA->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.pgWebservice->currentIndex(), 3);
  const std::vector<std::string> linhas = Linhas(j.MemoResp);
  ASSERT_EQ(linhas.size(), 1u);

  testing_support::TempDir d;
  const std::string texto = d.Path() + "/texto", assinatura = d.Path() + "/assinatura", cert = d.Path() + "/cert.pem",
                    chave = d.Path() + "/pub.pem";
  // The file must hold the same bytes as the edit box, with no line end; one extra byte would
  // change the digest and the verification would fail.
  testing_support::WriteFile(texto, "0548133600013704583493000190");
  // The memo shows Base64, while openssl expects the raw signature bytes.
  testing_support::WriteFile(assinatura, DecodeBase64(linhas[0]));
  testing_support::WriteFile(cert, empresa.CertPem());
  std::string saida;
  // "dgst -verify" takes a public key, not a certificate, so the key is first extracted from the
  // PEM.
  ASSERT_EQ(testpki::RunTool({"openssl", "x509", "-in", cert, "-pubkey", "-noout", "-out", chave}, &saida), 0) << saida;
  EXPECT_EQ(testpki::RunTool({"openssl", "dgst", "-sha256", "-verify", chave, "-signature", assinatura, texto}, &saida), 0)
      << saida;

  // Unticked: the Base64 of the plain digest; an empty text: the component's error.
  j.cbAssinar->setChecked(false);
  j.btnSHA_RSA->click();
  // This reuses the signature's file for the raw digest; the signature has been verified by now
  // and is not needed again.
  ASSERT_EQ(testpki::RunTool({"openssl", "dgst", "-sha256", "-binary", "-out", assinatura, texto}, &saida), 0);
  // Only the last line is compared, so the check holds whether or not the earlier signature is
  // still in the memo.
  EXPECT_EQ(Linhas(j.MemoResp).back(), EncodeBase64(testing_support::ReadFile(assinatura)));
  j.edtCalcHash->setText("");
  j.btnSHA_RSA->click();
  // No clear has happened since the start of the test, so a count of one also shows that the
  // unticked click before it raised no message.
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0], "Stream vazio");
}

TEST_F(JanelaFerramentas, ListaDoStoreSoComCnpjEX509) {
  TFrmEsocialGerador& j = J();
  testing_support::TempDir raiz;
  const TConfiguracaoCertStore anterior = ConfiguracaoCertStore();
  // The store configuration outlives the test, so a destructor puts it back even when an ASSERT
  // returns early. Being declared after raiz, it runs before the temporary folder is removed.
  struct Restaurar {
    TConfiguracaoCertStore c;
    ~Restaurar() { DefinirConfiguracaoCertStore(c); }
  } restaurar{anterior};
  // Starting from a copy changes only the root folder and keeps the other settings.
  TConfiguracaoCertStore c = anterior;
  c.Raiz = raiz.Path() + "/certstore";
  DefinirConfiguracaoCertStore(c);
  j.ROZodIvavuv1->Configuracoes()->Geral()->SetSSLCryptLib(cryWinCrypt);

  // An empty store: OK empties edtNumSerie; cancel leaves it.
  auto store = TCertStore::AbrirSistema("My", slCurrentUser, true);
  j.edtNumSerie->setText("antigo");
  // Answers are taken in order: the first click is cancelled, the second accepted.
  Dialogos.RespostasModal = {QDialog::Rejected, QDialog::Accepted};
  j.sbtnGetCert1->click();
  EXPECT_EQ(j.edtNumSerie->text(), "antigo");
  j.sbtnGetCert1->click();
  EXPECT_EQ(j.edtNumSerie->text(), "");
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();

  // The employer's PFX with its CA: only the certificate with a CNPJ is listed.
  const testpki::Cert& empresa = testpki::TestPki::Shared().Empresa();
  store->ImportarPFX(empresa.Pfx("s3nh@", testpki::PfxCipher::Aes256, &testpki::TestPki::Shared().Ca()), "s3nh@");
  // One acceptance for each of the two picker buttons clicked below.
  Dialogos.RespostasModal = {QDialog::Accepted, QDialog::Accepted};
  j.sbtnGetCert1->click();
  EXPECT_EQ(j.edtNumSerie->text().toStdString(), empresa.SerialHex());
  // The component's list holds both the employer's certificate and the CA, although the picker
  // offers only the first.
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ListaCertificados().Count(), 2);
  // The back end's own selection goes through the window's picker too.
  j.edtNumSerie->clear();
  j.sbtnGetCert->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.edtNumSerie->text().toStdString(), empresa.SerialHex());

  // "Leitura de X509": the five lines of a certificate pasted as Base64.
  j.ROZodIvavuv1->Configuracoes()->Geral()->SetSSLCryptLib(cryOpenSSL);
  j.MemoXmlEnvio->setPlainText(QString::fromStdString(empresa.CertDerBase64()));
  j.MemoResp->clear();
  j.btnX509->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const std::vector<std::string> l = Linhas(j.MemoResp);
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[1], "EMPRESA TESTE LTDA");
  EXPECT_EQ(l[2], "11222333000181");
  EXPECT_NE(l[3].find("EMPRESA TESTE LTDA:11222333000181"), std::string::npos);
  EXPECT_EQ(l[4], empresa.SerialHex());
}

TEST_F(JanelaFerramentas, HttpsSemCertificadoNoEnderecoDeTeste) {
  TFrmEsocialGerador& j = J();
  j.URLTesteHTTPS = Servidor->BaseUrl() + "/cep";
  // Read before the click, so the test compares with the real earlier value and does not depend on
  // the default.
  const bool antes = j.ROZodIvavuv1->SSL()->UseCertificateHTTP;
  j.btnHTTPS->click();
  // The test server demands a client certificate: the transport's error through the guard, and the
  // setting restored.
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->UseCertificateHTTP, antes);
}

// --------------------------------------------------------------------------------------------------
// Hidden commands

TEST_F(JanelaFerramentas, ConsultasDeIdentificadores) {
  TFrmEsocialGerador& j = J();
  // One consultation: its button, the answers in the order the boxes ask for them, and the
  // operation the server must record.
  struct Caso {
    QPushButton* botao;
    std::vector<std::string> respostas;
    std::string operacao;
  };
  const Caso casos[] = {
      {j.btnConsIdeEveEmp, {"S-1200", "01/03/2021"}, kConsultarIdentEmpregador},
      {j.btnConsIdeEveTab, {"S-1010", "chave", "01/01/2021", ""}, kConsultarIdentTabela},
      {j.btnConsIdeEveTrab, {"52998224725", "01/01/2021", "31/01/2021"}, kConsultarIdentTrabalhador},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    j.MemoDados->setPlainText("anterior");
    // With the four S-1010 answers the loop queues three and the null after it cancels the fourth
    // box. With two answers, one is queued and the second box is cancelled.
    Dialogos.RespostasTexto.clear();
    // Cancel on the last box: no call.
    for (size_t i = 0; i + 1 < c.respostas.size(); ++i) Dialogos.RespostasTexto.push_back(c.respostas[i]);
    Dialogos.RespostasTexto.push_back(std::nullopt);
    const size_t antes = Servidor->Pedidos().size();
    c.botao->click();
    EXPECT_EQ(Servidor->Pedidos().size(), antes);
    // The cancelled run has used up its whole queue, so these answers start again at the first
    // box.
    for (const std::string& r : c.respostas) Dialogos.RespostasTexto.push_back(r);
    c.botao->click();
    ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    ASSERT_EQ(Servidor->Pedidos().size(), antes + 1);
    EXPECT_EQ(Servidor->Pedidos().back().operacao, c.operacao);
    EXPECT_EQ(Servidor->Pedidos().back().erro, "");
    const std::vector<std::string> l = Linhas(j.MemoDados);
    // Guards the indexes up to 10 used below.
    ASSERT_GE(l.size(), 11u);
    // The result is added below the existing text, which must survive.
    EXPECT_EQ(l[0], "anterior");
    EXPECT_EQ(l[1], "");
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // server's value after the label open.
    EXPECT_EQ(l[2].rfind("Código Retorno: ", 0), 0u);
    EXPECT_EQ(l[3].rfind("Mensagem: ", 0), 0u);
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5].rfind("Qtde Total de Eventos na Consulta: ", 0), 0u);
    EXPECT_EQ(l[6].rfind("dhUltimo Evento Retornado: ", 0), 0u);
    EXPECT_EQ(l[7], "Identificação do Evento:");
    EXPECT_EQ(l[8], "");
    EXPECT_EQ(l[9].rfind(" - ID Evento: ID", 0), 0u);
    EXPECT_EQ(l[10].rfind(" - Nr Recibo: ", 0), 0u);
    EXPECT_EQ(j.pgWebservice->currentIndex(), 0);
  }
  // A period that is not a date: the conversion error, nothing listed.
  j.MemoDados->setPlainText("anterior");
  // The assignment replaces the queue: the first box gets a valid event type and the second a text
  // that can't be converted.
  Dialogos.RespostasTexto = {std::string("S-1200"), std::string("março")};
  j.btnConsIdeEveEmp->click();
  EXPECT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(j.MemoDados->toPlainText(), "anterior");
}

TEST_F(JanelaFerramentas, CarregarIniSelecionarTodosEListar) {
  TFrmEsocialGerador& j = J();
  // "Carregar INI": cancel adds nothing, still page 2; a file loads its event.
  j.pgWebservice->setCurrentIndex(0);
  j.btnCarregarINI->click();
  EXPECT_EQ(Dialogos.UltimoAbrirArquivo.Titulo, "Selecione o Evento (Arquivo INI)");
  EXPECT_EQ(Dialogos.UltimoAbrirArquivo.Filtro, "Arquivos INI (*.ini)|*.ini|Todos os Arquivos (*.*)|*.*");
  EXPECT_TRUE(j.MemoResp->toPlainText().isEmpty());
  EXPECT_EQ(j.pgWebservice->currentIndex(), 2);
  Dialogos.RespostasArquivo = {std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/S1000-utf8.ini"};
  j.btnCarregarINI->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.MemoResp->toPlainText(), "INI de Eventos Carregado com Sucesso!");
  EXPECT_EQ(j.ROZodIvavuv1->Eventos()->Count(), 1);

  // "Selecionar Todos": every check box of the window, settings included.
  // (the two S-1210 boxes untick each other: the later one in the window's order stays ticked)
  j.CBtodos->click();
  for (QCheckBox* c : j.findChildren<QCheckBox*>()) {
    if (c != j.chGeraReg1210GFerias) {
      EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    }
  }
  EXPECT_FALSE(j.chGeraReg1210GFerias->isChecked());
  j.CBtodos->click();
  for (QCheckBox* c : j.findChildren<QCheckBox*>()) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();

  // "Listar": eleven items after the four.
  j.Button1->click();
  // Four existing items plus eleven make 15. The new ones sit at indexes 4 to 14 and are numbered
  // from 0, so index 14 shows 10.
  ASSERT_EQ(j.CheckListBox1->count(), 15);
  EXPECT_EQ(j.CheckListBox1->item(4)->text().toStdString(), "0 –  Codigo");
  EXPECT_EQ(j.CheckListBox1->item(14)->text().toStdString(), "10 –  Codigo");
  // "Download Eventos" does nothing.
  j.btnDownloadEventos->click();
  // The request list covers the whole test, so loading the INI, ticking the boxes and listing must
  // not have reached the server either.
  EXPECT_TRUE(Servidor->Pedidos().empty());
}

}  // namespace
