#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Accounts.h"
#include "platform/FileUtils.h"
#include "support/ContasDeTeste.h"
#include "support/ExternalTool.h"
#include "support/ProcessoFilho.h"
#include "support/TestSupport.h"

using namespace platform;
using testing_support::InChild;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

using namespace std::string_literals;

// The C library 2.36 reads past the end of an empty list of sources: what its lookups find under a
// line without sources is undefined (the program never asks it then).
constexpr const char* kListaVaziaNss = "an empty list of sources: the C library reads past its end";

// A spelling of nsswitch.conf and what the C library reads from it for one database: whether it
// takes the configuration at all, whether a line of the database is in force, and its sources.
struct GrafiaNss {
  std::string texto;
  const char* base;  // "passwd", "group" or "initgroups"
  bool valida;
  bool configurada;
  std::vector<std::string> fontes;
  // Why the C library's lookups cannot show this reading (then it is not checked against them).
  const char* semConsulta = nullptr;
};

// The class of spellings the C library accepts, and those it refuses: blanks (tabs, carriage
// returns, vertical tabs and form feeds too) and ":" between the name and the sources each optional,
// actions in brackets with or without blanks, with several pairs and "!", keywords of any case; the
// database's name compared with case; the last line of a database in force; a last line without its
// line feed not read; "#" an ordinary character; NUL ending a line; a refused line of any known
// database refusing the whole configuration. "x" is the tests' own source (FonteNssX.c).
const std::vector<GrafiaNss>& GrafiasNss() {
  const std::vector<std::string> fx = {"files", "x"};
  static const std::vector<GrafiaNss> grafias = {
      {"passwd: files\n", "passwd", true, true, {"files"}},
      {"passwd: files x\n", "passwd", true, true, fx},
      {"passwd:files x\n", "passwd", true, true, fx},
      {"passwd : files x\n", "passwd", true, true, fx},
      {"passwd files x\n", "passwd", true, true, fx},
      {"passwd::files : x\n", "passwd", true, true, {"files", ":", "x"}},
      {" \tpasswd:\tfiles\tx \r\n", "passwd", true, true, fx},
      {"passwd:\vfiles\fx\n", "passwd", true, true, fx},
      {"passwd: files [NOTFOUND=continue]x\n", "passwd", true, true, fx},
      {"passwd: files[NOTFOUND=continue]x\n", "passwd", true, true, fx},
      {"passwd: files [ NOTFOUND = continue ] x\n", "passwd", true, true, fx},
      {"passwd: files [\tnotfound=Continue\tsuccess=RETURN\t]\tx\n", "passwd", true, true, fx},
      {"passwd: files [!SUCCESS=continue] x\n", "passwd", true, true, fx},
      {"passwd: files [ !UNAVAIL=continue SUCCESS=return ]x\n", "passwd", true, true, fx},
      {"passwd: files [SUCCESS=merge] x\n", "passwd", true, true, fx},
      {"passwd: files [NOTFOUND=return] x\n", "passwd", true, true, fx,
       "[NOTFOUND=return] ends every lookup files does not answer: x is read, and never asked"},
      {"passwd: x [NOTFOUND=continue] files\n", "passwd", true, true, {"x", "files"}},
      {"passwd: files x\npasswd: files\n", "passwd", true, true, {"files"}},
      {"passwd: files\npasswd: files x\n", "passwd", true, true, fx},
      {"passwd: files\npasswd files x\n", "passwd", true, true, fx},
      {"passwd: files x\npasswd:\n", "passwd", true, true, {},
       kListaVaziaNss},
      {"passwd: files x\npasswd\n", "passwd", true, true, {},
       kListaVaziaNss},
      {"passwd: files\npasswd: files x", "passwd", true, true, {"files"}},
      {"passwd: files x", "passwd", true, false, {}},
      {"", "passwd", true, false, {}},
      {"# passwd: files x\n", "passwd", true, false, {}},
      {"#passwd: files x\n", "passwd", true, false, {}},
      {"passwd: files # x\n", "passwd", true, true, {"files", "#", "x"}},
      {"passwd: #files x\n", "passwd", true, true, {"#files", "x"}},
      {"passwd: files #x\n", "passwd", true, true, {"files", "#x"}},
      {"Passwd: files x\nPASSWD: files x\n", "passwd", true, false, {}},
      {"passwd: Files x\n", "passwd", true, true, {"Files", "x"}},
      {"passwd_compat: files x\n", "passwd", true, false, {}},
      {"sudoers: files [BAD] x\npasswd: files x\n", "passwd", true, true, fx},
      {"passwd: files x\nhosts: files [BAD]\n", "passwd", false, false, {}},
      {"passwd: files [NOTFOUND] x\n", "passwd", false, false, {}},
      {"passwd: files [NOTFOUND=maybe] x\n", "passwd", false, false, {}},
      {"passwd: files [FOUND=continue] x\n", "passwd", false, false, {}},
      {"passwd: files [NOTFOUND=continue x\n", "passwd", false, false, {}},
      {"passwd: files [! NOTFOUND=continue] x\n", "passwd", false, false, {}},
      {"passwd: files [] x\n", "passwd", false, false, {}},
      {"passwd: files [NOTFOUND==continue] x\n", "passwd", false, false, {}},
      {"passwd: files [NOTFOUND=continue] [UNAVAIL=continue] x\n", "passwd", true, true, {"files"}},
      {"passwd: [NOTFOUND=continue] x\n", "passwd", true, true, {},
       kListaVaziaNss},
      {"passwd: files x ]\n", "passwd", true, true, {"files", "x", "]"}},
      {"passwd: files [NOTFOUND=continue]] x\n", "passwd", true, true, {"files", "]", "x"}},
      {"passwd:files:x\n", "passwd", true, true, {"files:x"}},
      {"passwd: files\0 x\n"s, "passwd", true, true, {"files"}},
      {"passwd: files x\n\0passwd: files\n"s, "passwd", true, true, fx},
      {"passwd: files\xa0x\n", "passwd", true, true, {"files\xa0x"}},
      {"  \n\t\n:passwd: files\npasswd: files x\n", "passwd", true, true, fx},
      {"passwd: files \\\n x\n", "passwd", true, true, {"files", "\\"}},
      {"group:files x\n", "group", true, true, fx},
      {"group : files [NOTFOUND=continue]x\n", "group", true, true, fx},
      {"group: files x\ngroup: files\n", "group", true, true, {"files"}},
      {"group: files\ninitgroups: files x\n", "initgroups", true, true, fx,
       "the initgroups line serves only a login's list of groups"},
  };
  return grafias;
}

// A line of /etc/group and what a login reads from it (the files source's initgroups): whether it is a
// group at all, its gid and its members. The test's user is "ze" (primary group 4400, on no line).
struct GrafiaGrupo {
  std::string linha;  // with its line feed, except the file's last line
  bool grupo;
  unsigned long gid = 0;
  std::vector<std::string> membros = {};
};

// The class of group lines a login reads and those it does not: a line commented out with "#" (after
// blanks too) whose fields read as a group; the gid read as strtoul reads it (blanks and a sign before
// it, zeros before the digits) and refused past 32 bits, after "-" other than 0, with anything but ":"
// after it, or empty; "+" and "-" names, whose gid may be empty (0), and which alone make a group of gid
// 0; the members split at ",", blanks before each skipped, those after it and a carriage return kept;
// NUL ending the line; a last line without its line feed.
const std::vector<GrafiaGrupo>& GrafiasGrupo() {
  static const std::vector<GrafiaGrupo> grafias = {
      {"velho:x:5000:ze\n", true, 5000, {"ze"}},
      {"#antigos:x:5001:ze\n", true, 5001, {"ze"}},
      {"   # recuado:x:5002:ze\n", true, 5002, {"ze"}},
      {"\t#tab:x:5003:ana,ze\n", true, 5003, {"ana", "ze"}},
      {"#:x:5004:ze\n", true, 5004, {"ze"}},
      {"##dupla:x:5005:ze\n", true, 5005, {"ze"}},
      {"#sem-senha::5006:ze\n", true, 5006, {"ze"}},
      {"#brancos: x:  5007:ze\n", true, 5007, {"ze"}},
      {"#tab-no-gid:x:\t5023:ze\n", true, 5023, {"ze"}},
      {"#mais:x:+5008:ze\n", true, 5008, {"ze"}},
      {"#zeros:x:005009:ze\n", true, 5009, {"ze"}},
      {"#menos-zero:x:-0:ze\n", true, 0, {"ze"}},
      {"#maximo:x:4294967295:ze\n", true, 4294967295ul, {"ze"}},
      {"#negativo:x:-5010:ze\n", false},
      {"#grande:x:4294967296:ze\n", false},
      {"#estouro:x:99999999999999999999999:ze\n", false},
      {"#hexa:x:0x5011:ze\n", false},
      {"#vazio:x::ze\n", false},
      {"#espaco-depois:x:5012 :ze\n", false},
      {"#sem-gid:x\n", false},
      {"#so-nome\n", false},
      {"#sem-membros:x:5013\n", true, 5013},
      {"#membro-recuado:x:5014: ze\n", true, 5014, {"ze"}},
      {"#espaco-no-fim:x:5015:ze \n", true, 5015, {"ze "}},
      {"#virgulas:x:5016:,,ana, ,ze,\n", true, 5016, {"ana", "ze"}},
      {"#cr:x:5017:ze\r\n", true, 5017, {"ze\r"}},
      {"#nul:x:5018:ze\0resto:x:5030:ze\n"s, true, 5018, {"ze"}},
      {"#dois-pontos:x:5019:ze:mais\n", true, 5019, {"ze:mais"}},
      {"+:::ze\n", true, 0, {"ze"}},
      {"+mais:x:5020:ze\n", true, 5020, {"ze"}},
      {"-menos:x::ze\n", true, 0, {"ze"}},
      {"-menos::ze\n", false},
      {"+nome:\n", true, 0},
      {"+nome\n", true, 0},
      {"+nome:x\n", false},
      {"+nome:x:\n", false},
      {"+grande:x:4294967296:ze\n", false},
      {" +recuado:x::ze\n", false},
      {"   \n", false},
      {"\n", false},
      {"#ultima:x:5021:ze", true, 5021, {"ze"}},
  };
  return grafias;
}

std::string DescreverGrupos(const std::vector<GroupFileEntry>& grupos) {
  std::string r;
  for (const GroupFileEntry& g : grupos) {
    r += "[" + std::to_string(g.Line) + " " + g.Group.Name + " " + std::to_string(g.Gid) + ":";
    for (const std::string& m : g.Group.Members) r += " " + m;
    r += "]";
  }
  return r;
}

std::string DescreverFontes(const NameServiceSources& s) {
  std::string r = s.Valid ? (s.Configured ? "configured:" : "default:") : "refused:";
  for (const std::string& f : s.Sources) r += " [" + f + "]";
  return r;
}

// The tests that ask the C library run again in a new process of this program, which finds the
// chroot's folder in this variable; a process that has read the machine's configuration keeps it after
// a chroot, one that has read none reads the chroot's.
constexpr const char* kChrootNssDoTeste = "ESOCIAL_TESTE_CHROOT_NSS";

// A chroot for the C library: /etc/passwd and /etc/group (and /etc/gshadow when given), and the source
// "x" where the C library looks for its modules (the folder of its own file), beside the C library's own
// module of the source "compat" where the system has it (the source "files" is inside the C library).
std::string PrepararChrootNss(const TempDir& dir, const std::string& passwd, const std::string& group,
                              const std::string& gshadow = "") {
  Dl_info libc{};
  if (::dladdr(reinterpret_cast<void*>(&::gnu_get_libc_version), &libc) == 0 || !libc.dli_fname)
    return "skip: the C library's folder is unknown";
  const std::string modulos = dir.Path() + ExtractFileDir(std::filesystem::canonical(libc.dli_fname).string());
  ForceDirectories(dir.File("etc"));
  ForceDirectories(modulos);
  std::filesystem::copy_file(ESOCIAL_NSS_X, modulos + "/libnss_x.so.2");
  const std::string compat = ExtractFileDir(std::filesystem::canonical(libc.dli_fname).string()) + "/libnss_compat.so.2";
  if (FileExists(compat)) std::filesystem::copy_file(compat, modulos + "/libnss_compat.so.2");
  WriteFile(dir.File("etc/passwd"), passwd);
  WriteFile(dir.File("etc/group"), group);
  if (!gshadow.empty()) {
    WriteFile(dir.File("etc/gshadow"), gshadow);
    ::chmod(dir.File("etc/gshadow").c_str(), 0640);
  }
  ::chmod(dir.Path().c_str(), 0755);
  return "";
}

// Whether the chroot at that folder holds the C library's module of the source "compat" (asked before
// entering it: the C library's folder is named outside it).
bool ComCompat(const std::string& chroot) {
  Dl_info libc{};
  return ::dladdr(reinterpret_cast<void*>(&::gnu_get_libc_version), &libc) != 0 && libc.dli_fname &&
         FileExists(chroot + ExtractFileDir(std::filesystem::canonical(libc.dli_fname).string()) + "/libnss_compat.so.2");
}

// Runs the test again in a new process with the chroot's folder: "" when it passed there, "skip: ..."
// when it was skipped, else its output.
std::string NoProcessoNovoNss(const std::string& pasta) {
  const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
  ::unsetenv("GTEST_TOTAL_SHARDS");
  ::unsetenv("GTEST_SHARD_INDEX");
  ::setenv(kChrootNssDoTeste, pasta.c_str(), 1);
  std::string saida;
  const int status = testpki::RunTool(
      {"/proc/self/exe", "--gtest_filter="s + teste->test_suite_name() + "." + teste->name()}, &saida);
  ::unsetenv(kChrootNssDoTeste);
  if (saida.find("[  SKIPPED ] 1 test") != std::string::npos) return "skip: " + saida;
  if (status == 0 && saida.find("[  PASSED  ] 1 test.") != std::string::npos) return "";
  return saida;
}

// Puts the text in place as the file (a new file: the C library sees the change).
void TrocarArquivo(const std::string& arquivo, const std::string& texto) {
  WriteFile(arquivo + ".novo", texto);
  std::rename((arquivo + ".novo").c_str(), arquivo.c_str());
}

// Puts the text in place as the chroot's nsswitch.conf.
void TrocarNsswitch(const std::string& texto) { TrocarArquivo("/etc/nsswitch.conf", texto); }

}  // namespace

// nsswitch.conf is read as the C library reads it, over the class of spellings it accepts and those it
// refuses (GrafiasNss). And for every spelling, what the C library does not read leaves the reading as
// it is: comments and blank lines before it, a line of a database it does not know (even with actions
// it could not read), a last line without its line feed; a line of the database before one in force.
TEST(Accounts, NsswitchIsReadAsTheCLibraryReadsIt) {
  for (const GrafiaNss& g : GrafiasNss()) {
    SCOPED_TRACE(testing::PrintToString(g.texto) + " " + g.base);
    NameServiceSources esperada;
    esperada.Valid = g.valida;
    esperada.Configured = g.configurada;
    esperada.Sources = g.fontes;
    const std::string lida = DescreverFontes(esperada);
    EXPECT_EQ(DescreverFontes(ReadNameServiceSources(g.texto, g.base)), lida);
    for (const std::string& antes : {"# a comment\n\n \t\n"s, "automount: files [BAD\n"s})
      EXPECT_EQ(DescreverFontes(ReadNameServiceSources(antes + g.texto, g.base)), lida) << antes;
    if (g.texto.empty() || g.texto.back() == '\n') {
      EXPECT_EQ(DescreverFontes(ReadNameServiceSources(g.texto + g.base + ": ldap", g.base)), lida);
    }
    if (g.configurada) {
      EXPECT_EQ(DescreverFontes(ReadNameServiceSources(g.base + ": ldap sss\n"s + g.texto, g.base)), lida);
    }
  }
  EXPECT_TRUE(SourcesListEveryEntry({}));
  EXPECT_TRUE(SourcesListEveryEntry({"files", "compat", "systemd"}));
  for (const char* fonte : {"ldap", "sss", "nis", "x", "Files", "#", "files:x", "winbind"})
    EXPECT_FALSE(SourcesListEveryEntry({"files", fonte})) << fonte;
}

// The C library's own reading, seen from inside a chroot: under each spelling, the account and the
// group of the source "x" are found exactly when "x" is a source of the database read, and root's
// (in the chroot's files) exactly when "files" is one, or the database has no line (its default is
// the files); nothing is found when the C library refuses the configuration. The spellings whose
// reading its lookups cannot show are the exceptions, each with its reason.
TEST(Accounts, TheCLibraryReadsNsswitchAsTheProgramDoes) {
  const char* chroot = std::getenv(kChrootNssDoTeste);
  if (!chroot) {
    if (::geteuid() != 0) GTEST_SKIP() << "a chroot needs root";
    TempDir dir;
    const std::string pronta = PrepararChrootNss(dir, "root:x:0:0:root:/root:/bin/sh\n", "root:x:0:\n");
    if (!pronta.empty()) GTEST_SKIP() << pronta;
    EXPECT_CHILD_OK(NoProcessoNovoNss(dir.Path()));
    return;
  }
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::chroot(chroot) != 0 || ::chdir("/") != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    TrocarNsswitch("passwd: files x\n");
    if (!::getpwnam("xuser"))
      return "the C library found no account of the source x: the chroot's nsswitch.conf or libnss_x.so.2 was not read";
    std::string r;
    for (const GrafiaNss& g : GrafiasNss()) {
      if (g.semConsulta) continue;
      TrocarNsswitch(g.texto);
      const bool passwd = std::string(g.base) == "passwd";
      const bool x = passwd ? ::getpwnam("xuser") != nullptr : ::getgrnam("xgrupo") != nullptr;
      const bool files = passwd ? ::getpwnam("root") != nullptr : ::getgrnam("root") != nullptr;
      const auto tem = [&g](const char* f) { return std::find(g.fontes.begin(), g.fontes.end(), f) != g.fontes.end(); };
      if (x != (g.valida && tem("x")) || files != (g.valida && (!g.configurada || tem("files"))))
        r += testing::PrintToString(g.texto) + ": x " + (x ? "found" : "not found") + ", root " +
             (files ? "found" : "not found") + "\n";
    }
    return r;
  }));
}

// /etc/group is read as a login reads it, over the class of lines it reads as groups and those it does
// not (GrafiasGrupo): each line alone, and after lines of every kind, numbered in the file.
TEST(Accounts, GroupFileIsReadAsALoginReadsIt) {
  const std::string antes = "root:x:0:\n\n#comentario\n";
  for (const GrafiaGrupo& g : GrafiasGrupo()) {
    SCOPED_TRACE(testing::PrintToString(g.linha));
    std::vector<GroupFileEntry> esperados;
    if (g.grupo) {
      const std::string nome = g.linha.substr(0, g.linha.find_first_of(":\n"));
      esperados.push_back({g.gid, {nome, "", g.membros}, 1});
    }
    EXPECT_EQ(DescreverGrupos(ReadGroupFileAsLogin(g.linha)), DescreverGrupos(esperados));
    for (GroupFileEntry& e : esperados) e.Line = 4;
    esperados.insert(esperados.begin(), GroupFileEntry{0, {"root", "x", {}}, 1});
    EXPECT_EQ(DescreverGrupos(ReadGroupFileAsLogin(antes + g.linha)), DescreverGrupos(esperados));
  }
  EXPECT_EQ(DescreverGrupos(ReadGroupFileAsLogin("a:x:1:\nb:x:2:")), "[1 a 1:][2 b 2:]");
  EXPECT_TRUE(ReadGroupFileAsLogin("").empty());
}

// The C library's own reading of /etc/group for a login, in a chroot: under the files source, the
// groups getgrouplist gives "ze" besides its primary group are those each spelling lists it in
// (GrafiasGrupo); under compat, a line commented out gives nothing.
TEST(Accounts, ALoginReadsTheGroupFileAsTheProgramDoes) {
  const char* chroot = std::getenv(kChrootNssDoTeste);
  if (!chroot) {
    if (::geteuid() != 0) GTEST_SKIP() << "a chroot needs root";
    TempDir dir;
    const std::string pronta = PrepararChrootNss(dir, "root:x:0:0:root:/root:/bin/sh\nze:x:4400:4400::/:/bin/sh\n",
                                                 "root:x:0:\n");
    if (!pronta.empty()) GTEST_SKIP() << pronta;
    EXPECT_CHILD_OK(NoProcessoNovoNss(dir.Path()));
    return;
  }
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    const bool comCompat = ComCompat(chroot);
    if (::chroot(chroot) != 0 || ::chdir("/") != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    std::string r;
    for (const char* fonte : {"files", "compat"}) {
      const bool compat = std::string(fonte) == "compat";
      if (compat && !comCompat)
        return r.empty() ? "skip: the C library's module of the source compat is not on this system" : r;
      TrocarNsswitch("passwd: files\ngroup: "s + fonte + "\n");
      for (const GrafiaGrupo& g : GrafiasGrupo()) {
        const size_t inicio = g.linha.find_first_not_of(" \t");
        const char primeiro = inicio == std::string::npos ? '\0' : g.linha[inicio];
        // compat reads "+" and "-" lines as its own references to other sources.
        if (compat && (primeiro == '+' || primeiro == '-')) continue;
        TrocarArquivo("/etc/group", "root:x:0:\n" + g.linha);
        gid_t lista[16];
        int n = 16;
        if (::getgrouplist("ze", 4400, lista, &n) < 0) return r + "getgrouplist: more than 16 groups";
        std::vector<unsigned long> deu(lista, lista + n);
        deu.erase(std::remove(deu.begin(), deu.end(), 4400ul), deu.end());
        const bool listaZe = g.grupo && std::find(g.membros.begin(), g.membros.end(), "ze") != g.membros.end();
        const std::vector<unsigned long> esperado =
            listaZe && !(compat && primeiro == '#') ? std::vector<unsigned long>{g.gid} : std::vector<unsigned long>{};
        if (deu != esperado) r += std::string(fonte) + " " + testing::PrintToString(g.linha) + ": " + testing::PrintToString(deu) + "\n";
      }
    }
    return r;
  }));
}

// Who a group can hold, with the test's databases: the user "eu" (4242) and its private group; "ana"
// (4245); "equipe" (4243) with another member; "primaria" (4244), another account's primary group;
// root's gshadow entry; five lines of /etc/group. Each case adds what it needs: a second entry of the
// gid, gshadow members, administrators and passwords, readable or not, a group password, lines of
// /etc/group commented out (read by a login under the files source, not under compat), a line of over
// 4 MiB, 10,000 entries of the gid, nsswitch.conf spellings, databases that fail. The reason is the
// first found: a member, gshadow, a password, a primary group, then what the databases could not tell,
// naming the source judged. gshadow is asked once, however many entries the gid has.
TEST(Accounts, ReachOfGroupTellsWhyAGroupCanHoldAnotherUser) {
  using Why = GroupReach::Why;
  testing_support::ContasDeTeste base;
  base.Conta("root", 0, 0).Conta("eu", 4242, 4242).Conta("ana", 4245, 4245).Conta("bia", 4246, 4244);
  base.Grupo(0, "root").Grupo(4242, "eu").Grupo(4243, "equipe", {"eu", "ana"}).Grupo(4244, "primaria");
  base.Grupo(4245, "ana").Sombra("root", {}, {}, "*").SombraLegivel(true);
  using Ajuste = std::function<void(testing_support::ContasDeTeste&)>;
  const auto nada = [](testing_support::ContasDeTeste&) {};
  const auto nss = [](std::string texto) -> Ajuste {
    return [texto](testing_support::ContasDeTeste& c) { c.Configuracao(texto); };
  };
  const auto senhaDoGrupo = [](std::string senha) -> Ajuste {
    return [senha](testing_support::ContasDeTeste& c) { c.Grupo(4260, "senha", {}, senha); };
  };
  const auto senhaNoGshadow = [](std::string senha) -> Ajuste {
    return [senha](testing_support::ContasDeTeste& c) { c.Sombra("eu", {}, {}, senha); };
  };
  // Lines of /etc/group that only a login reads (the sixth line on), under that nsswitch.conf.
  const auto linhas = [](std::vector<std::string> ls, std::string texto = "") -> Ajuste {
    return [ls, texto](testing_support::ContasDeTeste& c) {
      for (const std::string& l : ls) c.LinhaDeGrupo(l);
      c.Configuracao(texto);
    };
  };
  // A line of over 4 MiB: 4,300 members of 1,000 characters, then the last one.
  const auto longa = [](std::string inicio, std::string ultimo) -> Ajuste {
    return [inicio, ultimo](testing_support::ContasDeTeste& c) {
      std::string l = inicio;
      for (int i = 0; i < 4300; ++i) l += std::string(999, 'm') + ",";
      c.LinhaDeGrupo(l + ultimo);
    };
  };
  // 10,000 entries of the user's gid, each with its gshadow entry, the last one's perhaps with "ana".
  const auto dezMil = [](std::vector<std::string> membrosDoUltimo) -> Ajuste {
    return [membrosDoUltimo](testing_support::ContasDeTeste& c) {
      for (int i = 1; i < 10000; ++i) {
        const std::string nome = "eu" + std::to_string(i);
        c.Grupo(4242, nome).Sombra(nome, i == 9999 ? membrosDoUltimo : std::vector<std::string>{});
      }
    };
  };
  const struct {
    const char* caso;
    Ajuste ajuste;
    unsigned long gid = 4242, usuario = 4242;
    Why motivo = Why::None;
    std::string entrada = "";
    size_t linha = 0;        // the entry's line in /etc/group, when a login's reading found the other user
    std::string fonte = "";  // "database:source" of nsswitch.conf judged
  } casos[] = {
      {"the private group", nada},
      {"root's private group, for root", nada, 0, 0},
      {"another member", nada, 4243, 4242, Why::Member},
      {"another account's primary group", nada, 4244, 4242, Why::PrimaryGroup},
      {"the user's group, for root", nada, 4242, 0, Why::PrimaryGroup},
      {"a second entry of the gid with another member",
       [](auto& c) { c.Grupo(4242, "eu-extra", {"ana"}); }, 4242, 4242, Why::Member, "eu-extra"},
      {"a second entry of the same name", [](auto& c) { c.Grupo(4242, "eu", {"ana"}); }, 4242, 4242, Why::Member},
      {"a second entry with a name no account has",
       [](auto& c) { c.Grupo(4242, "eu-extra", {"ninguem"}); }, 4242, 4242, Why::Member, "eu-extra"},
      {"a second entry with the user and root", [](auto& c) { c.Grupo(4242, "eu-extra", {"eu", "root"}); }},
      {"a member in gshadow only", [](auto& c) { c.Sombra("eu", {"ana"}); }, 4242, 4242, Why::ShadowMember},
      {"an administrator in gshadow", [](auto& c) { c.Sombra("eu", {}, {"ana"}); }, 4242, 4242,
       Why::ShadowAdministrator},
      {"gshadow with the user and root", [](auto& c) { c.Sombra("eu", {"eu", "root"}, {"eu"}); }},
      {"gshadow of the second entry",
       [](auto& c) { c.Grupo(4242, "eu-extra").Sombra("eu-extra", {"ana"}); }, 4242, 4242, Why::ShadowMember,
       "eu-extra"},
      {"gshadow that cannot be read adds nothing",
       [](auto& c) { c.Sombra("eu", {"ana"}, {"ana"}, "$6$s$h").SombraLegivel(false); }},
      {"a password in gshadow", senhaNoGshadow("$6$sal$hash"), 4242, 4242, Why::Password},
      {"a locked password in gshadow", senhaNoGshadow("!")},
      {"a password locked with its hash", senhaNoGshadow("!$6$sal$hash")},
      {"no password in gshadow", senhaNoGshadow("*")},
      {"an empty password in gshadow", senhaNoGshadow("")},
      {"a password in the group database", senhaDoGrupo("$6$sal$hash"), 4260, 4242, Why::Password},
      {"the group database sends to gshadow", senhaDoGrupo("x"), 4260},
      {"an empty password in the group database", senhaDoGrupo(""), 4260},
      {"gshadow's password is the one in force",
       [](auto& c) { c.Grupo(4260, "senha", {}, "$6$sal$hash").Sombra("senha", {}, {}, "!"); }, 4260},
      {"the group database's password, gshadow unreadable",
       [](auto& c) { c.Grupo(4260, "senha", {}, "$6$sal$hash").SombraLegivel(false); }, 4260, 4242, Why::Password},
      {"a line commented out with another member", linhas({"#antigos:x:4242:ana"}), 4242, 4242, Why::Member,
       "#antigos", 6},
      {"an indented line commented out", linhas({"   # antigos:x:4242:ana"}), 4242, 4242, Why::Member, "   # antigos", 6},
      {"a line commented out after others", linhas({"#", "#antigos:x:4242:eu", "", "\t#:x:+4242:, ana"}), 4242, 4242,
       Why::Member, "\t#", 9},
      {"a line commented out with the user and root", linhas({"#antigos:x:4242:eu, root"})},
      {"a line commented out of another gid", linhas({"#antigos:x:4250:ana"})},
      {"a line commented out whose gid does not read", linhas({"#antigos:x:4242 :ana", "#antigos:x:-4242:ana"})},
      {"a line commented out gives a group no entry names", linhas({"#antigos:x:4250:ana"}), 4250, 4242, Why::Member,
       "#antigos", 6},
      {"a line commented out, under compat", linhas({"#antigos:x:4242:ana"}, "group: compat\n")},
      {"a line commented out, a login's groups from compat",
       linhas({"#antigos:x:4242:ana"}, "group: files\ninitgroups: compat\n")},
      {"a line commented out, a login's groups from the files",
       linhas({"#antigos:x:4242:ana"}, "group: compat\ninitgroups: files\n"), 4242, 4242, Why::Member, "#antigos", 6},
      {"a line commented out, an initgroups line without sources",
       linhas({"#antigos:x:4242:ana"}, "group: files\ninitgroups:\n"), 4242, 4242, Why::Member, "#antigos", 6},
      {"a line of another gid over 4 MiB", longa("grande:x:4250:", "ana")},
      {"a line commented out over 4 MiB, another member last", longa("#grande:x:4242:", "ana"), 4242, 4242,
       Why::Member, "#grande", 6},
      {"10,000 entries of the gid", dezMil({})},
      {"10,000 entries of the gid, gshadow of the last with another member", dezMil({"ana"}), 4242, 4242,
       Why::ShadowMember, "eu9999"},
      {"gshadow from a source that may not list it, asked by name",
       [](auto& c) { c.Sombra("eu", {"ana"}).Configuracao("gshadow: files ldap\n"); }, 4242, 4242, Why::ShadowMember},
      {"passwd:files x", nss("passwd:files x\n"), 4242, 4242, Why::UsersUnlisted, "", 0, "passwd:x"},
      {"passwd : files x", nss("passwd : files x\n"), 4242, 4242, Why::UsersUnlisted, "", 0, "passwd:x"},
      {"[NOTFOUND=continue]x", nss("passwd: files [NOTFOUND=continue]x\n"), 4242, 4242, Why::UsersUnlisted, "", 0,
       "passwd:x"},
      {"the last passwd line is in force", nss("passwd: files\npasswd: files x\n"), 4242, 4242, Why::UsersUnlisted, "",
       0, "passwd:x"},
      {"an earlier passwd line is not", nss("passwd: files x\npasswd: files\n")},
      {"a last line without its line feed is not read", nss("passwd: files\npasswd: files x")},
      {"group: files x", nss("passwd: files\ngroup: files x\n"), 4242, 4242, Why::GroupsUnlisted, "", 0, "group:x"},
      {"group:files [NOTFOUND=return] ldap", nss("group:files [NOTFOUND=return] ldap\n"), 4242, 4242,
       Why::GroupsUnlisted, "", 0, "group:ldap"},
      {"group: files # the local files", nss("passwd: files\ngroup: files # the local files\n"), 4242, 4242,
       Why::GroupsUnlisted, "", 0, "group:#"},
      {"initgroups: files ldap", nss("group: files\ninitgroups: files ldap\n"), 4242, 4242, Why::GroupsUnlisted, "", 0,
       "initgroups:ldap"},
      {"passwd: ldap files", nss("passwd: ldap files\n"), 4242, 4242, Why::UsersUnlisted, "", 0, "passwd:ldap"},
      {"the sources that list all",
       nss("passwd: files systemd\ngroup: compat [NOTFOUND=return] systemd\ninitgroups: files\n")},
      {"a configuration the C library refuses", nss("passwd: files\nhosts: files [NOTFOUND=talvez] dns\n"), 4242, 4242,
       Why::ConfigurationUnusable},
      {"a passwd line without sources", nss("passwd: files\npasswd:\n"), 4242, 4242, Why::ConfigurationUnusable},
      {"a group line without sources", nss("group [NOTFOUND=return] files\n"), 4242, 4242, Why::ConfigurationUnusable},
      {"a gshadow line without sources", nss("gshadow\n"), 4242, 4242, Why::ConfigurationUnusable},
      {"an initgroups line without sources", nss("initgroups:\n")},
      {"a member comes before the sources", nss("group: files ldap\n"), 4243, 4242, Why::Member},
      {"databases that cannot be read", [](auto& c) { c.Falha(EIO); }, 4242, 4242, Why::Unreadable},
      {"a user database that does not list all", [](auto& c) { c.Falha(ENOTSUP); }, 4242, 4242, Why::UsersUnlisted},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    testing_support::ContasDeTeste contas = base;
    c.ajuste(contas);
    const GroupReach r = ReachOfGroup(contas, c.gid, c.usuario);
    EXPECT_EQ(r.Reason, c.motivo);
    EXPECT_EQ(r.Others, c.motivo != Why::None);
    EXPECT_EQ(r.Entry, c.entrada);
    EXPECT_EQ(r.EntryLine, c.linha);
    EXPECT_EQ(r.Source.empty() ? "" : r.SourceDatabase + ":" + r.Source, c.fonte);
    EXPECT_LE(contas.PerguntasAoGshadow(), 1u);
    const int erro = c.motivo == Why::UsersUnlisted || c.motivo == Why::GroupsUnlisted ? ENOTSUP
                     : c.motivo == Why::ConfigurationUnusable                         ? EINVAL
                     : c.motivo == Why::Unreadable                                   ? EIO
                                                                                     : 0;
    EXPECT_EQ(r.Error, erro);
    const char* nome = c.gid == 0      ? "root"
                       : c.gid == 4243 ? "equipe"
                       : c.gid == 4244 ? "primaria"
                       : c.gid == 4260 ? "senha"
                       : c.gid == 4250 ? ""
                                       : "eu";
    // Databases that could not be read, or were not, name no group.
    EXPECT_EQ(r.Name, c.motivo == Why::Unreadable || c.motivo == Why::ConfigurationUnusable ? "" : nome);
  }
}

// The system's databases, as the C library reads them in a chroot of its own: the user's private
// group holds no one else, nor does root's, though each has 10,000 entries and a line of another gid
// takes over 4 MiB; a group with another member, another account's primary group, a member the user
// database does not know, a second entry of the gid with another member, a member or a password in
// gshadow, do; a line commented out with another member does under the files source, where a login
// gets that group from it (getgrouplist), and not under compat, where it does not; root adds no one;
// a group the databases do not know holds no one. A source that does not list every entry of the user
// or the group database is told so, by name; a source the C library walks counts what it lists (the
// test source "x": its account whose primary group is the user's, its entry of the user's gid with
// another member). As the user, gshadow (which only root reads) adds nothing.
TEST(Accounts, ReachOfGroupAsksTheSystemsDatabases) {
  const char* chroot = std::getenv(kChrootNssDoTeste);
  if (!chroot) {
    if (::geteuid() != 0) GTEST_SKIP() << "a chroot needs root";
    TempDir dir;
    std::string grupos =
        "root:x:0:\neu:x:4242:\nequipe:x:4243:eu,ana\nprimaria:x:4244:\nana:x:4245:\ncomroot:x:4249:root,eu\n"
        "fantasma:x:4250:ninguem\nsolo:x:4251:\nsolo-extra:x:4251:ana\nsombra:x:4253:\nsenha:x:4254:\n"
        "#antigos:x:4255:ana\n   # recuado:x:4256:ana\nvelho:x:4257:\n#velho:x:4257:eu,root\n";
    const std::string sombras = "root:*::\neu:!::\nsombra:!::ana\nsenha:$6$sal$hash::\n";
    const std::string pronta = PrepararChrootNss(
        dir,
        "root:x:0:0:root:/root:/bin/sh\neu:x:4242:4242::/:/bin/sh\nana:x:4245:4245::/:/bin/sh\n"
        "bia:x:4246:4244::/:/bin/sh\n",
        grupos, sombras);
    if (!pronta.empty()) GTEST_SKIP() << pronta;
    // The large databases, put in place for the last checks: a line of another gid of over 4 MiB, and
    // 10,000 entries of the user's gid and of root's, each with its gshadow entry.
    std::string grandes = grupos + "grande:x:4270:", sombrasGrandes = sombras;
    for (int i = 0; i < 4300; ++i) grandes += std::string(999, 'm') + ",";
    grandes += "ana\n";
    for (const char* nome : {"eu", "root"}) {
      const std::string gid = nome == std::string("eu") ? "4242" : "0";
      for (int i = 1; i < 10000; ++i) {
        grandes += nome + std::to_string(i) + ":x:" + gid + ":\n";
        sombrasGrandes += nome + std::to_string(i) + ":!::\n";
      }
    }
    WriteFile(dir.File("etc/group.grande"), grandes);
    WriteFile(dir.File("etc/gshadow.grande"), sombrasGrandes);
    ::chmod(dir.File("etc/gshadow.grande").c_str(), 0640);
    EXPECT_CHILD_OK(NoProcessoNovoNss(dir.Path()));
    return;
  }
  using Why = GroupReach::Why;
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    const bool comCompat = ComCompat(chroot);
    if (::chroot(chroot) != 0 || ::chdir("/") != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    const auto db = CurrentAccountDatabase();
    std::string r;
    const auto ver = [&](unsigned long gid, unsigned long user, Why motivo, const std::string& nome,
                         const std::string& entrada = "", size_t linha = 0, const std::string& fonte = "") {
      const GroupReach g = ReachOfGroup(*db, gid, user);
      const int erro = motivo == Why::UsersUnlisted || motivo == Why::GroupsUnlisted ? ENOTSUP
                       : motivo == Why::ConfigurationUnusable                      ? EINVAL
                                                                                  : 0;
      if (g.Others != (motivo != Why::None) || g.Reason != motivo || g.Error != erro || g.Name != nome ||
          g.Entry != entrada || g.EntryLine != linha || (g.Source.empty() ? "" : g.SourceDatabase + ":" + g.Source) != fonte)
        r += std::to_string(gid) + "/" + std::to_string(user) + ": " + std::to_string(static_cast<int>(g.Reason)) +
             " " + std::to_string(g.Error) + " [" + g.Name + "] [" + g.Entry + "] " + std::to_string(g.EntryLine) + " [" +
             g.SourceDatabase + ":" + g.Source + "]; ";
    };
    // Whether a login of "ana" gets the group, as the C library gives it.
    const auto anaTem = [](gid_t gid) {
      gid_t lista[32];
      int n = 32;
      return ::getgrouplist("ana", 4245, lista, &n) >= 0 && std::find(lista, lista + n, gid) != lista + n;
    };
    for (const char* fontes : {"passwd: files\ngroup: files\n", "passwd: files systemd\ngroup: files systemd\n"}) {
      TrocarNsswitch(fontes);
      ver(4242, 4242, Why::None, "eu");
      ver(4243, 4242, Why::Member, "equipe");
      ver(4244, 4242, Why::PrimaryGroup, "primaria");
      ver(4249, 4242, Why::None, "comroot");
      ver(4250, 4242, Why::Member, "fantasma");
      ver(4251, 4242, Why::Member, "solo", "solo-extra");
      ver(4253, 4242, Why::ShadowMember, "sombra");
      ver(4254, 4242, Why::Password, "senha");
      ver(4255, 4242, Why::Member, "", "#antigos", 12);
      ver(4256, 4242, Why::Member, "", "   # recuado", 13);
      ver(4257, 4242, Why::None, "velho");
      ver(4247, 4242, Why::None, "");
      ver(0, 0, Why::None, "root");
      ver(4242, 0, Why::PrimaryGroup, "eu");
    }
    if (!anaTem(4255) || !anaTem(4256)) r += "files: a login of ana lacks 4255 or 4256; ";
    if (comCompat) {
      TrocarNsswitch("passwd: files\ngroup: compat\n");
      ver(4255, 4242, Why::None, "");
      ver(4256, 4242, Why::None, "");
      ver(4242, 4242, Why::None, "eu");
      ver(4243, 4242, Why::Member, "equipe");
      if (anaTem(4255) || anaTem(4256) || !anaTem(4243)) r += "compat: a login of ana has 4255 or 4256, or lacks 4243; ";
    }
    TrocarNsswitch("passwd: files [NOTFOUND=return] ldap\ngroup: files\n");
    ver(4242, 4242, Why::UsersUnlisted, "eu", "", 0, "passwd:ldap");
    TrocarNsswitch("passwd: files\ngroup: files ldap\n");
    ver(4242, 4242, Why::GroupsUnlisted, "eu", "", 0, "group:ldap");
    TrocarNsswitch("passwd: files\ngroup: files # the local files\n");
    ver(4242, 4242, Why::GroupsUnlisted, "eu", "", 0, "group:#");
    TrocarNsswitch("passwd: files\ngroup: files [NOTFOUND=continue]x\n");
    ver(4242, 4242, Why::Member, "eu", "xgrupo");
    TrocarNsswitch("passwd : files x\ngroup: files\n");
    ver(4242, 4242, Why::PrimaryGroup, "eu");
    for (const char* inutil : {"passwd: files\ngroup: files\nhosts: files [NOTFOUND=talvez] dns\n", "passwd: files\ngroup:\n"}) {
      TrocarNsswitch(inutil);
      ver(4242, 4242, Why::ConfigurationUnusable, "");
    }
    // The large databases.
    TrocarNsswitch("passwd: files\ngroup: files\n");
    if (std::rename("/etc/group.grande", "/etc/group") != 0 || std::rename("/etc/gshadow.grande", "/etc/gshadow") != 0)
      return r + "rename: " + std::strerror(errno);
    ver(4242, 4242, Why::None, "eu");
    ver(0, 0, Why::None, "root");
    ver(4242, 0, Why::PrimaryGroup, "eu");
    ver(4270, 4242, Why::Member, "grande");
    if (!anaTem(4270)) r += "a login of ana lacks 4270; ";
    // The user, who cannot read gshadow.
    if (::setgroups(0, nullptr) != 0 || ::setgid(4242) != 0 || ::setuid(4242) != 0)
      return r + "setuid: " + std::strerror(errno);
    ver(4242, 4242, Why::None, "eu");
    ver(4243, 4242, Why::Member, "equipe");
    ver(4251, 4242, Why::Member, "solo", "solo-extra");
    ver(4253, 4242, Why::None, "sombra");
    ver(4254, 4242, Why::None, "senha");
    ver(4255, 4242, Why::Member, "", "#antigos", 12);
    return r;
  }));
}
