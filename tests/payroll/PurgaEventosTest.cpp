// The purge after a run saved its events: only the employer's older event files, never the files
// just saved, other files, other employers' files or sub-folders, and folders where a mistake costs
// the user's data refused.
#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <thread>

#include "payroll/assembly/PurgaEventos.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "support/ContasDeTeste.h"
#include "support/LinhaDoLog.h"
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
  // The file of a run, saved as the component saves it: its identity taken from the file written.
  TArquivosSalvos Salvar(const std::string& pasta, const std::string& nome, const std::string& texto = "atual") {
    platform::ForceDirectories(pasta);
    return {{nome, platform::WriteFileBytes(platform::JoinPath(pasta, nome), texto)}};
  }
  // A folder and a link to another one exchanged in one step (renameat2 with RENAME_EXCHANGE), as
  // another program could do while a cleaning runs.
  static bool TrocarPastas(const std::string& pasta, const std::string& link) {
    return ::renameat2(AT_FDCWD, pasta.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) == 0;
  }
  // Puts the folder back where its path leads, when a link is there now.
  static void DestrocarPastas(const std::string& pasta, const std::string& link) {
    if (fs::is_symlink(fs::symlink_status(pasta))) TrocarPastas(pasta, link);
  }
  // What the files (each holding its own name) lost, put back; empty when nothing.
  std::string Perdidos(const std::vector<std::string>& arquivos) {
    std::string perdido;
    for (const std::string& f : arquivos) {
      std::error_code ec;
      if (fs::is_regular_file(dir.File(f), ec) && testing_support::ReadFile(dir.File(f)) == f) continue;
      perdido += f + " ";
      Escrever(dir.File(f), f);
    }
    return perdido;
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
  const std::string mantido = e + "20210305150000" + "00001-S-1000-0.xml";
  const std::vector<std::string> alheios = {pasta + "planilha.xlsx",
                                            pasta + e + "1-S-1000-0.xml.bak",
                                            pasta + "envio-env-lot.xml",
                                            pasta + "evtInfoEmpregador.xml",
                                            pasta + "-S-1000-0.xml",                       // no digits
                                            pasta + "111-S-1000-0.xml",                    // no employer's digits
                                            pasta + e + "-S-1000-0.xml",                   // the employer alone
                                            pasta + "199988877000166" + "1-S-1000-0.xml",  // another employer
                                            pasta + "2" + e.substr(1) + "1-S-1000-0.xml",  // another kind
                                            pasta + mantido,
                                            pasta + "sub/" + e + "1-S-1000-0.xml",
                                            pasta + "sub/fundo/" + e + "2-S-1000-0.xml",
                                            dir.File("fora/" + e + "6-S-1000-0.xml")};
  for (const std::string& ev : eventos) Escrever(ev);
  for (const std::string& a : alheios) Escrever(a, "guardado");
  // A link with an event's name is removed itself; the file it points to stays.
  ASSERT_EQ(::symlink(dir.File("fora/" + e + "6-S-1000-0.xml").c_str(), (pasta + e + "7-S-1000-0.xml").c_str()), 0);
  // A sub-folder with an event's name is no file.
  platform::ForceDirectories(pasta + e + "8-S-1000-0.xml");

  const TArquivosSalvos salvos = Salvar(pasta, mantido, "guardado");

  EXPECT_EQ(LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, salvos), 4);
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
      {dir.File("copia"), "contém o arquivo de configuração \"eSocialGerador.ini\""},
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
      EXPECT_EQ(std::string(e.what()), "A pasta de arquivos \"" + c.pasta + "\" não pode ser limpa: " + c.motivo);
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

  // Docs being the folder to keep, or lying in one (spelled through a link): nothing goes, and the
  // Log says so in one line.
  Escrever(docs + "solto.txt");
  fs::create_symlink(dir.Path(), dir.File("atalho-acima"));
  for (const std::string& manter : {docs, dir.File("atalho-acima")}) {
    SCOPED_TRACE(manter);
    const TResultadoEsvaziamento r = Esvaziar(docs, {manter});
    EXPECT_TRUE(r.Mantida);
    EXPECT_EQ(r.Removidos, 0);
    EXPECT_TRUE(fs::exists(docs + "solto.txt"));
    EXPECT_EQ(LinhasDoLogDaLimpeza(docs, r),
              std::vector<std::string>{"Limpeza da pasta \"" + docs + "\": a pasta está entre os caminhos a manter; nada foi removido"});
  }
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
  // A schema folder not made yet is held by the folders that will hold it.
  const TPastasProtegidas schemasPorFazer{dir.File("programa"), dir.File("programa/eSocialGerador.ini"),
                                          dir.File("dados/por-fazer/schemas")};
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
      {"../config", &configEmOutraPasta, dir.File("config"), "contém o arquivo de configuração \"eSocialGerador.ini\""},
      {"../dados", &configEmOutraPasta, dir.File("dados"), "contém a pasta dos schemas"},
      {"../dados", &schemasPorFazer, dir.File("dados"), "contém a pasta dos schemas"},
  };
  const std::vector<std::string> guardados = {"programa/eSocialGerador", "programa/eSocialGerador.ini", "usuarios/casa/.bashrc",
                                             "schemas/evtAdmissao-v02_05_00.xsd", "config/eSocialGerador.ini", "dados/schemas/a.xsd"};
  for (const std::string& f : guardados) Escrever(dir.File(f), "guardado");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.link);
    fs::remove(docs);
    fs::create_symlink(c.link, docs);
    const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, {}, *c.protegidas);
    EXPECT_EQ(r.Recusa, "A pasta \"" + docs + "\" (que leva a \"" + c.leva + "\") não pode ser esvaziada: " + c.motivo);
    EXPECT_EQ(r.Removidos, 0);
    EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza(docs, r)), r.Recusa + "; nada foi removido\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(docs)));
  }
  for (const std::string& f : guardados)
    EXPECT_EQ(testing_support::ReadFile(dir.File(f)), "guardado") << f;

  // The root of a chroot: Docs a link to "/" there, and "/" named itself. There too, with HOME
  // unset or empty, the home folder is the one the user database gives the user.
  fs::remove(docs);
  fs::create_symlink("/", docs);
  Escrever(dir.File("etc/passwd"), "usuario:x:" + std::to_string(::getuid()) + ":" + std::to_string(::getgid()) +
                                       ":Usuário:/usuarios/casa:/bin/sh\n");
  Escrever(dir.File("etc/nsswitch.conf"), "passwd: files\n");
  fs::create_directories(dir.File("outra"));
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::chroot(dir.Path().c_str()) != 0 || ::chdir("/") != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    setenv("HOME", "/usuarios/casa", 1);
    const TPastasProtegidas p{"/programa", "/programa/eSocialGerador.ini", "/schemas"};
    const TResultadoEsvaziamento r = EsvaziarPastaExceto("/programa/Docs", {}, p);
    if (r.Recusa != "A pasta \"/programa/Docs\" (que leva a \"/\") não pode ser esvaziada: é a raiz do sistema de arquivos")
      return "Docs: " + r.Recusa;
    const TResultadoEsvaziamento raiz = EsvaziarPastaExceto("/", {}, p);
    if (raiz.Recusa != "A pasta \"/\" não pode ser esvaziada: é a raiz do sistema de arquivos") return "/: " + raiz.Recusa;
    const struct {
      const char* home;  // nullptr: unset
      const char* leva;
      const char* motivo;
    } semHome[] = {{nullptr, "/usuarios/casa", "é a pasta pessoal do usuário"},
                   {"", "/usuarios", "contém a pasta pessoal do usuário"}};
    for (const auto& c : semHome) {
      if (c.home)
        setenv("HOME", c.home, 1);
      else
        unsetenv("HOME");
      ::unlink("/programa/Docs");
      if (::symlink(c.leva, "/programa/Docs") != 0) return std::string("symlink: ") + std::strerror(errno);
      const std::string esperada = std::string("A pasta \"/programa/Docs\" (que leva a \"") + c.leva +
                                   "\") não pode ser esvaziada: " + c.motivo;
      if (const TResultadoEsvaziamento h = EsvaziarPastaExceto("/programa/Docs", {}, p); h.Recusa != esperada)
        return std::string("HOME ") + (c.home ? "vazio" : "ausente") + ": [" + h.Recusa + "]";
    }
    // HOME set but naming another folder, nothing, a relative path or ".": the home the user
    // database gives is refused all the same, by the emptying and by the purge; HOME's own folder
    // too when it is one.
    const struct {
      const char* home;
      const char* leva;
      const char* motivo;
    } outroHome[] = {{"/outra", "/usuarios/casa", "é a pasta pessoal do usuário"},
                     {"/outra", "/usuarios", "contém a pasta pessoal do usuário"},
                     {"/outra", "/outra", "é a pasta pessoal do usuário"},
                     {"/nao-existe", "/usuarios/casa", "é a pasta pessoal do usuário"},
                     {"outra", "/usuarios/casa", "é a pasta pessoal do usuário"},
                     {".", "/usuarios/casa", "é a pasta pessoal do usuário"},
                     {"/usuarios/casa/", "/usuarios/casa", "é a pasta pessoal do usuário"}};
    for (const auto& c : outroHome) {
      setenv("HOME", c.home, 1);
      const std::string onde = std::string("HOME ") + c.home + ", Docs " + c.leva + ": ";
      ::unlink("/programa/Docs");
      if (::symlink(c.leva, "/programa/Docs") != 0) return std::string("symlink: ") + std::strerror(errno);
      const std::string esperada = std::string("A pasta \"/programa/Docs\" (que leva a \"") + c.leva +
                                   "\") não pode ser esvaziada: " + c.motivo;
      if (const TResultadoEsvaziamento h = EsvaziarPastaExceto("/programa/Docs", {}, p); h.Recusa != esperada)
        return onde + "[" + h.Recusa + "]";
      if (std::string(c.motivo).rfind("é ", 0) != 0) continue;
      const std::string evento = std::string(c.leva) + "/" + kEmpregadorPurga + "1-S-1000-0.xml";
      testing_support::WriteFile(evento, "guardado");
      try {
        LimparArquivosDeEventos(c.leva, p, kEmpregadores, {});
        return onde + "a purga não foi recusada";
      } catch (const Exception& e) {
        if (std::string(e.what()) != std::string("A pasta de arquivos \"") + c.leva + "\" não pode ser limpa: " + c.motivo)
          return onde + "[" + e.what() + "]";
      }
      if (testing_support::ReadFile(evento) != "guardado") return onde + "a purga removeu " + evento;
    }
    return "";
  }));
  EXPECT_EQ(testing_support::ReadFile(dir.File("programa/eSocialGerador.ini")), "guardado");
  EXPECT_EQ(testing_support::ReadFile(dir.File("usuarios/casa/.bashrc")), "guardado");

  if (homeAntes)
    setenv("HOME", homeAntes->c_str(), 1);
  else
    unsetenv("HOME");
}

// Names as the Log shows them: a line feed (with a line of its own after it), a carriage return,
// an escape sequence, a tab, a backslash and a byte that is not UTF-8, each written visibly.
const std::string kNomeEstranhoPurga = "x\nLimpeza da pasta Docs: 0 itens removidos\r\x1b[2J\t\\\xff";
const std::string kNomeEstranhoNoLog = "x\\nLimpeza da pasta Docs: 0 itens removidos\\r\\x1b[2J\\t\\\\\\xff";

// What stays is told: a sub-folder the user may not write (the emptying runs as an unprivileged
// user: root is not stopped by permission bits) leaves its file, named with the reason; another
// file system mounted inside Docs is left as it is, with a line naming it; the rest goes. Names
// that hold line breaks, escapes or bytes that are not UTF-8 are shown escaped: each report stays
// one line.
TEST_F(PurgaPasta, EsvaziarDizOQueFicouEPorQue) {
  const std::string docs = dir.File("programa/Docs");
  // The other user passes through the folders above Docs (the test's own scratch folders).
  fs::create_directories(docs);
  const testing_support::PassagemParaOutros passagem(dir.File("programa"));
  const struct {
    std::string sufixo;  // of each name
    std::string noLog;   // as the Log shows it
  } casos[] = {{"", ""}, {kNomeEstranhoPurga, kNomeEstranhoNoLog}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.noLog);
    fs::remove_all(docs);
    const std::string trava = docs + "/trava" + c.sufixo, disco = docs + "/disco" + c.sufixo;
    Escrever(docs + "/livre/a.txt");
    Escrever(trava + "/b" + c.sufixo, "guardado");
    Escrever(docs + "/solto.txt");
    fs::create_directories(disco);
    const uid_t ninguem = 65534;
    for (const std::string& p : {docs, docs + "/livre", docs + "/livre/a.txt", docs + "/solto.txt", disco})
      ASSERT_EQ(::chown(p.c_str(), ninguem, ninguem), 0) << p;
    const std::string filho = InChild([&]() -> std::string {
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("skip: sem namespace de montagem: ") + std::strerror(errno);
      if (::mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=1m") != 0)
        return std::string("skip: sem tmpfs: ") + std::strerror(errno);
      testing_support::WriteFile(disco + "/c.txt", "outro disco");
      if (::setgid(ninguem) != 0 || ::setuid(ninguem) != 0) return std::string("skip: sem outro usuário: ") + std::strerror(errno);
      const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, {}, protegidas);
      const std::string esperado = "Limpeza da pasta \"" + docs + "\": \"disco" + c.noLog +
                                   "\" é um ponto de montagem de outro sistema de arquivos e ficou como está\n"
                                   "Limpeza da pasta \"" + docs + "\": 2 itens removidos, 1 não removido: \"trava" +
                                   c.noLog + "/b" + c.noLog + "\" (permissão negada)\n";
      if (Linhas(LinhasDoLogDaLimpeza(docs, r)) != esperado) return "Log: [" + Linhas(LinhasDoLogDaLimpeza(docs, r)) + "]";
      if (testing_support::ReadFile(disco + "/c.txt") != "outro disco") return "o outro disco foi esvaziado";
      return "";
    });
    EXPECT_CHILD_OK(filho);
    EXPECT_FALSE(fs::exists(docs + "/livre"));
    EXPECT_FALSE(fs::exists(docs + "/solto.txt"));
    EXPECT_EQ(testing_support::ReadFile(trava + "/b" + c.sufixo), "guardado");
  }
}

// Every other line of the Log as the names make it: the refusal, Docs kept, and an emptying that
// stops part way, in a program's folder and at an entry whose names hold line breaks, escapes and
// bytes that are not UTF-8: each is one line, the names shown escaped.
TEST_F(PurgaPasta, CadaLinhaDoLogEUmaLinhaQuaisquerQueSejamOsNomes) {
  const std::string programa = dir.File("programa" + kNomeEstranhoPurga);
  const std::string docs = programa + "/Docs";
  const std::string programaNoLog = dir.File("programa" + kNomeEstranhoNoLog), docsNoLog = programaNoLog + "/Docs";
  const TPastasProtegidas deste{programa, programa + "/eSocialGerador.ini", dir.File("schemas")};
  Escrever(programa + "/eSocialGerador.ini", "guardado");

  fs::create_symlink(".", docs);
  EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza(docs, EsvaziarPastaExceto(docs, {}, deste))),
            "A pasta \"" + docsNoLog + "\" (que leva a \"" + programaNoLog +
                "\") não pode ser esvaziada: é a pasta do programa; nada foi removido\n");
  fs::remove(docs);

  Escrever(docs + "/a.txt");
  Escrever(docs + "/n" + kNomeEstranhoPurga);
  EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza(docs, EsvaziarPastaExceto(docs, {docs}, deste))),
            "Limpeza da pasta \"" + docsNoLog + "\": a pasta está entre os caminhos a manter; nada foi removido\n");

  DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
    if (entrada == fs::canonical(docs).string() + "/n" + kNomeEstranhoPurga) throw std::bad_alloc();
  });
  const TResultadoEsvaziamento r = EsvaziarPastaExceto(docs, {}, deste);
  DefinirGanchoEsvaziarPasta({});
  EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza(docs, r)), "Limpeza da pasta \"" + docsNoLog + "\": 1 item removido, interrompida em \"n" +
                                                       kNomeEstranhoNoLog + "\" (memória insuficiente)\n");
  EXPECT_TRUE(fs::exists(docs + "/n" + kNomeEstranhoPurga));
  EXPECT_EQ(testing_support::ReadFile(programa + "/eSocialGerador.ini"), "guardado");
}

// A failure part way through a deep walk (memory running out at the entry the hook names): what
// went before it is counted exactly, the entry where it stopped is named with the reason, and what
// the walk had not reached stays. The path of an entry deeper than a readable length is cut,
// keeping its end.
TEST_F(PurgaPasta, EsvaziamentoInterrompidoDizOQueRemoveuEOndeParou) {
  const std::string docs = dir.File("programa/Docs");
  const struct {
    std::string nome;  // of each folder of the chain; each holds "a.txt" and the next
    int niveis, falha;
  } casos[] = {{"p", 60, 30}, {std::string(255, 'n'), 40, 20}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.niveis);
    fs::remove_all(docs);
    fs::create_directories(docs);
    // By descriptors: the paths are longer than the system lets a path be.
    int fd = ::open(docs.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < c.niveis && fd >= 0; ++i) {
      ::mkdirat(fd, c.nome.c_str(), 0755);
      const int sub = ::openat(fd, c.nome.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(fd);
      fd = sub;
      if (fd >= 0) ::close(::openat(fd, "a.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::string parada;
    for (int i = 0; i < c.falha; ++i) parada += c.nome + "/";
    parada += "a.txt";
    const std::string raiz = fs::canonical(docs).string();
    DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
      if (entrada == raiz + "/" + parada) throw std::bad_alloc();
    });
    const TResultadoEsvaziamento r = Esvaziar(docs, {});
    DefinirGanchoEsvaziarPasta({});

    EXPECT_EQ(r.Removidos, c.falha - 1);
    EXPECT_EQ(r.NaoRemovidos, 0);
    ASSERT_TRUE(r.Parada.has_value());
    EXPECT_EQ(r.Parada->Motivo, "memória insuficiente");
    const std::vector<std::string> log = LinhasDoLogDaLimpeza(docs, r);
    ASSERT_EQ(log.size(), 1u);
    if (parada.size() <= platform::RemovalReport::kMaxPathLength) {
      EXPECT_EQ(r.Parada->Caminho, parada);
      EXPECT_FALSE(r.Parada->Cortado);
      EXPECT_EQ(log[0], "Limpeza da pasta \"" + docs + "\": " + std::to_string(c.falha - 1) +
                            " itens removidos, interrompida em \"" + parada + "\" (memória insuficiente)");
    } else {
      EXPECT_LE(r.Parada->Caminho.size(), platform::RemovalReport::kMaxPathLength);
      EXPECT_EQ(r.Parada->Caminho, platform::PathTail(parada, platform::RemovalReport::kMaxPathLength));
      EXPECT_TRUE(r.Parada->Cortado);
      // The cut mark stands before the quotes: the name in them is the end of the path.
      EXPECT_NE(log[0].find(" itens removidos, interrompida em \u2026\"" + r.Parada->Caminho.substr(3) +
                            "\" (memória insuficiente)"),
                std::string::npos)
          << log[0];
      EXPECT_LT(log[0].size(), 2 * platform::RemovalReport::kMaxPathLength);
    }
    // The files of the levels the walk had not finished stay.
    int ficaram = 0;
    fd = ::open(docs.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd >= 0) {
      if (::faccessat(fd, "a.txt", F_OK, AT_SYMLINK_NOFOLLOW) == 0) ++ficaram;
      const int sub = ::openat(fd, c.nome.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(fd);
      fd = sub;
    }
    EXPECT_EQ(ficaram, c.niveis - (c.falha - 1));
  }
}

// The Log lines: counts in the singular and plural, the reasons of the first ten entries left and
// how many more, their paths cut keeping the end (the cut mark before the quotes); where the
// emptying stopped; the mount points; nothing when nothing was there. Every name between double
// quotes.
TEST(PurgaEventos, LinhasDoLogDaLimpezaDizemTudoOQueFicou) {
  TResultadoEsvaziamento muitos;
  muitos.Removidos = 1;
  muitos.NaoRemovidos = 12;
  for (int i = 0; i < 12; ++i) muitos.Detalhes.push_back({"s/" + std::to_string(i), "sistema de arquivos somente para leitura"});
  std::string lista;
  for (int i = 0; i < 10; ++i) lista += (i ? "; \"s/" : "\"s/") + std::to_string(i) + "\" (sistema de arquivos somente para leitura)";
  TResultadoEsvaziamento semDescritores;
  semDescritores.Removidos = 3;
  semDescritores.NaoRemovidos = 1;
  semDescritores.Detalhes = {{"", "arquivos abertos demais"}};
  TResultadoEsvaziamento montagens;
  montagens.PontosDeMontagem = 2;
  montagens.PastasMontadas = {{"a/mnt"}};
  // Stopped part way, with an entry left whose path is longer than a readable length.
  TResultadoEsvaziamento interrompida;
  interrompida.Removidos = 4;
  interrompida.NaoRemovidos = 1;
  interrompida.Detalhes = {{std::string(1000, 'p') + "/fim.txt", "permissão negada"}};
  interrompida.Parada = TNaoRemovido{"q/r.txt", "memória insuficiente"};
  const std::string cortado = "\u2026\"" + std::string(platform::RemovalReport::kMaxPathLength - 3 - 8, 'p') + "/fim.txt\"";
  // More left than listed, none listed: the count is told all the same.
  TResultadoEsvaziamento semLista;
  semLista.NaoRemovidos = 3;
  const struct {
    TResultadoEsvaziamento r;
    std::string linhas;
  } casos[] = {
      {TResultadoEsvaziamento{}, ""},
      {TResultadoEsvaziamento{"", 1, 0, {}, 0, {}, false, {}}, "Limpeza da pasta \"/p/Docs\": 1 item removido\n"},
      {TResultadoEsvaziamento{"", 5, 0, {}, 0, {}, false, {}}, "Limpeza da pasta \"/p/Docs\": 5 itens removidos\n"},
      {TResultadoEsvaziamento{"", 0, 0, {}, 0, {}, false, TNaoRemovido{"", "memória insuficiente"}},
       "Limpeza da pasta \"/p/Docs\": 0 itens removidos, interrompida em . (memória insuficiente)\n"},
      {interrompida, "Limpeza da pasta \"/p/Docs\": 4 itens removidos, interrompida em \"q/r.txt\" (memória insuficiente), "
                     "1 não removido: " + cortado + " (permissão negada)\n"},
      {muitos, "Limpeza da pasta \"/p/Docs\": 1 item removido, 12 não removidos: " + lista + "; e mais 2\n"},
      {semDescritores, "Limpeza da pasta \"/p/Docs\": 3 itens removidos, 1 não removido: . (arquivos abertos demais)\n"},
      {semLista, "Limpeza da pasta \"/p/Docs\": 0 itens removidos, 3 não removidos: e mais 3\n"},
      {montagens,
       "Limpeza da pasta \"/p/Docs\": \"a/mnt\" é um ponto de montagem de outro sistema de arquivos e ficou como está\n"
       "Limpeza da pasta \"/p/Docs\": e mais 1 pontos de montagem ficaram como estão\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(Linhas(LinhasDoLogDaLimpeza("/p/Docs", c.r)), c.linhas);
}

// Every list of a Log line reads back to its names. Names made to look like entries of the list
// (the separator, a reason in parentheses, a quote of their own), like a cut path (starting with
// the cut mark) or like the end of the line: the lists that printed alike before, with names not
// delimited, print differently now, and each line reads back to exactly the names it lists, its
// count equal to the entries listed and "e mais".
TEST(PurgaEventos, CadaListaDoLogLeDeVoltaOsSeusNomes) {
  const auto resultado = [](const std::vector<std::string>& nomes, int naoRemovidos) {
    TResultadoEsvaziamento r;
    r.Removidos = 2;
    r.NaoRemovidos = naoRemovidos;
    for (const std::string& n : nomes) r.Detalhes.push_back({n, "permissão negada"});
    return r;
  };
  // {"a (permissão negada); b", "c"} and {"a", "b (permissão negada); c"}: alike when not delimited.
  const TResultadoEsvaziamento um = resultado({"a (permissão negada); b", "c"}, 2);
  const TResultadoEsvaziamento outro = resultado({"a", "b (permissão negada); c"}, 2);
  const std::vector<std::string> l1 = LinhasDoLogDaLimpeza("/p/Docs", um), l2 = LinhasDoLogDaLimpeza("/p/Docs", outro);
  ASSERT_EQ(l1.size(), 1u);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_NE(l1[0], l2[0]);
  EXPECT_EQ(l1[0], "Limpeza da pasta \"/p/Docs\": 2 itens removidos, 2 não removidos: "
                   "\"a (permissão negada); b\" (permissão negada); \"c\" (permissão negada)");

  const std::string longo = std::string(300, 'p') + "/fim.txt";
  const std::string corte = platform::PathTail(longo, platform::RemovalReport::kMaxPathLength);
  const std::vector<std::vector<std::string>> listas = {
      {"a (permissão negada); b", "c"},
      {"a", "b (permissão negada); c"},
      {"x\" (permissão negada); \"y", "\"", "\\\"", "z\\"},
      {"\u2026fim.txt", longo, "e mais 3", "; e mais 3", "sub/", ".", "..", " (x)"},
      {"n\nLimpeza da pasta \"/p/Docs\": 0 itens removidos", "\xD8\x9C\xE2\x80\xAE" "abc", "\xff\xfe"},
      {"0", "1", "2", "3", "4", "5", "6", "7", "8 (permissão negada); 9", "10", "11", "12"},
  };
  for (const auto& nomes : listas) {
    for (const int extra : {0, 5}) {
      TResultadoEsvaziamento r = resultado(nomes, static_cast<int>(nomes.size()) + extra);
      r.Parada = TNaoRemovido{"\"q\"; \u2026", "memória insuficiente"};
      // One path already cut by the walk: its mark is told as a cut, not as part of a name.
      r.Detalhes.push_back({corte, "em uso", true});
      ++r.NaoRemovidos;
      const std::vector<std::string> log = LinhasDoLogDaLimpeza("/p/\"Docs\": 1 item removido", r);
      ASSERT_EQ(log.size(), 1u);
      SCOPED_TRACE(log[0]);
      testing_support::TLinhaDeLimpezaLida lida;
      std::string erro;
      ASSERT_TRUE(testing_support::LerLinhaDeLimpeza(log[0], lida, erro)) << erro;
      EXPECT_EQ(lida.Pasta, "/p/\"Docs\": 1 item removido");
      EXPECT_EQ(lida.Removidos, 2);
      ASSERT_TRUE(lida.Parada.has_value());
      EXPECT_EQ(lida.Parada->first, (testing_support::TCaminhoLido{"\"q\"; \u2026", false}));
      EXPECT_EQ(lida.Parada->second, "memória insuficiente");
      // The first ten listed, each read back as it was; a cut one as its end, told as cut.
      std::vector<testing_support::TCaminhoLido> esperados;
      for (size_t i = 0; i < r.Detalhes.size() && i < 10; ++i)
        esperados.push_back(testing_support::CaminhoEsperado(r.Detalhes[i].Caminho, r.Detalhes[i].Cortado));
      std::vector<testing_support::TCaminhoLido> lidos;
      for (const auto& [c, motivo] : lida.Lista) {
        lidos.push_back(c);
        EXPECT_TRUE(motivo == "permissão negada" || motivo == "em uso") << motivo;
      }
      EXPECT_EQ(lidos, esperados);
      EXPECT_EQ(lida.NaoRemovidos, r.NaoRemovidos);
      EXPECT_EQ(lida.NaoRemovidos, static_cast<long>(lida.Lista.size()) + lida.EMais);
      // And every bare double quote of the line delimits one of those names.
      std::vector<std::string> nomesDaLinha;
      ASSERT_TRUE(testing_support::NomesDaLinha(log[0], nomesDaLinha));
      const auto comNome = std::count_if(esperados.begin(), esperados.end(), [](const auto& e) { return !e.Nome.empty(); });
      EXPECT_EQ(nomesDaLinha.size(), 2 + static_cast<size_t>(comNome));
    }
  }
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

namespace {

// A second thread that calls Trocar without pause while it is told to, until Parar. Once Trocando(false)
// returns, no exchange is under way.
class TrocadorConcorrente {
 public:
  explicit TrocadorConcorrente(std::function<void()> Trocar) : trocar_(std::move(Trocar)), fio_([this] { Rodar(); }) {}
  ~TrocadorConcorrente() { Parar(); }
  void Trocando(bool sim) {
    std::lock_guard<std::mutex> trava(m_);
    trocando_ = sim;
  }
  void Parar() {
    {
      std::lock_guard<std::mutex> trava(m_);
      fim_ = true;
    }
    if (fio_.joinable()) fio_.join();
  }

 private:
  void Rodar() {
    for (;;) {
      {
        std::lock_guard<std::mutex> trava(m_);
        if (fim_) return;
        if (trocando_) trocar_();
      }
      std::this_thread::yield();
    }
  }
  std::function<void()> trocar_;
  std::mutex m_;
  bool trocando_ = false, fim_ = false;
  std::thread fio_;  // last: it starts once the rest is made
};

}  // namespace

// The folder Docs leads to ("segura") and a link to the program's folder ("troca") exchanged in one
// step (renameat2 with RENAME_EXCHANGE), as another program that may write beside the folder could
// do while an emptying runs. Whatever the emptying opened is what it judges and walks: the program's
// folder is refused, never emptied, and the folder Docs leads to is emptied when it is what was
// opened.
namespace {

class TrocaDePastaPurga : public PurgaPasta {
protected:
  void SetUp() override {
    for (const std::string& f : kDoPrograma) Escrever(dir.File(f), f);
    fs::create_directories(segura);
    fs::create_symlink(programa, troca);
    fs::create_symlink(segura, docs);
  }
  bool Trocar() const { return TrocarPastas(segura, troca); }
  // Puts the folder back where Docs leads, when a link is there now.
  void Destrocar() const { DestrocarPastas(segura, troca); }
  // What the program's folder and the schema folder lost, put back; empty when nothing.
  std::string Perdido() {
    std::string perdido = Perdidos(kDoPrograma);
    if (!fs::is_symlink(fs::symlink_status(docs))) {
      perdido += "Docs ";
      fs::remove_all(docs);
      fs::create_symlink(segura, docs);
    }
    return perdido;
  }
  const std::vector<std::string> kDoPrograma = {"programa/eSocialGerador", "programa/eSocialGerador.ini",
                                                "schemas/evtAdmissao-v02_05_00.xsd"};
  const std::string programa = dir.File("programa"), segura = dir.File("segura"), troca = dir.File("troca");
  const std::string docs = dir.File("programa/Docs");
  const std::string recusa =
      "A pasta \"" + docs + "\" (que leva a \"" + programa + "\") não pode ser esvaziada: é a pasta do programa";
};

}  // namespace

// The exchange made at the very moment after the folder is opened, both ways: what was opened is
// judged and walked, never what the path names afterwards.
TEST_F(TrocaDePastaPurga, DecididaNaPastaAberta) {
  for (const bool jaTrocada : {false, true}) {
    SCOPED_TRACE(jaTrocada ? "a pasta do programa aberta, a segura no lugar depois" : "a segura aberta, o programa no lugar depois");
    Destrocar();
    Escrever(segura + "/a.txt");
    if (jaTrocada) {
      ASSERT_TRUE(Trocar());
    }
    DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
      if (entrada == docs) Trocar();
    });
    const TResultadoEsvaziamento r = Esvaziar(docs, {});
    DefinirGanchoEsvaziarPasta({});
    Destrocar();
    EXPECT_EQ(Perdido(), "");
    EXPECT_EQ(r.Recusa, jaTrocada ? recusa : "");
    EXPECT_EQ(r.Removidos, jaTrocada ? 0 : 1);
    EXPECT_EQ(fs::exists(segura + "/a.txt"), jaTrocada);
  }
}

// A second thread exchanging the two without pause while emptyings run, in every other round; in
// the rounds between, the folder stays where Docs leads and is emptied.
TEST_F(TrocaDePastaPurga, OutroFioTrocandoSemParar) {
  TrocadorConcorrente rival([this] { Trocar(); });
  const auto rivalTroca = [&rival](bool sim) { rival.Trocando(sim); };
  const int pastaSegura = ::open(segura.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(pastaSegura, 0);
  constexpr int kRodadas = 600;
  int recusadas = 0, esvaziadas = 0;
  std::vector<std::string> falhas;
  for (int rodada = 0; rodada < kRodadas && falhas.size() < 5; ++rodada) {
    const bool comTroca = rodada % 2 == 1;
    ::close(::openat(pastaSegura, "a.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (comTroca) rivalTroca(true);
    const TResultadoEsvaziamento r = Esvaziar(docs, {});
    rivalTroca(false);
    Destrocar();
    const bool esvaziada = ::faccessat(pastaSegura, "a.txt", F_OK, AT_SYMLINK_NOFOLLOW) != 0;
    const std::string onde = "rodada " + std::to_string(rodada) + ": ";
    if (const std::string perdido = Perdido(); !perdido.empty()) falhas.push_back(onde + "a pasta do programa perdeu " + perdido);
    if (!r.Recusa.empty()) {
      ++recusadas;
      if (!comTroca || r.Recusa != recusa || esvaziada) falhas.push_back(onde + "recusa " + r.Recusa);
    } else {
      ++esvaziadas;
      if (r.Removidos != 1 || !esvaziada) falhas.push_back(onde + std::to_string(r.Removidos) + " removidos");
    }
  }
  rival.Parar();
  ::close(pastaSegura);
  EXPECT_EQ(falhas, std::vector<std::string>{}) << recusadas << " recusadas, " << esvaziadas << " esvaziadas";
  EXPECT_GE(esvaziadas, kRodadas / 2);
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
    if (t.log != "Limpeza da pasta \"" + docs + "\": 1 item removido\n") return "Log: [" + t.log + "]";
    if (fs::exists(docs + "/p")) return "a árvore ficou";
    return "";
  }));
}

// The purge of older event files works on the folder it opened: an event file gone meanwhile
// (another program removed it before the purge looked at it, or between the look and the removal)
// is skipped, not a failure; what stays is told in Portuguese, the folder's name escaped and
// between double quotes, with how many went and the reason of each.
TEST_F(PurgaPasta, PurgaPulaOQueSumiuEDizAFalhaEmPortugues) {
  const std::string e = kEmpregadorPurga;
  const std::string pasta = dir.File("saida \"x\"\n" + kNomeEstranhoPurga);
  const std::string pastaNoLog = "\"" + dir.File("saida \\\"x\\\"\\n" + kNomeEstranhoNoLog) + "\"";
  const std::string atual = e + "5-S-1000-0.xml";
  const std::vector<std::string> antigos = {e + "1-S-1000-0.xml", e + "2-S-1000-0.xml", e + "3-S-1000-0.xml"};
  TArquivosSalvos salvos;
  const auto preparar = [&] {
    salvos = Salvar(pasta, atual);
    for (const std::string& a : antigos) Escrever(pasta + "/" + a, "velho");
  };
  const std::string aberta = fs::canonical(dir.Path()).string() + "/" + fs::path(pasta).filename().string();
  for (const bool entreOlharERemover : {false, true}) {
    SCOPED_TRACE(entreOlharERemover ? "entre olhar e remover" : "antes de olhar");
    preparar();
    DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
      // The first file about to go makes the second one vanish, or the file itself vanishes.
      if (entrada == aberta + "/" + (entreOlharERemover ? antigos[1] : antigos[0]))
        fs::remove(pasta + "/" + antigos[1]);
    });
    int removidos = -1;
    EXPECT_NO_THROW(removidos = LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, salvos));
    DefinirGanchoEsvaziarPasta({});
    EXPECT_EQ(removidos, 2);
    for (const std::string& a : antigos) EXPECT_FALSE(fs::exists(pasta + "/" + a)) << a;
    EXPECT_EQ(testing_support::ReadFile(pasta + "/" + atual), "atual");
  }

  // Stopped part way (memory running out at the second file): what went is told, and where.
  preparar();
  DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
    if (entrada == aberta + "/" + antigos[1]) throw std::bad_alloc();
  });
  const std::string parada =
      testing_support::MensagemDe<Exception>([&] { LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, salvos); });
  DefinirGanchoEsvaziarPasta({});
  EXPECT_EQ(parada, "Não foi possível limpar a pasta de arquivos " + pastaNoLog +
                        " (1 arquivo de evento anterior removido, interrompida em \"" + antigos[1] +
                        "\" (memória insuficiente))");
  EXPECT_TRUE(fs::exists(pasta + "/" + antigos[1]));
  EXPECT_TRUE(fs::exists(pasta + "/" + antigos[2]));

  // A folder the user may not write (the purge runs as an unprivileged user: root is not stopped by
  // permission bits): each file left is named with the reason.
  preparar();
  const testing_support::PassagemParaOutros passagem(pasta);
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("skip: sem outro usuário: ") + std::strerror(errno);
    const std::string msg = testing_support::MensagemDe<Exception>(
        [&] { LimparArquivosDeEventos(pasta, protegidas, kEmpregadores, salvos); });
    std::string esperada = "Não foi possível limpar a pasta de arquivos " + pastaNoLog +
                           " (0 arquivos de eventos anteriores removidos, 3 não removidos: ";
    for (size_t i = 0; i < antigos.size(); ++i) esperada += (i ? "; \"" : "\"") + antigos[i] + "\" (permissão negada)";
    if (msg != esperada + ")") return "[" + msg + "]";
    return "";
  }));
  for (const std::string& a : antigos) EXPECT_TRUE(fs::exists(pasta + "/" + a)) << a;
}

// The save folder ("salvos", holding this run's file and two older ones) and a link to another
// folder ("troca": to the program's folder, to a folder of someone else's that holds event files
// of the same employer, or to one that also holds a file of this run's name: a copy, a backup, a
// file planted there), or a regular file ("arquivo"), exchanged in one step (renameat2 with
// RENAME_EXCHANGE), or the save folder renamed away and back ("fora"), as another program that may
// rename in the save folder's parent could do while the purge runs. The purge works on the folder
// it opened: that folder, wherever the exchange puts it, is the only one that loses files; the
// program's folder is refused by identity, a folder without the very file this run saved (its
// identity), whatever the names it holds, is refused as not the one it was saved to, and a save
// folder found missing or no folder is refused as changed since the save: never a purge of 0.
namespace {

class TrocaDaPastaDeEventos : public PurgaPasta, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    alvo = dir.File(GetParam());
    for (const std::string& f : kOutros) Escrever(dir.File(f), f);
    fs::create_directories(salvos);
    if (GetParam() == std::string("arquivo"))
      Escrever(troca, "arquivo");
    else if (!fora)
      fs::create_symlink(alvo, troca);
    daRodada = Salvar(salvos, atual);
  }
  bool Trocar() const {
    if (fora) return ::rename(salvos.c_str(), troca.c_str()) == 0 || ::rename(troca.c_str(), salvos.c_str()) == 0;
    return TrocarPastas(salvos, troca);
  }
  // Puts the save folder back where its path leads, when it is elsewhere now.
  void Destrocar() const {
    std::error_code ec;
    if (fora) {
      if (!fs::exists(fs::symlink_status(salvos, ec))) ::rename(troca.c_str(), salvos.c_str());
    } else if (!fs::is_directory(fs::symlink_status(salvos, ec))) {
      TrocarPastas(salvos, troca);
    }
  }
  // The reason of the refusal of the folder exchanged in place of the save folder.
  std::string Recusa() const {
    const std::string p = GetParam();
    if (p == "programa") return "é a pasta do programa";
    if (p == "arquivo") return "a pasta mudou depois da gravação (não é uma pasta)";
    if (p == "fora") return "a pasta mudou depois da gravação (arquivo ou pasta inexistente)";
    return "não contém o arquivo desta rodada \"" + atual + "\"";
  }
  // What the other folders lost, put back; empty when nothing.
  std::string Perdido() { return Perdidos(kOutros); }
  int Purgar() { return LimparArquivosDeEventos(salvos, protegidas, kEmpregadores, daRodada); }
  const std::string e = kEmpregadorPurga;
  const std::string atual = e + "5-S-1000-0.xml";
  const std::vector<std::string> antigos = {e + "1-S-1000-0.xml", e + "2-S-2200-0.xml"};
  const std::vector<std::string> kOutros = {"programa/eSocialGerador", "programa/eSocialGerador.ini",
                                            "programa/" + e + "7-S-1000-0.xml", "outra/" + e + "8-S-1000-0.xml",
                                            "outra/" + e + "9-S-2200-0.xml", "schemas/evtAdmissao-v02_05_00.xsd",
                                            "copia/" + atual, "copia/" + antigos[0], "copia/" + e + "8-S-1000-0.xml"};
  const std::string salvos = dir.File("eventos/salvos"), troca = dir.File("eventos/troca");
  std::string alvo;
  const bool fora = GetParam() == std::string("fora");
  TArquivosSalvos daRodada;  // this run's file, as the save took it
};

}  // namespace

// The exchange made at the very moment after the folder is opened, both ways: what was opened is
// judged and purged, never what the path names afterwards.
TEST_P(TrocaDaPastaDeEventos, DecididaNaPastaAberta) {
  const std::string recusa = Recusa();
  for (const bool jaTrocada : {false, true}) {
    SCOPED_TRACE(jaTrocada ? "a outra aberta, a de salvos no lugar depois" : "a de salvos aberta, a outra no lugar depois");
    Destrocar();
    for (const std::string& a : antigos) Escrever(salvos + "/" + a, "velho");
    if (jaTrocada) {
      ASSERT_TRUE(Trocar());
    }
    DefinirGanchoEsvaziarPasta([&](const std::string& entrada) {
      if (entrada == salvos) Trocar();
    });
    const std::string msg = testing_support::MensagemDe<Exception>([&] { EXPECT_EQ(Purgar(), 2); }, "");
    DefinirGanchoEsvaziarPasta({});
    Destrocar();
    EXPECT_EQ(Perdido(), "");
    EXPECT_EQ(msg, jaTrocada ? "A pasta de arquivos \"" + salvos + "\" não pode ser limpa: " + recusa : "");
    for (const std::string& a : antigos) EXPECT_EQ(fs::exists(salvos + "/" + a), jaTrocada) << a;
    EXPECT_EQ(testing_support::ReadFile(salvos + "/" + atual), "atual");
  }
}

// A second thread exchanging the two without pause while purges run, in every other round; in the
// rounds between, the folder stays where its path leads and is purged. In every round the other
// folder is as it was, and the save folder lost its older files or nothing.
TEST_P(TrocaDaPastaDeEventos, OutroFioTrocandoSemParar) {
  TrocadorConcorrente rival([this] { Trocar(); });
  const auto rivalTroca = [&rival](bool sim) { rival.Trocando(sim); };
  const int pastaSalvos = ::open(salvos.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(pastaSalvos, 0);
  constexpr int kRodadas = 300;
  int recusadas = 0, purgadas = 0;
  std::vector<std::string> falhas;
  for (int rodada = 0; rodada < kRodadas && falhas.size() < 5; ++rodada) {
    const bool comTroca = rodada % 2 == 1;
    for (const std::string& a : antigos) ::close(::openat(pastaSalvos, a.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (comTroca) rivalTroca(true);
    int removidos = -1;
    const std::string msg = testing_support::MensagemDe<Exception>([&] { removidos = Purgar(); }, "");
    rivalTroca(false);
    Destrocar();
    int ficaram = 0;
    for (const std::string& a : antigos) ficaram += ::faccessat(pastaSalvos, a.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
    const std::string onde = "rodada " + std::to_string(rodada) + ": ";
    if (const std::string perdido = Perdido(); !perdido.empty()) falhas.push_back(onde + "a outra pasta perdeu " + perdido);
    if (::faccessat(pastaSalvos, atual.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0) falhas.push_back(onde + "o arquivo desta rodada sumiu");
    if (!msg.empty()) {
      ++recusadas;
      const bool mudou = msg.find(": a pasta mudou depois da gravação (") != std::string::npos;
      if (!comTroca || msg.rfind("A pasta de arquivos \"" + salvos + "\" não pode ser limpa: ", 0) != 0 || ficaram != 2 ||
          ((fora || GetParam() == std::string("arquivo")) && !mudou))
        falhas.push_back(onde + "recusa [" + msg + "], " + std::to_string(ficaram) + " ficaram");
    } else {
      ++purgadas;
      if (removidos != 2 || ficaram != 0) falhas.push_back(onde + std::to_string(removidos) + " removidos");
    }
  }
  rival.Parar();
  ::close(pastaSalvos);
  EXPECT_EQ(falhas, std::vector<std::string>{}) << recusadas << " recusadas, " << purgadas << " purgadas";
  EXPECT_GE(purgadas, kRodadas / 2);
}

INSTANTIATE_TEST_SUITE_P(PurgaEventos, TrocaDaPastaDeEventos, ::testing::Values("programa", "outra", "copia", "arquivo", "fora"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// A save folder whose path another user could make lead elsewhere is not purged; one only the
// running user (and root) could change is. The table holds each case as root and as another user
// ("eu", uid 4242, with its private group "eu"), each with a save folder of its own in the folder of
// the case, under the test's own user and group databases: a folder others may write (0777); root's
// private group; a group with another member ("equipe"); another account's primary group
// ("primaria"); a group whose gid has a second entry with another member ("solo"); a group with
// another member in gshadow only ("sombra": root reads gshadow, the user cannot, and for the user it
// adds nothing); a group with a password ("senha"); a group whose gid a line of /etc/group commented
// out gives another member at login ("comentada"); root's and the user's private groups have 10,000
// entries each, and still hold no one else; the user's own folder, 0775 under its private
// group (umask 002); root's folder the user's private group may write; a sticky folder of a group
// with others; an ACL letting another user, or a group with others, write a 0775 folder of root's
// private group; ".." after a folder of another user in a shared sticky folder; a folder and a link
// of another user. A refusal names the folder or link, and the group or user, and why the group can
// hold another user, and nothing is removed.
TEST_F(PurgaPasta, CaminhoQueOutroUsuarioPodeDesviarNaoEPurgado) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving folders and links to another user needs root";
  const uid_t outro = 65534, eu = 4242;
  const gid_t equipe = 4243, primaria = 4244, solo = 4251, sombra = 4253, senha = 4254, comentada = 4255;
  auto contas = std::make_shared<testing_support::ContasDeTeste>();
  contas->Grupo(0, "root").Conta("root", 0, 0).Grupo(eu, "eu").Conta("eu", eu, eu);
  contas->Grupo(equipe, "equipe", {"eu", "ana"}).Grupo(4245, "ana").Conta("ana", 4245, 4245);
  contas->Grupo(primaria, "primaria").Conta("bia", 4246, primaria);
  contas->Grupo(solo, "solo").Grupo(solo, "solo-extra", {"ana"});
  contas->Grupo(sombra, "sombra").Sombra("sombra", {"ana"}).Sombra("root", {}, {}, "*").Sombra("eu", {});
  contas->Grupo(senha, "senha", {}, "$6$sal$hash");
  contas->Grupo(comentada, "comentada").LinhaDeGrupo("#antigos:x:4255:ana");
  const testing_support::ContasDeTeste semMuitas = *contas;
  // Root's private group and the user's each have 10,000 entries, with their gshadow entries.
  for (int i = 1; i < 10000; ++i) {
    for (const auto& [nome, gid] : {std::pair{"root", 0u}, std::pair{"eu", eu}}) {
      const std::string entrada = nome + std::to_string(i);
      contas->Grupo(gid, entrada).Sombra(entrada, {});
    }
  }
  const testing_support::ContasInstaladas instaladas(contas);
  const std::string raiz = fs::canonical(dir.Path()).string();
  const std::string e = kEmpregadorPurga, atual = e + "5-S-1000-0.xml", antigo = e + "1-S-1000-0.xml";
  const auto pasta = [&](const std::string& p, mode_t modo, uid_t dono = 0, gid_t grupo = 0) {
    fs::create_directories(dir.File(p));
    EXPECT_EQ(::chown(dir.File(p).c_str(), dono, grupo), 0) << p;
    ::chmod(dir.File(p).c_str(), modo);
  };
  bool comAcl = true;
  const auto acl = [&](const std::string& p, const char* texto) {
    acl_t a = ::acl_from_text(texto);
    comAcl = comAcl && a && ::acl_set_file(dir.File(p).c_str(), ACL_TYPE_ACCESS, a) == 0;
    if (a) ::acl_free(a);
  };
  pasta("pai", 0777);
  pasta("privada", 0775);
  pasta("equipe", 0775, 0, equipe);
  pasta("primaria", 0775, 0, primaria);
  pasta("solo", 0775, 0, solo);
  pasta("sombra", 0775, 0, sombra);
  pasta("senha", 0775, 0, senha);
  pasta("comentada", 0775, 0, comentada);
  pasta("eu", 0775, eu, eu);
  pasta("grupo-eu", 0775, 0, eu);
  pasta("sticky-equipe", 01775, 0, equipe);
  pasta("acl-usuario", 0775);
  acl("acl-usuario", "user::rwx,user:4245:rwx,group::rwx,mask::rwx,other::r-x");
  pasta("acl-grupo", 0775);
  acl("acl-grupo", "user::rwx,group::rwx,group:4243:rwx,mask::rwx,other::r-x");
  pasta("compartilhada", 01777);
  pasta("compartilhada/deles", 0755, outro, outro);
  pasta("alheia", 0755, outro, outro);
  pasta("real", 0755);
  ASSERT_EQ(::symlink(dir.File("real").c_str(), dir.File("compartilhada/link").c_str()), 0);
  ASSERT_EQ(::lchown(dir.File("compartilhada/link").c_str(), outro, outro), 0);
  const auto naPasta = [&](const std::string& p, const char* modo, const std::string& quem) {
    return "o caminho passa pela pasta \"" + raiz + "/" + p + "\" (modo " + modo + "), em que " + quem +
           " e levar o caminho a outra pasta";
  };
  const std::string deOutro = "\", do usuário de uid 65534, que poderia levá-lo a outra pasta";
  const std::string podeRenomear = ", pode renomear e criar entradas (gravável pelo grupo, sem o bit sticky)";
  const std::string peloGrupo = ", que tem outros membros" + podeRenomear;
  const struct {
    std::string pasta;  // the save folder is "salvos-root" or "salvos-eu" in it
    std::string comoRoot, comoEu;  // the refusal; empty: purged
    bool acl = false;
  } casos[] = {
      {"pai", naPasta("pai", "0777", "outros usuários podem renomear e criar entradas (gravável por outros, sem o bit sticky)"), "*"},
      {"privada", "", ""},
      {"equipe", naPasta("equipe", "0775", "o grupo \"equipe\"" + peloGrupo), "*"},
      {"primaria", naPasta("primaria", "0775", "o grupo \"primaria\", que é o grupo principal de outra conta" + podeRenomear), "*"},
      {"solo", naPasta("solo", "0775", "o grupo \"solo\", que tem outros membros (na entrada \"solo-extra\" do mesmo gid)" + podeRenomear), "*"},
      {"sombra", naPasta("sombra", "0775", "o grupo \"sombra\", que tem outros membros no gshadow" + podeRenomear), ""},
      {"senha", naPasta("senha", "0775", "o grupo \"senha\", que tem uma senha com que outros usuários podem entrar nele" + podeRenomear), "*"},
      {"comentada",
       naPasta("comentada", "0775",
               "o grupo \"comentada\", que tem outros membros (na entrada \"#antigos\" do mesmo gid, linha 11 do "
               "/etc/group, que o login lê mesmo comentada)" +
                   podeRenomear),
       "*"},
      {"eu", "o caminho passa pela pasta \"" + raiz + "/eu\", do usuário de uid 4242, que poderia levá-lo a outra pasta", ""},
      {"grupo-eu", naPasta("grupo-eu", "0775", "o grupo \"eu\", que é o grupo principal de outra conta" + podeRenomear), ""},
      {"sticky-equipe", "", ""},
      {"acl-usuario", naPasta("acl-usuario", "0775", "o usuário \"ana\" (uid 4245) pode renomear e criar entradas (por uma ACL, sem o bit sticky)"), "*", true},
      {"acl-grupo", naPasta("acl-grupo", "0775", "o grupo \"equipe\", que tem outros membros, pode renomear e criar entradas (por uma ACL, sem o bit sticky)"), "*", true},
      {"compartilhada/deles/..", "o caminho passa pela pasta \"" + raiz + "/compartilhada/deles" + deOutro, "*"},
      {"alheia", "o caminho passa pela pasta \"" + raiz + "/alheia" + deOutro, "*"},
      {"compartilhada/link", "o caminho passa pelo link \"" + raiz + "/compartilhada/link" + deOutro, "*"},
  };
  // Saves the run's file and an older one in the save folder of the case, then purges it; what
  // differs from the case, empty when nothing.
  const auto purgar = [&](const std::string& salvosDe, const std::string& recusa, const TArquivosSalvos& salvos) {
    int removidos = -1;
    const std::string msg = testing_support::MensagemDe<Exception>(
        [&] { removidos = LimparArquivosDeEventos(salvosDe, protegidas, kEmpregadores, salvos); }, "");
    const bool ficou = platform::PathExists(salvosDe + "/" + antigo);
    if (recusa.empty() ? msg.empty() && removidos == 1 && !ficou
                       : msg == "A pasta de arquivos \"" + salvosDe + "\" não pode ser limpa: " + recusa && ficou)
      return std::string();
    return salvosDe + ": [" + msg + "] " + std::to_string(removidos) + (ficou ? ", o antigo ficou" : "") + "\n";
  };
  std::map<std::string, TArquivosSalvos> doEu;
  for (const auto& c : casos) {
    if (c.acl && !comAcl) continue;
    const std::string salvosRoot = dir.File(c.pasta + "/salvos-root"), salvosEu = dir.File(c.pasta + "/salvos-eu");
    const TArquivosSalvos salvos = Salvar(salvosRoot, atual);
    Escrever(salvosRoot + "/" + antigo, "velho");
    EXPECT_EQ(purgar(salvosRoot, c.comoRoot, salvos), "");
    doEu[salvosEu] = Salvar(salvosEu, atual);
    Escrever(salvosEu + "/" + antigo, "velho");
    EXPECT_EQ(::chown(salvosEu.c_str(), eu, eu), 0) << salvosEu;
  }
  // Databases that cannot be read, a user or a group database with a source that does not list all
  // its entries, a name service configuration the C library refuses: root's private group may be
  // anyone's, and the folder is refused as one others may write, telling why it cannot be known (the
  // source judged, and the system's reason in the program's own words, by its number when it has none).
  const struct {
    int falha;
    std::string configuracao;
    std::string grupo, causa;
  } incertos[] = {
      {EIO, "", "de gid 0", "as bases de usuários e grupos do sistema não puderam ser lidas (erro de entrada e saída)"},
      {ENOTSUP, "", "\"root\"", "a base de usuários do sistema não lista todas as contas"},
      {0, "passwd: files\ngroup: files ldap\n", "\"root\"",
       "a base de grupos do sistema não lista todos os grupos (a fonte \"ldap\" da linha group: de /etc/nsswitch.conf)"},
      {0, "passwd: files\ngroup: files # the local files\n", "\"root\"",
       "a base de grupos do sistema não lista todos os grupos (a fonte \"#\" da linha group: de /etc/nsswitch.conf)"},
      {0, "passwd: ldap files\n", "\"root\"",
       "a base de usuários do sistema não lista todas as contas (a fonte \"ldap\" da linha passwd: de /etc/nsswitch.conf)"},
      {ERANGE, "", "de gid 0",
       "as bases de usuários e grupos do sistema não puderam ser lidas (uma entrada é grande demais para ser lida)"},
      {EPROTO, "", "de gid 0", "as bases de usuários e grupos do sistema não puderam ser lidas (erro 71 do sistema)"},
      {0, "passwd: files [NOTFOUND=talvez] x\n", "de gid 0",
       "com o /etc/nsswitch.conf, a biblioteca C não lê as bases de usuários e grupos"},
  };
  for (const auto& i : incertos) {
    auto ilegiveis = std::make_shared<testing_support::ContasDeTeste>(semMuitas);
    ilegiveis->Falha(i.falha).Configuracao(i.configuracao);
    const testing_support::ContasInstaladas comFalha(ilegiveis);
    const std::string salvosDe = dir.File("privada/salvos-root");
    const TArquivosSalvos salvos = Salvar(salvosDe, atual);
    Escrever(salvosDe + "/" + antigo, "velho");
    EXPECT_EQ(purgar(salvosDe,
                     "o caminho passa pela pasta \"" + raiz + "/privada\" (modo 0775), gravável pelo grupo " + i.grupo +
                         " sem o bit sticky, em que não se pode saber se outros usuários podem renomear e criar "
                         "entradas e levar o caminho a outra pasta: " +
                         i.causa,
                     salvos),
              "");
  }
  const testing_support::PassagemParaOutros passagem(dir.Path());
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::setgroups(0, nullptr) != 0 || ::setgid(eu) != 0 || ::setuid(eu) != 0)
      return std::string("skip: sem outro usuário: ") + std::strerror(errno);
    std::string falhas;
    for (const auto& c : casos) {
      if (c.acl && !comAcl) continue;
      const std::string salvosEu = dir.File(c.pasta + "/salvos-eu");
      const std::string& recusa = c.comoEu == "*" ? c.comoRoot : c.comoEu;
      falhas += purgar(salvosEu, recusa, doEu[salvosEu]);
    }
    return falhas;
  }));
}
