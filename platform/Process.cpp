/*
 * Starts programs with posix_spawnp, splits parameter texts into arguments, searches PATH for
 * executables and tells the running program's path and version. OpenWithDefaultProgram goes
 * through SpawnProcess, which reports failure in its ProcessResult rather than by throwing. The
 * path override is the one piece of shared state: SetProgramFilePath writes it, ProgramFilePath
 * reads it, and FileVersion accepts both that path and the real one as the program's own file.
 */
#include "platform/Process.h"

#include <limits.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/ProgramVersion.h"
#include "platform/FileUtils.h"

extern char** environ;

namespace platform {
namespace {

// Held for each read and write of the override, so that no thread copies the string while another
// replaces it.
std::mutex g_programPathMutex;
std::string g_programPathOverride;

std::string RealProgramPath() {
  char buf[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return std::string();
  // readlink writes no terminating zero, so the length has to come from its return value.
  return std::string(buf, static_cast<size_t>(n));
}

std::string CanonicalPath(const std::string& path) {
  if (path.empty()) return std::string();
  // With a null buffer realpath allocates the result, which must be freed here. It fails for a
  // path that does not exist, so such a path comes back empty.
  char* r = ::realpath(path.c_str(), nullptr);
  if (!r) return std::string();
  std::string out(r);
  ::free(r);
  return out;
}

// Turns a waitpid status into one number: an exit with 3 gives 3, a child killed by signal 9 gives
// 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProcessResult SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool wait) {
  ProcessResult result;
  if (program.empty()) {
    result.Error = "nenhum programa foi dado";
    return result;
  }
  // The argv entries point into these strings, so the vector must be complete before the first
  // pointer is taken and must outlive the spawn call.
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(owned.size() + 1);
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with default signal handling, whatever this process changed.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attr, &all);
  sigset_t none;
  sigemptyset(&none);
  // A signal mask is inherited by the new program; without the empty one, signals blocked in the
  // calling thread would stay blocked in the child.
  posix_spawnattr_setsigmask(&attr, &none);
  // The default set and the mask take effect only when their flags are set.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = 0;
  // The error number is the return value, not errno, hence rc goes to SysErrorMessage.
  int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    result.Error = SysErrorMessage(rc);
    return result;
  }
  result.Started = true;
  if (wait) {
    int status = 0;
    pid_t w;
    // A signal handler may interrupt the wait before the child has ended, so EINTR means waiting
    // again.
    do {
      w = ::waitpid(pid, &status, 0);
    } while (w < 0 && errno == EINTR);
    result.ExitCode = w == pid ? ExitCodeOf(status) : -1;
  } else {
    // An ended child stays a zombie until it is waited for. The thread outlives this call, so it
    // takes the pid by value.
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  return result;
}

// Quotes are dropped from the arguments but still mark one: a "b c" "" gives three arguments, the
// last of them empty. An unclosed quote runs to the end of the text.
std::vector<std::string> SplitCommandLine(std::string_view params) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = params.size();
  while (true) {
    while (i < n && (params[i] == ' ' || params[i] == '\t')) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n) {
      char c = params[i];
      if (c == '"') {
        // Only inside quotes does a pair stand for a quote: "a""b" gives a"b, while "" outside
        // quotes opens and closes at once.
        if (quoted && i + 1 < n && params[i + 1] == '"') {
          arg.push_back('"');
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      // A closing quote does not end the argument, so x"1 2"y stays one argument, x1 2y.
      if (!quoted && (c == ' ' || c == '\t')) break;
      arg.push_back(c);
      ++i;
    }
    out.push_back(std::move(arg));
  }
  return out;
}

bool IsExecutable(const std::string& program) {
  if (program.empty()) return false;
  auto check = [](const std::string& p) {
    struct stat st;
    // Directories usually carry the execute permission too, so the test for a regular file is what
    // keeps them out.
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string::npos) return check(program);
  const char* path = ::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  // The bound is inclusive so that an empty last entry still counts: for "/bin:" the second round
  // starts at 5, the size, and tries the current directory, as empty PATH entries mean.
  while (i <= dirs.size()) {
    size_t j = dirs.find(':', i);
    if (j == std::string_view::npos) j = dirs.size();
    std::string candidate = j > i ? std::string(dirs.substr(i, j - i)) : std::string(".");
    candidate += '/';
    candidate += program;
    if (check(candidate)) return true;
    i = j + 1;
  }
  return false;
}

ProcessResult OpenWithDefaultProgram(const std::string& target, bool wait) {
  return SpawnProcess("xdg-open", {target}, wait);
}

std::string ProgramFilePath() {
  {
    std::lock_guard<std::mutex> lock(g_programPathMutex);
    if (!g_programPathOverride.empty()) return g_programPathOverride;
  }
  return RealProgramPath();
}

void SetProgramFilePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_programPathMutex);
  g_programPathOverride = path;
}

std::string ProgramVersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionRelease) + "." + std::to_string(kVersionBuild);
}

std::string FileVersion(const std::string& path) {
  std::string target = CanonicalPath(path);
  if (target.empty()) return std::string();
  // Both sides are canonical, so a symbolic link to the program matches as well. The target is not
  // empty here, so a path that could not be resolved never matches.
  if (target == CanonicalPath(RealProgramPath()) || target == CanonicalPath(ProgramFilePath()))
    return ProgramVersionText();
  return std::string();
}

}  // namespace platform
