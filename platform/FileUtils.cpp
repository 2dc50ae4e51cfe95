#include "platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <acl/libacl.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <system_error>

#include "platform/Accounts.h"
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

// The names of the folder open as fd (never "." or ".."), sorted by byte value, read from the
// descriptor itself: no other descriptor is needed. 0 or the system's reason.
int NamesAt(int fd, std::vector<std::string>& names) {
  names.clear();
  if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
  std::vector<char> buffer(32768);
  for (;;) {
    const ssize_t n = ::getdents64(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    for (ssize_t pos = 0; pos < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer.data() + pos);
      pos += e->d_reclen;
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      names.emplace_back(e->d_name);
    }
  }
  std::sort(names.begin(), names.end());
  return 0;
}

// What the walk knows of an entry or a folder: its identity, its kind and the mount it lies on.
struct Looked {
  unsigned long long dev = 0, ino = 0, mnt = 0;
  bool hasMnt = false;
  mode_t mode = 0;
};

int LookAt(int dirfd, const char* name, int flags, Looked& out) {
  struct statx sx {};
  if (::statx(dirfd, name, flags | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO | STATX_MNT_ID, &sx) != 0) return errno;
  out.dev = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  out.ino = sx.stx_ino;
  out.hasMnt = (sx.stx_mask & STATX_MNT_ID) != 0;
  out.mnt = out.hasMnt ? sx.stx_mnt_id : 0;
  out.mode = sx.stx_mode;
  return 0;
}

// Whether the entry lies on another file system than the folder walked (a mount point, bind
// mounts of the same disk included where the system tells the mount).
bool OtherMount(const Looked& root, const Looked& e) {
  return e.dev != root.dev || (root.hasMnt && e.hasMnt && e.mnt != root.mnt);
}

constexpr size_t kOpenFolders = 8;  // descriptors the walk keeps open besides the one it started from

// A folder on the walk's stack. It owns its descriptor (the first one excepted, the caller's), so
// that whatever raises during the walk, bad_alloc included, closes every descriptor it opened.
struct WalkFrame {
  WalkFrame() = default;
  WalkFrame(WalkFrame&& o) noexcept
      : fd(o.fd), owned(o.owned), dev(o.dev), ino(o.ino), name(std::move(o.name)), names(std::move(o.names)),
        next(o.next), relLen(o.relLen), removed(o.removed), remove(o.remove), retained(o.retained), lost(o.lost),
        relook(o.relook), again(o.again) {
    o.fd = -1;
  }
  WalkFrame& operator=(WalkFrame&&) = delete;
  WalkFrame(const WalkFrame&) = delete;
  ~WalkFrame() { Close(); }
  void Close() {
    if (owned && fd >= 0) ::close(fd);
    fd = -1;
  }

  int fd = -1;  // -1 while closed to keep under kOpenFolders
  bool owned = true;
  unsigned long long dev = 0, ino = 0;
  std::string name;  // in its parent
  std::vector<std::string> names;
  size_t next = 0;
  size_t relLen = 0;     // length of the relative path of its parent's content
  size_t removed = 0;    // entries removed in it, a folder removed whole counted once
  bool remove = false;   // the folder goes once its content is gone
  bool retained = false; // something stays inside
  bool lost = false;     // moved out of reach during the walk: nothing more is done in it
  int relook = 0;        // times the current entry was looked at again
  bool again = false;    // the next entry is the current one again
};

void NoteLeft(RemovalReport& r, const std::string& rel, int err) {
  ++r.LeftCount;
  if (r.Left.size() < RemovalReport::kMaxListed)
    r.Left.push_back({PathTail(rel, RemovalReport::kMaxPathLength), err, rel.size() > RemovalReport::kMaxPathLength});
}

void NoteMountPoint(RemovalReport& r, const std::string& rel) {
  ++r.MountPointCount;
  if (r.MountPoints.size() < RemovalReport::kMaxListed)
    r.MountPoints.push_back({PathTail(rel, RemovalReport::kMaxPathLength), rel.size() > RemovalReport::kMaxPathLength});
}

// Why a walk stopped, as the user reads it.
std::string StopReasonOf(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return SysErrorMessage(ENOMEM);
  if (const auto* s = dynamic_cast<const std::system_error*>(&e);
      s && (s->code().category() == std::generic_category() || s->code().category() == std::system_category()))
    return SysErrorMessage(s->code().value());
  return e.what();
}

// The walk of FolderHandle::Walk over the folder open as rootFd (kept open, never closed here):
// its content, or only the entry `only` when given.
class Walker {
public:
  Walker(int rootFd, const FolderHandle::Decider& decide, const EntryHook& hook)
      : decide_(decide), hook_(hook) {
    frames_.emplace_back();
    frames_[0].fd = rootFd;
    frames_[0].owned = false;
  }
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

  RemovalReport Run(const std::string* only) {
    WalkFrame& root = frames_[0];
    if (const int err = LookAt(root.fd, "", AT_EMPTY_PATH, rootLook_)) {
      NoteLeft(report_, only ? *only : std::string(), err);
      return std::move(report_);
    }
    root.dev = rootLook_.dev;
    root.ino = rootLook_.ino;
    if (only) {
      root.names.push_back(*only);
    } else if (const int err = NamesAt(root.fd, root.names)) {
      NoteLeft(report_, "", err);
      return std::move(report_);
    }
    try {
      while (!frames_.empty()) {
        WalkFrame& f = frames_.back();
        if (f.lost || f.next >= f.names.size()) {
          Leave();
          continue;
        }
        if (f.again) {
          f.again = false;
          ++f.relook;
        } else {
          f.relook = 0;
        }
        const std::string& name = f.names[f.next++];
        const size_t base = rel_.size();
        rel_ += name;
        if (!Step(frames_.size() - 1, name)) rel_.resize(base);
      }
    } catch (const std::exception& e) {
      Stop(e);
    }
    return std::move(report_);
  }

private:
  // The walk stops where it is: what the folders still open removed is counted in the folders
  // above them (none of them goes), and their descriptors are closed.
  void Stop(const std::exception& e) {
    report_.Stopped = true;
    report_.StoppedAt = PathTail(rel_, RemovalReport::kMaxPathLength);
    report_.StoppedAtCut = rel_.size() > RemovalReport::kMaxPathLength;
    report_.StopReason = StopReasonOf(e);
    for (size_t k = frames_.size(); k-- > 1;) frames_[k - 1].removed += frames_[k].removed;
    if (!frames_.empty()) report_.Removed = frames_.front().removed;
    frames_.clear();
  }

  // Looks at the entry again (it changed while it was acted on), a few times at most.
  bool LookAgain(WalkFrame& f) {
    if (f.relook >= 3) return false;
    --f.next;
    f.again = true;
    return true;
  }

  void Left(WalkFrame& f, int err) {
    NoteLeft(report_, rel_, err);
    f.retained = true;
  }

  // Acts on the entry `name` of frames_[index] (the top one), whose relative path is rel_; true when
  // it is a folder the walk now goes into (rel_ then ends with its name and "/").
  bool Step(size_t index, const std::string& name) {
    WalkFrame& f = frames_[index];
    Looked e;
    if (const int err = LookAt(f.fd, name.c_str(), AT_SYMLINK_NOFOLLOW, e)) {
      if (err != ENOENT) Left(f, err);
      return false;
    }
    if (OtherMount(rootLook_, e)) {
      NoteMountPoint(report_, rel_);
      f.retained = true;
      return false;
    }
    using Kind = FolderHandle::Kind;
    const Kind kind = S_ISLNK(e.mode) ? Kind::Link : S_ISDIR(e.mode) ? Kind::Folder : Kind::File;
    FolderHandle::Action action = decide_(FolderHandle::Entry{f.fd, name, rel_, kind, e.dev, e.ino});
    if (action == FolderHandle::Action::Enter && kind != Kind::Folder) action = FolderHandle::Action::Keep;
    if (action == FolderHandle::Action::Keep) {
      f.retained = true;
      return false;
    }
    if (hook_ && f.relook == 0) hook_(rel_);
    WalkFrame& g = f;
    if (kind != Kind::Folder) {
      if (::unlinkat(g.fd, name.c_str(), 0) == 0) {
        Removed(index);
        return false;
      }
      const int err = errno;
      if (err == ENOENT) return false;
      if ((err == EISDIR || err == EPERM) && LookAgain(g)) return false;
      Left(g, err);
      return false;
    }
    WalkFrame sub;
    sub.fd = OpenSub(g, name);
    const int fd = sub.fd;
    if (fd < 0) {
      const int err = errno;
      if (err == ENOENT) return false;
      if ((err == ELOOP || err == ENOTDIR) && LookAgain(frames_[index])) return false;
      Left(frames_[index], err);
      return false;
    }
    Looked opened;
    const int err = LookAt(fd, "", AT_EMPTY_PATH, opened);
    if (err || opened.dev != e.dev || opened.ino != e.ino) {
      sub.Close();
      if (err) {
        Left(frames_[index], err);
      } else if (!LookAgain(frames_[index])) {
        Left(frames_[index], ESTALE);
      }
      return false;
    }
    if (OtherMount(rootLook_, opened)) {
      sub.Close();
      NoteMountPoint(report_, rel_);
      frames_[index].retained = true;
      return false;
    }
    sub.dev = opened.dev;
    sub.ino = opened.ino;
    sub.name = name;
    sub.remove = action == FolderHandle::Action::Remove;
    sub.relLen = rel_.size() - name.size();
    if (const int lerr = NamesAt(fd, sub.names)) {
      sub.Close();
      Left(frames_[index], lerr);
      return false;
    }
    frames_.push_back(std::move(sub));
    rel_ += '/';
    ++open_;
    Trim();
    return true;
  }

  void Removed(size_t index) {
    ++report_.RemovedEntries;
    ++frames_[index].removed;
  }

  // Closes the descriptors of the lowest folders open but the top one, to stay under the cap (all of
  // them with all set: descriptors used up).
  void Trim(bool all = false) {
    while ((all ? open_ > 1 : open_ > kOpenFolders) && firstOpen_ < frames_.size() - 1) {
      WalkFrame& f = frames_[firstOpen_];
      if (f.fd >= 0) {
        f.Close();
        --open_;
      }
      ++firstOpen_;
    }
  }

  int OpenSub(const WalkFrame& f, const std::string& name) {
    int fd = ::openat(f.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == EMFILE || errno == ENFILE) && open_ > 0) {
      Trim(true);
      fd = ::openat(f.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    return fd;
  }

  // Opens frames_[k] again, from the folder above it that is open, each step checked to be the
  // folder the walk was in; false when one of them is no longer there.
  bool Reopen(size_t k, int child) {
    WalkFrame& f = frames_[k];
    if (child >= 0) {
      const int fd = ::openat(child, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      Looked l;
      if (fd >= 0 && LookAt(fd, "", AT_EMPTY_PATH, l) == 0 && l.dev == f.dev && l.ino == f.ino) {
        f.fd = fd;
        return true;
      }
      if (fd >= 0) ::close(fd);
    }
    size_t j = k;
    while (j > 0 && frames_[j - 1].fd < 0) --j;
    // frames_[j - 1] is open (the first frame always is); open j .. k from it.
    int at = frames_[j - 1].fd;
    bool ownAt = false;
    for (size_t i = j; i <= k; ++i) {
      const int fd = ::openat(at, frames_[i].name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (ownAt) ::close(at);
      Looked l;
      if (fd < 0 || LookAt(fd, "", AT_EMPTY_PATH, l) != 0 || l.dev != frames_[i].dev || l.ino != frames_[i].ino) {
        if (fd >= 0) ::close(fd);
        return false;
      }
      at = fd;
      ownAt = true;
    }
    f.fd = at;
    return true;
  }

  // The top folder is done: it is closed, its parent opened again when needed, and it is removed
  // when it was to go and nothing stays in it.
  // What was removed in a folder counts in the one above it: once when the folder itself went,
  // else entry by entry.
  void Leave() {
    if (frames_.size() == 1) {
      report_.Removed = frames_.front().removed;
      frames_.pop_back();
      return;
    }
    WalkFrame done = std::move(frames_.back());
    frames_.pop_back();
    const size_t k = frames_.size() - 1;
    rel_.resize(done.relLen + done.name.size());
    WalkFrame& parent = frames_[k];
    parent.removed += done.removed;
    if (!parent.lost && parent.fd < 0) {
      if (Reopen(k, done.fd)) {
        ++open_;
        firstOpen_ = k;  // k > 0: the first frame is never closed
      } else {
        parent.lost = true;
        parent.retained = true;
        NoteLeft(report_, rel_.substr(0, done.relLen ? done.relLen - 1 : 0), ESTALE);
      }
    }
    if (done.fd >= 0) {
      done.Close();
      --open_;
    }
    if (firstOpen_ > k) firstOpen_ = std::max<size_t>(k, 1);
    if (parent.lost) {
      rel_.resize(done.relLen);
      return;
    }
    if (!done.remove || done.retained || done.lost) {
      parent.retained = true;
      rel_.resize(done.relLen);
      return;
    }
    if (::unlinkat(parent.fd, done.name.c_str(), AT_REMOVEDIR) == 0) {
      parent.removed -= done.removed;
      Removed(k);
    } else {
      const int err = errno;
      if (err != ENOENT) {
        // No longer the folder walked (a link or a file put in its place): looked at again.
        if (!((err == ENOTDIR || err == ENOTEMPTY || err == EEXIST) && LookAgain(parent))) Left(parent, err);
      }
    }
    rel_.resize(done.relLen);
  }

  const FolderHandle::Decider& decide_;
  const EntryHook& hook_;
  std::vector<WalkFrame> frames_;
  std::string rel_;
  Looked rootLook_;
  RemovalReport report_;
  size_t open_ = 0;       // descriptors open in frames_ besides the first
  size_t firstOpen_ = 1;  // frames_[firstOpen_ ..] are open (those below it closed, the first excepted)
};
// A name of an entry of the folder itself: never a path through other folders.
bool IsEntryName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find(kPathDelim) == std::string::npos;
}

std::atomic<unsigned> g_tempCounter{0};

// Who an entry of an access ACL lets write: a user or a group, by id.
struct AclWriter {
  bool User = false;
  bool Named = false;  // a named entry (ACL_USER, ACL_GROUP), not the folder's group (ACL_GROUP_OBJ)
  unsigned long Id = 0;
};

// The users and groups the access ACL of the folder held as fd (with its stat st) lets write
// besides its owner and others: its named users and groups, and its own group, each as far as the
// mask lets it. A file system without ACLs gives the group of the mode bits. 0 or the reason the
// ACL could not be read.
int AclWriters(int fd, const struct stat& st, std::vector<AclWriter>& out) {
  out.clear();
  // The folder may be held as a place only (O_PATH), which gives no ACL: it is read through the
  // descriptor's entry in /proc, else from the folder opened again to be read.
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  acl_t acl = ::acl_get_file(link.c_str(), ACL_TYPE_ACCESS);
  if (!acl && errno != ENOTSUP && errno != EOPNOTSUPP) {
    const int readable = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
      acl = ::acl_get_fd(readable);
      const int err = errno;
      ::close(readable);
      errno = err;
    }
  }
  if (!acl) {
    if (errno != ENOTSUP && errno != EOPNOTSUPP) return errno ? errno : EIO;
    if (st.st_mode & S_IWGRP) out.push_back({false, false, static_cast<unsigned long>(st.st_gid)});
    return 0;
  }
  struct Entry {
    acl_tag_t tag;
    unsigned long id;
    bool write;
  };
  std::vector<Entry> entries;
  bool maskWrites = true;
  int err = 0;
  acl_entry_t e;
  for (int which = ACL_FIRST_ENTRY;; which = ACL_NEXT_ENTRY) {
    const int got = ::acl_get_entry(acl, which, &e);
    if (got <= 0) {
      if (got < 0) err = errno ? errno : EIO;
      break;
    }
    acl_tag_t tag;
    acl_permset_t perms;
    if (::acl_get_tag_type(e, &tag) != 0 || ::acl_get_permset(e, &perms) != 0) {
      err = errno ? errno : EIO;
      break;
    }
    const bool write = ::acl_get_perm(perms, ACL_WRITE) == 1;
    if (tag == ACL_MASK) maskWrites = write;
    unsigned long id = static_cast<unsigned long>(st.st_gid);
    if (tag == ACL_USER || tag == ACL_GROUP) {
      void* q = ::acl_get_qualifier(e);
      if (!q) {
        err = errno ? errno : EIO;
        break;
      }
      id = tag == ACL_USER ? static_cast<unsigned long>(*static_cast<uid_t*>(q))
                           : static_cast<unsigned long>(*static_cast<gid_t*>(q));
      ::acl_free(q);
    }
    if (tag == ACL_USER || tag == ACL_GROUP || tag == ACL_GROUP_OBJ) entries.push_back({tag, id, write});
  }
  ::acl_free(acl);
  if (err) return err;
  for (const Entry& x : entries)
    if (x.write && maskWrites) out.push_back({x.tag == ACL_USER, x.tag != ACL_GROUP_OBJ, x.id});
  return 0;
}

// Whether no user but `me` and root may rename or create entries in the folder held as fd (with its
// stat st): a sticky folder keeps each user's entries to that user; otherwise neither others, nor
// a group that could hold another user, nor another user an ACL entry names, may write it. When
// one may, or who may cannot be told, `u` gets the reason and who (not the place). `groups` keeps
// what the databases told of each group during one following of a path.
bool NoOtherWriter(int fd, const struct stat& st, uid_t me, UntrustedStep& u,
                   std::map<unsigned long, GroupReach>& groups, std::shared_ptr<AccountDatabase>& database) {
  using Why = UntrustedStep::Why;
  if ((st.st_mode & S_ISVTX) != 0) return true;
  if ((st.st_mode & S_IWOTH) != 0) {
    u.Reason = Why::FolderOthersRename;
    return false;
  }
  if ((st.st_mode & S_IWGRP) == 0) return true;
  std::vector<AclWriter> writers;
  if (const int err = AclWriters(fd, st, writers)) {
    u.Reason = Why::FolderWritersUnknown;
    u.Reach = GroupReach::Why::None;
    u.ByAcl = true;
    u.Error = err;
    return false;
  }
  if (!database) database = CurrentAccountDatabase();
  for (const AclWriter& w : writers) {
    if (w.User) {
      if (w.Id == me || w.Id == 0) continue;
      AccountDatabase::Account a;
      u.Reason = Why::FolderUserRename;
      u.Id = w.Id;
      u.Name = database->FindAccount(w.Id, a) == 0 ? a.Name : "";
      u.ByAcl = true;
      return false;
    }
    auto known = groups.find(w.Id);
    if (known == groups.end()) known = groups.emplace(w.Id, ReachOfGroup(*database, w.Id, me)).first;
    const GroupReach& reach = known->second;
    if (!reach.Others) continue;
    u.Reason = reach.Error ? Why::FolderWritersUnknown : Why::FolderGroupRename;
    u.Id = w.Id;
    u.Name = reach.Name;
    u.Reach = reach.Reason;
    u.Entry = reach.Entry;
    u.EntryLine = reach.EntryLine;
    u.Source = reach.Source;
    u.SourceDatabase = reach.SourceDatabase;
    u.ByAcl = w.Named;
    u.Error = reach.Error;
    return false;
  }
  return true;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  return UserDatabaseHomeFolder();
}

std::vector<std::string> HomeFolders() {
  std::vector<std::string> homes;
  const auto add = [&homes](const std::string& home) {
    struct stat st;
    if (home.empty() || home.front() != kPathDelim || ::stat(home.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    if (std::find(homes.begin(), homes.end(), home) == homes.end()) homes.push_back(home);
  };
  if (const char* home = std::getenv("HOME"); home) add(home);
  add(UserDatabaseHomeFolder());
  return homes;
}

std::string UserDatabaseHomeFolder() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int err = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (err == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    return err == 0 && found && found->pw_dir ? std::string(found->pw_dir) : std::string();
  }
}

std::string PathTail(std::string_view path, size_t max) {
  if (path.size() <= max) return std::string(path);
  static constexpr std::string_view kCut = "\u2026";
  if (max <= kCut.size()) return std::string(kCut);
  size_t start = path.size() - (max - kCut.size());
  // Never within a character: at most the three bytes that may follow a character's first.
  for (int i = 0; i < 3 && start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80; ++i)
    ++start;
  std::string r(kCut);
  r.append(path.substr(start));
  return r;
}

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

namespace {
// The program's own words for the system's reasons it meets; null for the others.
const char* OwnErrorText(int code) {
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
    case ESTALE: return "mudou de lugar durante a operação";
    case ERANGE: return "o resultado não cabe no espaço reservado para ele";
    case EAGAIN: return "recurso temporariamente indisponível";
    case EINTR: return "interrompido";
    case ETIMEDOUT: return "tempo esgotado";
    case ECONNREFUSED: return "conexão recusada";
    case EHOSTUNREACH:
    case ENETUNREACH: return "servidor inalcançável";
    default: return nullptr;
  }
}
}  // namespace

std::string SysErrorMessage(int code) {
  if (const char* own = OwnErrorText(code)) return own;
  return std::string(std::strerror(code)) + " (erro " + std::to_string(code) + ")";
}

std::string SysErrorInOwnWords(int code) {
  if (const char* own = OwnErrorText(code)) return own;
  return "erro " + std::to_string(code) + " do sistema";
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
  const std::string name = ExtractFileName(p);
  if (!IsEntryName(name)) ThrowFileError("Não foi possível apagar", p, EINVAL);
  std::string folder = ExtractFileDir(p);
  if (folder.empty()) folder = ".";
  const FolderHandle parent = FolderHandle::Open(folder, true);
  if (!parent.IsOpen()) ThrowFileError("Não foi possível apagar", p, errno);
  const RemovalReport r = parent.RemoveEntry(name);
  if (r.Stopped)
    throw EFileError("Não foi possível apagar \"" + JoinPath(ExtractFileDir(p), r.StoppedAt) + "\": " + r.StopReason);
  if (!r.Left.empty()) {
    const std::string& rel = r.Left.front().Path;
    throw EFileError("Não foi possível apagar \"" + JoinPath(ExtractFileDir(p), rel) + "\": " +
                     SysErrorMessage(r.Left.front().Error) +
                     (r.LeftCount > 1 ? " (e mais " + std::to_string(r.LeftCount - 1) + " itens)" : ""));
  }
  if (!r.MountPoints.empty())
    throw EFileError("Não foi possível apagar \"" + JoinPath(ExtractFileDir(p), r.MountPoints.front().Path) +
                     "\": é um ponto de montagem de outro sistema de arquivos");
  if (PathExists(p)) ThrowFileError("Não foi possível apagar", p, EIO);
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

FolderHandle FolderHandle::OpenOnTrustedPath(const std::string& path, UntrustedStep& untrusted) {
  untrusted = {};
  if (path.empty()) {
    errno = ENOENT;
    return {};
  }
  std::string absolute = path;
  if (path[0] != kPathDelim) {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return {};
    absolute = JoinPath(cwd, path);
  }
  // The parts still to follow; a link's text goes before them.
  std::deque<std::string> rest;
  const auto push = [&rest](std::string_view text) {
    std::vector<std::string> parts;
    for (size_t i = 0; i <= text.size();) {
      const size_t end = std::min(text.find(kPathDelim, i), text.size());
      if (end > i) parts.emplace_back(text.substr(i, end - i));
      i = end + 1;
    }
    rest.insert(rest.begin(), parts.begin(), parts.end());
  };
  push(absolute);
  const uid_t me = ::geteuid();
  const auto trusted = [me](uid_t owner) { return owner == me || owner == 0; };
  const auto refuse = [&untrusted](UntrustedStep::Why why, const std::string& where, const struct stat& st) {
    if (why != UntrustedStep::Why::None) untrusted.Reason = why;
    untrusted.Path = where;
    untrusted.Owner = static_cast<unsigned long>(st.st_uid);
    untrusted.Mode = static_cast<unsigned>(st.st_mode & 07777);
    errno = EPERM;
    return FolderHandle();
  };
  std::map<unsigned long, GroupReach> groups;
  std::shared_ptr<AccountDatabase> database;
  const auto failed = [](int err) {
    errno = err;
    return FolderHandle();
  };
  // Each folder is held as a place only (O_PATH): passing through needs no right to read it.
  FolderHandle at(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!at.IsOpen()) return {};
  std::string where = "/";
  const auto inside = [](const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
  };
  constexpr int kMaxLinks = 40;  // as the system follows links
  int links = 0, changes = 0;
  while (!rest.empty()) {
    const std::string name = std::move(rest.front());
    rest.pop_front();
    if (name == ".") continue;
    // The folder an entry is looked up in, or that a ".." leaves: another user able to rename in it
    // (or to move it, when it is theirs) could make the step lead elsewhere.
    struct stat folder;
    if (::fstat(at.fd_, &folder) != 0) return failed(errno);
    if (!trusted(folder.st_uid)) return refuse(UntrustedStep::Why::FolderOfOtherUser, where, folder);
    if (!NoOtherWriter(at.fd_, folder, me, untrusted, groups, database))
      return refuse(UntrustedStep::Why::None, where, folder);
    if (name == "..") {
      // The folder above the one reached (the root's is the root).
      FolderHandle up(::openat(at.fd_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (!up.IsOpen()) return failed(errno);
      at = std::move(up);
      where = where == "/" ? where : ExtractFileDir(where);
      if (where.empty()) where = "/";
      continue;
    }
    struct stat entry;
    if (::fstatat(at.fd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return failed(errno);
    if (S_ISLNK(entry.st_mode)) {
      if (!trusted(entry.st_uid)) return refuse(UntrustedStep::Why::LinkOfOtherUser, inside(where, name), entry);
      std::string text(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : PATH_MAX) + 1, '\0');
      const ssize_t n = ::readlinkat(at.fd_, name.c_str(), text.data(), text.size());
      if (n < 0 ? errno == EINVAL : static_cast<size_t>(n) >= text.size()) {
        // No longer the link looked at (a link swapped for a folder, or another link): looked at again.
        if (++changes > kMaxLinks) return failed(EAGAIN);
        rest.push_front(name);
        continue;
      }
      if (n < 0) return failed(errno);
      if (n == 0) return failed(ENOENT);
      if (++links > kMaxLinks) return failed(ELOOP);
      text.resize(static_cast<size_t>(n));
      push(text);
      if (text[0] == kPathDelim) {
        FolderHandle root(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!root.IsOpen()) return failed(errno);
        at = std::move(root);
        where = "/";
      }
      continue;
    }
    if (!S_ISDIR(entry.st_mode)) return failed(ENOTDIR);
    FolderHandle next(::openat(at.fd_, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.IsOpen()) {
      // Changed since it was looked at (a folder swapped for a link): looked at again, as long as it
      // does not keep changing.
      if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT) {
        if (++changes > kMaxLinks) return failed(EAGAIN);
        rest.push_front(name);
        continue;
      }
      return failed(errno);
    }
    at = std::move(next);
    where = inside(where, name);
  }
  struct stat reached;
  if (::fstat(at.fd_, &reached) != 0) return failed(errno);
  if (!trusted(reached.st_uid)) return refuse(UntrustedStep::Why::FolderOfOtherUser, where, reached);
  return FolderHandle(::openat(at.fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FolderHandle FolderHandle::OpenSub(const std::string& name) const {
  if (fd_ < 0 || !IsEntryName(name)) return {};
  return FolderHandle(::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

std::vector<std::string> FolderHandle::Names() const {
  std::vector<std::string> names;
  if (fd_ >= 0) NamesAt(fd_, names);
  return names;
}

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

bool FolderHandle::Identity(FileIdentity& id) const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return false;
  id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

std::vector<FileIdentity> FolderHandle::Ancestry() const {
  std::vector<FileIdentity> chain;
  FileIdentity id;
  if (!Identity(id)) return chain;
  chain.push_back(id);
  // Each ".." opened as a place only (no right to read the folder above is needed), from the one
  // below it; a bound keeps a file system that never reaches its root from looping.
  constexpr size_t kMaxLevels = 1 << 16;
  FolderHandle at;
  for (size_t i = 0; i < kMaxLevels; ++i) {
    FolderHandle up(::openat(i == 0 ? fd_ : at.fd_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!up.Identity(id) || id == chain.back()) break;
    chain.push_back(id);
    at = std::move(up);
  }
  return chain;
}

std::string FolderHandle::PathNow() const {
  if (fd_ < 0) return "";
  char buffer[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd_);
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (n <= 0 || buffer[0] != kPathDelim || static_cast<size_t>(n) >= sizeof buffer) return "";
  return std::string(buffer, static_cast<size_t>(n));
}

bool FolderHandle::Remove(const std::string& name, const EntryHook& hook) const {
  return RemoveEntry(name, hook).Complete();
}

RemovalReport FolderHandle::RemoveEntry(const std::string& name, const EntryHook& hook) const {
  RemovalReport r;
  if (fd_ < 0 || !IsEntryName(name)) {
    NoteLeft(r, name, fd_ < 0 ? EBADF : EINVAL);
    return r;
  }
  const Decider all = [](const Entry&) { return Action::Remove; };
  Walker w(fd_, all, hook);
  return w.Run(&name);
}

RemovalReport FolderHandle::Walk(const Decider& decide, const EntryHook& hook) const {
  if (fd_ < 0) {
    RemovalReport r;
    NoteLeft(r, "", EBADF);
    return r;
  }
  Walker w(fd_, decide, hook);
  return w.Run(nullptr);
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

FileIdentity WriteFileBytes(const std::string& path, std::string_view bytes, int mode) {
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
  // The file written is the one renamed: the rename keeps its identity.
  FileIdentity written;
  if (ok && ::fstat(fd, &st) == 0) {
    written = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  } else if (ok) {
    ok = false;
    err = errno;
  }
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
  return written;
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
