#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Accounts.h"
#include "platform/FileUtils.h"
#include "support/ContasDeTeste.h"
#include "support/ProcessoFilho.h"
#include "support/TestSupport.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::WriteFile;

TEST(FileUtils, PathParts) {
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/b"), "/a/b/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/b/"), "/a/b/");
  EXPECT_EQ(ExtractFilePath("/a/b/c.xml"), "/a/b/");
  EXPECT_EQ(ExtractFileDir("/a/b/c.xml"), "/a/b");
  EXPECT_EQ(ExtractFileName("/a/b/c.xml"), "c.xml");
  EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
  EXPECT_EQ(ChangeFileExt("/a/prog", ".ini"), "/a/prog.ini");
  EXPECT_EQ(ChangeFileExt("/a/prog.bin", ".ini"), "/a/prog.ini");
}

TEST(FileUtils, JoinPathPutsOneSeparatorBetweenFolderAndName) {
  const struct {
    const char *pasta, *nome, *esperado;
  } casos[] = {
      {"/dados/empresas", "0001", "/dados/empresas/0001"},
      {"/dados/empresas/", "0001", "/dados/empresas/0001"},
      {"/dados/empresas/", "/TAB/", "/dados/empresas/TAB/"},
      {"//servidor/folha", "0001/", "//servidor/folha/0001/"},
      {"/", "Docs", "/Docs"},
      {"", "Docs", "Docs"},
      {"", "/etc/x", "/etc/x"},
      {"", "//servidor/x", "//servidor/x"},
      {"relativa", "", "relativa/"},
  };
  for (const auto& c : casos) EXPECT_EQ(JoinPath(c.pasta, c.nome), c.esperado) << c.pasta << " + " << c.nome;
}

TEST(FileUtils, FailuresArePortugueseNamingThePathAndTheReason) {
  TempDir dir;
  WriteFile(dir.File("plain"), "x");
  ForceDirectories(dir.File("pasta"));
  auto mensagem = [](auto&& f) -> std::string {
    try {
      f();
    } catch (const EFileError& e) {
      return e.what();
    }
    return "(nenhum erro)";
  };
  const std::string none = dir.File("none"), sob = dir.File("plain/sub"), pasta = dir.File("pasta");
  const struct {
    std::string obtida, esperada;
  } casos[] = {
      {mensagem([&] { ReadFileBytes(none); }),
       "Não foi possível abrir o arquivo \"" + none + "\": arquivo ou pasta inexistente"},
      {mensagem([&] { ReadFileBytes(pasta); }),
       "Não foi possível ler o arquivo \"" + pasta + "\": é uma pasta, não um arquivo"},
      {mensagem([&] { WriteFileBytes(sob + "/out.txt", "x"); }),
       "Não foi possível criar o arquivo \"" + sob + "/out.txt\": não é uma pasta"},
      {mensagem([&] { AppendFileBytes(sob, "x"); }), "Não foi possível abrir o arquivo \"" + sob + "\": não é uma pasta"},
      // A file where a folder of the path should be: that part is named.
      {mensagem([&] { ForceDirectories(sob); }),
       "Não foi possível criar a pasta \"" + dir.File("plain") + "\": já existe um arquivo com esse nome"},
      {mensagem([&] { ForceDirectories(dir.File("plain")); }),
       "Não foi possível criar a pasta \"" + dir.File("plain") + "\": já existe um arquivo com esse nome"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.obtida, c.esperada);
}

TEST(FileUtils, SystemReasonsInPortuguese) {
  const struct {
    int codigo;
    const char* texto;
  } casos[] = {
      {ENOENT, "arquivo ou pasta inexistente"}, {EACCES, "permissão negada"},
      {EPERM, "permissão negada"},              {ENOSPC, "não há espaço livre no disco"},
      {ENOTDIR, "não é uma pasta"},             {EISDIR, "é uma pasta, não um arquivo"},
      {EROFS, "sistema de arquivos somente para leitura"},
      {EMFILE, "arquivos abertos demais"},      {EBUSY, "em uso"},
      {ESTALE, "mudou de lugar durante a operação"},
      {ERANGE, "o resultado não cabe no espaço reservado para ele"},
      {ECONNREFUSED, "conexão recusada"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(SysErrorMessage(c.codigo), c.texto) << c.codigo;
    EXPECT_EQ(SysErrorInOwnWords(c.codigo), c.texto) << c.codigo;
  }
  // Any other cause: the system's text and its number, never an empty reason; in the program's own
  // words only, its number alone.
  EXPECT_EQ(SysErrorMessage(EPROTO), std::string(std::strerror(EPROTO)) + " (erro " + std::to_string(EPROTO) + ")");
  EXPECT_EQ(SysErrorInOwnWords(EPROTO), "erro " + std::to_string(EPROTO) + " do sistema");
}

TEST(FileUtils, ExactNameFirstThenWithoutCase) {
  TempDir dir;
  ::mkdir(dir.File("Schemas").c_str(), 0755);
  WriteFile(dir.File("Schemas/evtAdmissao.xsd"), "x");
  WriteFile(dir.File("a.txt"), "lower");
  WriteFile(dir.File("A.TXT"), "upper");
  EXPECT_EQ(FindPathIgnoringCase(dir.File("SCHEMAS/EVTADMISSAO.XSD")), dir.File("Schemas/evtAdmissao.xsd"));
  EXPECT_EQ(FindPathIgnoringCase(dir.File("A.TXT")), dir.File("A.TXT"));
  EXPECT_EQ(FindPathIgnoringCase(dir.File("a.txt")), dir.File("a.txt"));
  EXPECT_EQ(FindPathIgnoringCase(dir.File("missing/x.xsd")), "");
}

TEST(FileUtils, ListingsHoldSortedRegularFilesMatchingTheMask) {
  TempDir dir;
  for (const char* n : {"b.xml", "A.XML", "c.txt", "README"}) WriteFile(dir.File(n), "x");
  ::mkdir(dir.File("folder.xml").c_str(), 0755);
  ::symlink(dir.Path().c_str(), dir.File("link.xml").c_str());  // a link to a folder
  EXPECT_EQ(ListFiles(dir.Path(), "*.xml"), (std::vector<std::string>{"A.XML", "b.xml"}));
  EXPECT_EQ(ListFiles(dir.Path(), "*.*"), (std::vector<std::string>{"A.XML", "b.xml", "c.txt", "README"}));
  EXPECT_EQ(ListFiles(dir.Path(), "?.TXT"), (std::vector<std::string>{"c.txt"}));
  EXPECT_TRUE(ListFiles(dir.File("missing"), "*").empty());
  EXPECT_TRUE(MatchesMask("a[1].xml", "a[1].*"));  // "[" is an ordinary character
  EXPECT_FALSE(MatchesMask("a1.xml", "a[1].*"));
}

TEST(FileUtils, ForceDirectoriesAndDeleteWithoutFollowingLinks) {
  TempDir dir, outside;
  WriteFile(outside.File("keep.txt"), "precious");
  ForceDirectories(dir.File("x/y/z"));
  EXPECT_TRUE(DirectoryExists(dir.File("x/y/z")));
  WriteFile(dir.File("x/y/z/f.txt"), "x");
  ::symlink(outside.Path().c_str(), dir.File("x/y/link").c_str());
  ::symlink(outside.File("keep.txt").c_str(), dir.File("x/filelink").c_str());
  EXPECT_TRUE(DeleteTree(dir.File("x")));
  EXPECT_FALSE(PathExists(dir.File("x")));
  EXPECT_EQ(testing_support::ReadFile(outside.File("keep.txt")), "precious");
  EXPECT_FALSE(DeleteTree(dir.File("x")));

  WriteFile(dir.File("plain"), "x");
  EXPECT_THROW(ForceDirectories(dir.File("plain/sub")), EFileError);
}

// A folder held by its descriptor: a sub-folder opens from it, never through a link; entries are
// told apart without following links; a removal walks by descriptors, so a sub-folder swapped for
// a link to another folder while it is being removed (the hook does the swap) never leads outside.
TEST(FileUtils, FolderHandleWalksByDescriptorsAndNeverThroughALink) {
  TempDir dir, outside;
  WriteFile(outside.File("keep.txt"), "precious");
  ForceDirectories(dir.File("d/sub"));
  WriteFile(dir.File("d/sub/a.txt"), "x");
  WriteFile(dir.File("d/sub/b.txt"), "x");
  WriteFile(dir.File("d/f.txt"), "x");
  ::symlink(outside.Path().c_str(), dir.File("d/link").c_str());
  ::symlink(dir.File("d").c_str(), dir.File("dlink").c_str());

  EXPECT_FALSE(FolderHandle::Open(dir.File("dlink"), false).IsOpen());
  const FolderHandle viaLink = FolderHandle::Open(dir.File("dlink/"), true);
  ASSERT_TRUE(viaLink.IsOpen());
  EXPECT_TRUE(viaLink.SameAs(dir.File("d")));
  EXPECT_FALSE(viaLink.SameAs(outside.Path()));
  EXPECT_FALSE(FolderHandle::Open(dir.File("d/f.txt"), true).IsOpen());

  const FolderHandle d = FolderHandle::Open(dir.File("d"), false);
  ASSERT_TRUE(d.IsOpen());
  EXPECT_EQ(d.Names(), (std::vector<std::string>{"f.txt", "link", "sub"}));
  EXPECT_EQ(d.KindOf("f.txt"), FolderHandle::Kind::File);
  EXPECT_EQ(d.KindOf("sub"), FolderHandle::Kind::Folder);
  EXPECT_EQ(d.KindOf("link"), FolderHandle::Kind::Link);
  EXPECT_EQ(d.KindOf("none"), FolderHandle::Kind::Missing);
  EXPECT_TRUE(d.OpenSub("sub").IsOpen());
  EXPECT_FALSE(d.OpenSub("link").IsOpen());
  EXPECT_FALSE(d.OpenSub("f.txt").IsOpen());
  EXPECT_FALSE(d.OpenSub("../d").IsOpen());  // a name of the folder itself only
  EXPECT_FALSE(d.Remove("../d"));
  EXPECT_TRUE(DirectoryExists(dir.File("d")));

  // A link is removed itself.
  EXPECT_TRUE(d.Remove("link"));
  EXPECT_EQ(ReadFileBytes(outside.File("keep.txt")), "precious");

  // "sub" swapped for a link to the outside folder once its first file is reached: its other file
  // is removed where the folder went, the link in its place goes, and nothing outside is touched.
  WriteFile(outside.File("b.txt"), "precious");
  std::vector<std::string> seen;
  const EntryHook swap = [&](const std::string& rel) {
    seen.push_back(rel);
    if (rel != "sub/a.txt") return;
    ::rename(dir.File("d/sub").c_str(), dir.File("d/moved").c_str());
    ::symlink(outside.Path().c_str(), dir.File("d/sub").c_str());
  };
  EXPECT_TRUE(d.Remove("sub", swap));
  EXPECT_EQ(seen, (std::vector<std::string>{"sub", "sub/a.txt", "sub/b.txt"}));
  EXPECT_FALSE(PathExists(dir.File("d/sub")));
  EXPECT_TRUE(DirectoryExists(dir.File("d/moved")));
  EXPECT_FALSE(PathExists(dir.File("d/moved/b.txt")));
  EXPECT_EQ(ReadFileBytes(outside.File("keep.txt")), "precious");
  EXPECT_EQ(ReadFileBytes(outside.File("b.txt")), "precious");
  EXPECT_TRUE(d.Remove("missing"));
}

TEST(FileUtils, WriteKeepsTheModeOrSetsTheOneGiven) {
  TempDir dir;
  auto modo = [](const std::string& f) {
    struct stat st {};
    ::stat(f.c_str(), &st);
    return st.st_mode & 0777;
  };
  const std::string f = dir.File("segredo.ini");
  WriteFileBytes(f, "a", 0600);
  EXPECT_EQ(modo(f), 0600u);
  ::chmod(f.c_str(), 0640);
  WriteFileBytes(f, "b");
  EXPECT_EQ(modo(f), 0640u);
  WriteFileBytes(f, "c", 0600);
  EXPECT_EQ(modo(f), 0600u);
  EXPECT_EQ(ReadFileBytes(f), "c");
}

TEST(FileUtils, WritesReplaceWholeAndAppend) {
  TempDir dir;
  std::string f = dir.File("out.txt");
  WriteFileBytes(f, "first");
  WriteFileBytes(f, "second");
  AppendFileBytes(f, "+more");
  EXPECT_EQ(ReadFileBytes(f), "second+more");
  EXPECT_EQ(ListFiles(dir.Path(), "*").size(), 1u);  // no temporary file left
  WriteFile(dir.File("plain"), "x");
  EXPECT_THROW(WriteFileBytes(dir.File("plain/out.txt"), "x"), EFileError);
  EXPECT_THROW(AppendFileBytes(dir.File("plain/out.txt"), "x"), EFileError);
  EXPECT_THROW(ReadFileBytes(dir.File("none")), EFileError);
  EXPECT_GT(FileDateTime(f), EncodeDate(2020, 1, 1));
  EXPECT_EQ(FileDateTime(dir.File("none")), 0);
}

namespace {

using testing_support::InChild;
using testing_support::PrivateMounts;

size_t OpenDescriptors() {
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)e;
    ++n;
  }
  return n;
}

std::string Describe(const RemovalReport& r) {
  std::string s = "removed " + std::to_string(r.Removed) + ", left " + std::to_string(r.LeftCount) + ":";
  for (const EntryLeft& e : r.Left) s += " " + e.Path + " (" + SysErrorMessage(e.Error) + ")";
  s += "; mounts:";
  for (const ListedPath& m : r.MountPoints) s += " " + m.Path;
  return s;
}

const FolderHandle::Decider kRemoveAll = [](const FolderHandle::Entry&) { return FolderHandle::Action::Remove; };

// A chain of `depth` folders named `name` under the folder, built by descriptors (no path is
// longer than one name), with a file at the bottom.
void BuildChain(const std::string& folder, const std::string& name, int depth) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int i = 0; i < depth && fd >= 0; ++i) {
    ::mkdirat(fd, name.c_str(), 0755);
    const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = sub;
  }
  if (fd < 0) return;
  const int f = ::openat(fd, "fundo.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (f >= 0) ::close(f);
  ::close(fd);
}

}  // namespace

// What could not be removed is told with its reason, and the rest of the tree still goes: a
// sub-folder another user owns (the walk runs as an unprivileged user, since the tests may run as
// root, whom permission bits do not stop); a read-only file system; descriptors used up (the
// sub-folders that need one stay, the files beside them go).
TEST(FileUtils, WalkTellsWhatStaysAndWhy) {
  TempDir dir;
  const std::string d = dir.File("d");
  const auto fill = [&] {
    std::filesystem::remove_all(d);
    ForceDirectories(d + "/livre/sub");
    ForceDirectories(d + "/trava");
    WriteFile(d + "/livre/sub/a.txt", "x");
    WriteFile(d + "/trava/b.txt", "x");
    WriteFile(d + "/solto.txt", "x");
  };

  fill();
  const uid_t nobody = 65534;
  for (const std::string& p : {d, d + "/livre", d + "/livre/sub", d + "/livre/sub/a.txt", d + "/solto.txt"})
    ASSERT_EQ(::chown(p.c_str(), nobody, nobody), 0) << p;
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    const FolderHandle h = FolderHandle::Open(d, false);
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) return std::string("skip: no other user: ") + std::strerror(errno);
    const RemovalReport r = h.Walk(kRemoveAll);
    if (r.Removed != 2 || r.LeftCount != 1 || r.Left.at(0).Path != "trava/b.txt" || r.Left[0].Error != EACCES)
      return Describe(r);
    return "";
  }));
  EXPECT_FALSE(PathExists(d + "/livre"));
  EXPECT_TRUE(FileExists(d + "/trava/b.txt"));

  fill();
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (std::string s = PrivateMounts(); !s.empty()) return s;
    if (::mount(d.c_str(), d.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, d.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
      return std::string("skip: no read-only bind mount: ") + std::strerror(errno);
    const RemovalReport r = FolderHandle::Open(d, false).Walk(kRemoveAll);
    std::vector<std::string> left;
    for (const EntryLeft& e : r.Left)
      if (e.Error == EROFS) left.push_back(e.Path);
    if (r.Removed != 0 || left != std::vector<std::string>{"livre/sub/a.txt", "solto.txt", "trava/b.txt"})
      return Describe(r);
    return "";
  }));
  EXPECT_TRUE(FileExists(d + "/livre/sub/a.txt"));

  fill();
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    const FolderHandle h = FolderHandle::Open(d, false);
    // Every descriptor the limit allows taken.
    int highest = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
      highest = std::max(highest, std::stoi(e.path().filename().string()));
    const rlimit lim{static_cast<rlim_t>(highest + 1), static_cast<rlim_t>(highest + 1)};
    if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) return std::string("setrlimit: ") + std::strerror(errno);
    while (::open("/dev/null", O_RDONLY) >= 0) {
    }
    if (errno != EMFILE) return std::string("open: ") + std::strerror(errno);
    const RemovalReport r = h.Walk(kRemoveAll);
    if (r.Removed != 1 || r.LeftCount != 2 || r.Left.at(0).Path != "livre" || r.Left[0].Error != EMFILE ||
        r.Left.at(1).Path != "trava")
      return Describe(r);
    return "";
  }));
  EXPECT_FALSE(PathExists(d + "/solto.txt"));
  EXPECT_TRUE(FileExists(d + "/trava/b.txt"));
}

// Another file system mounted inside the tree (a disk of its own, or a folder of the same disk
// bound there) is never walked: it is listed and left with what it holds, and the rest goes;
// DeleteTree says so naming it.
TEST(FileUtils, WalkStaysOnItsOwnFileSystem) {
  TempDir dir, outside;
  const std::string d = dir.File("d");
  ForceDirectories(d + "/disco");
  ForceDirectories(d + "/ligada");
  ForceDirectories(d + "/sub");
  WriteFile(d + "/sub/a.txt", "x");
  WriteFile(outside.File("b.txt"), "fora");
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (std::string s = PrivateMounts(); !s.empty()) return s;
    if (::mount("tmpfs", (d + "/disco").c_str(), "tmpfs", 0, "size=1m") != 0)
      return std::string("skip: no tmpfs: ") + std::strerror(errno);
    if (::mount(outside.Path().c_str(), (d + "/ligada").c_str(), nullptr, MS_BIND, nullptr) != 0)
      return std::string("skip: no bind mount: ") + std::strerror(errno);
    WriteFile(d + "/disco/c.txt", "outro disco");
    const RemovalReport r = FolderHandle::Open(d, false).Walk(kRemoveAll);
    if (r.Removed != 1 || r.LeftCount != 0 || r.MountPoints != std::vector<ListedPath>{{"disco"}, {"ligada"}})
      return Describe(r);
    if (ReadFileBytes(d + "/disco/c.txt") != "outro disco" || ReadFileBytes(outside.File("b.txt")) != "fora")
      return "a mounted file system was walked";
    const std::string msg = testing_support::MensagemDe<EFileError>([&] { DeleteTree(d); });
    if (msg != "Não foi possível apagar \"" + d + "/disco\": é um ponto de montagem de outro sistema de arquivos")
      return msg;
    return "";
  }));
  EXPECT_FALSE(PathExists(d + "/sub"));
  EXPECT_EQ(ReadFileBytes(outside.File("b.txt")), "fora");
}

// Any depth with a bounded stack, descriptors and memory: a tree 10,000 folders deep goes with
// 1,024 descriptors on a thread of 1 MiB of stack, and one 3,000 deep of 255-byte names without
// memory growing with the depth squared; every descriptor opened is closed, also when the decider
// raises (bad_alloc) deep down.
TEST(FileUtils, WalkAnyDepthWithBoundedDescriptorsStackAndMemory) {
  TempDir dir;
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    // In memory where the machine allows it: thousands of folders made and removed on a busy disk
    // take long.
    if (PrivateMounts().empty()) ::mount("tmpfs", dir.Path().c_str(), "tmpfs", 0, "size=256m");
    const rlimit lim{1024, 1024};
    if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) return std::string("setrlimit: ") + std::strerror(errno);
    struct Job {
      std::string dir, result;
    } job{dir.Path(), ""};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 1 << 20);
    pthread_t t;
    const auto run = [](void* arg) -> void* {
      Job& j = *static_cast<Job*>(arg);
      BuildChain(j.dir, "d", 10000);
      const size_t before = OpenDescriptors();
      const RemovalReport r = FolderHandle::Open(j.dir, false).RemoveEntry("d");
      if (r.Removed != 1 || r.RemovedEntries != 10001 || !r.Complete() || PathExists(j.dir + "/d"))
        j.result = "10,000 levels: " + Describe(r);
      else if (OpenDescriptors() != before)
        j.result = "descriptors left open";
      return nullptr;
    };
    if (pthread_create(&t, &attr, run, &job) != 0) return "no thread";
    pthread_join(t, nullptr);
    if (!job.result.empty()) return job.result;

    const std::string longName(255, 'n');
    BuildChain(dir.Path(), longName, 3000);
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    const long before = ru.ru_maxrss;
    const RemovalReport r = FolderHandle::Open(dir.Path(), false).RemoveEntry(longName);
    ::getrusage(RUSAGE_SELF, &ru);
    if (!r.Complete() || r.RemovedEntries != 3001) return "255-byte names: " + Describe(r);
    if (ru.ru_maxrss - before > 64 * 1024) return "memory grew by " + std::to_string(ru.ru_maxrss - before) + " KiB";
    return "";
  }));

  // Memory running out deep down (the decider raises bad_alloc) stops the walk there: every
  // descriptor it opened is closed, and the report says where and why.
  BuildChain(dir.Path(), "e", 40);
  const size_t before = OpenDescriptors();
  const FolderHandle::Decider failDeep = [](const FolderHandle::Entry& e) {
    if (e.RelativePath.size() > 60) throw std::bad_alloc();
    return FolderHandle::Action::Remove;
  };
  {
    const FolderHandle h = FolderHandle::Open(dir.Path(), false);
    const RemovalReport r = h.Walk(failDeep);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.StoppedAt.size(), 61u);
    EXPECT_FALSE(r.StoppedAtCut);
    EXPECT_EQ(r.StopReason, "memória insuficiente");
    EXPECT_EQ(r.Removed, 0u);
    EXPECT_FALSE(r.Complete());
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_TRUE(DeleteTree(dir.File("e")));
}

// A walk that stops part way counts exactly what it removed: the entries removed in a folder that
// now stays (it was to go with its content) count each, a folder removed whole counts once; the
// reason is the system's for a system error, else the exception's message.
TEST(FileUtils, WalkStoppedPartWayCountsWhatItRemoved) {
  TempDir dir;
  const struct {
    const char* stopAt;
    std::exception_ptr error;
    size_t removed;
    const char* reason;
  } cases[] = {
      {"x/y/3.txt", std::make_exception_ptr(std::system_error(EROFS, std::generic_category())), 4,
       "sistema de arquivos somente para leitura"},
      {"z.txt", std::make_exception_ptr(std::runtime_error("falhou")), 2, "falhou"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopAt);
    std::filesystem::remove_all(dir.File("d"));
    for (const char* f : {"a/1.txt", "x/1.txt", "x/2.txt", "x/w/0.txt", "x/y/3.txt", "x/y/4.txt", "z.txt"}) {
      ForceDirectories(ExtractFileDir(dir.File(std::string("d/") + f)));
      WriteFile(dir.File(std::string("d/") + f), "x");
    }
    const FolderHandle::Decider decide = [&c](const FolderHandle::Entry& e) {
      if (e.RelativePath == c.stopAt) std::rethrow_exception(c.error);
      return FolderHandle::Action::Remove;
    };
    const RemovalReport r = FolderHandle::Open(dir.File("d"), false).Walk(decide);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.StoppedAt, c.stopAt);
    EXPECT_EQ(r.StopReason, c.reason);
    // a (whole), then x/1.txt, x/2.txt and x/w (whole) in x, which stays.
    EXPECT_EQ(r.Removed, c.removed) << Describe(r);
    EXPECT_FALSE(PathExists(dir.File("d/a")));
    EXPECT_TRUE(PathExists(dir.File(std::string("d/") + c.stopAt)));
  }
}

// Paths listed in a report are cut keeping their end, never within a character.
TEST(FileUtils, PathTailKeepsTheEnd) {
  const std::string longo = std::string(300, 'p') + "/fundo.txt";
  const struct {
    std::string path;
    size_t max;
    std::string tail;
  } cases[] = {
      {"a/b.txt", 7, "a/b.txt"},
      {longo, 20, "\u2026" + std::string(7, 'p') + "/fundo.txt"},
      {"ação/ção", 7, "\u2026ão"},  // the cut would fall inside "ç": the whole character goes
      {std::string(10, '\x80') + "z", 9, "\u2026\x80\x80z"},  // not UTF-8: at most three bytes skipped
  };
  for (const auto& c : cases) {
    const std::string t = PathTail(c.path, c.max);
    EXPECT_EQ(t, c.tail) << c.path;
    EXPECT_LE(t.size(), c.max);
  }
}

// A report tells which of its paths were cut: the cut mark a cut path starts with is told apart
// from a name that starts with the same character.
TEST(FileUtils, ReportsSayWhichPathsWereCut) {
  TempDir dir;
  const std::string reticencias = "\u2026" + std::string(20, 'r');
  ForceDirectories(dir.File(reticencias));
  WriteFile(dir.File(reticencias + "/a.txt"), "a");
  const std::string longo(RemovalReport::kMaxPathLength, 'l');
  ForceDirectories(dir.File(longo));
  WriteFile(dir.File(longo + "/b.txt"), "b");
  const FolderHandle h = FolderHandle::Open(dir.Path(), false);
  for (const std::string& onde : {reticencias + "/a.txt", longo + "/b.txt"}) {
    SCOPED_TRACE(onde.size());
    const FolderHandle::Decider falha = [&onde](const FolderHandle::Entry& e) {
      if (e.RelativePath == onde) throw std::bad_alloc();
      return e.What == FolderHandle::Kind::Folder ? FolderHandle::Action::Enter : FolderHandle::Action::Keep;
    };
    const RemovalReport r = h.Walk(falha);
    ASSERT_TRUE(r.Stopped);
    const bool cortado = onde.size() > RemovalReport::kMaxPathLength;
    EXPECT_EQ(r.StoppedAtCut, cortado);
    EXPECT_EQ(r.StoppedAt, PathTail(onde, RemovalReport::kMaxPathLength));
    EXPECT_EQ(r.StoppedAt.rfind("\u2026", 0), 0u);  // both start with the mark: only the flag tells them apart
  }
  // What stays is flagged the same way.
  const RemovalReport curto = h.RemoveEntry(reticencias + "/x");
  const RemovalReport cortado = h.RemoveEntry(longo + "/y");
  ASSERT_EQ(curto.Left.size(), 1u);
  ASSERT_EQ(cortado.Left.size(), 1u);
  EXPECT_FALSE(curto.Left[0].Cut);
  EXPECT_EQ(curto.Left[0].Path, reticencias + "/x");
  EXPECT_TRUE(cortado.Left[0].Cut);
  EXPECT_EQ(cortado.Left[0].Path, PathTail(longo + "/y", RemovalReport::kMaxPathLength));
}

// The user's home folders a cleaning must never empty: HOME's and the user database's, each when
// it is an absolute path naming an existing folder, so that a HOME that names something else never
// hides the user database's.
TEST(FileUtils, HomeFoldersAreHomesAndTheUserDatabases) {
  TempDir dir;
  ForceDirectories(dir.File("casa"));
  WriteFile(dir.File("arquivo"), "x");
  const char* antes = std::getenv("HOME");
  const std::string homeAntes = antes ? antes : "";
  const std::string doBanco = UserDatabaseHomeFolder();
  std::vector<std::string> soDoBanco;
  if (!doBanco.empty() && doBanco.front() == '/' && DirectoryExists(doBanco)) soDoBanco.push_back(doBanco);
  std::vector<std::string> ambas = {dir.File("casa")};
  if (!soDoBanco.empty() && soDoBanco.front() != ambas.front()) ambas.push_back(soDoBanco.front());
  const struct {
    const char* home;  // nullptr: unset
    std::vector<std::string> esperadas;
  } casos[] = {
      {nullptr, soDoBanco},
      {"", soDoBanco},
      {".", soDoBanco},
      {"relativa/casa", soDoBanco},
      {"/nao/existe/casa", soDoBanco},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.home ? c.home : "(unset)");
    if (c.home)
      setenv("HOME", c.home, 1);
    else
      unsetenv("HOME");
    EXPECT_EQ(HomeFolders(), c.esperadas);
  }
  setenv("HOME", dir.File("arquivo").c_str(), 1);  // a file is no folder
  EXPECT_EQ(HomeFolders(), soDoBanco);
  setenv("HOME", dir.File("casa").c_str(), 1);
  EXPECT_EQ(HomeFolders(), ambas);
  EXPECT_EQ(HomeFolder(), dir.File("casa"));
  if (!soDoBanco.empty()) {
    setenv("HOME", soDoBanco.front().c_str(), 1);
    EXPECT_EQ(HomeFolders(), soDoBanco);  // the same folder once
  }
  if (antes)
    setenv("HOME", homeAntes.c_str(), 1);
  else
    unsetenv("HOME");
}

// A folder's identity and those of the folders above it, found going up by ".." from its
// descriptor: the same as the folders its path names, to the root; inside a chroot, to the root
// of the chroot.
TEST(FileUtils, FolderHandleAncestryGoesUpToTheRoot) {
  TempDir dir;
  ForceDirectories(dir.File("a/b"));
  ::symlink(dir.File("a/b").c_str(), dir.File("link").c_str());
  const auto identity = [](const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return FileIdentity{st.st_dev, st.st_ino};
  };
  std::vector<FileIdentity> expected;
  for (std::filesystem::path p = dir.File("a/b");; p = p.parent_path()) {
    expected.push_back(identity(p.string()));
    if (p == p.root_path()) break;
  }
  EXPECT_EQ(FolderHandle::Open(dir.File("link"), true).Ancestry(), expected);
  EXPECT_TRUE(FolderHandle().Ancestry().empty());
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::chroot(dir.Path().c_str()) != 0) return std::string("skip: chroot: ") + std::strerror(errno);
    const std::vector<FileIdentity> chain = FolderHandle::Open("/a/b", false).Ancestry();
    if (chain.size() != 3 || chain.back() != identity("/")) return "the chain does not end at the chroot's root";
    return "";
  }));
}

// A folder is opened on a trusted path only when no one but this user and root could have made the
// path lead there: every folder an entry is looked up in, and every folder a ".." leaves, belongs to
// one of them and lets no other user rename its entries (written by others, by a group that holds
// another user, or by another user or such a group through an ACL, without the sticky bit); every
// link on the way and the folder reached belong to one of them. The user's own private group is
// the user's. The first place that fails is told, as reached from the root (the links before it
// followed), with the group or user that may write and why the group can hold another user. The
// databases are the test's own: this user and its private group, "equipe" (a group with another
// member), "primaria" (another account's primary group), "solo" (whose gid has a second entry with
// another member), and a group they do not know.
TEST(FileUtils, OpenOnTrustedPathRefusesWhatAnotherUserCouldRedirect) {
  TempDir dir;
  const std::string raiz = std::filesystem::canonical(dir.Path()).string();
  const bool root = ::geteuid() == 0;
  const uid_t outro = 65534;
  const unsigned long eu = ::geteuid(), meuGrupo = ::getegid();
  const unsigned long equipe = 4243, primaria = 4244, semNome = 4247, ana = 4245, eu2 = 4242, solo = 4251;
  auto contas = std::make_shared<testing_support::ContasDeTeste>();
  contas->Grupo(meuGrupo, "meu").Conta("eu", eu, meuGrupo);
  contas->Grupo(equipe, "equipe", {"eu", "ana"}).Conta("ana", ana, ana);
  contas->Grupo(primaria, "primaria").Conta("bia", 4246, primaria);
  contas->Grupo(eu2, "eu2").Conta("eu2", eu2, eu2);
  contas->Grupo(solo, "solo").Grupo(solo, "solo-extra", {"ana"});
  const testing_support::ContasInstaladas instaladas(contas);
  const auto pasta = [&](const std::string& p, mode_t modo) {
    ForceDirectories(dir.File(p));
    ::chmod(dir.File(p).c_str(), modo);
  };
  // An access ACL given to the folder; false when its file system has none.
  const auto acl = [&](const std::string& p, const char* texto) {
    acl_t a = ::acl_from_text(texto);
    const bool ok = a && ::acl_set_file(dir.File(p).c_str(), ACL_TYPE_ACCESS, a) == 0;
    if (a) ::acl_free(a);
    return ok;
  };
  for (const char* p : {"a/b", "grupo/b", "outros/b", "sticky/b", "sticky/deles", "alheia/b", "equipe/b",
                        "primaria/b", "semnome/b", "sticky-equipe/b", "acl-usuario/b", "acl-grupo/b", "acl-leitura/b",
                        "acl-mascara/b", "segunda/b"})
    pasta(p, 0755);
  ::chmod(dir.File("grupo").c_str(), 0775);
  ::chmod(dir.File("outros").c_str(), 0757);
  ::chmod(dir.File("sticky").c_str(), 01777);
  for (const char* p : {"equipe", "primaria", "semnome", "acl-usuario", "acl-grupo", "acl-leitura", "segunda"})
    ::chmod(dir.File(p).c_str(), 0775);
  ::chmod(dir.File("sticky-equipe").c_str(), 01775);
  const bool comAcl = acl(
      "acl-usuario", "user::rwx,user:4245:rwx,group::r-x,mask::rwx,other::r-x") &&
      acl("acl-grupo", "user::rwx,group::r-x,group:4243:rwx,mask::rwx,other::r-x") &&
      acl("acl-leitura", "user::rwx,user:4245:r-x,group::rwx,mask::rwx,other::r-x") &&
      acl("acl-mascara", "user::rwx,user:4245:rwx,group::r-x,mask::r-x,other::r-x");
  ::symlink("a/b", dir.File("relativo").c_str());
  ::symlink("../a/./b/..", dir.File("sticky/acima").c_str());
  ::symlink(dir.File("equipe/b").c_str(), dir.File("absoluto").c_str());
  ::symlink(dir.File("a").c_str(), dir.File("sticky/link-deles").c_str());
  ::symlink("laco2", dir.File("laco1").c_str());
  ::symlink("laco1", dir.File("laco2").c_str());
  if (root) {
    ASSERT_EQ(::chown(dir.File("sticky/deles").c_str(), outro, outro), 0);
    ASSERT_EQ(::chown(dir.File("alheia").c_str(), outro, outro), 0);
    ASSERT_EQ(::lchown(dir.File("sticky/link-deles").c_str(), outro, outro), 0);
    const std::pair<const char*, unsigned long> grupos[] = {
        {"equipe", equipe}, {"primaria", primaria}, {"semnome", semNome}, {"sticky-equipe", equipe}, {"segunda", solo}};
    for (const auto& g : grupos) ASSERT_EQ(::chown(dir.File(g.first).c_str(), 0, static_cast<gid_t>(g.second)), 0);
  }
  using Why = UntrustedStep::Why;
  using Alcance = GroupReach::Why;
  enum Precisa { Nada, Root, Acl };
  const struct {
    const char* caminho;
    const char* abre;  // the folder opened, or nullptr
    Why motivo;
    const char* onde;  // where it fails
    Precisa precisa;   // entries given to another user or group (root only), or ACLs
    int erro;          // errno when it opens nothing and tells no place
    unsigned long id = 0;   // the group or user that may write
    const char* nome = "";  // its name
    bool porAcl = false;
    Alcance alcance = Alcance::None;  // why the group can hold another user
    const char* entrada = "";         // the entry of its gid that does, when not the first
  } casos[] = {
      {"a/b", "a/b", Why::None, "", Nada, 0},
      {"a/b/", "a/b", Why::None, "", Nada, 0},
      {"a/./b/../b", "a/b", Why::None, "", Nada, 0},
      {"relativo", "a/b", Why::None, "", Nada, 0},
      {"sticky/b", "sticky/b", Why::None, "", Nada, 0},
      {"sticky/acima", "a", Why::None, "", Nada, 0},
      {"grupo/b", "grupo/b", Why::None, "", Nada, 0},  // 0775, the user's own group
      {"outros/b", nullptr, Why::FolderOthersRename, "outros", Nada, 0},
      {"outros/../a/b", nullptr, Why::FolderOthersRename, "outros", Nada, 0},
      {"equipe/b", nullptr, Why::FolderGroupRename, "equipe", Root, 0, equipe, "equipe", false, Alcance::Member},
      {"absoluto", nullptr, Why::FolderGroupRename, "equipe", Root, 0, equipe, "equipe", false, Alcance::Member},
      {"equipe/../a/b", nullptr, Why::FolderGroupRename, "equipe", Root, 0, equipe, "equipe", false, Alcance::Member},
      {"primaria/b", nullptr, Why::FolderGroupRename, "primaria", Root, 0, primaria, "primaria", false,
       Alcance::PrimaryGroup},
      {"segunda/b", nullptr, Why::FolderGroupRename, "segunda", Root, 0, solo, "solo", false, Alcance::Member,
       "solo-extra"},
      {"semnome/b", "semnome/b", Why::None, "", Root, 0},
      {"sticky-equipe/b", "sticky-equipe/b", Why::None, "", Root, 0},
      {"equipe", "equipe", Why::None, "", Root, 0},  // its own entries lead nowhere on the path
      {"acl-usuario/b", nullptr, Why::FolderUserRename, "acl-usuario", Acl, 0, ana, "ana", true},
      {"acl-grupo/b", nullptr, Why::FolderGroupRename, "acl-grupo", Acl, 0, equipe, "equipe", true, Alcance::Member},
      {"acl-leitura/b", "acl-leitura/b", Why::None, "", Acl, 0},
      {"acl-mascara/b", "acl-mascara/b", Why::None, "", Acl, 0},
      {"sticky/deles", nullptr, Why::FolderOfOtherUser, "sticky/deles", Root, 0},
      {"sticky/deles/../b", nullptr, Why::FolderOfOtherUser, "sticky/deles", Root, 0},
      {"alheia/b", nullptr, Why::FolderOfOtherUser, "alheia", Root, 0},
      {"sticky/link-deles/b", nullptr, Why::LinkOfOtherUser, "sticky/link-deles", Root, 0},
      {"nada/b", nullptr, Why::None, "", Nada, ENOENT},
      {"a/b/c", nullptr, Why::None, "", Nada, ENOENT},
      {"laco1", nullptr, Why::None, "", Nada, ELOOP},
  };
  const auto identidade = [](const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return FileIdentity{st.st_dev, st.st_ino};
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caminho);
    if ((c.precisa == Root && !root) || (c.precisa == Acl && !comAcl)) continue;
    UntrustedStep passo;
    passo.Reason = Why::LinkOfOtherUser;  // whatever it held before
    errno = 0;
    const FolderHandle h = FolderHandle::OpenOnTrustedPath(dir.File(c.caminho), passo);
    const int erro = errno;
    EXPECT_EQ(passo.Reason, c.motivo);
    if (c.abre) {
      FileIdentity id;
      ASSERT_TRUE(h.IsOpen());
      ASSERT_TRUE(h.Identity(id));
      EXPECT_EQ(id, identidade(dir.File(c.abre)));
      if (std::string(c.abre) == "a") {
        EXPECT_EQ(h.Names(), std::vector<std::string>{"b"});  // open to be listed
      }
      continue;
    }
    EXPECT_FALSE(h.IsOpen());
    EXPECT_EQ(erro, c.motivo == Why::None ? c.erro : EPERM);
    if (c.motivo == Why::None) continue;
    EXPECT_EQ(passo.Path, raiz + "/" + c.onde);
    if (c.motivo == Why::FolderOfOtherUser || c.motivo == Why::LinkOfOtherUser) {
      EXPECT_EQ(passo.Owner, outro);
    } else {
      EXPECT_NE(passo.Mode & 022, 0u);
      EXPECT_EQ(passo.Id, c.id);
      EXPECT_EQ(passo.Name, c.nome);
      EXPECT_EQ(passo.ByAcl, c.porAcl);
      EXPECT_EQ(passo.Reach, c.alcance);
      EXPECT_EQ(passo.Entry, c.entrada);
    }
  }
  // Databases that cannot be read, or a user database that does not list every account: a folder
  // its group may write is refused as though others were in the group, and so is one a group may
  // write by its ACL, told as such.
  for (const int falha : {EIO, ENOTSUP}) {
    SCOPED_TRACE(falha);
    auto ilegiveis = std::make_shared<testing_support::ContasDeTeste>(*contas);
    ilegiveis->Falha(falha);
    const testing_support::ContasInstaladas comFalha(ilegiveis);
    UntrustedStep passo;
    EXPECT_FALSE(FolderHandle::OpenOnTrustedPath(dir.File("grupo/b"), passo).IsOpen());
    EXPECT_EQ(passo.Reason, Why::FolderWritersUnknown);
    EXPECT_EQ(passo.Error, falha);
    EXPECT_EQ(passo.Id, meuGrupo);
    EXPECT_EQ(passo.Reach, falha == EIO ? Alcance::Unreadable : Alcance::UsersUnlisted);
    EXPECT_FALSE(passo.ByAcl);
    EXPECT_TRUE(FolderHandle::OpenOnTrustedPath(dir.File("a/b"), passo).IsOpen());
    if (falha == EIO && comAcl) {
      EXPECT_FALSE(FolderHandle::OpenOnTrustedPath(dir.File("acl-grupo/b"), passo).IsOpen());
      EXPECT_EQ(passo.Reason, Why::FolderWritersUnknown);
      EXPECT_EQ(passo.Id, equipe);
      EXPECT_TRUE(passo.ByAcl);
      EXPECT_EQ(passo.Reach, Alcance::Unreadable);
    }
  }
  // A relative path is followed from the current folder, and from the root.
  EXPECT_CHILD_OK(InChild([&]() -> std::string {
    if (::chdir(dir.Path().c_str()) != 0) return "chdir";
    UntrustedStep passo;
    if (FolderHandle::OpenOnTrustedPath("outros/b", passo).IsOpen() || passo.Path != raiz + "/outros") return "outros/b: " + passo.Path;
    if (!FolderHandle::OpenOnTrustedPath("relativo", passo).IsOpen()) return "relativo";
    if (!FolderHandle::OpenOnTrustedPath("/", passo).IsOpen()) return "/";
    return "";
  }));
  // The same folders for other users: root's folders are trusted, this user's are not; a folder its
  // private group may write is the user's, one a group with another member may write is not.
  if (!root) GTEST_SKIP() << "the cases of another user need root to give entries to that user";
  pasta("eu2/privada/b", 0755);
  pasta("eu2/equipe/b", 0755);
  ::chmod(dir.File("eu2/privada").c_str(), 0775);
  ::chmod(dir.File("eu2/equipe").c_str(), 0775);
  for (const char* p : {"eu2", "eu2/privada", "eu2/privada/b", "eu2/equipe/b"})
    ASSERT_EQ(::chown(dir.File(p).c_str(), eu2, eu2), 0);
  ASSERT_EQ(::chown(dir.File("eu2/equipe").c_str(), eu2, equipe), 0);
  ASSERT_EQ(::chown(dir.File("grupo").c_str(), 0, eu2), 0);
  const testing_support::PassagemParaOutros passagem(dir.Path());
  for (const uid_t quem : {outro, static_cast<uid_t>(eu2)}) {
    SCOPED_TRACE(quem);
    EXPECT_CHILD_OK(InChild([&]() -> std::string {
      if (::setgroups(0, nullptr) != 0 || ::setgid(quem) != 0 || ::setuid(quem) != 0)
        return std::string("skip: sem outro usuário: ") + std::strerror(errno);
      UntrustedStep passo;
      if (!FolderHandle::OpenOnTrustedPath(dir.File("a/b"), passo).IsOpen()) return "a/b, de root";
      if (quem == outro) {
        if (!FolderHandle::OpenOnTrustedPath(dir.File("alheia/b"), passo).IsOpen()) return "alheia/b, deste usuário";
        if (!FolderHandle::OpenOnTrustedPath(dir.File("sticky/link-deles/b"), passo).IsOpen()) return "o link deste usuário";
        if (!FolderHandle::OpenOnTrustedPath(dir.File("sticky/deles/../b"), passo).IsOpen()) return "deles/.., deste usuário";
        return "";
      }
      // Root's folder written by this user's private group, and this user's own.
      if (!FolderHandle::OpenOnTrustedPath(dir.File("grupo/b"), passo).IsOpen()) return "grupo/b, do grupo privado";
      if (!FolderHandle::OpenOnTrustedPath(dir.File("eu2/privada/b"), passo).IsOpen()) return "eu2/privada/b";
      if (FolderHandle::OpenOnTrustedPath(dir.File("eu2/equipe/b"), passo).IsOpen() ||
          passo.Reason != Why::FolderGroupRename || passo.Name != "equipe")
        return "eu2/equipe/b: " + passo.Path;
      return "";
    }));
  }
}

// A file written tells its identity, taken from the file itself: the one its path names afterwards.
TEST(FileUtils, WriteTellsTheIdentityOfTheFileWritten) {
  TempDir dir;
  const std::string f = dir.File("evento.xml");
  for (const char* texto : {"primeiro", "segundo"}) {
    const FileIdentity id = WriteFileBytes(f, texto);
    struct stat st {};
    ASSERT_EQ(::lstat(f.c_str(), &st), 0);
    EXPECT_EQ(id, (FileIdentity{st.st_dev, st.st_ino})) << texto;
  }
}
