// The window's commands against the local eSocial test server: "Gerar e Enviar" on both roads, the
// lot load in lots of 49 with its protocol file, the display of the send answer, "Consultar
// Protocolo" with its two zip archives, and the failures.
#include <zip.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppTestSupport.h"
#include "app/GrupoOpcoes.h"
#include "app/JanelaComandosTestSupport.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "platform/FileUtils.h"
#include "support/VfpTabelaTeste.h"

using namespace app_test;
using namespace esocialserver;
namespace fs = std::filesystem;

namespace {

class JanelaComandos : public JanelaComandosTest {};

// The opening of the Ids of the test S-1000's events (kind 1, the CNPJ root 12345678 padded to 14).
const std::string kEmpregador = "112345678000000";

// The Ids of the events a lot request carries, in order.
std::vector<std::string> IdsDoPedido(const std::string& documento) {
  std::vector<std::string> ids;
  const std::string marca = "<evento Id=\"";
  for (size_t p = documento.find(marca); p != std::string::npos; p = documento.find(marca, p + 1))
    ids.push_back(documento.substr(p + marca.size(), documento.find('"', p + marca.size()) - p - marca.size()));
  return ids;
}

// The Ids of the events saved as these files ("ID" and the digits their names open with).
std::vector<std::string> IdsDosArquivos(const std::vector<std::string>& arquivos) {
  std::vector<std::string> ids;
  for (const std::string& a : arquivos) {
    const std::string nome = fs::path(a).filename().string();
    ids.push_back("ID" + nome.substr(0, nome.find('-')));
  }
  return ids;
}

// --------------------------------------------------------------------------------------------------
// Lot load

struct CasoLotes {
  int arquivos;
  std::vector<int> lotes;
};

class LotesDe49 : public JanelaComandos, public ::testing::WithParamInterface<CasoLotes> {};

TEST_P(LotesDe49, ArquivosDaPastaSaemEmLotesDe49ComGrupoEArquivoDeProtocolo) {
  TFrmEsocialGerador& j = J();
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta, GetParam().arquivos);
  fs::create_directories(pasta + "/subpasta");                // skipped
  testing_support::WriteFile(pasta + "/leiame.txt", "nota");  // not an event file of the program: stays
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.rdgGrupo->SetItemIndex(1);
  j.findChild<QCheckBox*>("cbS1000")->setChecked(true);
  j.btnGeradoCarregadorEnvio->setEnabled(true);

  j.btnCarregarXML->click();

  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const auto pedidos = Servidor->Pedidos();
  ASSERT_EQ(pedidos.size(), GetParam().lotes.size());
  for (size_t i = 0; i < pedidos.size(); ++i) {
    EXPECT_EQ(pedidos[i].erro, "");
    EXPECT_EQ(Contar(pedidos[i].documento, "<evento "), GetParam().lotes[i]) << "lote " << i;
    EXPECT_NE(pedidos[i].documento.find("grupo=\"2\""), std::string::npos);
  }
  // Files in name order: the first of the first lot is the first name.
  EXPECT_EQ(j.ListaEnvio.Count(), GetParam().arquivos);
  EXPECT_EQ(j.ListaEnvio[0], arquivos[0]);
  EXPECT_NE(Log().find("leiame.txt"), std::string::npos);
  EXPECT_TRUE(platform::FileExists(pasta + "/leiame.txt"));
  const std::string dados = Dados();
  EXPECT_EQ(Contar(dados, "Código Retorno: 201"), static_cast<int>(GetParam().lotes.size()));
  EXPECT_EQ(j.pgWebservice->currentIndex(), 6);
  EXPECT_FALSE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_FALSE(j.btnGeradoCarregadorEnvio->isEnabled());
  EXPECT_FALSE(j.btnGerarEnviar->isEnabled());
  EXPECT_EQ(j.ROZodIvavuv1->Eventos()->Count(), 0);

  const std::string protocolo =
      PastaPrograma() + "protocolos/202103/ProtocoloDeEnvioEmpregador 11222333000181_05032021_143015.txt";
  ASSERT_TRUE(platform::FileExists(protocolo));
  std::string esperado;
  for (const QString& l : j.MemoDados->toPlainText().split('\n')) esperado += l.toStdString() + "\r\n";
  EXPECT_EQ(testing_support::ReadFile(protocolo), esperado);
}

INSTANTIATE_TEST_SUITE_P(Janela, LotesDe49,
                         ::testing::Values(CasoLotes{49, {49}}, CasoLotes{50, {49, 1}}, CasoLotes{98, {49, 49}},
                                           CasoLotes{120, {49, 49, 22}}),
                         [](const ::testing::TestParamInfo<CasoLotes>& i) {
                           return std::to_string(i.param.arquivos) + "Arquivos";
                         });

// With "Limpar Pasta Docs" on and the event files inside Docs, the send of the first lot does not
// delete the files of the next one: every file goes out and stays where it was, however the folder
// is spelled (through a link, "..", "."). The rest of Docs is emptied.
TEST_F(JanelaComandos, LotesDeArquivosDentroDeDocsComLimparPastaDocs) {
  TFrmEsocialGerador& j = J();
  const std::string docs = PastaPrograma() + "Docs/";
  fs::create_directories(PastaPrograma() + "outra");
  fs::create_symlink(docs + "eventos", PastaPrograma() + "atalho");
  const std::string spellings[] = {docs + "eventos", PastaPrograma() + "atalho",
                                   PastaPrograma() + "outra/../Docs/./eventos/"};
  size_t pedidos = 0;
  for (const std::string& pasta : spellings) {
    SCOPED_TRACE(pasta);
    fs::remove_all(docs + "eventos");
    const std::vector<std::string> arquivos = EscreverEventos(docs + "eventos", 50);
    testing_support::WriteFile(docs + "velho.txt", "x");
    fs::create_directories(docs + "sub");
    testing_support::WriteFile(docs + "sub/velho.xml", "x");
    j.edtPath50Evento->setText(QString::fromStdString(pasta));
    j.chkClear->setChecked(true);
    Dialogos.Mensagens.clear();

    j.btnCarregarXML->click();

    EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    const auto enviados = Servidor->Pedidos();
    ASSERT_EQ(enviados.size(), pedidos + 2);
    EXPECT_EQ(Contar(enviados[pedidos].documento, "<evento "), 49);
    EXPECT_EQ(Contar(enviados[pedidos + 1].documento, "<evento "), 1);
    pedidos += 2;
    for (const std::string& a : arquivos) EXPECT_TRUE(platform::FileExists(a)) << a;
    EXPECT_FALSE(fs::exists(docs + "velho.txt"));
    EXPECT_FALSE(fs::exists(docs + "sub"));
    EXPECT_TRUE(fs::is_symlink(PastaPrograma() + "atalho"));
  }
}

TEST_F(JanelaComandos, LoteCarregadoDaPastaDoMesComPastasMensais) {
  TFrmEsocialGerador& j = J();
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta + "/202103", 2);
  testing_support::WriteFile(pasta + "/fora.xml", "nao e evento");  // not in this month's folder
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.btnCarregarXML->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  ASSERT_EQ(Servidor->Pedidos().size(), 1u);
  EXPECT_EQ(Contar(Servidor->Pedidos()[0].documento, "<evento "), 2);
  EXPECT_EQ(j.ListaEnvio[0], arquivos[0]);

  // With event files in the folder itself, those are the ones sent: the monthly folder is not looked at.
  const std::vector<std::string> proprios = EscreverEventos(pasta, 1);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.btnCarregarXML->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  ASSERT_EQ(Servidor->Pedidos().size(), 2u);
  EXPECT_EQ(IdsDoPedido(Servidor->Pedidos()[1].documento), IdsDosArquivos(proprios));
}

TEST_F(JanelaComandos, FalhasDoCarregamentoDeLote) {
  TFrmEsocialGerador& j = J();
  const std::string protocolos = PastaPrograma() + "protocolos";
  const std::string erros = PastaPrograma() + "ArquivosEnviados";

  // No folder: refused, nothing sent, no protocol file (W11).
  j.edtPath50Evento->setText("");
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find("Pasta Arquivos 50 Eventos"), std::string::npos);

  // A folder that does not exist: named as such, nothing sent.
  j.edtPath50Evento->setText(QString::fromStdString(PastaPrograma() + "nao-existe"));
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 2u);
  EXPECT_EQ(Dialogos.Mensagens[1], "Pasta dos arquivos de eventos não encontrada: " + PastaPrograma() + "nao-existe");
  EXPECT_TRUE(Servidor->Pedidos().empty());
  Dialogos.Mensagens.erase(Dialogos.Mensagens.begin() + 1);

  // A file named as an event file that holds no event: named, its lot not sent.
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta, 3);
  const std::string ruim = arquivos[1].substr(0, arquivos[1].size() - 5) + "7.xml";
  testing_support::WriteFile(ruim, "<texto>sem evento</texto>");
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 2u);
  EXPECT_EQ(Dialogos.Mensagens[1].rfind("Erro de Envio: ", 0), 0u);
  EXPECT_NE(Dialogos.Mensagens[1].find(ruim), std::string::npos) << Dialogos.Mensagens[1];
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_NE(Log().find("Erro: "), std::string::npos);
  EXPECT_EQ(Arquivos(erros, "carregarEEnviarFalhou_05032021_143015.txt").size(), 1u);
  fs::remove(ruim);
  for (const std::string& a : arquivos) fs::remove(a);

  // The server refuses the request (HTTP 500): the error, later lots not sent, the files stay.
  EscreverEventos(pasta, 60);
  Servidor->Responder(kEnviarLoteEventos, Falha("servidor fora do ar"));
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 3u);
  EXPECT_EQ(Dialogos.Mensagens[2].rfind("Erro de Envio: ", 0), 0u) << Dialogos.Mensagens[2];
  EXPECT_EQ(Servidor->Pedidos().size(), 1u);
  EXPECT_EQ(platform::ListFiles(pasta, "*").size(), 60u);
  EXPECT_FALSE(fs::exists(protocolos));
  EXPECT_EQ(j.ROZodIvavuv1->Eventos()->Count(), 0);

  // Empty employer number: the message, the focus, nothing sent.
  j.edtIdEmpregador->setText("");
  j.btnCarregarXML->click();
  EXPECT_EQ(Dialogos.Mensagens.back(), "Sem Numero de Empregador cadastrado, favor digitar para poder enviar");
  EXPECT_EQ(Servidor->Pedidos().size(), 1u);
}

// Lot 1 accepted, lot 2 refused by the server: the protocol file keeps lot 1's answer, then the
// error is shown.
TEST_F(JanelaComandos, LoteQueFalhaDepoisDeOutroAceitoGravaOProtocoloAntesDoErro) {
  TFrmEsocialGerador& j = J();
  const std::string pasta = PastaPrograma() + "lote";
  EscreverEventos(pasta, 60);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  // The server fails from the second lot on, as soon as the first answer arrived.
  auto original = j.ROZodIvavuv1->OnTransmissaoEventos;
  j.ROZodIvavuv1->OnTransmissaoEventos = [&](const std::string& xml, TeSocialEventos tipo) {
    original(xml, tipo);
    if (tipo == eseRetornoLote) Servidor->Responder(kEnviarLoteEventos, Falha("servidor fora do ar"));
  };
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0].rfind("Erro de Envio: ", 0), 0u) << Dialogos.Mensagens[0];
  ASSERT_EQ(Servidor->Pedidos().size(), 2u);
  const std::string protocolo =
      PastaPrograma() + "protocolos/202103/ProtocoloDeEnvioEmpregador 11222333000181_05032021_143015.txt";
  ASSERT_TRUE(platform::FileExists(protocolo));
  const std::string texto = testing_support::ReadFile(protocolo);
  EXPECT_EQ(Contar(texto, "Código Retorno: 201"), 1);
  EXPECT_NE(texto.find(" - protocoloEnvio..........: 1.2.202103"), std::string::npos) << texto;
  const std::string log = Log();
  const size_t gravado = log.find("Protocolo dos lotes enviados antes da falha gravado em " + protocolo);
  ASSERT_NE(gravado, std::string::npos) << log;
  EXPECT_LT(gravado, log.find("Erro: "));
  EXPECT_EQ(Arquivos(PastaPrograma() + "ArquivosEnviados", "carregarEEnviarFalhou_05032021_143015.txt").size(), 1u);
}

// With "Pasta padrão do Local do Arquivos de Envio" empty the protocol file goes beside the settings
// file, never into the process's current folder; a relative folder is taken from the program's.
TEST_F(JanelaComandos, ProtocoloSemPastaBaseVaiParaAPastaDoPrograma) {
  TFrmEsocialGerador& j = J();
  const std::string pasta = PastaPrograma() + "lote";
  EscreverEventos(pasta, 2);
  testing_support::TempDir atual;
  const fs::path antes = fs::current_path();
  fs::current_path(atual.Path());
  const std::string nome = "ProtocoloDeEnvioEmpregador 11222333000181_05032021_143015.txt";
  for (const char* base : {"", "  ", "relativa"}) {
    SCOPED_TRACE(base);
    j.edtPath50Evento->setText(QString::fromStdString(pasta));
    j.edtLocalArquivosINI->setText(base);
    j.btnCarregarXML->click();
    EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    const std::string esperado = PastaPrograma() + (*base == 'r' ? "relativa/" : "") + "202103/" + nome;
    EXPECT_TRUE(platform::FileExists(esperado)) << esperado;
  }
  fs::current_path(antes);
  EXPECT_TRUE(fs::is_empty(atual.Path()));
}

// --------------------------------------------------------------------------------------------------
// Display A of the send answer

struct CasoExibicao {
  const char* nome;
  std::string documento;
  std::vector<std::string> linhas;
};

class ExibicaoEnvio : public JanelaComandos, public ::testing::WithParamInterface<CasoExibicao> {};

TEST_P(ExibicaoEnvio, RespostaDoEnvioLinhaALinha) {
  TFrmEsocialGerador& j = J();
  Servidor->Responder(kEnviarLoteEventos, Resposta(kEnviarLoteEventos, GetParam().documento));
  const std::string pasta = PastaPrograma() + "lote";
  EscreverEventos(pasta, 1);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.MemoDados->setPlainText("anterior");
  j.btnCarregarXML->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  std::vector<std::string> esperado = {"anterior", ""};
  esperado.insert(esperado.end(), GetParam().linhas.begin(), GetParam().linhas.end());
  EXPECT_EQ(Linhas(j.MemoDados), esperado);
  EXPECT_NE(j.MemoResp->toPlainText().toStdString().find("retornoEnvioLoteEventos"), std::string::npos);
  EXPECT_TRUE(j.ProtocoloRetorno.empty());
}

std::string Com202(std::string doc) {
  const size_t p = doc.find("<cdResposta>201");
  doc.replace(p, 15, "<cdResposta>202");
  return doc;
}

const std::vector<std::string> kAceito(const std::string& codigo, const std::string& msg) {
  return {"Código Retorno: " + codigo,
          "Mensagem: " + msg,
          "ideEmpregador",
          " - TpInsc: 1",
          " - NrInsc: 11222333",
          "ideTransmissor",
          " - TpInsc: 2",
          " - NrInsc: 52998224725",
          "dadosRecepcaoLote",
          " - dhRecepcao..............: 05/03/2021 14:07:09",
          " - versaoAplicativoRecepcao: 1.5.0",
          " - protocoloEnvio..........: 1.2.202103.0000000000012345678"};
}

INSTANTIATE_TEST_SUITE_P(
    Janela, ExibicaoEnvio,
    ::testing::Values(
        CasoExibicao{"Aceito201", FixtureWebServices("retornoEnvioLote-201.xml"),
                     kAceito("201", "Lote Recebido com Sucesso.")},
        CasoExibicao{"Aceito202", Com202(FixtureWebServices("retornoEnvioLote-201.xml")),
                     kAceito("202", "Lote Recebido com Sucesso.")},
        CasoExibicao{"DuasOcorrencias", FixtureWebServices("retornoEnvioLote-erros.xml"),
                     {"Código Retorno: 401", "Mensagem: Lote Incorreto - Erro preenchimento.", " Ocorrencia 0",
                      "   Código.....: 127", "   Descrição..: Certificado do transmissor & empregador não confere.",
                      "   Tipo.......: 1", "   Localização: /eSocial/envioLoteEventos/ideTransmissor",
                      " Ocorrencia 1", "   Código.....: 143",
                      "   Descrição..: Quantidade de eventos acima do permitido.", "   Tipo.......: 2",
                      "   Localização: "}}),
    [](const ::testing::TestParamInfo<CasoExibicao>& i) { return std::string(i.param.nome); });

// --------------------------------------------------------------------------------------------------
// "Gerar e Enviar"

TEST_F(JanelaComandos, GerarEEnviarDiretoUmLoteNoAmbienteEscolhido) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(2);
  j.chEnviaEventos->setChecked(true);
  j.rgTipoAmb->SetItemIndex(0);  // production: the server's "/producao" paths (W4)
  j.ROZodIvavuv1->Configuracoes()->WebServices()->Ambiente = taHomologacao;
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const auto pedidos = Servidor->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].http.path.rfind("/producao/", 0), 0u);
  EXPECT_EQ(Contar(pedidos[0].documento, "<evento "), 2);
  EXPECT_EQ(j.pgWebservice->currentIndex(), 2);
  EXPECT_EQ(j.ROZodIvavuv1->Eventos()->Count(), 0);
  EXPECT_TRUE(j.findChild<QCheckBox*>("cbS1000")->isChecked());  // boxes untouched
  EXPECT_NE(Dados().find(" - protocoloEnvio..........: 1.2.202103"), std::string::npos);
}

TEST_F(JanelaComandos, GerarEEnviarEmDuasEtapasPurgaSoOsEventosAntigosDepoisDeAssinar) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(3);
  j.chEnviaEventos->setChecked(false);
  // The folder of today holds event files of an earlier run, the user's own files and a sub-folder.
  const std::string pastaHoje =
      IncluirBarra(j.ROZodIvavuv1->Configuracoes()->Arquivos()->GetPatheSocial(Now(), "11222333000181"));
  // The employer's older event files go; event files without its digits, of another employer and
  // everything else stay.
  const std::vector<std::string> antigos = {pastaHoje + kEmpregador + "2021030410000000001-S-1000-0.xml",
                                            pastaHoje + kEmpregador + "2021030410000000002-S-2200-3.xml"};
  const std::vector<std::string> alheios = {pastaHoje + "antigo.xml",
                                            pastaHoje + "leiame.txt",
                                            pastaHoje + "1234-S-1000-0.xml",
                                            pastaHoje + "-S-1000-0.xml",
                                            pastaHoje + "199988877000000" "2021030410000000001-S-1000-0.xml",
                                            pastaHoje + "1234-S-1000-0.xml.bak",
                                            pastaHoje + "ID1234-S-1000-0.xml",
                                            pastaHoje + "sub/" + kEmpregador + "2021030410000000003-S-1000-0.xml"};
  fs::create_directories(pastaHoje);
  for (const std::string& a : antigos) testing_support::WriteFile(a, "velho");
  for (const std::string& a : alheios) {
    fs::create_directories(fs::path(a).parent_path());
    testing_support::WriteFile(a, "do usuário");
  }
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.edtPath50Evento->text().toStdString(), pastaHoje);
  for (const std::string& a : antigos) EXPECT_FALSE(platform::FileExists(a)) << a;
  for (const std::string& a : alheios) EXPECT_EQ(testing_support::ReadFile(a), "do usuário") << a;
  EXPECT_NE(Log().find("Limpeza da pasta \"" + pastaHoje + "\": 2 arquivos de eventos anteriores removidos"),
            std::string::npos)
      << Log();
  const auto pedidos = Servidor->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(Contar(pedidos[0].documento, "<evento "), 3);
  EXPECT_EQ(j.ListaEnvio.Count(), 3);
  EXPECT_EQ(j.pgWebservice->currentIndex(), 6);
  EXPECT_FALSE(j.findChild<QCheckBox*>("cbS1000")->isChecked());
  EXPECT_EQ(j.lbCompactados->count(), 0);
  EXPECT_EQ(Arquivos(PastaPrograma() + "protocolos/202103", "").size(), 1u);

  // A second run removes the three files of the first one and sends its own three only.
  UsarConstrutorS1000(3);
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_NE(Log().find("Limpeza da pasta \"" + pastaHoje + "\": 3 arquivos de eventos anteriores removidos"),
            std::string::npos);
  ASSERT_EQ(Servidor->Pedidos().size(), 2u);
  EXPECT_EQ(Contar(Servidor->Pedidos()[1].documento, "<evento "), 3);
  for (const std::string& a : alheios) EXPECT_TRUE(platform::FileExists(a)) << a;
}

// An older file the purge cannot remove (an immutable one) does not undo a run whose files are
// saved: the run's own events go out and the log names the purge's failure.
TEST_F(JanelaComandos, PurgaQueFalhaDepoisDeGravarNaoDesfazARodada) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(2);
  j.chEnviaEventos->setChecked(false);
  const std::string pastaHoje =
      IncluirBarra(j.ROZodIvavuv1->Configuracoes()->Arquivos()->GetPatheSocial(Now(), "11222333000181"));
  const std::string preso = pastaHoje + kEmpregador + "2021030410000000001-S-1000-0.xml";
  fs::create_directories(pastaHoje);
  testing_support::WriteFile(preso, "velho");
  if (std::system(("chattr +i '" + preso + "' 2>/dev/null").c_str()) != 0 || ::unlink(preso.c_str()) == 0)
    GTEST_SKIP() << "this file system cannot make a file that root cannot remove";
  j.btnGeradoCarregadorEnvio->click();
  std::system(("chattr -i '" + preso + "' 2>/dev/null").c_str());
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_NE(Log().find("Erro na limpeza da pasta \"" + pastaHoje + "\" (os eventos desta rodada foram gravados): "
                       "Não foi possível limpar a pasta de arquivos \"" + pastaHoje +
                       "\" (0 arquivos de eventos anteriores removidos, 1 não removido: \"" +
                       platform::ExtractFileName(preso) + "\" (permissão negada))"),
            std::string::npos)
      << Log();
  ASSERT_EQ(Servidor->Pedidos().size(), 1u);
  EXPECT_EQ(Contar(Servidor->Pedidos()[0].documento, "<evento "), 2);
  EXPECT_EQ(j.ListaEnvio.Count(), 2);
}

// The send step takes the files the run just saved, and only those: older event files in a monthly
// sub-folder of the save folder, or a save folder that is itself monthly with "Criar Pastas
// Mensalmente" on, run after run, never change what goes out. Docs is emptied once events were built.
TEST_F(JanelaComandos, GerarEEnviarEnviaExatamenteOsEventosDestaRodada) {
  TFrmEsocialGerador& j = J();
  j.chEnviaEventos->setChecked(false);
  j.chkClear->setChecked(true);
  TArquivosConfeSocial& arquivos = *j.ROZodIvavuv1->Configuracoes()->Arquivos();
  const std::string docs = PastaPrograma() + "Docs/";
  fs::create_directories(docs);
  struct Caso {
    const char* nome;
    std::string patheSocial;
    bool mensal;
  };
  const Caso casos[] = {
      {"pasta mensal antiga", PastaPrograma() + "eventos/", false},
      {"pastas mensais, primeira vez", PastaPrograma() + "mensal/202103/", true},
      {"pastas mensais, segunda vez", PastaPrograma() + "mensal/202103/", true},
  };
  // Older event files of the employer in the monthly sub-folder of the save folder.
  const std::vector<std::string> antigos = EscreverEventos(PastaPrograma() + "eventos/202103", 5);
  std::vector<std::string> enviadosAntes;
  size_t pedidos = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    arquivos.PatheSocial = c.patheSocial;
    arquivos.SetSepararPorMes(c.mensal);
    testing_support::WriteFile(docs + "anterior.txt", "x");
    UsarConstrutorS1000(3);
    Dialogos.Mensagens.clear();
    j.btnGeradoCarregadorEnvio->click();
    EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    ASSERT_EQ(j.ArquivosDaRodada.size(), 3u);
    ASSERT_EQ(Servidor->Pedidos().size(), ++pedidos);
    const std::vector<std::string> ids = IdsDoPedido(Servidor->Pedidos().back().documento);
    EXPECT_EQ(ids, IdsDosArquivos(j.ArquivosDaRodada));
    EXPECT_EQ(std::vector<std::string>(j.ListaEnvio.begin(), j.ListaEnvio.end()), j.ArquivosDaRodada);
    for (const std::string& id : ids) EXPECT_EQ(std::count(enviadosAntes.begin(), enviadosAntes.end(), id), 0) << id;
    enviadosAntes.insert(enviadosAntes.end(), ids.begin(), ids.end());
    EXPECT_EQ(j.edtPath50Evento->text().toStdString(), fs::path(j.ArquivosDaRodada[0]).parent_path().string() + "/");
    EXPECT_FALSE(platform::FileExists(docs + "anterior.txt"));
    EXPECT_TRUE(platform::DirectoryExists(docs));
  }
  for (const std::string& a : antigos) EXPECT_TRUE(platform::FileExists(a)) << a;
  EXPECT_EQ(Arquivos(PastaPrograma() + "protocolos/202103", ".txt").size(), 1u);
}

// "Limpar Pasta Docs" empties Docs after the send: with the save folder inside Docs (however it is
// spelled) the run's files, another employer's unsent event file and the user's file there stay,
// the employer's older event file goes by the purge, everything else of Docs goes; exactly this
// run's events are sent.
TEST_F(JanelaComandos, PastaDeGravacaoDentroDeDocsGuardaOsEventosDeOutroEmpregador) {
  TFrmEsocialGerador& j = J();
  j.chEnviaEventos->setChecked(false);
  j.chkClear->setChecked(true);
  const std::string docs = PastaPrograma() + "Docs/";
  fs::create_directories(docs + "eventos");
  fs::create_directories(PastaPrograma() + "x");
  fs::create_symlink(docs, PastaPrograma() + "atalho");
  const std::string spellings[] = {docs + "eventos/", PastaPrograma() + "atalho/eventos/",
                                   PastaPrograma() + "x/../Docs/./eventos/"};
  size_t pedidos = 0;
  for (const std::string& patheSocial : spellings) {
    SCOPED_TRACE(patheSocial);
    const std::string salvos = docs + "eventos/";
    const std::string alheio = salvos + "199988877000000" "2021030410000000001-S-1000-0.xml";
    const std::string antigo = salvos + kEmpregador + "2021030410000000001-S-1000-0.xml";
    testing_support::WriteFile(alheio, "de outro empregador, não enviado");
    testing_support::WriteFile(antigo, "velho");
    testing_support::WriteFile(salvos + "nota.txt", "x");
    testing_support::WriteFile(docs + "anterior.txt", "x");
    fs::create_directories(docs + "sub");
    testing_support::WriteFile(docs + "sub/" + kEmpregador + "2021030410000000002-S-1000-0.xml", "x");
    j.ROZodIvavuv1->Configuracoes()->Arquivos()->PatheSocial = patheSocial;
    UsarConstrutorS1000(2);
    Dialogos.Mensagens.clear();

    j.btnGeradoCarregadorEnvio->click();

    EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    ASSERT_EQ(j.ArquivosDaRodada.size(), 2u);
    for (const std::string& a : j.ArquivosDaRodada) EXPECT_TRUE(platform::FileExists(a)) << a;
    EXPECT_EQ(testing_support::ReadFile(alheio), "de outro empregador, não enviado");
    EXPECT_FALSE(fs::exists(antigo));
    EXPECT_TRUE(fs::exists(salvos + "nota.txt"));
    EXPECT_FALSE(fs::exists(docs + "anterior.txt"));
    EXPECT_FALSE(fs::exists(docs + "sub"));
    ASSERT_EQ(Servidor->Pedidos().size(), ++pedidos);
    EXPECT_EQ(IdsDoPedido(Servidor->Pedidos().back().documento), IdsDosArquivos(j.ArquivosDaRodada));
    for (const std::string& a : j.ArquivosDaRodada) fs::remove(a);
  }
}

// A save that fails (its folder is a file) empties nothing: Docs and the employer's older event
// files stay, nothing is sent.
TEST_F(JanelaComandos, GravacaoQueFalhaNaoEsvaziaDocs) {
  TFrmEsocialGerador& j = J();
  const std::string docs = DuasEtapasComDocs();
  testing_support::WriteFile(docs + "199988877000000" "2021030410000000001-S-1000-0.xml", "x");
  testing_support::WriteFile(PastaPrograma() + "bloqueio", "um arquivo no lugar da pasta");
  j.ROZodIvavuv1->Configuracoes()->Arquivos()->PatheSocial = PastaPrograma() + "bloqueio/";
  UsarConstrutorS1000(1);
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0].rfind("Erro Ao Validar o Envio: ", 0), 0u) << Dialogos.Mensagens[0];
  EXPECT_TRUE(platform::FileExists(docs + "guardado.txt"));
  EXPECT_TRUE(platform::FileExists(docs + "199988877000000" "2021030410000000001-S-1000-0.xml"));
  EXPECT_TRUE(Servidor->Pedidos().empty());
}

// The folder switches as the settings file sets them add one level each, run after run and after
// "Salvar Configurações": the events go into <base>/<yyyymm>/ (<base>/<CNPJ>/<yyyymm>/eSocial/ with
// the CNPJ and literal switches), and so do the lot files the component saves; the base folder is
// kept as typed.
TEST_F(JanelaComandos, PastasDosInterruptoresUmNivelEmCadaRodada) {
  TFrmEsocialGerador& j = J();
  const std::string pfx = PastaPrograma() + "empresa.pfx";
  testing_support::WriteFile(pfx, testhttp::EmpresaPfx());
  const std::string base = PastaPrograma() + "base/";
  struct Caso {
    const char* nome;
    const char* interruptores;
    std::string eventos;  // folder of the run's events, under base
    std::string lotes;    // folder of the lot files, under base
  };
  const Caso casos[] = {
      {"mensal", "PastaMensal=1\r\n", "202103/", "202103/"},
      {"CNPJ, mensal e literal", "PastaMensal=1\r\nSepararPorCNPJ=1\r\nAddLiteral=1\r\n",
       "11222333000181/202103/eSocial/", std::string(testpki::kCnpj) + "/202103/eSocial/"},
  };
  size_t pedidos = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(base);
    EscreverIni("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\nCaminho=" + pfx +
                "\r\nSenha=" + testhttp::kSenhaPfx + "\r\nArquivoCA=" + testhttp::TestCaFile() +
                "\r\n[Geral]\r\nSalvar=1\r\nIdEmpregador=11222333000181\r\nIdTransmissor=11222333000181\r\n"
                "PathSalvar=" + base + "\r\nPathSchemas=" + PastaSchemasPrograma() +
                "\r\n[WebService]\r\nAmbiente=1\r\n[Arquivos]\r\n" + c.interruptores);
    Dialogos.Mensagens.clear();
    j.LerConfiguracao();
    ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
    for (int rodada = 1; rodada <= 3; ++rodada) {
      SCOPED_TRACE(rodada);
      if (rodada == 3) {
        j.btnSalvarConfig->click();
        ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
      }
      j.chEnviaEventos->setChecked(false);
      UsarConstrutorS1000(1);
      j.btnGeradoCarregadorEnvio->click();
      ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
      ASSERT_EQ(Servidor->Pedidos().size(), ++pedidos);
      ASSERT_EQ(j.ArquivosDaRodada.size(), 1u);
      EXPECT_EQ(platform::ExtractFilePath(j.ArquivosDaRodada[0]), base + c.eventos);
      EXPECT_EQ(j.ROZodIvavuv1->Configuracoes()->Arquivos()->PathSalvar(), base);
    }
    int lotes = 0;
    for (const std::string& nome : platform::ListFiles(base + c.lotes, "*"))
      lotes += nome.find("-env-lot") != std::string::npos;
    EXPECT_EQ(lotes, 3);
    EXPECT_FALSE(fs::exists(base + "202103/202103"));
    EXPECT_FALSE(fs::exists(base + c.eventos + "202103"));
  }
}

// Nothing to send is a failure: the message names the folder, an error file and a log line are
// written, nothing is sent and no protocol file is written. A run that built nothing cleans nothing,
// Docs included.
TEST_F(JanelaComandos, NadaParaEnviarEErroSemLoteNemProtocolo) {
  TFrmEsocialGerador& j = J();
  const std::string docs = DuasEtapasComDocs();
  const std::string pastaHoje =
      IncluirBarra(j.ROZodIvavuv1->Configuracoes()->Arquivos()->GetPatheSocial(Now(), "11222333000181"));
  const std::vector<std::string> antigos = EscreverEventos(pastaHoje, 2);
  UsarConstrutorS1000(0);  // every record refused: no event built
  j.btnGeradoCarregadorEnvio->click();
  const std::string msg = "Nenhum evento para enviar em " + pastaHoje;
  EXPECT_EQ(Dialogos.Mensagens, std::vector<std::string>{msg});
  EXPECT_NE(Log().find("Erro: " + msg), std::string::npos) << Log();
  EXPECT_EQ(testing_support::ReadFile(PastaPrograma() + "ArquivosEnviados/carregarEEnviarFalhou_05032021_143015.txt"),
            msg + "\r\n");
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_FALSE(fs::exists(PastaPrograma() + "protocolos"));
  EXPECT_TRUE(platform::FileExists(docs + "guardado.txt"));
  for (const std::string& a : antigos) EXPECT_TRUE(platform::FileExists(a)) << a;
  EXPECT_EQ(j.ListaEnvio.Count(), 0);

  // The lot load of a folder without event files (another file, an empty monthly sub-folder) the same.
  const std::string pasta = PastaPrograma() + "vazia";
  fs::create_directories(pasta + "/202103");
  testing_support::WriteFile(pasta + "/leiame.txt", "nota");
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  Dialogos.Mensagens.clear();
  j.btnCarregarXML->click();
  EXPECT_EQ(Dialogos.Mensagens, std::vector<std::string>{"Nenhum evento para enviar em " + pasta});
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_FALSE(fs::exists(PastaPrograma() + "protocolos"));
}

// An answer that cannot be read is kept as it was received, and the lot's events are named so that
// they are checked before being sent again.
TEST_F(JanelaComandos, RespostaIlegivelGuardadaComoRecebidaComOsIdsDoLote) {
  TFrmEsocialGerador& j = J();
  j.ROZodIvavuv1->Configuracoes()->Geral()->Salvar = true;
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta, 2);
  RespostaESocial cortada = Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-201.xml"));
  cortada.corpo = cortada.corpo.substr(0, cortada.corpo.size() / 2);  // cut short
  Servidor->Responder(kEnviarLoteEventos, cortada);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.btnCarregarXML->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  const std::string& msg = Dialogos.Mensagens[0];
  EXPECT_EQ(msg.rfind("Erro de Envio: ", 0), 0u) << msg;
  for (const std::string& id : IdsDosArquivos(arquivos)) {
    EXPECT_NE(msg.find(id), std::string::npos) << msg;
    EXPECT_NE(Log().find(id), std::string::npos) << Log();
  }
  EXPECT_NE(msg.find("confira no portal do eSocial"), std::string::npos) << msg;
  const std::vector<std::string> respostas = Arquivos(PastaPrograma() + "salvar", "-rec.xml");
  ASSERT_EQ(respostas.size(), 1u);
  EXPECT_EQ(testing_support::ReadFile(PastaPrograma() + "salvar/" + respostas[0]), cortada.corpo);
  EXPECT_FALSE(fs::exists(PastaPrograma() + "protocolos"));
}

// Whatever came of an answer is kept as the answer file: the part received before the connection
// broke, an HTTP error answer's body; with no byte received there is no answer file and the error
// file says so. The message lists the lot's Ids, says it may have been received and sends the user
// to the eSocial portal, never to a command the window does not show.
TEST_F(JanelaComandos, RespostaCortadaOuComErroHttpGuardadaEMensagemComOsIds) {
  TFrmEsocialGerador& j = J();
  j.ROZodIvavuv1->Configuracoes()->Geral()->Salvar = true;
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta, 2);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  RespostaESocial inteira = Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-201.xml"));
  RespostaESocial cortada = inteira;
  cortada.cortarApos = static_cast<long>(inteira.corpo.size() / 2);
  RespostaESocial semNada = inteira;
  semNada.derrubarConexao = true;
  struct Caso {
    const char* nome;
    RespostaESocial resposta;
    std::string guardada;  // the answer file's content; empty: no answer file
  };
  const Caso casos[] = {
      {"cortada", cortada, inteira.corpo.substr(0, inteira.corpo.size() / 2)},
      {"erro HTTP 500", Falha("servidor fora do ar"), Falha("servidor fora do ar").corpo},
      {"nenhum byte", semNada, ""},
  };
  const std::string salvar = PastaPrograma() + "salvar/";
  const std::string erro = PastaPrograma() + "ArquivosEnviados/carregarEEnviarFalhou_05032021_143015.txt";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(salvar);
    fs::remove(erro);
    Dialogos.Mensagens.clear();
    Servidor->Responder(kEnviarLoteEventos, c.resposta);

    j.btnCarregarXML->click();

    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    const std::string& msg = Dialogos.Mensagens[0];
    EXPECT_EQ(msg.rfind("Erro de Envio: ", 0), 0u) << msg;
    EXPECT_NE(msg.find("o lote pode ter sido recebido pelo eSocial"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Antes de enviar de novo, confira no portal do eSocial se estes eventos já constam lá: " +
                       IdsDosArquivos(arquivos)[0] + ", " + IdsDosArquivos(arquivos)[1]),
              std::string::npos)
        << msg;
    EXPECT_EQ(msg.find("identificadores"), std::string::npos) << msg;
    // Named "<time>-rec.xml", or "<time>-rec-<n>.xml" for a later answer within the same second.
    std::vector<std::string> respostas;
    for (const std::string& nome : Arquivos(salvar, ".xml"))
      if (nome.find("-rec") != std::string::npos) respostas.push_back(nome);
    const std::string textoErro = testing_support::ReadFile(erro);
    if (c.guardada.empty()) {
      EXPECT_TRUE(respostas.empty());
      EXPECT_NE(textoErro.find("Nenhum byte da resposta foi recebido."), std::string::npos) << textoErro;
    } else {
      ASSERT_EQ(respostas.size(), 1u);
      EXPECT_EQ(testing_support::ReadFile(salvar + respostas[0]), c.guardada);
      // The message names that file as what the failed request received, with its size.
      EXPECT_NE(msg.find("O que a requisição que falhou recebeu (" + std::to_string(c.guardada.size()) +
                         " bytes), possivelmente incompleto, foi gravado em " + salvar + respostas[0]),
                std::string::npos)
          << msg;
      // The error file holds it too (its lines end in CR LF there).
      EXPECT_NE(textoErro.find(c.guardada.substr(0, c.guardada.find('\n'))), std::string::npos) << textoErro;
    }
    EXPECT_FALSE(fs::exists(PastaPrograma() + "protocolos"));
  }
}

// The purge refuses folders where a mistake would cost the user's data: nothing is deleted, saved
// or sent, and the message names the folder and the reason.
TEST_F(JanelaComandos, PurgaRecusaPastaDoProgramaDaConfiguracaoDosSchemasEPessoal) {
  TFrmEsocialGerador& j = J();
  j.chEnviaEventos->setChecked(false);
  EscreverIni("[Geral]\r\nIdEmpregador=11222333000181\r\n");
  const std::string copiaIni = PastaPrograma() + "copia/";
  fs::create_directories(copiaIni);
  testing_support::WriteFile(copiaIni + "eSocialGerador.ini", "[Geral]\r\n");
  const std::string xsd = PastaPrograma() + "xsd/";
  fs::create_directories(xsd);
  testing_support::WriteFile(xsd + "evtInfoEmpregador.xsd", "<xs:schema/>");
  const std::string casa = PastaPrograma() + "casa/";
  fs::create_directories(casa);
  const char* homeAntes = std::getenv("HOME");
  const std::string home = homeAntes ? homeAntes : "";
  setenv("HOME", casa.c_str(), 1);
  struct Caso {
    std::string pasta;
    std::string motivo;
  };
  const Caso casos[] = {
      {PastaPrograma(), "é a pasta do programa"},
      {PastaPrograma() + "copia/../", "é a pasta do programa"},
      {copiaIni, "contém o arquivo de configuração \"eSocialGerador.ini\""},
      {xsd, "contém os schemas (arquivos .xsd)"},
      {PastaSchemasPrograma(), "contém os schemas (arquivos .xsd)"},
      {casa, "é a pasta pessoal do usuário"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pasta);
    const std::string antigo = c.pasta + "1234-S-1000-0.xml";
    const bool criado = !platform::FileExists(antigo) && c.pasta != PastaSchemasPrograma();
    if (criado) testing_support::WriteFile(antigo, "velho");
    j.ROZodIvavuv1->Configuracoes()->Arquivos()->PatheSocial = c.pasta;
    const size_t antes = platform::ListFiles(c.pasta, "*").size();
    UsarConstrutorS1000(1);
    Dialogos.Mensagens.clear();
    j.btnGeradoCarregadorEnvio->click();
    ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
    EXPECT_EQ(Dialogos.Mensagens[0].rfind("Erro Ao Validar o Envio: A pasta de arquivos ", 0), 0u)
        << Dialogos.Mensagens[0];
    EXPECT_NE(Dialogos.Mensagens[0].find("não pode ser limpa: " + c.motivo), std::string::npos) << Dialogos.Mensagens[0];
    if (criado) {
      EXPECT_TRUE(platform::FileExists(antigo));
    }
    EXPECT_EQ(platform::ListFiles(c.pasta, "*").size(), antes);
    EXPECT_TRUE(Servidor->Pedidos().empty());
    if (criado) fs::remove(antigo);
  }
  if (homeAntes)
    setenv("HOME", home.c_str(), 1);
  else
    unsetenv("HOME");
  EXPECT_TRUE(platform::FileExists(ArquivoIni()));
}

TEST_F(JanelaComandos, GerarEEnviarPelasRodadasS1210) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(1);  // must not run
  int ferias = 0, recisao = 0;
  const std::string pasta = PastaPrograma() + "rodada";
  j.ConstruirS1210Ferias = [&] {
    ++ferias;
    j.ArquivosDaRodada = EscreverEventos(pasta, 1);
    j.edtPath50Evento->setText(QString::fromStdString(pasta));
    return true;
  };
  j.ConstruirS1210Recisao = [&] {
    ++recisao;
    return true;
  };
  j.chEnviaEventos->setChecked(false);
  j.chGeraReg1210GFerias->setChecked(true);
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(ferias, 1);
  EXPECT_EQ(recisao, 0);
  EXPECT_EQ(ConstrucoesS1000, 0);
  EXPECT_EQ(Servidor->Pedidos().size(), 1u);
  EXPECT_FALSE(j.chGeraReg1210GFerias->isChecked());

  // A run that fails (it reports itself) ends the road: nothing sent, no protocol file (W15).
  j.ConstruirS1210Recisao = [&] {
    ++recisao;
    return false;
  };
  j.chGeraReg1210Recisao->setChecked(true);
  j.btnGeradoCarregadorEnvio->setEnabled(true);  // a new import
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_EQ(recisao, 1);
  EXPECT_EQ(Servidor->Pedidos().size(), 1u);
}

// "Pasta Empresas" typed without its final "/": the period road of "Carregar Arquivo" opens the
// company's tables, and "Gerar e Enviar" builds the closing from them and sends it.
TEST_F(JanelaComandos, PastaEmpresasSemBarraFinalCarregaEEnvia) {
  TFrmEsocialGerador& j = J();
  const std::string raiz = PastaPrograma() + "empresas";
  testing_support::CriarArvoreEmpresas(raiz + "/");
  // The company's responsible person as the closing sends it (name, CPF, e-mail).
  testing_support::GravarResponsavelEmpresa(raiz + "/0001/", "resp@empresa.com", "RESPONSAVEL UM", "123.456.789-09",
                                            "1133334444");
  j.edCamEMpresas->setText(QString::fromStdString(raiz));
  j.edCodEmpresa->setText("0001");
  // The schema and save folders without their final "/" as well.
  TArquivosConfeSocial* arq = j.ROZodIvavuv1->Configuracoes()->Arquivos();
  arq->SetPathSchemas(platform::ExcludeTrailingPathDelimiter(PastaSchemasPrograma()));
  arq->PatheSocial = PastaPrograma() + "eventos";
  j.chEnviaEventos->setChecked(false);
  j.cbS1299->setChecked(true);
  j.mskFechaPeriodico->setText("0221");
  j.btnCarregarArquivos->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.Banco.adConexao.Folder(), raiz + "/0001/");
  ASSERT_TRUE(j.btnGeradoCarregadorEnvio->isEnabled());
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  const auto pedidos = Servidor->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  EXPECT_EQ(Contar(pedidos[0].documento, "<evento "), 1);
  EXPECT_NE(pedidos[0].documento.find("evtFechaEvPer"), std::string::npos);
  EXPECT_EQ(platform::ListFiles(PastaPrograma() + "eventos", "*-S-1299-*.xml").size(), 1u);
}

TEST_F(JanelaComandos, RodadasS1210SaoAsDaFolha) {
  // The window's runs are the payroll side's: a half-filled period stops the termination run with
  // its message, log line and error file, and nothing is sent.
  TFrmEsocialGerador& j = J();
  j.chEnviaEventos->setChecked(false);
  j.chGeraReg1210Recisao->setChecked(true);
  j.msk1210Recisao->setText("124");  // typed half
  j.btnGeradoCarregadorEnvio->setEnabled(true);
  j.ArquivosDaRodada = {PastaPrograma() + "de-uma-rodada-anterior.xml"};
  j.btnGeradoCarregadorEnvio->click();
  EXPECT_TRUE(j.ArquivosDaRodada.empty());  // the run's files, none
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0].rfind("Erro Ao Validar o Envio: Período inválido", 0), 0u) << Dialogos.Mensagens[0];
  EXPECT_NE(Dialogos.Mensagens[0].find("\"124\""), std::string::npos);
  EXPECT_NE(Log().find("Erro: Período inválido"), std::string::npos);
  EXPECT_EQ(Arquivos(PastaPrograma() + "ArquivosEnviados", "Erro Envio_05032021_143015.txt").size(), 1u);
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_FALSE(j.chGeraReg1210Recisao->isChecked());
}

TEST_F(JanelaComandos, EtapaDeGeracaoQueFalhaNaoEnviaNada) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(1);
  DuasEtapasComDocs();  // a run that fails keeps Docs
  // A schema folder that is missing makes the step fail: its message, nothing sent.
  j.ROZodIvavuv1->Configuracoes()->Arquivos()->SetPathSchemas(PastaPrograma() + "semschemas/");
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_FALSE(Dialogos.Mensagens.empty());
  EXPECT_EQ(Dialogos.Mensagens.back().rfind("Erro Ao Validar o Envio: ", 0), 0u) << Dialogos.Mensagens.back();
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_FALSE(fs::exists(PastaPrograma() + "protocolos"));
  EXPECT_TRUE(platform::FileExists(PastaPrograma() + "Docs/guardado.txt"));

  // A wrong PFX password: the component's message after "Erro Ao Validar o Envio: ". The run fails
  // while signing, before the purge: the event files of an earlier run stay.
  const std::string antigo =
      IncluirBarra(j.ROZodIvavuv1->Configuracoes()->Arquivos()->GetPatheSocial(Now(), "11222333000181")) +
      "1234-S-1000-0.xml";
  fs::create_directories(fs::path(antigo).parent_path());
  testing_support::WriteFile(antigo, "velho");
  j.ROZodIvavuv1->Configuracoes()->Arquivos()->SetPathSchemas(PastaSchemasPrograma());
  j.ROZodIvavuv1->SSL()->DescarregarCertificado();
  j.ROZodIvavuv1->Configuracoes()->Certificados()->SetSenha("errada");
  UsarConstrutorS1000(1);
  Dialogos.Mensagens.clear();
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0].rfind("Erro Ao Validar o Envio: ", 0), 0u);
  EXPECT_GT(Dialogos.Mensagens[0].size(), std::string("Erro Ao Validar o Envio: ").size());
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_TRUE(platform::FileExists(antigo));
  EXPECT_TRUE(platform::FileExists(PastaPrograma() + "Docs/guardado.txt"));
  j.ROZodIvavuv1->Configuracoes()->Certificados()->SetSenha(testhttp::kSenhaPfx);

  // An exception without a message is named by its kind, with its error file and log line (W6).
  UsarConstrutorS1000(1);
  Folha().Construtores[0].Construtor = [](TFolha&) { throw std::runtime_error(""); };
  Dialogos.Mensagens.clear();
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0], "Erro Ao Validar o Envio: Erro sem mensagem (std::runtime_error)");
  EXPECT_NE(Log().find("Erro: Erro sem mensagem (std::runtime_error)"), std::string::npos);
  EXPECT_TRUE(Servidor->Pedidos().empty());

  // Empty employer number: the message and the focus, nothing built or sent.
  j.edtIdEmpregador->setText("  ");
  Dialogos.Mensagens.clear();
  UsarConstrutorS1000(1);
  j.btnGeradoCarregadorEnvio->click();
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_EQ(Dialogos.Mensagens[0], "Sem Numero de Empregador cadastrado, favor digitar para poder enviar");
  EXPECT_TRUE(Servidor->Pedidos().empty());
}

TEST_F(JanelaComandos, ComandoDiretoOcultoGuardaProtocoloEApagaOsIni) {
  TFrmEsocialGerador& j = J();
  UsarConstrutorS1000(1);
  const std::string ini = PastaPrograma() + "S1000.ini";
  testing_support::WriteFile(ini, "x");
  Folha().Construtores[0].Construtor = [this, ini](TFolha& f) {
    ++ConstrucoesS1000;
    AdicionarS1000(f.Janela().Componente());
    f.Janela().AdicionarCompactado(ini);
  };
  j.lbCompactados->addItem("antigo.ini");
  j.btnGerarEnviar->click();
  EXPECT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  EXPECT_EQ(j.ProtocoloRetorno, "1.2.202103.0000000000012345678");
  EXPECT_FALSE(platform::FileExists(ini));
  EXPECT_EQ(j.lbCompactados->count(), 0);
  EXPECT_EQ(j.pgWebservice->currentIndex(), 3);
  EXPECT_FALSE(j.findChild<QCheckBox*>("cbS1000")->isChecked());

  // Display B: the employer number before each occurrence.
  Servidor->Responder(kEnviarLoteEventos, Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-erros.xml")));
  j.findChild<QCheckBox*>("cbS1000")->setChecked(true);
  j.btnGerarEnviar->setEnabled(true);
  j.btnGerarEnviar->click();
  EXPECT_EQ(Contar(Dados(), " NrInsc: \n Ocorrencia "), 2);
}

// --------------------------------------------------------------------------------------------------
// "Limpar Pasta Docs" on every road

enum class Via { Direta, DuasEtapas, Oculta, Gerar, EnviarLote, CarregarXML };

struct CasoVia {
  const char* nome;
  Via via;
  bool constroi;  // builds events: its build can fail
  bool envia;     // sends a lot: its send can fail
  bool purga;     // removes the employer's older event files of the folder its files go to
};

const CasoVia kVias[] = {
    {"direta", Via::Direta, true, true, false},        {"duas etapas", Via::DuasEtapas, true, true, true},
    {"comando oculto", Via::Oculta, true, true, false}, {"gerar", Via::Gerar, true, false, true},
    {"enviar lote", Via::EnviarLote, false, true, false}, {"carregar XML", Via::CarregarXML, false, true, false},
};

class LimparDocsPorVia : public JanelaComandos {
protected:
  std::string Docs() const { return PastaPrograma() + "Docs/"; }
  std::string Lote() const { return PastaPrograma() + "lote"; }

  // Runs the road with "Limpar Pasta Docs" ticked; with falharConstrucao its build throws. The lot
  // roads send one event file written in Lote() (or in pastaLote).
  void Acionar(const CasoVia& v, bool falharConstrucao = false, const std::string& pastaLote = "") {
    TFrmEsocialGerador& j = J();
    j.chkClear->setChecked(true);
    Dialogos.Mensagens.clear();
    if (v.constroi) {
      UsarConstrutorS1000(1);
      if (falharConstrucao)
        Folha().Construtores[0].Construtor = [](TFolha&) { throw Exception("construção recusada"); };
    }
    const std::string lote = pastaLote.empty() ? Lote() : pastaLote;
    if (!v.constroi) {
      for (const std::string& a : Arquivos(lote, "-0.xml")) fs::remove(lote + "/" + a);
    }
    switch (v.via) {
      case Via::Direta:
        j.chEnviaEventos->setChecked(true);
        j.btnGeradoCarregadorEnvio->click();
        break;
      case Via::DuasEtapas:
        j.chEnviaEventos->setChecked(false);
        j.btnGeradoCarregadorEnvio->click();
        break;
      case Via::Oculta:
        j.btnGerarEnviar->click();
        break;
      case Via::Gerar:
        j.btnGerar->click();
        break;
      case Via::EnviarLote: {
        const std::vector<std::string> arquivos = EscreverEventos(lote, 1);
        j.ListaEnvio.Clear();
        j.ListaEnvio.Add(arquivos[0]);
        j.ROZodIvavuv1->Eventos()->LoadFromFile(arquivos[0]);
        j.btnEnviar->click();
        break;
      }
      case Via::CarregarXML:
        EscreverEventos(lote, 1);
        j.edtPath50Evento->setText(QString::fromStdString(lote));
        j.btnCarregarXML->click();
        break;
    }
  }
  void RespostaAceita() {
    Servidor->Responder(kEnviarLoteEventos, Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-201.xml")));
  }
  // A kept file is still there with its text; a file removed is a failure of the road that runs,
  // and the next roads still run.
  static void Guardado(const std::string& arquivo, const std::string& texto) {
    if (!platform::FileExists(arquivo)) {
      ADD_FAILURE() << "apagado: " << arquivo;
      return;
    }
    EXPECT_EQ(testing_support::ReadFile(arquivo), texto) << arquivo;
  }
};

// A road whose build or send fails, or whose lot eSocial does not receive, deletes nothing in Docs:
// another employer's unsent event file, the user's file and a sub-folder with its file stay, and
// the Log never says Docs was emptied. The failure leaves its message, error file and Log line.
TEST_F(LimparDocsPorVia, FalhaDaConstrucaoOuDoEnvioNaoApagaNadaDeDocs) {
  TFrmEsocialGerador& j = J();
  const std::vector<std::string> guardados = {Docs() + "199988877000000" "2021030410000000001-S-1000-0.xml",
                                              Docs() + "notas.txt", Docs() + "sub/arquivo.txt"};
  enum class Falha_ { Construcao, Envio, LoteRecusado };
  const std::string erro = PastaPrograma() + "ArquivosEnviados/";
  for (const CasoVia& v : kVias) {
    for (Falha_ f : {Falha_::Construcao, Falha_::Envio, Falha_::LoteRecusado}) {
      if ((f == Falha_::Construcao && !v.constroi) || (f != Falha_::Construcao && !v.envia)) continue;
      SCOPED_TRACE(std::string(v.nome) + (f == Falha_::Construcao ? ", construção" : f == Falha_::Envio ? ", envio" : ", lote recusado"));
      // One road's failure ends that road only.
      [&] {
        for (const std::string& g : guardados) {
          fs::create_directories(fs::path(g).parent_path());
          testing_support::WriteFile(g, "guardado");
        }
        fs::remove_all(erro);
        j.memoLog->clear();
        if (f == Falha_::Envio) Servidor->Responder(kEnviarLoteEventos, Falha("servidor fora do ar"));
        if (f == Falha_::LoteRecusado)
          Servidor->Responder(kEnviarLoteEventos,
                              Resposta(kEnviarLoteEventos, FixtureWebServices("retornoEnvioLote-erros.xml")));

        Acionar(v, f == Falha_::Construcao);

        for (const std::string& g : guardados) Guardado(g, "guardado");
        EXPECT_EQ(Log().find("Limpeza da pasta \"" + PastaPrograma() + "Docs"), std::string::npos) << Log();
        if (f == Falha_::LoteRecusado) {
          EXPECT_NE(Log().find("Limpar Pasta Docs: a pasta Docs não foi esvaziada porque o eSocial não recebeu o lote "
                               "(código 401)"),
                    std::string::npos)
              << Log();
        } else {
          ASSERT_FALSE(Dialogos.Mensagens.empty());
          if (v.via != Via::EnviarLote) {
            EXPECT_NE(Log().find("Erro: "), std::string::npos) << Log();
            EXPECT_EQ(Arquivos(erro, ".txt").size(), 1u);
          }
        }
        if (v.via == Via::Direta && f != Falha_::LoteRecusado) {
          // The direct road reports as the two-step road does.
          EXPECT_EQ(Dialogos.Mensagens.back().rfind("Erro Ao Validar o Envio: ", 0), 0u) << Dialogos.Mensagens.back();
          EXPECT_EQ(Arquivos(erro, ".txt"), std::vector<std::string>{"Erro Envio_05032021_143015.txt"});
          const std::string msg = Dialogos.Mensagens.back().substr(std::string("Erro Ao Validar o Envio: ").size());
          EXPECT_NE(Log().find("Erro: " + msg.substr(0, msg.find_first_of("\r\n"))), std::string::npos) << Log();
        }
      }();
      RespostaAceita();
    }
  }
}

// A run that succeeds, with the save folder being Docs (as the default settings have it) or lying
// in it with "Criar Pastas Mensalmente": run after run, every lot, receipt and protocol file, every
// earlier month, the user's file in the save folder and other employers' event files stay; there
// only the employer's older event files go, by the purge of the roads that save events. What lies
// in Docs outside the folders the program saves into is emptied, after the run. Docs kept on
// another disk (Docs a link to it) stays a link, and only the folder it names is emptied.
TEST_F(LimparDocsPorVia, SucessoGuardaOHistoricoDaPastaDeGravacao) {
  TFrmEsocialGerador& j = J();
  TArquivosConfeSocial& arquivos = *j.ROZodIvavuv1->Configuracoes()->Arquivos();
  const std::string docs = Docs();
  const std::string link = PastaPrograma() + "Docs";
  const std::string disco = PastaPrograma() + "outro-disco/";
  struct Caso {
    const char* nome;
    std::string salvar;  // the save folder
    bool mensal;
    std::string alvo;    // what the Docs link names; "" when Docs is a folder
  };
  const Caso casos[] = {{"Docs é a pasta de gravação", docs, false, ""},
                        {"pasta de gravação em Docs, mensal", docs + "envios/", true, ""},
                        {"Docs é um link para outro disco", docs + "envios/", true, disco + "Docs"}};
  for (const Caso& c : casos) {
    for (const CasoVia& v : kVias) {
      SCOPED_TRACE(std::string(c.nome) + ", " + v.nome);
      // One road's failure ends that road only.
      [&] {
        if (fs::is_symlink(fs::symlink_status(link)))
          fs::remove(link);
        else
          fs::remove_all(link);
        fs::remove_all(disco);
        if (!c.alvo.empty()) {
          fs::create_directories(c.alvo);
          fs::create_symlink(c.alvo, link);
          testing_support::WriteFile(disco + "vizinho.txt", "vizinho");
        }
        arquivos.SetPathSalvar(c.salvar);
        arquivos.PatheSocial.clear();
        arquivos.SetSepararPorMes(c.mensal);
        arquivos.OrdenacaoPath().Clear();
        arquivos.SalvarNaPastaeSocial = true;
        j.ROZodIvavuv1->Configuracoes()->Geral()->Salvar = true;
        j.edtLocalArquivosINI->setText(QString::fromStdString(docs + "protocolos"));
        const std::string atual = c.salvar + (c.mensal ? "202103/" : "");
        const std::string anterior = c.salvar + "202102/";
        const std::string velho = atual + kEmpregador + "2021030410000000001-S-1000-0.xml";
        const std::vector<std::string> historico = {
            anterior + "210215100000-env-lot.xml",
            anterior + "210215100000-rec.xml",
            anterior + kEmpregador + "2021021510000000001-S-1000-0.xml",
            atual + "210304100000-env-lot.xml",
            atual + "210304100000-rec.xml",
            atual + "199988877000000" "2021030410000000001-S-1000-0.xml",
            c.salvar + "leiame.txt",
            docs + "protocolos/202102/ProtocoloDeEnvioEmpregador 11222333000181_15022021_100000.txt"};
        for (const std::string& h : historico) {
          fs::create_directories(fs::path(h).parent_path());
          testing_support::WriteFile(h, "guardado");
        }
        testing_support::WriteFile(velho, "velho");
        // Outside the save folder (when it is not Docs itself).
        const std::vector<std::string> soltos = {docs + "notas.txt", docs + "sub/arquivo.txt"};
        for (const std::string& a : soltos) {
          fs::create_directories(fs::path(a).parent_path());
          testing_support::WriteFile(a, "solto");
        }
        std::vector<std::string> salvosAntes;
        for (int rodada = 1; rodada <= 2; ++rodada) {
          SCOPED_TRACE(rodada);
          Acionar(v);
          ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
          for (const std::string& h : historico) Guardado(h, "guardado");
          EXPECT_EQ(platform::FileExists(velho), !v.purga);
          for (const std::string& a : soltos) EXPECT_EQ(platform::FileExists(a), c.salvar == docs) << a;
          if (!c.alvo.empty()) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_TRUE(fs::exists(c.alvo + "/" + platform::ExtractFileName(platform::ExcludeTrailingPathDelimiter(c.salvar))));
            Guardado(disco + "vizinho.txt", "vizinho");
          }
          if (v.constroi && v.via != Via::Direta && v.via != Via::Oculta) {
            ASSERT_EQ(j.ArquivosDaRodada.size(), 1u);
            EXPECT_TRUE(platform::FileExists(j.ArquivosDaRodada[0]));
            EXPECT_EQ(platform::ExtractFilePath(j.ArquivosDaRodada[0]), atual);
          }
          // Every lot sent and every answer received stay, the earlier run's too.
          std::vector<std::string> salvos;
          for (const std::string& a : Arquivos(atual, ".xml"))
            if (a.find("-env-lot") != std::string::npos || a.find("-rec") != std::string::npos) salvos.push_back(a);
          for (const std::string& a : salvosAntes) EXPECT_NE(std::find(salvos.begin(), salvos.end(), a), salvos.end()) << a;
          EXPECT_EQ(salvos.size(), 2u + (v.envia ? 2u * rodada : 0u));
          salvosAntes = salvos;
          // The lot load writes its protocol file (one name within the second).
          const bool protocolo = v.via == Via::DuasEtapas || v.via == Via::CarregarXML;
          EXPECT_EQ(Arquivos(docs + "protocolos/202103", ".txt").size(), protocolo ? 1u : 0u);
        }
        EXPECT_TRUE(platform::DirectoryExists(docs));
      }();
    }
  }
}

// A save folder reached through links that lie in Docs (a link in a sub-folder, a link to a link)
// keeps resolving after Docs is emptied: the paths the run saved its files under still lead to
// them, and the lot load reads the files by those paths. The rest of Docs goes.
TEST_F(LimparDocsPorVia, PastaDeGravacaoPorLinksContinuaAResolver) {
  TFrmEsocialGerador& j = J();
  const std::string docs = Docs();
  const std::string fora = PastaPrograma() + "fora/";
  struct Caso {
    const char* nome;
    std::string pasta;  // the save folder (or the lot folder), as typed
  };
  const Caso casos[] = {{"link numa subpasta de Docs", docs + "sub/atalho/"}, {"link para link", docs + "a/"}};
  const Via vias[] = {Via::DuasEtapas, Via::Gerar, Via::CarregarXML};
  for (const Caso& c : casos) {
    for (const Via via : vias) {
      const CasoVia& v = *std::find_if(std::begin(kVias), std::end(kVias), [via](const CasoVia& k) { return k.via == via; });
      SCOPED_TRACE(std::string(c.nome) + ", " + v.nome);
      // One road's failure ends that road only.
      [&] {
        fs::remove_all(docs);
        fs::remove_all(fora);
        fs::create_directories(fora + "envios");
        fs::create_directories(docs + "sub");
        fs::create_symlink(fora + "envios", docs + "sub/atalho");
        fs::create_symlink("b", docs + "a");
        fs::create_symlink(fora + "envios", docs + "b");
        testing_support::WriteFile(docs + "notas.txt", "solto");
        testing_support::WriteFile(docs + "sub/outro.txt", "solto");
        j.ROZodIvavuv1->Configuracoes()->Arquivos()->PatheSocial = c.pasta;

        Acionar(v, false, platform::ExcludeTrailingPathDelimiter(c.pasta));

        ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
        const std::vector<std::string> usados =
            v.constroi ? j.ArquivosDaRodada : std::vector<std::string>(j.ListaEnvio.begin(), j.ListaEnvio.end());
        ASSERT_EQ(usados.size(), 1u);
        EXPECT_EQ(usados[0].rfind(c.pasta, 0), 0u) << usados[0];
        EXPECT_TRUE(platform::FileExists(usados[0])) << usados[0];
        EXPECT_TRUE(platform::DirectoryExists(c.pasta));
        EXPECT_FALSE(fs::exists(docs + "notas.txt"));
        EXPECT_FALSE(fs::exists(docs + "sub/outro.txt"));
        if (v.envia) {
          EXPECT_EQ(Contar(Servidor->Pedidos().back().documento, "<evento "), 1);
        }
      }();
    }
  }
}

// --------------------------------------------------------------------------------------------------
// "Consultar Protocolo"

std::vector<std::string> EntradasZip(const std::string& arquivo) {
  int erro = 0;
  zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!z) return {"<não abriu>"};
  std::vector<std::string> r;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    r.push_back(std::string(st.name) + (st.comp_method == ZIP_CM_DEFLATE ? "" : " (sem deflate)"));
  }
  zip_close(z);
  return r;
}

TEST_F(JanelaComandos, ConsultarProtocoloListaEventosTotalizadoresEArquiva) {
  TFrmEsocialGerador& j = J();
  const std::string pasta = PastaPrograma() + "lote";
  const std::vector<std::string> arquivos = EscreverEventos(pasta, 2);
  j.edtPath50Evento->setText(QString::fromStdString(pasta));
  j.btnCarregarXML->click();
  const std::string ini = PastaPrograma() + "S1005.ini";
  testing_support::WriteFile(ini, "[S1005]");
  j.lbCompactados->addItem(QString::fromStdString(ini));
  j.ProtocoloRetorno = "1.2.202103.0000000000012345678";
  j.MemoDados->setPlainText("anterior");
  j.rgTipoAmb->SetItemIndex(1);

  Dialogos.RespostasTexto = {std::string("1.2.202103.0000000000012345678")};
  j.btnConsultar->click();
  ASSERT_TRUE(Dialogos.Mensagens.empty()) << Dialogos.Mensagens.front();
  ASSERT_EQ(Dialogos.Perguntas.size(), 1u);
  EXPECT_EQ(Dialogos.Perguntas[0], std::make_pair(std::string("WebServices: Consulta Protocolo"), std::string("Protocolo")));
  EXPECT_EQ(Dialogos.PadroesTexto[0], "1.2.202103.0000000000012345678");
  const std::vector<std::string> l = Linhas(j.MemoDados);
  const std::vector<std::string> inicio = {"anterior", "",
                                           "Código Retorno: 201",
                                           "Mensagem: Lote processado com sucesso.",
                                           "ideEmpregador",
                                           " - TpInsc: 1",
                                           " - NrInsc: 11222333",
                                           "ideTransmissor",
                                           " - TpInsc: 1",
                                           " - NrInsc: 11222333000181",
                                           "dadosRecepcaoLote",
                                           " - dhRecepcao..............: 05/03/2021 14:07:09",
                                           " - versaoAplicativoRecepcao: 1.5.0",
                                           " - protocoloEnvio..........: 1.2.202103.0000000000012345678",
                                           "Processamento",
                                           " - ID Evento..........: ID1112223330000002021030514070900001",
                                           " - cdResposta.........: 202",
                                           " - descResposta.......: Sucesso com advertências.",
                                           " - versaoAplicProcLote: 2.4.1",
                                           " - dhProcessamento....: 05/03/2021 14:08:00",
                                           "Ocorrencias do Processamento",
                                           " Ocorrencia 0",
                                           "   Código.....: 1039"};
  ASSERT_GE(l.size(), inicio.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + inicio.size()), inicio);
  const std::string d = Dados();
  EXPECT_NE(d.find(" Tot 0\n   Tipo.........: S5001\n   Id...........: ID1123456780000002019020112000000001\n"
                   "   nrRecArqBase.: 1.2.0000000000001234567\n"),
            std::string::npos);
  EXPECT_NE(d.find("   Tipo.........: S5011\n   Id...........: ID1123456780000002019020112000000031\n"
                   "   nrRecArqBase.: 1.2.0000000000000005011\n"),
            std::string::npos);
  EXPECT_NE(d.find("Recibo\n - nrRecibo: 1.2.0000000000012345001\n - hash....: q3k0ZxE8N0W3tqk1m9cJmDq1Yd3kYk0sZKkq6PqvH0A="),
            std::string::npos);
  EXPECT_EQ(Contar(d, "Processamento\n - ID Evento"), 3);
  EXPECT_TRUE(j.ProtocoloRetorno.empty());
  EXPECT_EQ(j.pgWebservice->currentIndex(), 3);
  EXPECT_EQ(Servidor->Pedidos().back().http.path.rfind("/producao", 0), std::string::npos);

  const std::string eventos = PastaPrograma() + "XMLEmpresas/11222333000181/Empresa_11222333000181_05032021_143015.zip";
  const std::string envios = PastaPrograma() + "EnviosCompactados/11222333000181_05032021_143015.zip";
  const std::string nome0 = fs::path(arquivos[0]).filename().string();
  const std::string nome1 = fs::path(arquivos[1]).filename().string();
  EXPECT_EQ(EntradasZip(eventos), (std::vector<std::string>{nome0, nome1}));
  EXPECT_EQ(EntradasZip(envios), (std::vector<std::string>{"S1005.ini"}));
  std::string saida;
  ASSERT_EQ(testpki::RunTool({"unzip", "-l", eventos}, &saida), 0) << saida;
  EXPECT_NE(saida.find(nome1), std::string::npos);
  EXPECT_TRUE(Arquivos(PastaPrograma() + "XMLEmpresas/11222333000181", ".tmp").empty());
}

TEST_F(JanelaComandos, ConsultarProtocoloCancelado101EArquivosFaltando) {
  TFrmEsocialGerador& j = J();
  // Cancel: nothing sent, only the environment set.
  j.rgTipoAmb->SetItemIndex(0);
  j.btnConsultar->click();
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_EQ(j.ROZodIvavuv1->Configuracoes()->WebServices()->Ambiente, taProducao);
  j.rgTipoAmb->SetItemIndex(1);

  // An empty protocol is refused with a message: nothing sent, nothing listed or archived.
  for (const char* vazio : {"", "   "}) {
    Dialogos.RespostasTexto = {std::string(vazio)};
    j.btnConsultar->click();
  }
  EXPECT_EQ(Dialogos.Mensagens,
            std::vector<std::string>(2, "Protocolo não informado: digite o número do protocolo do envio para consultar"));
  EXPECT_TRUE(Servidor->Pedidos().empty());
  EXPECT_TRUE(j.MemoDados->toPlainText().isEmpty());
  EXPECT_FALSE(fs::exists(PastaPrograma() + "EnviosCompactados"));
  Dialogos.Mensagens.clear();

  // 101: said so; the archives still follow. A file of the list that is gone is left out and named
  // (W14); an empty lbCompactados still gives an archive (with no entry).
  Servidor->Responder(kConsultarLoteEventos,
                      Resposta(kConsultarLoteEventos, FixtureWebServices("retornoProcessamento-101.xml")));
  const std::string a = PastaPrograma() + "a.xml";
  testing_support::WriteFile(a, "<a/>");
  j.ListaEnvio.Add(a);
  j.ListaEnvio.Add(PastaPrograma() + "sumiu.xml");
  Dialogos.RespostasTexto = {std::string("1.2.3")};
  j.MemoDados->setPlainText("anterior");
  j.btnConsultar->click();
  EXPECT_EQ(Linhas(j.MemoDados),
            (std::vector<std::string>{"anterior", "", "Código Retorno: 101", "Mensagem: Lote Aguardando Processamento."}));
  ASSERT_EQ(Dialogos.Mensagens.size(), 1u);
  EXPECT_NE(Dialogos.Mensagens[0].find(PastaPrograma() + "sumiu.xml"), std::string::npos);
  EXPECT_NE(Log().find("sumiu.xml"), std::string::npos);
  EXPECT_EQ(EntradasZip(PastaPrograma() + "XMLEmpresas/11222333000181/Empresa_11222333000181_05032021_143015.zip"),
            (std::vector<std::string>{"a.xml"}));
  const std::string envios = PastaPrograma() + "EnviosCompactados/11222333000181_05032021_143015.zip";
  ASSERT_TRUE(platform::FileExists(envios));
  EXPECT_TRUE(EntradasZip(envios).empty());
  std::string saida;
  testpki::RunTool({"unzip", "-l", envios}, &saida);  // exits 1 on an archive without entries
  EXPECT_NE(saida.find("zipfile is empty"), std::string::npos) << saida;

  // A failed call lists and archives nothing.
  fs::remove_all(PastaPrograma() + "EnviosCompactados");
  Servidor->Responder(kConsultarLoteEventos, Falha("fora do ar"));
  Dialogos.RespostasTexto = {std::string("1.2.3")};
  const int linhas = static_cast<int>(Linhas(j.MemoDados).size());
  j.btnConsultar->click();
  EXPECT_EQ(static_cast<int>(Linhas(j.MemoDados).size()), linhas);
  EXPECT_FALSE(fs::exists(PastaPrograma() + "EnviosCompactados"));
  EXPECT_EQ(Dialogos.Mensagens.size(), 2u);
}

}  // namespace
