#pragma once
// Starting other programs, the running program's own file and its compiled-in version.
// Programs are started with an argument list (posix_spawn), never through a shell, so no
// character of an argument is ever interpreted.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Window states that callers pass along; a desktop program on Linux starts with the state
// its window manager chooses, so they are accepted and not used.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;

struct ProcessResult {
  bool Started = false;
  int ExitCode = -1;  // with wait: the exit status (128 + signal when killed); else -1
  std::string Error;  // why it could not start
};

// Starts `program` (searched in PATH when it holds no "/") with the arguments. With wait, the
// call blocks until the program ends; without, it returns at once and the ended child is
// collected in the background.
ProcessResult SpawnProcess(const std::string& program, const std::vector<std::string>& args, bool wait);

// Splits a parameter text into arguments the way Windows programs read their command line:
// blanks separate, double quotes group (a doubled quote inside quotes stands for one quote).
std::vector<std::string> SplitCommandLine(std::string_view params);

// True when `program` names an executable file, directly or through PATH.
bool IsExecutable(const std::string& program);

// Opens a document or web address with the desktop's default program: "xdg-open" with the
// target as its one argument.
ProcessResult OpenWithDefaultProgram(const std::string& target, bool wait);

// Full path of the running program's file. Tests may set another path (an empty text restores
// the real one).
std::string ProgramFilePath();
void SetProgramFilePath(const std::string& path);

// "major.minor.release.build" of the program, compiled in from the project version.
std::string ProgramVersionText();
// The version of a file: the program's own file has the compiled-in version; other files carry
// no version block on Linux and give "".
std::string FileVersion(const std::string& path);

}  // namespace platform
