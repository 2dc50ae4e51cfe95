// The purge after a run saved its events: only the employer's older event files, never the files
// just saved, other files, other employers' files or sub-folders, and folders where a mistake costs
// the user's data refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "payroll/assembly/PurgaEventos.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/ProcessoFilho.h"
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
  // The emptying of Docs as the window calls it, with this program's folders protected.
  TResultadoEsvaziamento Esvaziar(const std::string& pasta, const std::vector<std::string>& manter) {
    return EsvaziarPastaExceto(pasta, manter, protegidas);
  }
  testing_support::TempDir dir;
  TPastasProtegidas protegidas{dir.File("programa"), dir.File("programa/eSocialGerador.ini"), dir.File("schemas/")};
};

// The employer being sent: inscription kind 1 and its 14 digits, as its events' Ids carry them.
const std::string kEmpregadorPurga = "111222333000181";
const std::set<std::string> kEmpregadores = {kEmpregadorPurga};

TEST_F(PurgaPasta, RemoveSoOsEventosAntigosDoEmpregadorNuncaOutrosArquivosNemSubpastas) {
  const std::string pasta = dir.File("saida") + "/";
  const std::string e = kEmpregadorPurga;
  const std::vector<std::string> eventos = {pasta + e + "20210305143015" + "00001-S-1000-0.xml",
                                            pasta + e + "20210201080000" + "00002-S-2200-1.xml",
                                            pasta + e + "1-S-1210-10.xml"};
  // The files just saved are kept, whatever their names.
  const std::set<std::string> manter = {e + "20210305150000" + "00001-S-1000-0.xml"};
  const std::vector<std::string> alheios = {pasta + "planilha.xlsx",
                                            pasta + e + "1-S-1000-0.xml.bak",
                                            pasta + "envio-env-lot.xml",
                                            pasta + "evtInfoEmpregador.xml",
                                            pasta + "-S-1000-0.xml",                       // no digits
                                            pasta + "111-S-1000-0.xml",                    // no employer's digits
                                            pasta + e + "-S-1000-0.xml",                   // the employer alone
                                            pasta + "199988877000166" + "1-S-1000-0.xml",  // another employer
                                            pasta + "2" + e.substr(1) + "1-S-1000-0.xml",  // another kind
                                            pasta + *manter.begin(),
                                            pasta + "sub/" + e + "1-S-1000-0.xml",
                                            pasta + "sub/fundo/" + e + "2-S-1000-0.xml",
                                            dir.File("fora/" + e + "6-S-1000-0.xml")};
  for (const std::string& ev : eventos) Escrever(ev);
  for (const std::string& a : alheios) Escrever(a, "guardado");
  // A link with an event's name is removed itself; the file it points to stays.
  ASSERT_EQ(::symlink(dir.File("fora/" + e + "6-S-1000-0.xml").c_str(), (pasta + e + "7-S-1000-0.xml").c_str()), 0);
  // A sub-folder with an event's name is no file.
  platform::ForceDirectories(pasta + e + "8-S-1000-0.xml");

  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, manter), 4);
  for (const std::string& ev : eventos) EXPECT_FALSE(platform::PathExists(ev)) << ev;
  EXPECT_FALSE(fs::exists(fs::symlink_status(pasta + e + "7-S-1000-0.xml")));
  for (const std::string& a : alheios) EXPECT_EQ(testing_support::ReadFile(a), "guardado") << a;
  EXPECT_TRUE(platform::DirectoryExists(pasta + e + "8-S-1000-0.xml"));
  // Nothing left to remove; no employer given removes nothing; a folder that does not exist gives 0.
  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, {}), 1);  // the kept one, now not kept
  Escrever(pasta + e + "9-S-1000-0.xml");
  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas, {}, {}), 0);
  EXPECT_EQ(LimparArquivosDeEventos(dir.File("ausente"), protegidas, kEmpregadores, {}), 0);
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
    const std::string evento = platform::IncludeTrailingPathDelimiter(c.pasta) + kEmpregadorPurga + "1-S-1000-0.xml";
    const bool criar = c.pasta != "/";
    if (criar) Escrever(evento);
    try {
      LimparArquivosDeEventos(c.pasta, protegidas, kEmpregadores, {});
      ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "A pasta de arquivos " + c.pasta + " não pode ser limpa: " + c.motivo);
    }
    if (criar) {
      EXPECT_TRUE(platform::FileExists(evento));
    }
  }
  EXPECT_THROW(LimparArquivosDeEventos("  ", protegidas, kEmpregadores, {}), Exception);
  if (homeAntes)
    setenv("HOME", homeAntes->c_str(), 1);
  else
    unsetenv("HOME");
}

// Emptying Docs keeps the files given and what leads to them, however they are spelled; a link is
// removed itself (its target untouched) unless a kept file lies behind it.
TEST_F(PurgaPasta, EsvaziarDocsGuardaOsArquivosDadosEOQueLevaAEles) {
  const std::string docs = dir.File("Docs/");
  const std::string fora = dir.File("fora/");
  Escrever(docs + "eventos/a.xml");
  Escrever(docs + "eventos/b.txt");
  Escrever(docs + "outra/c.xml");
  Escrever(docs + "solto.txt");
  Escrever(fora + "alvo.txt");
  Escrever(fora + "guardado/d.xml");
  fs::create_symlink(fora + "alvo.txt", docs + "link-arquivo");
  fs::create_symlink(fora + "guardado", docs + "link-pasta");
  fs::create_symlink(dir.File("Docs/eventos"), dir.File("atalho"));
  const std::vector<std::string> manter = {dir.File("atalho/../eventos/./a.xml"), docs + "link-pasta/d.xml"};
  EXPECT_EQ(Esvaziar(docs, manter).Removidos, 4);
  EXPECT_TRUE(fs::exists(docs + "eventos/a.xml"));
  EXPECT_FALSE(fs::exists(docs + "eventos/b.txt"));
  EXPECT_FALSE(fs::exists(docs + "outra"));
  EXPECT_FALSE(fs::exists(docs + "solto.txt"));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(docs + "link-arquivo")));
  EXPECT_TRUE(fs::exists(fora + "alvo.txt"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs + "link-pasta")));
  EXPECT_TRUE(fs::exists(fora + "guardado/d.xml"));

  // A missing Docs is created.
  EXPECT_EQ(Esvaziar(dir.File("nova/Docs"), {}).Removidos, 0);
  EXPECT_TRUE(fs::is_directory(dir.File("nova/Docs")));
}

// A folder to keep stays with everything in it; a path to keep reached through links keeps
// resolving: a link in a sub-folder of Docs, a link to a link (relative or not), a link that lies
// in Docs and leads back into it. Docs that is itself a folder to keep loses nothing.
TEST_F(PurgaPasta, EsvaziarDocsGuardaPastasInteirasEOsLinksDoCaminho) {
  const std::string docs = dir.File("Docs/");
  const std::string fora = dir.File("fora/");
  const struct {
    const char* nome;
    std::vector<std::string> links;  // "link=target" pairs, created in order
    std::string manter;              // as spelled
    std::string arquivo;             // a file behind it, as spelled
  } casos[] = {
      {"pasta inteira", {}, docs + "envios", docs + "envios/202102/lote-env-lot.xml"},
      {"link numa subpasta", {"sub/atalho=" + fora + "envios"}, docs + "sub/atalho/", docs + "sub/atalho/a.xml"},
      {"link para link", {"b=" + fora + "envios", "a=b"}, docs + "a", docs + "a/202103/a.xml"},
      {"link de fora para link de Docs", {"c=" + fora + "envios"}, dir.File("de-fora/x"), dir.File("de-fora/x/a.xml")},
      {"link de Docs para Docs", {"d=real", "e=d/."}, docs + "e/lote", docs + "e/lote/a.xml"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(docs);
    fs::remove_all(fora);
    fs::remove_all(dir.File("de-fora"));
    fs::create_directories(fora + "envios");
    fs::create_directories(docs + "real/lote");
    for (const std::string& l : c.links) {
      const std::string nome = l.substr(0, l.find('=')), alvo = l.substr(l.find('=') + 1);
      fs::create_directories(fs::path(docs + nome).parent_path());
      fs::create_symlink(alvo, docs + nome);
    }
    if (std::string(c.nome) == "link de fora para link de Docs") {
      fs::create_directories(dir.File("de-fora"));
      fs::create_symlink(docs + "c", dir.File("de-fora/x"));
    }
    Escrever(c.arquivo, "guardado");
    Escrever(docs + "solto.txt");
    Escrever(docs + "sub/outro.txt");
    Esvaziar(docs, {c.manter});
    EXPECT_EQ(testing_support::ReadFile(c.arquivo), "guardado") << c.arquivo;
    EXPECT_FALSE(fs::exists(docs + "solto.txt"));
    EXPECT_FALSE(fs::exists(docs + "sub/outro.txt"));
  }

  // Docs being the folder to keep: nothing goes.
  Escrever(docs + "solto.txt");
  EXPECT_EQ(Esvaziar(docs, {docs}).Removidos, 0);
  EXPECT_TRUE(fs::exists(docs + "solto.txt"));
}

// Docs itself a link (kept on another disk), absolute, relative or through another link: the link
// stays as the user made it, and the folder it names is emptied by the same rule, keeping what is
// kept there (spelled through Docs or not); the folder beside the one it names is untouched. A
// link that names nothing stays, and no folder is made in its place.
TEST_F(PurgaPasta, DocsQueEUmLinkFicaEAPastaQueEleNomeiaEEsvaziada) {
  const std::string disco = dir.File("outro-disco/");
  const std::string docs = dir.File("programa/Docs");
  const struct {
    const char* nome;
    std::string texto;   // the text of the Docs link
    std::string meio;    // the text of a link between (disco + "meio"), "" for none
    std::string manter;  // as spelled
  } casos[] = {
      {"absoluto", disco + "Docs", "", docs + "/envios/a.xml"},
      {"relativo", "../outro-disco/Docs", "", disco + "Docs/envios/a.xml"},
      {"link para link", disco + "meio", "Docs", docs + "/envios"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(dir.File("programa"));
    fs::remove_all(disco);
    Escrever(disco + "Docs/envios/a.xml", "guardado");
    Escrever(disco + "Docs/envios/b.txt");
    Escrever(disco + "Docs/solto.txt");
    Escrever(disco + "Docs/sub/c.txt");
    Escrever(disco + "vizinho/d.txt", "vizinho");
    fs::create_symlink(disco + "vizinho", disco + "Docs/atalho");
    if (!c.meio.empty()) fs::create_symlink(c.meio, disco + "meio");
    fs::create_directories(dir.File("programa"));
    fs::create_symlink(c.texto, docs);

    const bool pastaInteira = std::string(c.nome) == "link para link";
    EXPECT_EQ(Esvaziar(docs, {c.manter}).Removidos, pastaInteira ? 3 : 4);

    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(docs)));
    EXPECT_EQ(fs::read_symlink(docs).string(), c.texto);
    EXPECT_TRUE(fs::exists(disco + "Docs/envios/a.xml"));
    EXPECT_EQ(fs::exists(disco + "Docs/envios/b.txt"), pastaInteira);
    for (const char* solto : {"solto.txt", "sub", "atalho"})
      EXPECT_FALSE(fs::exists(fs::symlink_status(disco + "Docs/" + solto))) << solto;
    EXPECT_EQ(testing_support::ReadFile(disco + "vizinho/d.txt"), "vizinho");
  }

  // Docs a link that names nothing (the other disk not mounted): the link stays, nothing is made.
  fs::remove_all(disco);
  EXPECT_EQ(Esvaziar(docs, {}).Removidos, 0);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs)));
  EXPECT_FALSE(fs::exists(disco));
}

// Another program swaps a sub-folder of Docs for a link to a folder outside while the emptying
// walks it (the walk's hook does the swap when the walk reaches the entry named): nothing outside
// is touched; what the walk was holding is still emptied, inside Docs, where the folder was moved.
TEST_F(PurgaPasta, SubpastaTrocadaPorLinkDuranteOEsvaziamentoNaoLevaParaFora) {
  const std::string docs = dir.File("Docs");
  const std::string fora = dir.File("fora");
  const struct {
    const char* nome;
    std::string quando;   // the entry the walk reaches, relative to Docs
    std::string trocada;  // the sub-folder swapped for a link to fora, relative to Docs
    std::string apagado;  // what is gone afterwards, relative to Docs
  } casos[] = {
      {"a pasta que a varredura percorre", "a/x.txt", "a", "movida/x.txt"},
      {"a pasta acima da que ela percorre", "a/b/y.txt", "a", "movida/b/y.txt"},
      {"a pasta que ela percorre, abaixo de outra", "a/b/y.txt", "a/b", "movida/y.txt"},
      {"uma pasta que ela apaga inteira", "c", "c", "c"},
      {"dentro de uma pasta que ela apaga inteira", "c/d/z.txt", "c/d", "c"},
  };
  const std::vector<std::string> deFora = {"x.txt", "y.txt", "z.txt", "b/y.txt", "d/z.txt"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    fs::remove_all(docs);
    fs::remove_all(fora);
    for (const std::string& f : deFora) Escrever(fora + "/" + f, "fora");
    Escrever(docs + "/a/guardado.xml", "guardado");
    Escrever(docs + "/a/x.txt");
    Escrever(docs + "/a/b/guardado.xml", "guardado");
    Escrever(docs + "/a/b/y.txt");
    Escrever(docs + "/c/d/z.txt");
    const std::string raiz = fs::canonical(docs).string();
    bool trocou = false;
    DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
      if (trocou || entrada != raiz + "/" + c.quando) return;
      trocou = true;
      fs::rename(docs + "/" + c.trocada, docs + "/movida");
      fs::create_symlink(fora, docs + "/" + c.trocada);
    });
    Esvaziar(docs, {docs + "/a/guardado.xml", docs + "/a/b/guardado.xml"});
    DefinirGanchoEsvaziarPasta({});

    EXPECT_TRUE(trocou);
    for (const std::string& f : deFora) EXPECT_TRUE(fs::exists(fora + "/" + f)) << f;
    EXPECT_FALSE(fs::exists(fs::symlink_status(docs + "/" + c.apagado))) << c.apagado;
  }
}

}  // namespace

namespace {

using testing_support::InChild;

std::string Linhas(const std::vector<std::string>& linhas) {
  std::string r;
  for (const std::string& l : linhas) r += l + "\n";
  return r;
}

}  // namespace


// Docs that is, or holds, the program's folder, the settings file's folder or the schema folder,
// the home folder or a folder above it, or the root (inside a chroot, where "/" is what the program
// sees), is refused before anything is removed, the message naming the folder, where its link
// leads and why. A Docs link to any other folder is emptied (above).
TEST_F(PurgaPasta, EsvaziarRecusaAsPastasQueNuncaPodemSerEsvaziadas) {
  const std::optional<std::string> homeAntes =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  setenv("HOME", dir.File("usuarios/casa").c_str(), 1);
  const std::string docs = dir.File("programa/Docs");
  const TPastasProtegidas configEmOutraPasta{dir.File("programa"), dir.File("config/eSocialGerador.ini"),
                                             dir.File("dados/schemas")};
  const struct {
    const char* link;  // the text of the Docs link
    const TPastasProtegidas* protegidas;
    std::string leva;  // the folder it leads to
    const char* motivo;
  } casos[] = {
      {".", &protegidas, dir.File("programa"), "é a pasta do programa"},
      {"..", &protegidas, dir.Path(), "contém a pasta do programa"},
      {"../usuarios/casa", &protegidas, dir.File("usuarios/casa"), "é a pasta pessoal do usuário"},
      {"../usuarios", &protegidas, dir.File("usuarios"), "contém a pasta pessoal do usuário"},
      {"../schemas", &protegidas, dir.File("schemas"), "contém os schemas (arquivos .xsd)"},
      {"../config", &configEmOutraPasta, dir.File("config"), "contém o arquivo de configuração eSocialGerador.ini"},
      {"../dados", &configEmOutraPasta, dir.File("dados"), "contém a pasta dos schemas"},
  };
  const std::vector<std::string> guardados = {"programa/eSocialGerador", "programa/eSocialGerador.ini", "usuarios/casa/.bashrc",
                                             "schemas/evtAdmissao-v02_05_00.xsd", "config/eSocialGerador.ini", "dados/schemas/a.xsd"};
  for (const std::string& f : guardados) Escrever(dir.File(f), "guardado");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.link);
    fs::remove(docs);
    fs::create_symlink(c.link, docs);
    const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, {}, *c.protegidas);
    EXPECT_EQ(r.Recusa, "A pasta " + docs + " (que leva a " + c.leva + ") não pode ser esvaziada: " + c.motivo);
    EXPECT_EQ(r.Removidos, 0);
    EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza(docs, r)), r.Recusa + "; nada foi removido\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs)));
  }
  for (const std::string& f : guardados)
    EXPECT_EQ(testing_support::ReadFile(dir.File(f)), "guardado") << f;

  // The root of a chroot: Docs a link to "/" there, and "/" named itself.
  fs::remove(docs);
  fs::create_symlink("/", docs);
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::chroot(dir.Path().c_str()) != 0 || ::chdir("/") != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    setenv("HOME", "/usuarios/casa", 1);
    const TPastasProtegidas p{"/programa", "/programa/eSocialGerador.ini", "/schemas"};
    const TResultadoEsvaziamento r = EsvaziarPastaExceto("/programa/Docs", {}, p);
    if (r.Recusa != "A pasta /programa/Docs (que leva a /) não pode ser esvaziada: é a raiz do sistema de arquivos")
      return "Docs: " + r.Recusa;
    const TResultadoEsvaziamento raiz = EsvaziarPastaExceto("/", {}, p);
    if (raiz.Recusa != "A pasta / não pode ser esvaziada: é a raiz do sistema de arquivos") return "/: " + raiz.Recusa;
    return "";
  }));
  EXPECT_EQ(testing_support::ReadFile(dir.File("programa/eSocialGerador.ini")), "guardado");

  if (homeAntes)
    setenv("HOME", homeAntes->c_str(), 1);
  else
    unsetenv("HOME");
}

// What stays is told: a sub-folder the user may not write (the emptying runs as an unprivileged
// user: root is not stopped by permission bits) leaves its file, named with the reason; another
// file system mounted inside Docs is left as it is, with a line naming it; the rest goes.
TEST_F(PurgaPasta, EsvaziarDizOQueFicouEPorQue) {
  const std::string docs = dir.File("programa/Docs");
  Escrever(docs + "/livre/a.txt");
  Escrever(docs + "/trava/b.txt", "guardado");
  Escrever(docs + "/solto.txt");
  fs::create_directories(docs + "/disco");
  const uid_t ninguem = 65534;
  for (const std::string& p : {docs, docs + "/livre", docs + "/livre/a.txt", docs + "/solto.txt", docs + "/disco"})
    ASSERT_EQ(::chown(p.c_str(), ninguem, ninguem), 0) << p;
  // The other user passes through the folders above Docs (the test's own scratch folders).
  std::vector<std::pair<std::string, mode_t>> modos;
  for (fs::path p = dir.File("programa"); p != p.root_path(); p = p.parent_path()) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXOTH) == 0) {
      modos.emplace_back(p.string(), st.st_mode & 07777);
      ::chmod(p.c_str(), (st.st_mode & 07777) | S_IXOTH);
    }
  }
  const std::string filho = InChild([&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("skip: sem namespace de montagem: ") + std::strerror(errno);
    if (::mount("tmpfs", (docs + "/disco").c_str(), "tmpfs", 0, "size=1m") != 0)
      return std::string("skip: sem tmpfs: ") + std::strerror(errno);
    testing_support::WriteFile(docs + "/disco/c.txt", "outro disco");
    if (::setgid(ninguem) != 0 || ::setuid(ninguem) != 0) return std::string("skip: sem outro usuário: ") + std::strerror(errno);
    const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, {}, protegidas);
    const std::string esperado = "Limpeza da pasta " + docs +
                                 ": disco é um ponto de montagem de outro sistema de arquivos e ficou como está\n"
                                 "Limpeza da pasta " + docs +
                                 ": 2 itens removidos, 1 não removido: trava/b.txt (permissão negada)\n";
    if (Linhas(LinhasDoLogDaLimpeza(docs, r)) != esperado) return "Log: [" + Linhas(LinhasDoLogDaLimpeza(docs, r)) + "]";
    if (testing_support::ReadFile(docs + "/disco/c.txt") != "outro disco") return "o outro disco foi esvaziado";
    return "";
  });
  for (const auto& [p, modo] : modos) ::chmod(p.c_str(), modo);
  EXPECT_CHILD_OK(filho);
  EXPECT_FALSE(fs::exists(docs + "/livre"));
  EXPECT_FALSE(fs::exists(docs + "/solto.txt"));
  EXPECT_EQ(testing_support::ReadFile(docs + "/trava/b.txt"), "guardado");
}

// The Log lines: counts in the singular and plural, the reasons of the first ten entries left and
// how many more; the mount points; nothing when nothing was there.
TEST(PurgaEventos, LinhasDoLogDaLimpezaDizemTudoOQueFicou) {
  TResultadoEsvaziamento muitos;
  muitos.Removidos = 1;
  muitos.NaoRemovidos = 12;
  for (int i = 0; i < 12; ++i) muitos.Detalhes.push_back({"s/" + std::to_string(i), "sistema de arquivos somente para leitura"});
  std::string lista;
  for (int i = 0; i < 10; ++i) lista += (i ? "; s/" : "s/") + std::to_string(i) + " (sistema de arquivos somente para leitura)";
  TResultadoEsvaziamento semDescritores;
  semDescritores.Removidos = 3;
  semDescritores.NaoRemovidos = 1;
  semDescritores.Detalhes = {{"", "arquivos abertos demais"}};
  TResultadoEsvaziamento montagens;
  montagens.PontosDeMontagem = 2;
  montagens.PastasMontadas = {"a/mnt"};
  const struct {
    TResultadoEsvaziamento r;
    std::string linhas;
  } casos[] = {
      {TResultadoEsvaziamento{}, ""},
      {TResultadoEsvaziamento{"", 1, 0, {}, 0, {}}, "Limpeza da pasta /p/Docs: 1 item removido\n"},
      {TResultadoEsvaziamento{"", 5, 0, {}, 0, {}}, "Limpeza da pasta /p/Docs: 5 itens removidos\n"},
      {muitos, "Limpeza da pasta /p/Docs: 1 item removido, 12 não removidos: " + lista + "; e mais 2\n"},
      {semDescritores, "Limpeza da pasta /p/Docs: 3 itens removidos, 1 não removido: . (arquivos abertos demais)\n"},
      {montagens,
       "Limpeza da pasta /p/Docs: a/mnt é um ponto de montagem de outro sistema de arquivos e ficou como está\n"
       "Limpeza da pasta /p/Docs: e mais 1 pontos de montagem ficaram como estão\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza("/p/Docs", c.r)), c.linhas);
}

// The fate of every link is decided before the walk: a link that led to a folder with a path to
// keep stays even when another program makes it lead elsewhere while the emptying walks.
TEST_F(PurgaPasta, OsLinksSaoDecididosAntesDaVarredura) {
  const std::string docs = dir.File("Docs");
  Escrever(docs + "/eventos/a.xml", "guardado");
  Escrever(docs + "/a-primeiro.txt");
  Escrever(dir.File("fora/x.txt"), "fora");
  fs::create_symlink("meio", docs + "/atalho");
  fs::create_symlink("eventos", docs + "/meio");
  const std::string raiz = fs::canonical(docs).string();
  DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
    if (entrada != raiz + "/a-primeiro.txt") return;
    // A new link renamed over the old one: never the old one's inode.
    fs::create_symlink(dir.File("fora"), docs + "/meio.novo");
    fs::rename(docs + "/meio.novo", docs + "/meio");
  });
  const TResultadoEsvaziamento r = Esvaziar(docs, {docs + "/eventos/a.xml"});
  DefinirGanchoEsvaziarPasta({});
  EXPECT_EQ(r.Removidos, 2);  // a-primeiro.txt and the link put in meio's place
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs + "/atalho")));
  EXPECT_EQ(testing_support::ReadFile(docs + "/eventos/a.xml"), "guardado");
  EXPECT_EQ(testing_support::ReadFile(dir.File("fora/x.txt")), "fora");
}

// Docs 10,000 folders deep, emptied as the window does with 1,024 descriptors on a thread of
// 1 MiB of stack: the tree is gone and the Log says so.
TEST_F(PurgaPasta, EsvaziarDocsDeQualquerProfundidade) {
  const std::string docs = dir.File("programa/Docs");
  fs::create_directories(docs);
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    // In memory where the machine allows it: thousands of folders on a busy disk take long.
    if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
      ::mount("tmpfs", docs.c_str(), "tmpfs", 0, "size=256m");
    int fd = ::open(docs.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < 10000 && fd >= 0; ++i) {
      ::mkdirat(fd, "p", 0755);
      const int sub = ::openat(fd, "p", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(fd);
      fd = sub;
    }
    if (fd < 0) return "a árvore não foi criada";
    ::close(fd);
    const rlimit limite{1024, 1024};
    if (::setrlimit(RLIMIT_NOFILE, &limite) != 0) return "setrlimit";
    struct Trabalho {
      std::string docs;
      TPastasProtegidas protegidas;
      std::string log;
    } t{docs, protegidas, ""};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 1 << 20);
    pthread_t fio;
    const auto rodar = [](void* arg) -> void* {
      Trabalho& t = *static_cast<Trabalho*>(arg);
      t.log = Linhas(LinhasDoLogDaLimpeza(t.docs, EsvaziarPastaExceto(t.docs, {}, t.protegidas)));
      return nullptr;
    };
    if (::pthread_create(&fio, &attr, rodar, &t) != 0) return "pthread_create";
    ::pthread_join(fio, nullptr);
    if (t.log != "Limpeza da pasta " + docs + ": 1 item removido\n") return "Log: [" + t.log + "]";
    if (fs::exists(docs + "/p")) return "a árvore ficou";
    return "";
  }));
}
