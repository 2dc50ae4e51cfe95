/*
 * Checks a component that finds service addresses and schema files by version, saves files, logs,
 * raises errors and sends mail. The fixtures configure it through Configuracoes, and the lookups
 * then take the version as a variable: the version asked for goes in and the version found comes
 * out, so a test sets it again before asking anew. The service table and the schema list are kept
 * after the first lookup, which makes the order of configuring, asking and reloading matter.
 * Errors pass through the log handler first, and its tratado flag decides whether an exception
 * follows.
 */
#include "framework/VAZaZId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ComponenteTeste.h"
#include "platform/FileUtils.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"

namespace {

using componente_teste::TComponenteTeste;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Gives the message of the exception that f raises. The second argument is the text for a call
// that raises none, so such a call shows up as a failed comparison.
std::string MensagemDe(const std::function<void()>& f) {
  return testing_support::MensagemDe<EVAZaZIdException>(f, "<nenhuma exceção>");
}

// ---- service table --------------------------------------------------------------------------------

// A component whose service table is the embedded test resource (tests/framework/resources).
class TabelaServicos : public ::testing::Test {
protected:
  TabelaServicos() {
    // The table comes from the resource only because the service file named on the next line does
    // not exist; an existing file would take its place.
    comp.Configuracoes()->WebServices()->ResourceName = "ServicosTeste";
    comp.Configuracoes()->Arquivos()->SetIniServicos(dir.File("nao-existe.ini"));
  }

  // Declared before comp, so the folder is still there when the component is destroyed.
  TempDir dir;
  TComponenteTeste comp;
};

TEST_F(TabelaServicos, VersionedKeysGiveTheHighestVersionNotAboveTheOneAsked) {
  struct Caso {
    double pedida;
    const char* url;
    double achada;
  };
  // Of the versioned keys the highest one not above the request wins: 3.00 passes over 3.10 and
  // takes 2.00, and 9.00 takes 3.10. For 1.00 even 2.00 is too high, so the key without a version
  // answers and the version found is 0.
  for (Caso caso : {Caso{3.00, "https://homologacao.exemplo.test/ws/autorizacao-2.00", 2.00},
                    Caso{3.10, "https://homologacao.exemplo.test/ws/autorizacao-3.10", 3.10},
                    Caso{9.00, "https://homologacao.exemplo.test/ws/autorizacao-3.10", 3.10},
                    Caso{1.00, "https://homologacao.exemplo.test/ws/autorizacao", 0},
                    Caso{0, "https://homologacao.exemplo.test/ws/autorizacao", 0}}) {
    double versao = caso.pedida;
    // The section and the key are written in lower case here and in mixed case in other tests, and
    // both spellings are found.
    EXPECT_EQ(comp.LerServicoChaveDeParams("nfe_sp_h", "autorizacao", versao), caso.url) << caso.pedida;
    EXPECT_DOUBLE_EQ(versao, caso.achada);
  }
  EXPECT_TRUE(comp.TabelaServicosCarregada());

  double versao = 3.0;
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_AUSENTE", "Autorizacao", versao), "");
  EXPECT_DOUBLE_EQ(versao, 3.0);  // absent section: unchanged
  // versao still holds 3.0 from the check above, so the 0 that follows comes from this call: a
  // missing key clears the version, while a missing section leaves it alone.
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_SP_H", "Inexistente", versao), "");
  EXPECT_DOUBLE_EQ(versao, 0);
}

TEST_F(TabelaServicos, ServiceWithItsWsdlAndSoapActionAndRedirection) {
  for (const char* uf : {"SP", "RJ"}) {  // RJ uses the SP section
    double versao = 2.5;
    std::string url, servico, soapAction;
    // The section name is put together from model, state and environment, so NFe, SP and
    // taHomologacao lead to NFe_SP_H. The 2.5 asked for becomes 2.0, the highest version on offer
    // that is not above it.
    comp.LerServicoDeParams("NFe", uf, taHomologacao, "Autorizacao", versao, url, servico, soapAction);
    EXPECT_EQ(url, "https://homologacao.exemplo.test/ws/autorizacao-2.00") << uf;
    EXPECT_EQ(servico, "NFeAutorizacao2");
    EXPECT_EQ(soapAction, "http://exemplo.test/wsdl/NFeAutorizacao2/Autorizar");
    EXPECT_DOUBLE_EQ(versao, 2.0);
  }
  EXPECT_EQ(comp.LerURLDeParams("NFe", "SP", taProducao, "Autorizacao", 4.0),
            "https://producao.exemplo.test/ws/autorizacao");
  EXPECT_DOUBLE_EQ(comp.LerVersaoDeParams("NFe", "SP", taProducao, "Autorizacao", 4.0), 4.0);
  // The URL is found for 3.10, the WSDL section only for 2.00: the version all three share.
  EXPECT_DOUBLE_EQ(comp.LerVersaoDeParams("NFe", "SP", taHomologacao, "Autorizacao", 3.5), 2.0);
}

// The four table errors differ in what they name. MG is redirected in a circle and BA to a section
// that does not exist, so the BA message names the target and not NFe_BA_H. The PR section exists
// but lacks the service, and for CTe the section built from the parameters is itself missing.
TEST_F(TabelaServicos, FailuresOfTheLookupNameTheSectionAndTheResource) {
  auto url = [&](const char* modelo, const char* uf, const char* servico) {
    return MensagemDe([&] { comp.LerURLDeParams(modelo, uf, taHomologacao, servico, 1.0); });
  };
  EXPECT_EQ(url("NFe", "MG", "Autorizacao"),
            "Redirecionamento circular detectado: Sessão \"NFe_MG_H\" no arquivo \"ServicosTeste\"");
  EXPECT_EQ(url("NFe", "BA", "Autorizacao"), "Sessão \"NFe_AUSENTE\", não encontrada no arquivo \"ServicosTeste\"");
  EXPECT_EQ(url("NFe", "PR", "Autorizacao"),
            "URL para o serviço \"Autorizacao\" não encontrada na sessão \"NFe_PR_H\" no arquivo \"ServicosTeste\"");
  EXPECT_EQ(url("CTe", "SP", "Autorizacao"), "Sessão \"CTe_SP_H\", não encontrada no arquivo \"ServicosTeste\"");
  // An empty model or state is reported by itself, before a section name is made of it.
  EXPECT_EQ(url("", "SP", "Autorizacao"), "ModeloDFe não pode ser vazio");
  EXPECT_EQ(url("NFe", "", "Autorizacao"), "UF não pode ser vazia");
}

TEST_F(TabelaServicos, TableIsKeptUntilAForcedReload) {
  double versao = 0;
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_PR_H", "Consulta", versao), "https://homologacao.exemplo.test/ws/consulta");
  // The table is loaded by now, so this text has no effect on the next lookup. It counts only
  // after the reload, where its entry replaces the one of the same name from the resource.
  comp.Configuracoes()->WebServices()->Params().SetText("[NFe_PR_H]\nConsulta=https://nova.test\n");
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_PR_H", "Consulta", versao), "https://homologacao.exemplo.test/ws/consulta");
  // Called with false, the load runs again although a table is already there.
  comp.CarregarTabelaServicos(false);
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_PR_H", "Consulta", versao), "https://nova.test");
}

TEST_F(TabelaServicos, ServiceFileReplacesTheResourceWhateverItsLetterCase) {
  // The name on disk and the name configured below differ in letter case, so the file has to be
  // found even where the file system tells them apart.
  WriteFile(dir.File("Servicos.INI"), "[NFe_SP_H]\r\nAutorizacao=https://arquivo.test/autorizacao\r\n");
  // This must come before the first lookup, because the table is loaded then and would keep the
  // entries of the resource.
  comp.Configuracoes()->Arquivos()->SetIniServicos(dir.File("servicos.ini"));
  double versao = 0;
  EXPECT_EQ(comp.LerServicoChaveDeParams("NFe_SP_H", "Autorizacao", versao), "https://arquivo.test/autorizacao");
}

TEST_F(TabelaServicos, MissingResourceRaisesResourceNotFound) {
  comp.Configuracoes()->WebServices()->ResourceName = "RecursoQueNaoExiste";
  double versao = 0;
  // Checked by type, since MensagemDe above is made for EVAZaZIdException. A failed load also
  // leaves the table marked as not loaded.
  EXPECT_THROW(comp.LerServicoChaveDeParams("NFe_SP_H", "Autorizacao", versao), EResNotFound);
  EXPECT_FALSE(comp.TabelaServicosCarregada());
}

TEST_F(TabelaServicos, SchemaVersionFoundForTheServiceWins) {
  const std::string schemas = dir.File("schemas");
  platform::ForceDirectories(schemas);
  // The version is read from the file name, so the content can be a bare element.
  WriteFile(schemas + "/Autorizacao_v3.00.xsd", "<xs:schema/>");
  comp.Configuracoes()->Arquivos()->SetPathSchemas(schemas);
  comp.SchemaDaAutorizacao = "Autorizacao";
  double versao = 3.10;
  std::string url;
  comp.LerServicoDeParams("NFe", "SP", taHomologacao, "Autorizacao", versao, url);
  EXPECT_EQ(url, "https://homologacao.exemplo.test/ws/autorizacao-3.10");
  // URL and version now come from different places: the address is the one for 3.10, but the
  // highest schema not above 3.10 is 3.00, and that is the version handed back.
  EXPECT_DOUBLE_EQ(versao, 3.0);
}

// ---- schema files ---------------------------------------------------------------------------------

class ArquivosSchema : public ::testing::Test {
protected:
  ArquivosSchema() {
    platform::ForceDirectories(pasta);
    // Next to three versions of one schema stand a schema without a version and a file that is no
    // schema, so the search has something to pass over.
    for (const char* nome : {"evtX_v1.00.xsd", "evtX_v2.00.xsd", "evtX_v3.00.xsd", "outro.xsd", "leiame.txt"})
      WriteFile(pasta + "/" + nome, "<xs:schema/>");
    comp.Configuracoes()->Arquivos()->SetPathSchemas(pasta);
  }

  TempDir dir;
  // The initialiser calls dir.File, and members are built in the order they are declared, so this
  // line has to stay below dir.
  const std::string pasta = dir.File("Schemas");
  TVAZaZId comp;
};

TEST_F(ArquivosSchema, HighestVersionNotAboveTheOneAsked) {
  struct Caso {
    const char* schema;
    double pedida;
    const char* arquivo;  // "" for none
    double achada;
  };
  // 2.50 falls back to the file for 2.00, and 0.50 finds nothing since 1.00 is already above it. A
  // request for 0 means the name without a version: outro.xsd exists, evtX.xsd does not.
  for (Caso caso : {Caso{"evtX", 2.50, "evtX_v2.00.xsd", 2.00}, Caso{"evtX", 3.00, "evtX_v3.00.xsd", 3.00},
                    Caso{"evtX", 9.99, "evtX_v3.00.xsd", 3.00}, Caso{"evtX", 0.50, "", 0},
                    Caso{"EVTX", 1.00, "evtX_v1.00.xsd", 1.00},  // the exact name compares without case
                    Caso{"EVTX", 2.50, "", 0},                  // the version prefix compares with case
                    Caso{"outro", 0, "outro.xsd", 0}, Caso{"evtX", 0, "", 0}}) {
    double versao = caso.pedida;
    const std::string achado = comp.LocalizarArquivoSchema(caso.schema, versao);
    // The first character tells whether a file is expected. For none the result has to be an empty
    // text, not the folder alone.
    EXPECT_EQ(achado, *caso.arquivo ? pasta + "/" + caso.arquivo : "") << caso.schema << " " << caso.pedida;
    EXPECT_DOUBLE_EQ(versao, caso.achada);
  }
  double versao = 2.0;
  // An empty schema name ends the search before the version is touched, so 2.0 stays; a search
  // that finds no file sets it to 0 instead.
  EXPECT_EQ(comp.LocalizarArquivoSchema("", versao), "");
  EXPECT_DOUBLE_EQ(versao, 2.0);
}

TEST_F(ArquivosSchema, ListIsKeptUntilTheFolderChanges) {
  double versao = 4.0;
  EXPECT_EQ(comp.LocalizarArquivoSchema("evtX", versao), pasta + "/evtX_v3.00.xsd");
  // The list was read by the lookup above, so the new file stays unseen until the path is set
  // again.
  WriteFile(pasta + "/evtX_v4.00.xsd", "<xs:schema/>");
  // Set again because the call before has written 3.0 into it, and asking for 3.0 could never give
  // version 4.00.
  versao = 4.0;
  EXPECT_EQ(comp.LocalizarArquivoSchema("evtX", versao), pasta + "/evtX_v3.00.xsd");
  comp.Configuracoes()->Arquivos()->SetPathSchemas(pasta + "/");  // another text of the same folder
  comp.Configuracoes()->Arquivos()->SetPathSchemas(dir.File("schemas"));  // other letter case
  versao = 4.0;
  // The path returned has the spelling of the folder on disk, Schemas, although schemas was the
  // last one set.
  EXPECT_EQ(comp.LocalizarArquivoSchema("evtX", versao), pasta + "/evtX_v4.00.xsd");
}

TEST_F(ArquivosSchema, FolderWithoutSchemasIsReported) {
  const std::string vazia = dir.File("vazia");
  platform::ForceDirectories(vazia);
  comp.Configuracoes()->Arquivos()->SetPathSchemas(vazia);
  double versao = 1.0;
  // The folder was set without a closing slash, and the message shows it with one.
  EXPECT_EQ(MensagemDe([&] { comp.LocalizarArquivoSchema("evtX", versao); }),
            "Nenhum arquivo de Schema encontrado na pasta: \r\n" + vazia + "/");
}

TEST(VersaoSchema, TextsUseThePointWhateverTheRegionalSettings) {
  TVAZaZId comp;  // regional settings: decimal ","
  // The text always has two decimals and a point, as in the schema file names, so the decimal
  // comma of the settings must not get in. Zero and negative versions mean "no version" and give
  // an empty text.
  EXPECT_EQ(comp.VersaoSchemaDoubleToStr(2.5), "2.50");
  EXPECT_EQ(comp.VersaoSchemaDoubleToStr(0), "");
  EXPECT_EQ(comp.VersaoSchemaDoubleToStr(-1), "");
  EXPECT_DOUBLE_EQ(comp.VersaoSchemaStrToDouble("2.50"), 2.5);
  // Text that is no number gives 0, the value for "no version", and raises nothing.
  EXPECT_DOUBLE_EQ(comp.VersaoSchemaStrToDouble("x"), 0);
  struct Caso {
    const char* nome;
    const char* versao;
  };
  // The version starts after the first "_v", so a_v1.0_v2.xsd gives 1.0_v2 and not 2. A name
  // without "_v", or with nothing behind it, gives an empty text.
  for (Caso caso : {Caso{"evtX_v2.00.xsd", "2.00"}, Caso{"evtX.xsd", ""}, Caso{"evtX_v2.00", "2.0"},
                    Caso{"a_v1.0_v2.xsd", "1.0_v2"}, Caso{"evtX_v", ""}}) {
    EXPECT_EQ(comp.ExtrairVersaoSchema(caso.nome), caso.versao) << caso.nome;
  }
}

// ---- saving files ---------------------------------------------------------------------------------

class Gravacao : public ::testing::Test {
protected:
  Gravacao() {
    comp.Configuracoes()->Arquivos()->SetPathSalvar(dir.File("docs"));
    // The handler keeps each line and answers with tratar, so a test chooses by that one field
    // whether an error counts as dealt with.
    comp.OnGerarLog = [this](const std::string& linha, bool& tratado) {
      linhas.push_back(linha);
      tratado = tratar;
    };
  }

  TempDir dir;
  TVAZaZId comp;
  std::vector<std::string> linhas;
  bool tratar = false;
};

TEST_F(Gravacao, ContentAndFolderOfTheSavedFile) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  struct Caso {
    std::string conteudo;
    bool utf8;
    std::string gravado;
  };
  // A declaration already there is left as it is and none is added; content without one gets the
  // default in front. Accented text is stored alike with the flag on or off, and the <-> marks are
  // gone from the saved file.
  const std::vector<Caso> casos{
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a>ç</a>", true, "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>ç</a>"},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", false, "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>"},
      {"<a>ação</a>", true, decl + "<a>ação</a>"},
      {"<a><-><->x<-><-></a>", true, decl + "<a>x</a>"},
      {"<a>ação</a>", false, decl + "<a>ação</a>"},
  };
  for (const Caso& caso : casos) {
    // The empty folder argument means the configured docs folder. All cases write the same
    // doc.xml, so each save has to replace the content of the one before.
    EXPECT_TRUE(comp.Gravar("doc.xml", caso.conteudo, "", caso.utf8));
    EXPECT_EQ(ReadFile(dir.File("docs/doc.xml")), caso.gravado) << caso.conteudo;
  }
  EXPECT_TRUE(comp.Gravar("doc.xml", "<b/>", dir.File("outra")));
  EXPECT_TRUE(platform::FileExists(dir.File("outra/doc.xml")));
  // Three places can name the folder, and the closest to the file wins: a path inside the name
  // beats the argument, and the argument beats PathSalvar. The folder that loses is not even
  // created.
  EXPECT_TRUE(comp.Gravar(dir.File("propria/pasta/doc.xml"), "<b/>", dir.File("ignorada")));
  EXPECT_TRUE(platform::FileExists(dir.File("propria/pasta/doc.xml")));
  EXPECT_FALSE(platform::PathExists(dir.File("ignorada")));
  EXPECT_TRUE(linhas.empty());
}

TEST_F(Gravacao, FailureIsLoggedAndRaisedUnlessTheHandlerTakesIt) {
  // A folder cannot be made below a plain file, so saving to arquivo/sub fails on any platform.
  WriteFile(dir.File("arquivo"), "x");  // a file where a folder should be
  const std::string msg = MensagemDe([&] { comp.Gravar("doc.xml", "<a/>", dir.File("arquivo/sub")); });
  EXPECT_THAT(msg, StartsWith("Erro ao salvar.\r\n"));
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0], "ERRO: " + msg);

  // The name ends in a slash, so no file name is left once the folder is taken off.
  EXPECT_EQ(MensagemDe([&] { comp.Gravar(dir.File("docs") + "/", "<a/>"); }),
              "Erro ao salvar.\r\nNome de arquivo não informado");

  tratar = true;
  // Two failures have been logged by now; without clearing, the count of one line below would be
  // wrong.
  linhas.clear();
  // The handler takes the error, so the same failure comes back as false instead of an exception,
  // and it is still logged.
  EXPECT_FALSE(comp.Gravar("doc.xml", "<a/>", dir.File("arquivo/sub")));
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_THAT(linhas[0], StartsWith("ERRO: Erro ao salvar."));
}

TEST(Log, EmptyMessageCallsNoHandlerAndTratadoStartsFalse) {
  TVAZaZId comp;
  int chamadas = 0;
  comp.OnGerarLog = [&](const std::string&, bool& tratado) {
    ++chamadas;
    EXPECT_FALSE(tratado);
  };
  // Starts as true so that the check can tell a real reset from a value that was never touched.
  bool tratado = true;
  comp.FazerLog("", tratado);
  EXPECT_FALSE(tratado);
  EXPECT_EQ(chamadas, 0);
  comp.FazerLog("linha", tratado);
  EXPECT_EQ(chamadas, 1);

  comp.OnGerarLog = nullptr;
  // With no handler nobody can take the message, so the answer is false.
  EXPECT_FALSE(comp.FazerLog("sem manipulador"));
}

TEST(Log, GeneratedExceptionCarriesTheCauseAndIsSkippedWhenTaken) {
  TVAZaZId comp;
  std::vector<std::string> linhas;
  bool tratar = false;
  comp.OnGerarLog = [&](const std::string& linha, bool& tratado) {
    linhas.push_back(linha);
    tratado = tratar;
  };
  // The percent sign has to come through unchanged, which would not be sure if the text were used
  // as a format string.
  const Exception causa("causa 100%");
  EXPECT_EQ(MensagemDe([&] { comp.GerarException("Falhou", &causa); }), "Falhou\r\ncausa 100%");
  tratar = true;
  // The handler takes this one, so the call returns; an exception here would end the test.
  comp.GerarException("Tratado");
  EXPECT_THAT(linhas, ElementsAre("ERRO: Falhou\r\ncausa 100%", "ERRO: Tratado"));
}

// ---- attached components --------------------------------------------------------------------------

class CorreioFalso : public TRORaVore {
public:
  using TRORaVore::TRORaVore;
  // One text for each call, in the order of the calls, so a single comparison checks both
  // arguments and sequence.
  std::vector<std::string> chamadas;
  void Clear() override { chamadas.push_back("Clear"); }
  void AddAddress(const std::string& e) override { chamadas.push_back("AddAddress " + e); }
  void SetSubject(const std::string& a) override { chamadas.push_back("Subject " + a); }
  void SetBody(const std::string& t) override { chamadas.push_back("Body " + t); }
  void SetAltBody(const std::string& t) override { chamadas.push_back("AltBody " + t); }
  void ClearAttachments() override { chamadas.push_back("ClearAttachments"); }
  // The stream is read to its end during the call, because it belongs to the caller. Stream buffer
  // iterators also keep white space, which formatted reading would skip.
  void AddAttachment(std::istream& dados, const std::string& nome) override {
    std::string s((std::istreambuf_iterator<char>(dados)), std::istreambuf_iterator<char>());
    chamadas.push_back("Attach " + nome + " " + s);
  }
  void AddAttachment(const std::string& arquivo) override { chamadas.push_back("AttachFile " + arquivo); }
  void AddCC(const std::string& e) override { chamadas.push_back("CC " + e); }
  void AddReplyTo(const std::string& e) override { chamadas.push_back("ReplyTo " + e); }
  void Send() override { chamadas.push_back("Send"); }
};

TEST(Email, WithoutMailComponentRaises) {
  TVAZaZId comp;
  EXPECT_EQ(MensagemDe([&] { comp.EnviarEmail("a@b.test", "Assunto"); }), "Componente RORaVore não associado");
}

TEST(Email, MailComponentIsAskedInOrder) {
  TVAZaZId comp;
  CorreioFalso correio;
  comp.SetMAIL(&correio);
  TStringList mensagem, copias, anexos, responder;
  mensagem.Add("<b>Olá</b>");
  copias.Add("c@b.test");
  anexos.Add("/tmp/a.xml");
  responder.Add("r@b.test");
  std::istringstream xml("<nfe/>");
  comp.EnviarEmail("a@b.test", "Assunto", &mensagem, &copias, &anexos, &xml, "nota.xml", &responder);
  // Clear comes first so that nothing of an earlier mail remains. The list adds a line end to the
  // body, and the alternative body is the same text without its tags. The attachment from the
  // stream goes in before those from files, and Send closes the sequence.
  EXPECT_THAT(correio.chamadas,
              ElementsAre("Clear", "AddAddress a@b.test", "Subject Assunto", "Body <b>Olá</b>\r\n", "AltBody Olá\r\n",
                          "ClearAttachments", "Attach nota.xml <nfe/>", "AttachFile /tmp/a.xml", "CC c@b.test",
                          "ReplyTo r@b.test", "Send"));
}

TEST(Email, DestroyedMailOrIntegratorIsDropped) {
  TVAZaZId comp;
  auto correio = std::make_unique<CorreioFalso>();
  auto outro = std::make_unique<CorreioFalso>();
  auto integrador = std::make_unique<TDIZuRudodozudi>();
  comp.SetMAIL(correio.get());
  comp.SetIntegrador(integrador.get());
  outro.reset();  // not attached: nothing changes
  EXPECT_EQ(comp.MAIL(), correio.get());
  // The component must let go of the mail object as it is destroyed, or MAIL would return a
  // pointer to freed memory. The integrator is linked separately and stays.
  correio.reset();
  EXPECT_EQ(comp.MAIL(), nullptr);
  EXPECT_EQ(comp.Integrador(), integrador.get());
  integrador.reset();
  EXPECT_EQ(comp.Integrador(), nullptr);

  // Replacing the mail component unlinks the former one.
  CorreioFalso a, b;
  comp.SetMAIL(&a);
  comp.SetMAIL(&b);
  { CorreioFalso descartado; }
  // The object in the inner block was never attached, so its end must leave b linked. Both a and b
  // are declared after comp and are destroyed before it, so b is unlinked while the component
  // still exists.
  EXPECT_EQ(comp.MAIL(), &b);
}

TEST(Componente, BeforeSigningHandlerIsKeptInTheFacade) {
  TVAZaZId comp;
  comp.SetOnAntesDeAssinar([](std::string& xml, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&) { xml += "!"; });
  // The component's setter stores the handler in the facade, where it must be found without any
  // further call.
  ASSERT_TRUE(static_cast<bool>(comp.SSL()->AntesDeAssinar));
  std::string xml = "<a/>";
  // The handler gets the XML by reference and changes it in place, so the added mark shows in the
  // caller's own text.
  comp.OnAntesDeAssinar()(xml, "", "", "", "", "");
  EXPECT_EQ(xml, "<a/>!");
}

}  // namespace
