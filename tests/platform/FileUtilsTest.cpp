#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileUtils.h"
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
  };
  for (const auto& c : casos) EXPECT_EQ(SysErrorMessage(c.codigo), c.texto) << c.codigo;
  // Any other cause: the system's text and its number, never an empty reason.
  EXPECT_EQ(SysErrorMessage(EPROTO), std::string(std::strerror(EPROTO)) + " (erro " + std::to_string(EPROTO) + ")");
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
