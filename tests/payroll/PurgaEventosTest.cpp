// The purge before a run saves its events: only the program's own event files, never other files or
// sub-folders, and folders where a mistake costs the user's data refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "payroll/assembly/PurgaEventos.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(PurgaEventos, NomesDosArquivosDeEventoDoComponente) {
  const struct {
    const char* nome;
    bool evento;
  } casos[] = {
      {"1112223330001812021030514301500001-S-1000-0.xml", true},
      {"1-S-2200-12.xml", true},
      {"-S-1210-0.xml", true},  // an Id without digits still names its file so
      {"1112223330001812021030514301500001-S-5001-3.xml", true},
      {"1112223330001812021030514301500001-S-1000-0.XML", false},
      {"1112223330001812021030514301500001-S-1000-0.xml.bak", false},
      {"1112223330001812021030514301500001-S-1000-.xml", false},
      {"1112223330001812021030514301500001-S-1000.xml", false},
      {"1112223330001812021030514301500001-S-9999-0.xml", false},  // no such event
      {"1112223330001812021030514301500001-s-1000-0.xml", false},
      {"ID1112223330001812021030514301500001-S-1000-0.xml", false},
      {"1112223330001812021030514301500001S-1000-0.xml", false},
      {"1112223330001812021030514301500001-S-1000-0a.xml", false},
      {"evtInfoEmpregador.xml", false},
      {"1112223330001812021030514301500001-env-lot.xml", false},
      {"eSocialGerador.ini", false},
      {".xml", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(EhArquivoDeEvento(c.nome), c.evento) << c.nome;
}

class PurgaPasta : public ::testing::Test {
protected:
  void Escrever(const std::string& caminho, const std::string& texto = "x") {
    platform::ForceDirectories(platform::ExtractFileDir(caminho));
    testing_support::WriteFile(caminho, texto);
  }
  testing_support::TempDir dir;
  TPastasProtegidas protegidas{dir.File("programa"), dir.File("programa/eSocialGerador.ini"), dir.File("schemas/")};
};

TEST_F(PurgaPasta, RemoveSoOsEventosDaPastaNuncaOutrosArquivosNemSubpastas) {
  const std::string pasta = dir.File("saida") + "/";
  const std::vector<std::string> eventos = {pasta + "111-S-1000-0.xml", pasta + "222-S-2200-1.xml",
                                            pasta + "333-S-1210-10.xml"};
  const std::vector<std::string> alheios = {pasta + "planilha.xlsx",          pasta + "111-S-1000-0.xml.bak",
                                            pasta + "envio-env-lot.xml",       pasta + "evtInfoEmpregador.xml",
                                            pasta + "sub/444-S-1000-0.xml",    pasta + "sub/fundo/555-S-1000-0.xml",
                                            dir.File("fora/666-S-1000-0.xml")};
  for (const std::string& e : eventos) Escrever(e);
  for (const std::string& a : alheios) Escrever(a, "guardado");
  // A link with an event's name is removed itself; the file it points to stays.
  ASSERT_EQ(::symlink(dir.File("fora/666-S-1000-0.xml").c_str(), (pasta + "777-S-1000-0.xml").c_str()), 0);
  // A sub-folder with an event's name is no file.
  platform::ForceDirectories(pasta + "888-S-1000-0.xml");

  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas), 4);
  for (const std::string& e : eventos) EXPECT_FALSE(platform::PathExists(e)) << e;
  EXPECT_FALSE(fs::exists(fs::symlink_status(pasta + "777-S-1000-0.xml")));
  for (const std::string& a : alheios) EXPECT_EQ(testing_support::ReadFile(a), "guardado") << a;
  EXPECT_TRUE(platform::DirectoryExists(pasta + "888-S-1000-0.xml"));
  // Nothing left to remove; a folder that does not exist gives 0 too.
  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas), 0);
  EXPECT_EQ(LimparArquivosDeEventos(dir.File("ausente"), protegidas), 0);
}

TEST_F(PurgaPasta, PastasRecusadasNaoPerdemNada) {
  const std::optional<std::string> homeAntes =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  setenv("HOME", dir.File("casa").c_str(), 1);
  Escrever(dir.File("programa/eSocialGerador.ini"));
  Escrever(dir.File("copia/eSocialGerador.ini"));  // a folder holding the settings file
  Escrever(dir.File("schemas/evtInfoEmpregador-v02_05_00.xsd"));
  Escrever(dir.File("outros-schemas/evtPgtos.XSD"));
  const struct {
    std::string pasta;
    const char* motivo;
  } casos[] = {
      {"/", "é a raiz do sistema de arquivos"},
      {dir.File("casa"), "é a pasta pessoal do usuário"},
      {dir.File("casa/"), "é a pasta pessoal do usuário"},
      {dir.File("programa"), "é a pasta do programa"},
      {dir.File("schemas/../programa/."), "é a pasta do programa"},
      {dir.File("copia"), "contém o arquivo de configuração eSocialGerador.ini"},
      {dir.File("schemas/"), "contém os schemas (arquivos .xsd)"},
      {dir.File("outros-schemas"), "contém os schemas (arquivos .xsd)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pasta);
    const std::string evento = platform::IncludeTrailingPathDelimiter(c.pasta) + "111-S-1000-0.xml";
    const bool criar = c.pasta != "/";
    if (criar) Escrever(evento);
    try {
      LimparArquivosDeEventos(c.pasta, protegidas);
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "A pasta de arquivos " + c.pasta + " não pode ser limpa: " + c.motivo);
    }
    if (criar) {
      EXPECT_TRUE(platform::FileExists(evento));
    }
  }
  EXPECT_THROW(LimparArquivosDeEventos("  ", protegidas), Exception);
  if (homeAntes)
    setenv("HOME", homeAntes->c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
