#pragma once
// File system helpers. Paths use "/" separators. Names given by the user or written on Windows
// may differ from the file on disk in letter case: lookups try the exact name first and then a
// match without regard to case in the same folder. Listings hold regular files only and are
// sorted; deleting never follows a symbolic link.
#include <string>
#include <string_view>
#include <vector>

#include "platform/SysUtils.h"

namespace platform {

inline constexpr char kPathDelim = '/';

// The operating system's text for an errno value, in Portuguese for the causes a user meets with
// files and folders (not found, permission denied, no space left, not a folder ...); any other
// code gives the system's own text followed by its number.
std::string SysErrorMessage(int code);

std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExcludeTrailingPathDelimiter(std::string_view path);
// The folder and the name joined by one "/", whether or not the folder (a setting typed with or
// without its final "/") ends with one and the name starts with one; an empty folder gives the name.
std::string JoinPath(std::string_view folder, std::string_view name);
std::string ExtractFilePath(std::string_view path);  // folder with its final "/", or ""
std::string ExtractFileDir(std::string_view path);   // folder without the final "/"
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);  // with the dot, or ""
std::string ChangeFileExt(std::string_view path, std::string_view ext);

bool FileExists(const std::string& path);       // a regular file (links followed), exact name
bool DirectoryExists(const std::string& path);  // a folder (links followed), exact name
bool PathExists(const std::string& path);       // anything, a dangling link included

// The path of an existing entry: the path itself when it exists, else the path whose parts
// match the given ones without regard to letter case (the first in name order when several
// do). Empty when there is none.
std::string FindPathIgnoringCase(const std::string& path);

// Windows-style mask match without regard to case: "*" any run, "?" one character,
// "[" is an ordinary character; "*.*" matches every name, a dot-less one too.
bool MatchesMask(std::string_view name, std::string_view mask);
bool HasWildcards(std::string_view s);

struct FileEntry {
  std::string Name;
  bool IsDirectory = false;
  TDateTime Modified = 0;
};
// Every entry of the folder (never "." or ".."), sorted by name without regard to case.
// An unreadable or missing folder gives an empty list.
std::vector<FileEntry> ListFolder(const std::string& folder);
// Names of the regular files of the folder that match the mask, sorted by name without regard
// to case.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view mask);

// Failures raise EFileError in Portuguese, naming the path and the system's reason
// (SysErrorMessage): "Não foi possível abrir o arquivo "<path>": arquivo ou pasta inexistente".

// Creates the folder with every missing parent; EFileError when it cannot.
void ForceDirectories(const std::string& path);
// Removes a file, a link or a folder with its content. A symbolic link is removed itself and
// never followed. False when the path did not exist; EFileError when something stays.
bool DeleteTree(const std::string& path);

// Whole content of a file as bytes; EFileError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Content of a text file as UTF-8: a UTF-8 byte-order mark is dropped, and a file that is not
// valid UTF-8 is read as Windows-1252.
std::string ReadTextFile(const std::string& path);
// Replaces the file with the bytes: written to a temporary file in the same folder and renamed
// over the old one, so a failed write never leaves a half-written file. The file keeps the mode
// of the file it replaces; with a mode given (0600 for files that hold secrets), it gets exactly
// that mode from its creation on. EFileError on failure.
void WriteFileBytes(const std::string& path, std::string_view bytes, int mode = -1);
// Appends the bytes, creating the file when absent. Other writers that lock the file with
// flock are kept out while it is written. EFileError on failure.
void AppendFileBytes(const std::string& path, std::string_view bytes);

TDateTime FileDateTime(const std::string& path);  // local time of the last change, 0 when absent

}  // namespace platform
