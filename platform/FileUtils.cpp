#include "platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/CodePage.h"
#include "platform/StrUtils.h"

namespace platform {
namespace {

// "<what> "<path>": <the system's reason>", as the user reads it.
[[noreturn]] void ThrowFileError(const char* what, const std::string& path, int err) {
  throw EFileError(std::string(what) + " \"" + path + "\": " + SysErrorMessage(err));
}

bool NameLess(const std::string& a, const std::string& b) {
  int c = CompareText(a, b);
  return c != 0 ? c < 0 : a < b;
}

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The names of the folder open as fd (never "." or ".."), read through a descriptor of its own.
std::vector<std::string> NamesAt(int fd) {
  std::vector<std::string> names;
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return names;
  DIR* d = ::fdopendir(own);
  if (!d) {
    ::close(own);
    return names;
  }
  ::rewinddir(d);
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// Removes the entry `name` of the folder `dirfd`, its content first when it is a folder. Folders
// are opened with O_NOFOLLOW from their parent's descriptor, so a link is removed and never
// entered; an entry that turns into something else meanwhile (a folder swapped for a link) is
// looked at again, a few times at most.
bool RemoveAt(int dirfd, const char* name, const std::string& rel, const EntryHook& hook) {
  if (hook) hook(rel);
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (::unlinkat(dirfd, name, 0) == 0 || errno == ENOENT) return true;
    if (errno != EISDIR && errno != EPERM) return false;
    const int fd = ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ELOOP || errno == ENOTDIR || errno == ENOENT) continue;
      return false;
    }
    bool ok = true;
    for (const std::string& n : NamesAt(fd)) ok = RemoveAt(fd, n.c_str(), rel + "/" + n, hook) && ok;
    ::close(fd);
    if (::unlinkat(dirfd, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return ok;
    if (errno != ENOTDIR) return false;
  }
  return false;
}

// A name of an entry of the folder itself: never a path through other folders.
bool IsEntryName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find(kPathDelim) == std::string::npos;
}

std::atomic<unsigned> g_tempCounter{0};

}  // namespace

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string r(path);
  if (r.empty() || r.back() != kPathDelim) r.push_back(kPathDelim);
  return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view path) {
  std::string r(path);
  if (r.size() > 1 && r.back() == kPathDelim) r.pop_back();
  return r;
}

std::string SysErrorMessage(int code) {
  switch (code) {
    case 0: return "nenhum erro informado pelo sistema";
    case ENOENT: return "arquivo ou pasta inexistente";
    case EACCES:
    case EPERM: return "permissão negada";
    case ENOSPC: return "não há espaço livre no disco";
    case EDQUOT: return "cota de disco excedida";
    case ENOTDIR: return "não é uma pasta";
    case EISDIR: return "é uma pasta, não um arquivo";
    case EEXIST: return "já existe";
    case ENOTEMPTY: return "a pasta não está vazia";
    case EROFS: return "sistema de arquivos somente para leitura";
    case ENAMETOOLONG: return "nome longo demais";
    case ELOOP: return "links simbólicos demais no caminho";
    case EBUSY: return "em uso";
    case EIO: return "erro de entrada e saída";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case EXDEV: return "o destino fica em outro sistema de arquivos";
    case ETXTBSY: return "arquivo em uso por um programa em execução";
    case ENOMEM: return "memória insuficiente";
    default: return std::string(std::strerror(code)) + " (erro " + std::to_string(code) + ")";
  }
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  while (!name.empty() && name.front() == kPathDelim) name.remove_prefix(1);
  return IncludeTrailingPathDelimiter(folder) + std::string(name);
}

std::string ExtractFilePath(std::string_view path) {
  size_t p = path.rfind(kPathDelim);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string ExtractFileDir(std::string_view path) {
  size_t p = path.rfind(kPathDelim);
  if (p == std::string_view::npos) return std::string();
  if (p == 0) return "/";
  return std::string(path.substr(0, p));
}

std::string ExtractFileName(std::string_view path) {
  size_t p = path.rfind(kPathDelim);
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string ExtractFileExt(std::string_view path) {
  std::string name = ExtractFileName(path);
  size_t p = name.rfind('.');
  return p == std::string::npos ? std::string() : name.substr(p);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  size_t slash = path.rfind(kPathDelim);
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(path) + std::string(ext);
  return std::string(path.substr(0, dot)) + std::string(ext);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat st;
  return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

std::string FindPathIgnoringCase(const std::string& path) {
  if (path.empty()) return std::string();
  if (PathExists(path)) return path;
  std::string result;
  size_t i = 0;
  if (path[0] == kPathDelim) {
    result = "/";
    i = 1;
  }
  while (i <= path.size()) {
    size_t j = path.find(kPathDelim, i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    i = j + 1;
    if (part.empty()) continue;
    std::string candidate = result + part;
    if (part == "." || part == ".." || PathExists(candidate)) {
      result = candidate;
    } else {
      std::vector<FileEntry> entries = ListFolder(result.empty() ? "." : result);
      auto it = std::find_if(entries.begin(), entries.end(),
                             [&](const FileEntry& e) { return SameText(e.Name, part); });
      if (it == entries.end()) return std::string();
      result += it->Name;
    }
    if (j < path.size()) result.push_back(kPathDelim);
  }
  return result;
}

bool HasWildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask == "*.*" || mask == "*") return true;
  std::string pattern;
  pattern.reserve(mask.size() + 4);
  for (char c : mask) {
    if (c == '[' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  std::string subject(name);
  return ::fnmatch(pattern.c_str(), subject.c_str(), FNM_CASEFOLD) == 0;
}

std::vector<FileEntry> ListFolder(const std::string& folder) {
  std::vector<FileEntry> out;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return out;
  std::string base = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    FileEntry fe;
    fe.Name = e->d_name;
    struct stat st;
    std::string full = base + fe.Name;
    if (::stat(full.c_str(), &st) == 0) {
      fe.IsDirectory = S_ISDIR(st.st_mode);
      fe.Modified = FileDateTime(full);
    }
    out.push_back(std::move(fe));
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(), [](const FileEntry& a, const FileEntry& b) { return NameLess(a.Name, b.Name); });
  return out;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view mask) {
  std::vector<std::string> out;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return out;
  std::string base = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
  while (dirent* e = ::readdir(d)) {
    if (!MatchesMask(e->d_name, mask)) continue;
    struct stat st;
    std::string full = base + e->d_name;
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(out.begin(), out.end(), NameLess);
  return out;
}

void ForceDirectories(const std::string& path) {
  std::string p = ExcludeTrailingPathDelimiter(path);
  if (p.empty() || DirectoryExists(p)) return;
  std::string parent = ExtractFileDir(p);
  if (!parent.empty() && parent != p) ForceDirectories(parent);
  if (::mkdir(p.c_str(), 0777) != 0 && errno != EEXIST) ThrowFileError("Não foi possível criar a pasta", p, errno);
  if (!DirectoryExists(p))
    throw EFileError("Não foi possível criar a pasta \"" + p + "\": já existe um arquivo com esse nome");
}

bool DeleteTree(const std::string& path) {
  std::string p = ExcludeTrailingPathDelimiter(path);
  if (!PathExists(p)) return false;
  bool ok = RemoveAt(AT_FDCWD, p.c_str(), p, {});
  if (!ok || PathExists(p)) ThrowFileError("Não foi possível apagar", p, errno ? errno : EIO);
  return true;
}

FolderHandle::~FolderHandle() {
  if (fd_ >= 0) ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderHandle FolderHandle::Open(const std::string& path, bool followLink) {
  const std::string p = ExcludeTrailingPathDelimiter(path);
  if (p.empty()) return {};
  return FolderHandle(::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW)));
}

FolderHandle FolderHandle::OpenSub(const std::string& name) const {
  if (fd_ < 0 || !IsEntryName(name)) return {};
  return FolderHandle(::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::vector<std::string> FolderHandle::Names() const { return fd_ < 0 ? std::vector<std::string>{} : NamesAt(fd_); }

FolderHandle::Kind FolderHandle::KindOf(const std::string& name) const {
  struct stat st;
  if (fd_ < 0 || !IsEntryName(name) || ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Kind::Missing;
  if (S_ISLNK(st.st_mode)) return Kind::Link;
  return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::File;
}

bool FolderHandle::SameAs(const std::string& path) const {
  struct stat a, b;
  return fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool FolderHandle::Remove(const std::string& name, const EntryHook& hook) const {
  if (fd_ < 0 || !IsEntryName(name)) return false;
  return RemoveAt(fd_, name.c_str(), name, hook);
}

std::string ReadFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileError("Não foi possível abrir o arquivo", path, errno);
  std::string out;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      ThrowFileError("Não foi possível ler o arquivo", path, err);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

std::string ReadTextFile(const std::string& path) { return DecodeTextBytes(ReadFileBytes(path)); }

void WriteFileBytes(const std::string& path, std::string_view bytes, int mode) {
  if (path.empty()) throw EFileError("Não foi possível criar o arquivo: nenhum nome de arquivo foi dado");
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path + ".~" + std::to_string(::getpid()) + "." + std::to_string(g_tempCounter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode >= 0 ? (mode & 07777) : 0666);
    if (fd < 0 && errno != EEXIST) ThrowFileError("Não foi possível criar o arquivo", path, errno);
  }
  if (fd < 0) ThrowFileError("Não foi possível criar o arquivo", path, EEXIST);
  struct stat st;
  if (mode >= 0)
    ::fchmod(fd, mode & 07777);
  else if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    ::fchmod(fd, st.st_mode & 07777);
  bool ok = WriteAll(fd, bytes);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    ThrowFileError("Não foi possível gravar o arquivo", path, err);
  }
}

void AppendFileBytes(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) ThrowFileError("Não foi possível abrir o arquivo", path, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) throw EFileError("Não foi possível abrir o arquivo \"" + path + "\": em uso por outro programa");
    ThrowFileError("Não foi possível abrir o arquivo", path, err);
  }
  bool ok = WriteAll(fd, bytes);
  int err = errno;
  ::flock(fd, LOCK_UN);
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) ThrowFileError("Não foi possível gravar o arquivo", path, err);
}

TDateTime FileDateTime(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
  time_t t = st.st_mtime;
  tm local{};
  localtime_r(&t, &local);
  TDateTime v = 0;
  TryEncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec < 60 ? local.tm_sec : 59, 0, v);
  return v;
}

}  // namespace platform
