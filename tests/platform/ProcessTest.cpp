#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "platform/ProgramVersion.h"
#include "support/TestSupport.h"

using namespace platform;

// Quotes group blanks and may open in the middle of a word, so x"y z"w is one argument, and a
// doubled quote inside quotes yields one literal quote. Shell characters have no meaning and split
// nothing.
TEST(Process, SplitsParametersLikeAWindowsCommandLine) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
  } cases[] = {
      {"", {}},
      {"  a  b ", {"a", "b"}},
      {"\"a b\" c", {"a b", "c"}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"$(rm -rf x);|&", {"$(rm", "-rf", "x);|&"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.text), c.args) << c.text;
}

TEST(Process, ArgumentsReachTheProgramUnchanged) {
  testing_support::TempDir dir;
  // A shell would cut this name at the semicolon and run the embedded touch commands; the
  // directory must end up holding one file with the whole name.
  std::string name = dir.File("a b;c$(touch injected)`touch other`|&>x");
  ProcessResult r = SpawnProcess("touch", {name}, true);
  ASSERT_TRUE(r.Started) << r.Error;
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_TRUE(FileExists(name));
  EXPECT_EQ(ListFiles(dir.Path(), "*"), std::vector<std::string>{ExtractFileName(name)});
  EXPECT_FALSE(PathExists("injected"));
  EXPECT_EQ(SpawnProcess("false", {}, true).ExitCode, 1);
  // Started tells a program that could not be launched from one that ran and failed, like false
  // above with exit code 1.
  ProcessResult missing = SpawnProcess("no-such-program-here", {}, true);
  EXPECT_FALSE(missing.Started);
  EXPECT_FALSE(missing.Error.empty());
  EXPECT_TRUE(IsExecutable("sh"));
  // Directories usually carry the execute bit, so testing permissions alone would wrongly accept
  // this one.
  EXPECT_FALSE(IsExecutable(dir.Path()));
}

TEST(Process, OpensAnAddressAsOneArgument) {
  testing_support::TempDir dir;
  std::string log = dir.File("args.txt");
  // The script logs its argument count and first argument, so an address split at its blank would
  // show a count above 1.
  testing_support::WriteFile(dir.File("xdg-open"),
                             "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + log + "'\n");
  ::chmod(dir.File("xdg-open").c_str(), 0755);
  // PATH is saved here and put back before the assertion, because a failing ASSERT leaves the test
  // at once and would skip the restore.
  std::string oldPath = ::getenv("PATH") ? ::getenv("PATH") : "";
  ::setenv("PATH", (dir.Path() + ":" + oldPath).c_str(), 1);
  std::string address = "https://example.com/a b?x=1&y=2;touch /tmp/pwned";
  ProcessResult r = OpenWithDefaultProgram(address, true);
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(r.Started) << r.Error;
  EXPECT_EQ(testing_support::ReadFile(log), "1|" + address);
}

TEST(Process, ProgramFileAndItsVersion) {
  std::string expected = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                         std::to_string(kVersionRelease) + "." + std::to_string(kVersionBuild);
  EXPECT_EQ(ProgramVersionText(), expected);
  EXPECT_TRUE(FileExists(ProgramFilePath()));
  EXPECT_EQ(FileVersion(ProgramFilePath()), expected);
  EXPECT_EQ(FileVersion("/bin/sh"), "");
  EXPECT_EQ(FileVersion("/no/such/file"), "");

  testing_support::TempDir dir;
  testing_support::WriteFile(dir.File("eSocialGerador"), "x");
  // The path is state shared by the whole process, hence the reset at the end. The file holds a
  // single x, so the version expected for it comes from the constants and not from its contents.
  SetProgramFilePath(dir.File("eSocialGerador"));
  EXPECT_EQ(ProgramFilePath(), dir.File("eSocialGerador"));
  EXPECT_EQ(FileVersion(dir.File("eSocialGerador")), expected);
  SetProgramFilePath("");
  EXPECT_NE(ProgramFilePath(), dir.File("eSocialGerador"));
}
