// The settings file: defaults, save and load, conversions, bad values, library lists, folders.
#include <sys/stat.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/AppTestSupport.h"
#include "app/GrupoOpcoes.h"
#include "framework/VAZaZIdConfiguracoes.h"
#include "platform/FileUtils.h"
#include "platform/IniFiles.h"
#include "support/ExternalTool.h"
#include "support/TestHttpServer.h"
#include "support/TestPki.h"

using namespace app_test;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

class Configuracao : public JanelaTest {
protected:
  TConfiguracoeseSocial& Cfg() { return *Janela->ROZodIvavuv1->Configuracoes(); }
  std::string TodasMensagens() const {
    std::string r;
    for (const auto& m : Dialogos.Mensagens) r += m + "\n";
    return r;
  }
  // Chooses an item of a list as the user does.
  static void Escolher(QComboBox* lista, int indice) {
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
  }
};

TEST_F(Configuracao, SemArquivoValoresPadraoEPastaLogsCriada) {
  TFrmEsocialGerador& j = Abrir();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();
  EXPECT_EQ(Cfg().WebServices()->Ambiente, taProducao);
  EXPECT_EQ(j.rgTipoAmb->ItemIndex(), 0);
  EXPECT_EQ(Cfg().Geral()->VersaoDF, ve02_04_01);
  EXPECT_EQ(Cfg().WebServices()->AguardarConsultaRet, 0u);
  EXPECT_EQ(Cfg().WebServices()->Tentativas(), 5);
  EXPECT_EQ(Cfg().WebServices()->IntervaloTentativas(), 1000u);
  EXPECT_EQ(Cfg().WebServices()->TimeOut(), 9000);
  EXPECT_EQ(j.seTimeOut->value(), 9000);
  EXPECT_TRUE(Cfg().Geral()->ExibirErroSchema);
  EXPECT_TRUE(Cfg().Geral()->Salvar);
  EXPECT_EQ(Cfg().Geral()->FormatoAlerta(), cFormatoAlertaPadrao);
  EXPECT_TRUE(platform::DirectoryExists(PastaPrograma() + "Logs"));
  EXPECT_EQ(Cfg().Arquivos()->PathSalvar(), PastaPrograma() + "Logs/");
  // No "Schemas/ve02_04_01": the edit shows the program folder, the component keeps the folder.
  EXPECT_EQ(j.edtPathSchemas->text().toStdString(), Pasta.Path());
  EXPECT_EQ(Cfg().Arquivos()->PathSchemas(), PastaPrograma() + "Schemas/ve02_04_01/");
  EXPECT_EQ(j.PastaErro, PastaPrograma());
  EXPECT_FALSE(platform::PathExists(ArquivoIni()));
}

TEST_F(Configuracao, PastaDeSchemasExistenteFicaNoCampo) {
  platform::ForceDirectories(PastaPrograma() + "Schemas/ve02_05_00");
  EscreverIni("[Geral]\r\nVersaoDF=2\r\n");
  TFrmEsocialGerador& j = Abrir();
  EXPECT_EQ(j.edtPathSchemas->text().toStdString(), PastaPrograma() + "Schemas/ve02_05_00");
  EXPECT_EQ(Cfg().Geral()->VersaoDF, ve02_05_00);
}

TEST_F(Configuracao, SalvarEscreveAsCincoSecoesNaOrdemEReiniciarRestauraTudo) {
  TFrmEsocialGerador& j = Abrir();
  Escolher(j.cbSSLLib, libOpenSSL);
  j.edtCaminho->setText("/certs/empresa.pfx");
  j.edtSenha->setText("s3nh@");
  j.edtNumSerie->setText("");
  const std::string ca = PastaPrograma() + "icp-brasil.pem";  // a CA file that exists and is a PEM certificate
  WriteFile(ca, ReadFile(testhttp::TestCaFile()));
  j.edtArquivoCA->setText(QString::fromStdString(ca));
  j.chEnviaEventos->setChecked(true);
  j.cbxExibirErroSchema->setChecked(false);
  j.edtFormatoAlerta->setText("%MSG%");
  j.cbFormaEmissao->setCurrentIndex(2);
  j.cbVersaoDF->setCurrentIndex(3);
  j.cbxRetirarAcentos->setChecked(false);
  j.ckSalvar->setChecked(false);
  j.edtPathLogs->setText(QString::fromStdString(PastaPrograma() + "Saida"));
  j.edtIdEmpregador->setText("11222333000181");
  j.edtIdTransmissor->setText("99888777000166");
  j.cbTEmpregador->setCurrentIndex(2);
  j.rgTipoAmb->SetItemIndex(1);
  j.cbxVisualizar->setChecked(true);
  j.cbxSalvarSOAP->setChecked(true);
  j.cbxAjustarAut->setChecked(true);
  j.edtAguardar->setText("7");
  j.edtTentativas->setText("3");
  j.edtIntervalo->setText("4");
  j.seTimeOut->setValue(12340);
  j.cbSSLType->setCurrentIndex(5);
  j.edtProxyHost->setText("proxy.local");
  j.edtProxyPorta->setText("3128");
  j.edtProxyUser->setText("fulano");
  j.edtProxySenha->setText("segredo");
  for (QCheckBox* c : {j.cbxSalvarArqs, j.cbxPastaMensal, j.cbxAdicionaLiteral, j.cbxEmissaoPatheSocial,
                       j.cbxSalvaPathEvento})
    c->setChecked(true);
  j.edtPatheSocial->setText(QString::fromStdString(PastaPrograma() + "eSocial"));
  j.edtPathEvento->setText("/eventos");
  j.edtLocalArquivosINI->setText("/ini");
  j.edCamEMpresas->setText("/empresas");
  j.edCodEmpresa->setText("0001");
  j.btnSalvarConfig->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();

  TMemIniFile ini;
  ini.LoadFromFile(ArquivoIni());
  TStringList secoes;
  ini.ReadSections(secoes);
  EXPECT_EQ(secoes.Lines(), (std::vector<std::string>{"Certificado", "Geral", "WebService", "Proxy", "Arquivos"}));
  const std::vector<std::pair<std::string, std::vector<std::string>>> chaves = {
      {"Certificado", {"SSLLib", "CryptLib", "HttpLib", "XmlSignLib", "Caminho", "Senha", "NumSerie", "ArquivoCA", "EnviaEventos"}},
      {"Geral",
       {"AtualizarXML", "ExibirErroSchema", "FormatoAlerta", "FormaEmissao", "VersaoDF", "RetirarAcentos", "Salvar",
        "PathSalvar", "PathSchemas", "IdEmpregador", "IdTransmissor", "TipoEmpregador"}},
      {"WebService",
       {"Ambiente", "Visualizar", "SalvarSOAP", "AjustarAut", "Aguardar", "Tentativas", "Intervalo", "TimeOut",
        "SSLType"}},
      {"Proxy", {"Host", "Porta", "User", "Pass"}},
      {"Arquivos",
       {"Salvar", "PastaMensal", "AddLiteral", "EmissaoPatheSocial", "SalvarPathEvento", "SepararPorCNPJ",
        "PatheSocial", "PathEvento", "PathLocalArquivosINI", "PathLocalArquivosEmpresa"}},
  };
  for (const auto& [secao, nomes] : chaves) {
    TStringList lidas;
    ini.ReadSection(secao, lidas);
    EXPECT_EQ(lidas.Lines(), nomes) << secao;
  }
  EXPECT_EQ(ini.ReadString("Certificado", "Senha", ""), "s3nh@");
  EXPECT_EQ(ini.ReadString("Proxy", "Pass", ""), "segredo");
  EXPECT_EQ(ini.ReadString("Geral", "AtualizarXML", ""), "0");
  EXPECT_EQ(ini.ReadString("Certificado", "SSLLib", ""), "1");
  EXPECT_EQ(ini.ReadString("WebService", "TimeOut", ""), "12340");
  // The save loaded the file again into the component.
  EXPECT_EQ(Cfg().WebServices()->Ambiente, taHomologacao);
  EXPECT_EQ(Cfg().WebServices()->AguardarConsultaRet, 7000u);
  EXPECT_EQ(Cfg().WebServices()->ProxyHost(), "proxy.local");
  EXPECT_EQ(Cfg().Geral()->VersaoDF, veS01_00_00);
  EXPECT_EQ(Cfg().Certificados()->Senha(), "s3nh@");
  EXPECT_EQ(ini.ReadString("Certificado", "ArquivoCA", ""), ca);
  EXPECT_EQ(Cfg().Certificados()->ArquivoCA(), ca);
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, ca);

  // A restart restores every control; the two fields that are not stored start empty.
  Fechar();
  TFrmEsocialGerador& k = Abrir();
  EXPECT_EQ(k.cbSSLLib->currentIndex(), static_cast<int>(libOpenSSL));
  EXPECT_EQ(k.cbCryptLib->currentIndex(), static_cast<int>(cryOpenSSL));
  EXPECT_EQ(k.cbHttpLib->currentIndex(), static_cast<int>(httpOpenSSL));
  EXPECT_EQ(k.cbXmlSignLib->currentIndex(), static_cast<int>(xsLibXml2));
  EXPECT_EQ(k.edtCaminho->text(), "/certs/empresa.pfx");
  EXPECT_EQ(k.edtSenha->text(), "s3nh@");
  EXPECT_EQ(k.edtArquivoCA->text().toStdString(), ca);
  EXPECT_EQ(k.ROZodIvavuv1->SSL()->ArquivoCA, ca);
  EXPECT_TRUE(k.chEnviaEventos->isChecked());
  EXPECT_FALSE(k.cbxExibirErroSchema->isChecked());
  EXPECT_EQ(k.edtFormatoAlerta->text(), "%MSG%");
  EXPECT_EQ(k.cbFormaEmissao->currentIndex(), 2);
  EXPECT_EQ(k.cbVersaoDF->currentIndex(), 3);
  EXPECT_FALSE(k.cbxRetirarAcentos->isChecked());
  EXPECT_FALSE(k.ckSalvar->isChecked());
  EXPECT_EQ(k.edtPathLogs->text().toStdString(), PastaPrograma() + "Saida");
  EXPECT_EQ(k.edtIdEmpregador->text(), "11222333000181");
  EXPECT_EQ(k.edtIdTransmissor->text(), "99888777000166");
  EXPECT_EQ(k.cbTEmpregador->currentIndex(), 2);
  EXPECT_EQ(k.rgTipoAmb->ItemIndex(), 1);
  EXPECT_TRUE(k.cbxVisualizar->isChecked());
  EXPECT_TRUE(k.cbxSalvarSOAP->isChecked());
  EXPECT_TRUE(k.cbxAjustarAut->isChecked());
  EXPECT_EQ(k.edtAguardar->text(), "7");
  EXPECT_EQ(k.edtTentativas->text(), "3");
  EXPECT_EQ(k.edtIntervalo->text(), "4");
  EXPECT_EQ(k.seTimeOut->value(), 12340);
  EXPECT_EQ(k.cbSSLType->currentIndex(), 5);
  EXPECT_EQ(k.edtProxyHost->text(), "proxy.local");
  EXPECT_EQ(k.edtProxyPorta->text(), "3128");
  EXPECT_EQ(k.edtProxyUser->text(), "fulano");
  EXPECT_EQ(k.edtProxySenha->text(), "segredo");
  for (QCheckBox* c : {k.cbxSalvarArqs, k.cbxPastaMensal, k.cbxAdicionaLiteral, k.cbxEmissaoPatheSocial,
                       k.cbxSalvaPathEvento})
    EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_FALSE(k.cbxSepararPorCNPJ->isChecked());
  EXPECT_EQ(k.edtPatheSocial->text().toStdString(), PastaPrograma() + "eSocial");
  EXPECT_EQ(k.edtPathEvento->text(), "/eventos");
  EXPECT_EQ(k.edtLocalArquivosINI->text(), "/ini");
  EXPECT_EQ(k.edCamEMpresas->text(), "/empresas");
  EXPECT_EQ(k.edCodEmpresa->text(), "");
  EXPECT_EQ(k.edtPath50Evento->text(), "");
  EXPECT_EQ(Cfg().Arquivos()->PatheSocial, PastaPrograma() + "eSocial");
  EXPECT_EQ(Cfg().WebServices()->SSLType(), LT_TLSv1_2);
  EXPECT_EQ(k.ROZodIvavuv1->SSL()->SSLType, LT_TLSv1_2);
}

// A CA file is checked where it is typed: one that is missing, a folder, holds no certificate or
// has a damaged or encrypted block (named by its number and line) is refused with the field's name and nothing
// is saved; a PEM or a DER certificate is saved.
TEST_F(Configuracao, ArquivoCAConferidoAoSalvar) {
  TFrmEsocialGerador& j = Abrir();
  const std::string pasta = PastaPrograma();
  const std::string pem = ReadFile(testhttp::TestCaFile());
  std::string der;
  ASSERT_EQ(testpki::RunTool({"openssl", "x509", "-in", testhttp::TestCaFile(), "-outform", "DER", "-out", pasta + "raiz.der"}, &der), 0) << der;
  WriteFile(pasta + "raiz.pem", pem);
  WriteFile(pasta + "texto.pem", "não é um certificado");
  WriteFile(pasta + "cortado.pem", pem.substr(0, pem.size() / 2));
  WriteFile(pasta + "vazio.pem", "");
  // A bundle of good roots with one damaged block (a character no base64 has), behind a comment.
  std::string danificado = pem;
  danificado[danificado.find('\n') + 10] = '*';
  WriteFile(pasta + "pacote.pem", "# raízes\n" + pem + danificado + pem);
  const std::string linhaDoSegundo = std::to_string(std::count(pem.begin(), pem.end(), '\n') + 2);
  const std::string inicio = "\"-----BEGIN CERTIFICATE-----\"";
  // Good bundles: another kind of block between the roots is passed over; Windows line breaks.
  WriteFile(pasta + "com-chave.pem", pem + "-----BEGIN PRIVATE KEY-----\nnada\n-----END PRIVATE KEY-----\n" + pem);
  // A block encrypted with a pass phrase: refused at once, never asked for on the terminal.
  WriteFile(pasta + "cifrado.pem", pem +
                                       "-----BEGIN CERTIFICATE-----\nProc-Type: 4,ENCRYPTED\n"
                                       "DEK-Info: AES-128-CBC,00112233445566778899AABBCCDDEEFF\n\n"
                                       "q83vASNFZ4mrze8BI0VniavN7wEjRWeJq83vASNFZ4k=\n-----END CERTIFICATE-----\n");
  std::string crlf;
  for (char c : pem + pem) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  WriteFile(pasta + "crlf.pem", crlf);
  EscreverIni("[Geral]\r\nIdEmpregador=11222333000181\r\n");
  const std::string antes = ReadFile(ArquivoIni());
  const struct {
    std::string arquivo;
    std::string erro;  // "" when saved
  } casos[] = {
      {pasta + "nao-existe.pem", "o arquivo " + pasta + "nao-existe.pem não existe"},
      {pasta + "texto.pem", "o arquivo " + pasta + "texto.pem não é um certificado PEM ou DER"},
      {pasta + "cortado.pem", "o bloco 1 do arquivo " + pasta + "cortado.pem (linha 1, " + inicio +
                                  ") não termina: falta a linha \"-----END CERTIFICATE-----\""},
      {pasta + "vazio.pem", "o arquivo " + pasta + "vazio.pem não é um certificado PEM ou DER"},
      {pasta + "pacote.pem", "o bloco 2 do arquivo " + pasta + "pacote.pem (linha " + linhaDoSegundo + ", " + inicio +
                                 ") está danificado e não pôde ser lido; nenhum certificado do arquivo foi usado"},
      {pasta + "cifrado.pem", "o bloco 2 do arquivo " + pasta + "cifrado.pem está cifrado (linha " +
                                  std::to_string(std::count(pem.begin(), pem.end(), '\n') + 1) +
                                  ", " + inicio +
                                  "): um certificado raiz não tem senha e este não pôde ser lido; nenhum certificado "
                                  "do arquivo foi usado"},
      {pasta, "o caminho " + pasta + " é uma pasta, não um arquivo"},
      {pasta + "Logs", "o caminho " + pasta + "Logs é uma pasta, não um arquivo"},
      {pasta + "raiz.pem", ""},
      {pasta + "raiz.der", ""},
      {pasta + "com-chave.pem", ""},
      {pasta + "crlf.pem", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Dialogos.Mensagens.clear();
    j.PageControl1->setCurrentIndex(0);
    j.edtArquivoCA->setText(QString::fromStdString(c.arquivo));
    j.btnSalvarConfig->click();
    if (c.erro.empty()) {
      EXPECT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();
      TMemIniFile ini;
      ini.LoadFromFile(ArquivoIni());
      EXPECT_EQ(ini.ReadString("Certificado", "ArquivoCA", ""), c.arquivo);
      EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, c.arquivo);
      continue;
    }
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0],
              "Arquivo de Certificados Raiz (CA): " + c.erro + ". As configurações não foram salvas.");
    EXPECT_EQ(ReadFile(ArquivoIni()), antes);
    EXPECT_EQ(j.PageControl1->currentIndex(), 1);
    EXPECT_NE(j.ROZodIvavuv1->SSL()->ArquivoCA, c.arquivo);
  }
}

TEST_F(Configuracao, ArquivoSoDoDonoESecoesAlheiasMantidas) {
  EscreverIni("[DFe]\r\nArquivoCA=/etc/icp.pem\r\n");
  ::chmod(ArquivoIni().c_str(), 0644);
  TFrmEsocialGerador& j = Abrir();
  j.btnSalvarConfig->click();
  struct stat st {};
  ASSERT_EQ(::stat(ArquivoIni().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  TMemIniFile ini;
  ini.LoadFromFile(ArquivoIni());
  EXPECT_EQ(ini.ReadString("DFe", "ArquivoCA", ""), "/etc/icp.pem");
  EXPECT_TRUE(ini.ValueExists("Proxy", "Pass"));
  // No temporary file left beside it.
  EXPECT_EQ(platform::ListFiles(Pasta.Path(), "*").size(), 1u);
}

struct CasoConversao {
  const char* nome;
  const char* ini;
  uint32_t aguardar;
  uint32_t intervalo;
  int tentativas;
  int timeOut;
};

TEST_F(Configuracao, ConversaoDosValoresDeEsperaTentativasETempoLimite) {
  const CasoConversao casos[] = {
      {"Aguardar5", "Aguardar=5", 5000, 1000, 5, 9000},
      {"Aguardar999", "Aguardar=999", 999000, 1000, 5, 9000},
      {"Aguardar1000", "Aguardar=1000", 1000, 1000, 5, 9000},
      {"Aguardar2500", "Aguardar=2500", 2500, 1000, 5, 9000},
      {"Intervalo0", "Intervalo=0", 0, 1000, 5, 9000},
      {"Intervalo1", "Intervalo=1", 0, 1000, 5, 9000},
      {"Intervalo3", "Intervalo=3", 0, 3000, 5, 9000},
      {"Tentativas0", "Tentativas=0", 0, 1000, 5, 9000},
      {"Tentativas7", "Tentativas=7", 0, 1000, 7, 9000},
      {"TimeOut500", "TimeOut=500", 0, 1000, 5, 1000},
      {"TimeOut2000000", "TimeOut=2000000", 0, 1000, 5, 999999},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EscreverIni(std::string("[WebService]\r\n") + c.ini + "\r\n");
    TFrmEsocialGerador& j = Abrir();
    EXPECT_TRUE(Dialogos.Mensagens.empty());
    EXPECT_EQ(Cfg().WebServices()->AguardarConsultaRet, c.aguardar);
    EXPECT_EQ(Cfg().WebServices()->IntervaloTentativas(), c.intervalo);
    EXPECT_EQ(Cfg().WebServices()->Tentativas(), c.tentativas);
    EXPECT_EQ(Cfg().WebServices()->TimeOut(), c.timeOut);
    EXPECT_EQ(j.seTimeOut->value(), c.timeOut);
  }
}

TEST_F(Configuracao, ExibirErroSchemaSobreviveQualquerQueSejaSalvar) {
  for (bool salvar : {true, false}) {
    SCOPED_TRACE(salvar);
    TFrmEsocialGerador& j = Abrir();
    j.cbxExibirErroSchema->setChecked(true);
    j.ckSalvar->setChecked(salvar);
    j.btnSalvarConfig->click();
    Fechar();
    TFrmEsocialGerador& k = Abrir();
    EXPECT_TRUE(k.cbxExibirErroSchema->isChecked());
    EXPECT_TRUE(Cfg().Geral()->ExibirErroSchema);
    EXPECT_EQ(k.ckSalvar->isChecked(), salvar);
  }
}

struct CasoInvalido {
  const char* nome;
  const char* secao;
  const char* linha;
  const char* chave;
  const char* valor;
};

// A bad value names its key and value in one message, takes the key's default, and the later
// steps of the load still run (the proxy and the folders below are read after them).
TEST_F(Configuracao, ValorInvalidoAvisaUsaOPadraoESegueAdiante) {
  const CasoInvalido casos[] = {
      {"Aguardar", "WebService", "Aguardar=abc", "Aguardar", "abc"},
      {"Tentativas", "WebService", "Tentativas=x", "Tentativas", "x"},
      {"Intervalo", "WebService", "Intervalo=1,5", "Intervalo", "1,5"},
      {"TimeOut", "WebService", "TimeOut=zz", "TimeOut", "zz"},
      {"VersaoDF", "Geral", "VersaoDF=9", "VersaoDF", "9"},
      {"SSLLib", "Certificado", "SSLLib=-1", "SSLLib", "-1"},
      {"Ambiente", "WebService", "Ambiente=abc", "Ambiente", "abc"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Dialogos.Mensagens.clear();
    EscreverIni(std::string("[") + c.secao + "]\r\n" + c.linha +
                "\r\n[Proxy]\r\nHost=proxy.local\r\n[Arquivos]\r\nPatheSocial=" + PastaPrograma() + "eSocial\r\n");
    TFrmEsocialGerador& j = Abrir();
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_NE(Dialogos.Mensagens[0].find(c.chave), std::string::npos) << Dialogos.Mensagens[0];
    EXPECT_NE(Dialogos.Mensagens[0].find(std::string("=") + c.valor), std::string::npos) << Dialogos.Mensagens[0];
    EXPECT_EQ(Cfg().WebServices()->AguardarConsultaRet, 0u);
    EXPECT_EQ(Cfg().WebServices()->Tentativas(), 5);
    EXPECT_EQ(Cfg().WebServices()->IntervaloTentativas(), 1000u);
    EXPECT_EQ(Cfg().WebServices()->TimeOut(), 9000);
    EXPECT_EQ(Cfg().Geral()->VersaoDF, ve02_04_01);
    // A file with a library key keeps the others at 0; one without any starts at libOpenSSL.
    const bool ssl = std::string(c.nome) == "SSLLib";
    EXPECT_EQ(j.cbSSLLib->currentIndex(), ssl ? 0 : static_cast<int>(libOpenSSL));
    // A damaged environment never selects production.
    const bool ambiente = std::string(c.nome) == "Ambiente";
    EXPECT_EQ(Cfg().WebServices()->Ambiente, ambiente ? taHomologacao : taProducao);
    EXPECT_EQ(j.rgTipoAmb->ItemIndex(), ambiente ? 1 : 0);
    EXPECT_EQ(Cfg().WebServices()->ProxyHost(), "proxy.local");
    EXPECT_EQ(Cfg().Arquivos()->PastaArquivos(), PastaPrograma() + "eSocial/");
  }
}

TEST_F(Configuracao, ArquivoIlegivelDaOsPadroesComAviso) {
  platform::ForceDirectories(ArquivoIni());  // a folder where the file should be
  Abrir();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find(ArquivoIni()), std::string::npos) << Dialogos.Mensagens[0];
  EXPECT_EQ(Cfg().WebServices()->TimeOut(), 9000);
  EXPECT_TRUE(platform::DirectoryExists(PastaPrograma() + "Logs"));
}

TEST_F(Configuracao, PastaDoProgramaSemEscritaAbreEDizPorque) {
  WriteFile(Pasta.File("bloqueio"), "");  // a file in place of the folder: nothing can be made below it
  Janela = std::make_unique<TFrmEsocialGerador>(Dialogos, Pasta.File("bloqueio") + "/eSocialGerador");
  ASSERT_FALSE(Dialogos.Mensagens.empty());
  EXPECT_NE(Dialogos.Mensagens[0].find(Pasta.File("bloqueio") + "/Logs"), std::string::npos) << TodasMensagens();
  EXPECT_EQ(Janela->windowTitle(), "eSocial Vlox");
  Dialogos.Mensagens.clear();
  Janela->btnSalvarConfig->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find("eSocialGerador.ini"), std::string::npos) << Dialogos.Mensagens[0];
  // The lock is released after the failed command.
  EXPECT_TRUE(Janela->btnSalvarConfig->isEnabled());
}

TEST_F(Configuracao, ListasDeBibliotecasSeguemOComponenteSemGravarArquivo) {
  TFrmEsocialGerador& j = Abrir();
  Escolher(j.cbSSLLib, libNone);
  EXPECT_FALSE(j.cbSSLType->isEnabled());
  Escolher(j.cbSSLLib, libOpenSSL);
  EXPECT_EQ(j.cbCryptLib->currentText(), "cryOpenSSL");
  EXPECT_EQ(j.cbHttpLib->currentText(), "httpOpenSSL");
  EXPECT_EQ(j.cbXmlSignLib->currentText(), "xsLibXml2");
  EXPECT_TRUE(j.cbSSLType->isEnabled());
  Escolher(j.cbCryptLib, cryWinCrypt);
  EXPECT_EQ(j.cbSSLLib->currentText(), "libCustom");
  EXPECT_EQ(Cfg().Geral()->SSLCryptLib(), cryWinCrypt);
  Escolher(j.cbHttpLib, httpWinINet);
  EXPECT_FALSE(j.cbSSLType->isEnabled());
  Escolher(j.cbHttpLib, httpWinHttp);
  EXPECT_TRUE(j.cbSSLType->isEnabled());
  Escolher(j.cbSSLType, LT_TLSv1_2);
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->SSLType, LT_TLSv1_2);
  EXPECT_TRUE(Dialogos.Mensagens.empty());
  // A choice the component refuses: its message, and the lists show what holds.
  Escolher(j.cbXmlSignLib, xsXmlSec);
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find("xsXmlSec"), std::string::npos);
  EXPECT_EQ(j.cbXmlSignLib->currentText(), "xsLibXml2");
  EXPECT_FALSE(platform::PathExists(ArquivoIni()));
}

TEST_F(Configuracao, SepararPorCnpjUsaOCnpjDoCertificado) {
  const std::string pfx = Pasta.File("empresa.pfx");
  WriteFile(pfx, testpki::TestPki::Shared().Empresa().Pfx("1234"));
  EscreverIni("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\nCaminho=" + pfx +
              "\r\nSenha=1234\r\n[Arquivos]\r\nSepararPorCNPJ=1\r\n");
  Abrir();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();
  // The component saves into the CNPJ's folder; the base folder stays as typed.
  EXPECT_EQ(Cfg().Arquivos()->PastaArquivos(), PastaPrograma() + "Logs/" + testpki::kCnpj + "/");
  EXPECT_EQ(Cfg().Arquivos()->PathSalvar(), PastaPrograma() + "Logs/");
  EXPECT_TRUE(platform::DirectoryExists(PastaPrograma() + "Logs/" + testpki::kCnpj));
}

TEST_F(Configuracao, SepararPorCnpjSemCertificadoMostraOErroEMantemAPasta) {
  EscreverIni("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\nCaminho=" +
              Pasta.File("nao-existe.pfx") + "\r\nSenha=1234\r\n[Arquivos]\r\nSepararPorCNPJ=1\r\n");
  TFrmEsocialGerador& j = Abrir();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find("nao-existe.pfx"), std::string::npos) << Dialogos.Mensagens[0];
  EXPECT_EQ(Cfg().Arquivos()->PastaArquivos(), PastaPrograma() + "Logs/");
  // The load went on to its last step.
  EXPECT_EQ(j.edtPathSchemas->text().toStdString(), Pasta.Path());
}

TEST_F(Configuracao, BotoesDePastaPreenchemOCampoSoOComponenteDepoisDeSalvar) {
  TFrmEsocialGerador& j = Abrir();
  const std::string antes = Cfg().Arquivos()->PathSalvar();
  const std::string nova = PastaPrograma() + "OutraPasta";
  Dialogos.RespostasPasta = {nova};
  j.sbtnPathSalvar->click();
  ASSERT_EQ(Dialogos.PedidosPasta.size(), 1u);
  EXPECT_EQ(Dialogos.PedidosPasta[0].second, PastaPrograma() + "Logs");
  EXPECT_EQ(j.edtPathLogs->text().toStdString(), nova);
  EXPECT_EQ(Cfg().Arquivos()->PathSalvar(), antes);
  // An empty edit starts at the program folder; a cancel changes nothing.
  Dialogos.RespostasPasta = {std::nullopt};
  j.sbPathEvento->click();
  EXPECT_EQ(Dialogos.PedidosPasta[1].second, Pasta.Path());
  EXPECT_EQ(j.edtPathEvento->text(), "");
  const std::pair<QToolButton*, QLineEdit*> outros[] = {
      {j.spPathSchemas, j.edtPathSchemas}, {j.sbPatheSocial, j.edtPatheSocial}, {j.spPathArquivoINI, j.edtLocalArquivosINI}};
  const std::string escolhida = PastaPrograma() + "escolhida";
  for (const auto& [botao, edit] : outros) {
    Dialogos.RespostasPasta = {escolhida};
    botao->click();
    EXPECT_EQ(edit->text().toStdString(), escolhida) << botao->objectName().toStdString();
  }
  j.btnSalvarConfig->click();
  EXPECT_TRUE(platform::DirectoryExists(nova));
  EXPECT_EQ(Cfg().Arquivos()->PastaArquivos(), escolhida + "/");  // PatheSocial goes before PathSalvar
  EXPECT_EQ(Cfg().Arquivos()->PathSalvar(), nova + "/");
}

// ---- First start, environment and CA file -------------------------------------------------------

struct CasoBibliotecas {
  const char* nome;
  const char* ini;  // "" = no settings file
  TSSLLib ssl;
  TSSLCryptLib crypt;
  TSSLHttpLib http;
  TSSLXmlSignLib xml;
};

// Without library keys the lists start at the one preset that works here; values in the file stay.
TEST_F(Configuracao, PrimeiraPartidaComecaEmLibOpenSSLEValoresDoArquivoFicam) {
  const CasoBibliotecas casos[] = {
      {"SemArquivo", "", libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
      {"ArquivoSemChavesDeBiblioteca", "[Certificado]\r\nCaminho=/c.pfx\r\n[Geral]\r\nIdEmpregador=1\r\n", libOpenSSL,
       cryOpenSSL, httpOpenSSL, xsLibXml2},
      {"LibNoneExplicito", "[Certificado]\r\nSSLLib=0\r\nCryptLib=0\r\nHttpLib=0\r\nXmlSignLib=0\r\n", libNone, cryNone,
       httpNone, xsNone},
      {"UmaChaveSo", "[Certificado]\r\nSSLLib=0\r\n", libNone, cryNone, httpNone, xsNone},
      {"Personalizado", "[Certificado]\r\nSSLLib=5\r\nCryptLib=1\r\nHttpLib=2\r\nXmlSignLib=4\r\n", libCustom, cryOpenSSL,
       httpWinHttp, xsLibXml2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Fechar();
    ::unlink(ArquivoIni().c_str());
    if (*c.ini) EscreverIni(c.ini);
    TFrmEsocialGerador& j = Abrir();
    EXPECT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();
    EXPECT_EQ(Cfg().Geral()->SSLLib(), c.ssl);
    EXPECT_EQ(Cfg().Geral()->SSLCryptLib(), c.crypt);
    EXPECT_EQ(Cfg().Geral()->SSLHttpLib(), c.http);
    EXPECT_EQ(Cfg().Geral()->SSLXmlSignLib(), c.xml);
    EXPECT_EQ(j.cbSSLLib->currentIndex(), static_cast<int>(c.ssl));
    EXPECT_EQ(j.cbCryptLib->currentIndex(), static_cast<int>(c.crypt));
    EXPECT_EQ(j.cbHttpLib->currentIndex(), static_cast<int>(c.http));
    EXPECT_EQ(j.cbXmlSignLib->currentIndex(), static_cast<int>(c.xml));
  }
  // The first save writes the preset, so later starts read it back as saved.
  Fechar();
  ::unlink(ArquivoIni().c_str());
  Abrir().btnSalvarConfig->click();
  TMemIniFile ini;
  ini.LoadFromFile(ArquivoIni());
  EXPECT_EQ(ini.ReadString("Certificado", "SSLLib", ""), "1");
  EXPECT_EQ(ini.ReadString("Certificado", "CryptLib", ""), "1");
  EXPECT_EQ(ini.ReadString("Certificado", "HttpLib", ""), "3");
  EXPECT_EQ(ini.ReadString("Certificado", "XmlSignLib", ""), "4");
}

// The environment: production only when the file says 0 or says nothing; a damaged value is named
// and gives restricted production.
TEST_F(Configuracao, AmbienteLidoComoInteiroConferido) {
  struct Caso {
    const char* linha;  // "" = key missing
    TpcnTipoAmbiente ambiente;
    int indice;
    bool aviso;
  };
  const Caso casos[] = {{"", taProducao, 0, false},          {"Ambiente=0", taProducao, 0, false},
                        {"Ambiente=1", taHomologacao, 1, false}, {"Ambiente= 1 ", taHomologacao, 1, false},
                        {"Ambiente=2", taHomologacao, 1, false}, {"Ambiente=abc", taHomologacao, 1, true},
                        {"Ambiente=", taHomologacao, 1, true},   {"Ambiente=0x", taHomologacao, 1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linha);
    Fechar();
    Dialogos.Mensagens.clear();
    EscreverIni(std::string("[WebService]\r\n") + c.linha + "\r\nTentativas=3\r\n");
    TFrmEsocialGerador& j = Abrir();
    EXPECT_EQ(Cfg().WebServices()->Ambiente, c.ambiente);
    EXPECT_EQ(j.rgTipoAmb->ItemIndex(), c.indice);
    EXPECT_EQ(Cfg().WebServices()->Tentativas(), 3);  // the later keys are read all the same
    if (c.aviso) {
      ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
      EXPECT_NE(Dialogos.Mensagens[0].find(std::string("[WebService] ") + c.linha), std::string::npos)
          << Dialogos.Mensagens[0];
      EXPECT_NE(Dialogos.Mensagens[0].find("Homologação"), std::string::npos) << Dialogos.Mensagens[0];
    } else {
      EXPECT_TRUE(Dialogos.Mensagens.empty()) << TodasMensagens();
    }
  }
}

TEST_F(Configuracao, ArquivoCANoCertificadoComSeletorEAplicadoAoSalvar) {
  EscreverIni("[Certificado]\r\nArquivoCA=/etc/icp.pem\r\n");
  TFrmEsocialGerador& j = Abrir();
  QLabel* rotulo = nullptr;
  for (QLabel* l : j.findChildren<QLabel*>())
    if (l->buddy() == j.edtArquivoCA) rotulo = l;
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text().toStdString(), "Arquivo de Certificados Raiz (CA)");
  EXPECT_TRUE(j.PageControl1->widget(1)->isAncestorOf(j.edtArquivoCA));
  EXPECT_EQ(j.sbtnArquivoCA->text(), "...");
  EXPECT_EQ(j.edtArquivoCA->text(), "/etc/icp.pem");
  EXPECT_EQ(Cfg().Certificados()->ArquivoCA(), "/etc/icp.pem");
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, "/etc/icp.pem");

  // The picker fills the field; the component follows after "Salvar Configurações".
  const std::string pem = Pasta.File("raizes.pem");
  WriteFile(pem, ReadFile(testhttp::TestCaFile()));
  Dialogos.RespostasArquivo.push_back(pem);
  j.sbtnArquivoCA->click();
  EXPECT_EQ(Dialogos.UltimoAbrirArquivo.PastaInicial, "/etc/");
  EXPECT_EQ(Dialogos.UltimoAbrirArquivo.Filtro,
            "Certificados PEM ou DER (*.pem *.crt *.cer *.der)|*.pem;*.crt;*.cer;*.der|Todos os Arquivos (*.*)|*.*");
  EXPECT_EQ(j.edtArquivoCA->text().toStdString(), pem);
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, "/etc/icp.pem");
  j.btnSalvarConfig->click();
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, pem);
  TMemIniFile ini;
  ini.LoadFromFile(ArquivoIni());
  EXPECT_EQ(ini.ReadString("Certificado", "ArquivoCA", ""), pem);
  // Emptied: the system store alone.
  j.edtArquivoCA->setText("");
  j.btnSalvarConfig->click();
  EXPECT_EQ(j.ROZodIvavuv1->SSL()->ArquivoCA, "");
}

}  // namespace
