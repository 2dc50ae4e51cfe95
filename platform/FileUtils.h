#pragma once
// File system helpers. Paths use "/" separators. Names given by the user or written on Windows
// may differ from the file on disk in letter case: lookups try the exact name first and then a
// match without regard to case in the same folder. Listings hold regular files only and are
// sorted; deleting never follows a symbolic link.
#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Accounts.h"
#include "platform/SysUtils.h"

namespace platform {

inline constexpr char kPathDelim = '/';

// The operating system's text for an errno value, in Portuguese for the causes a user meets with
// files and folders (not found, permission denied, no space left, not a folder ...); any other
// code gives the system's own text followed by its number.
std::string SysErrorMessage(int code);
// The same in the program's own words only: a reason without them is told by its number
// ("erro 71 do sistema"), never by the C library's English text.
std::string SysErrorInOwnWords(int code);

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
// Removes a file, a link or a folder with its content, walked by descriptors as FolderHandle does
// (any depth, a bounded number of descriptors, never across a mount point: another file system
// mounted inside stays with the folders that hold it). A symbolic link is removed itself and never
// followed. False when the path did not exist; EFileError naming what stays and why when
// something stays.
bool DeleteTree(const std::string& path);

// The user's home folder: HOME when it is set and not empty, else the home folder of the real user
// in the system's user database; empty when neither gives one.
std::string HomeFolder();
// The home folder of the real user in the system's user database; empty when it gives none.
std::string UserDatabaseHomeFolder();
// The user's home folders, as a cleaning must never empty them: the folder HOME names and the one
// the user database gives, each when it is an absolute path naming an existing folder (a HOME that
// is relative, ".", or names nothing does not hide the user database's), both when they differ.
// Empty when neither names one.
std::vector<std::string> HomeFolders();

// The path cut to at most `max` bytes keeping its end (the entry's own name): "…" and the last
// bytes of it, never starting within a UTF-8 character. A path that fits is given whole: a path
// was cut exactly when it is longer than `max`.
std::string PathTail(std::string_view path, size_t max);

// Called by a walk by descriptors with the path of each entry, relative to the folder the walk
// started from ("a", "a/b.txt"), after the entry was looked at and before it is removed or entered.
using EntryHook = std::function<void(const std::string& relativePath)>;

// What a removal by descriptors left behind, and why.
// The paths a report lists are relative to the folder the walk started from ("a", "a/b.txt") and
// cut to RemovalReport::kMaxPathLength bytes (PathTail), so that what a report holds stays bounded
// however deep the walk went; each says whether it was cut, so that the cut mark "…" it then
// starts with is told apart from a name's own characters.
struct ListedPath {
  std::string Path;
  bool Cut = false;  // Path is PathTail's end of a longer path: its first character is the cut mark
  friend bool operator==(const ListedPath&, const ListedPath&) = default;
};
struct EntryLeft {
  std::string Path;
  int Error = 0;     // the system's reason (EACCES, EPERM, EROFS, EBUSY, EMFILE ...)
  bool Cut = false;  // as ListedPath::Cut
};
struct RemovalReport {
  // How many entries the walk removed: a folder removed with its content counts once, and the
  // entries removed in a folder that stays count each; and how many it removed in all, the content
  // of the folders removed included.
  size_t Removed = 0;
  size_t RemovedEntries = 0;
  // How many entries could not be removed (the folders that hold them are not counted: they stay
  // because their content stays), and the first kMaxListed of them with their reasons.
  size_t LeftCount = 0;
  std::vector<EntryLeft> Left;
  // Entries where another file system is mounted: never walked nor removed; the first kMaxListed.
  size_t MountPointCount = 0;
  std::vector<ListedPath> MountPoints;
  // The walk stopped part way (the decider or the hook raised, or memory ran out): the entry it was
  // at and why (the system's reason for a system error, "memória insuficiente" for memory, else the
  // exception's message). What it removed before is counted above; the rest stays as it was.
  bool Stopped = false;
  std::string StoppedAt;
  bool StoppedAtCut = false;  // as ListedPath::Cut
  std::string StopReason;
  static constexpr size_t kMaxListed = 100;
  static constexpr size_t kMaxPathLength = 200;
  bool Complete() const { return LeftCount == 0 && MountPointCount == 0 && !Stopped; }
};

// What identifies a file or folder whatever its names: its device and inode.
struct FileIdentity {
  unsigned long long Device = 0;
  unsigned long long Inode = 0;
  friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// A place on a path where another user than the one running the program (and root) could make the
// path lead elsewhere (FolderHandle::OpenOnTrustedPath).
struct UntrustedStep {
  enum class Why {
    None,
    FolderOfOtherUser,    // a folder on the way belongs to another user
    FolderOthersRename,   // a folder on the way is written by others (all users), without the sticky bit
    FolderGroupRename,    // a folder on the way is written by a group that holds another user, without the sticky bit
    FolderUserRename,     // an ACL entry lets another user write a folder on the way, without the sticky bit
    FolderWritersUnknown, // a folder on the way is written by a group, without the sticky bit, and who may write
                          // it could not be told (the user and group databases, or its ACL, could not be read)
    LinkOfOtherUser,      // a link on the way belongs to another user
  };
  Why Reason = Why::None;
  std::string Path;         // the folder or the link, as reached from the root (the links before it followed)
  unsigned long Owner = 0;  // its owner (uid)
  unsigned Mode = 0;        // its permission bits (with an ACL, the group bits are its mask)
  // FolderGroupRename and FolderWritersUnknown: the group that may write (gid) and its name in the
  // group database (empty when it has none); FolderUserRename: the user (uid) and its name.
  unsigned long Id = 0;
  std::string Name;
  // FolderGroupRename: why the group can hold another user (ReachOfGroup), and the entry of its id
  // that holds that user when it is not the first one's name. FolderWritersUnknown: why the
  // databases could not tell, None when the folder's ACL could not be read.
  GroupReach::Why Reach = GroupReach::Why::None;
  std::string Entry;
  size_t EntryLine = 0;  // Entry's line in /etc/group, when a login's reading of the file found the other user
  // FolderWritersUnknown: the source of nsswitch.conf that may not list every entry, and the database
  // whose line names it (GroupReach::Source, SourceDatabase).
  std::string Source;
  std::string SourceDatabase;
  bool ByAcl = false;  // the right comes from an ACL entry naming that group or user (FolderWritersUnknown with
                       // Reach None: the folder's ACL could not be read)
  int Error = 0;       // FolderWritersUnknown: the system's reason it could not be told
};

// A folder held open by its descriptor, for walks that must stay inside the folder they started
// from whatever becomes of its path meanwhile (another program, a sync client): each sub-folder is
// opened from its parent's descriptor without following a link, and entries are looked at and
// removed by name within the folder held, never by a path built again.
class FolderHandle {
public:
  enum class Kind { Missing, File, Folder, Link };

  FolderHandle() = default;
  ~FolderHandle();
  FolderHandle(FolderHandle&& other) noexcept;
  FolderHandle& operator=(FolderHandle&& other) noexcept;
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;

  // Opens the folder at the path. With followLink false, a path whose last part is a link opens
  // nothing; with it true, the folder the link names is opened. Not open when it is no folder.
  static FolderHandle Open(const std::string& path, bool followLink);
  // Opens the folder at the path (links followed; a relative path from the current folder) only
  // when no user but the one running the program and root could have made the path lead there:
  // the path is followed from the root one entry at a time, each folder opened from the one before
  // it, each link read where it lies (its text followed from there, as the system follows it).
  // Every folder an entry is looked up in, and every folder a ".." leaves, must belong to this user
  // or root and must not let other users rename its entries: a folder without the sticky bit must
  // not be written by others, nor by a group that could hold another user (ReachOfGroup: the
  // folder's group, or a group an entry of its ACL lets write; the user's own private group is the
  // user's), nor by another user an entry of its ACL names; every link on the way, and the folder
  // reached, must belong to this user or root. What the user and group databases cannot tell, or an
  // ACL that cannot be read, counts as other users. Otherwise nothing opens, errno is EPERM and
  // `untrusted` tells the first place that fails. Not open either, with the
  // system's reason in errno, when the path leads to no folder, and with EAGAIN when an entry on
  // the way kept changing while it was looked at (another program exchanging it without pause).
  static FolderHandle OpenOnTrustedPath(const std::string& path, UntrustedStep& untrusted);
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  // The entry as a folder, opened from this one: nothing opens when it is a link (never
  // followed), a file, or missing.
  FolderHandle OpenSub(const std::string& name) const;
  // The names of the entries (never "." or ".."), sorted by byte value.
  std::vector<std::string> Names() const;
  // What the entry is itself: a link is a link, never what it names.
  Kind KindOf(const std::string& name) const;
  // Whether this is the folder the path names now (links followed): the same device and inode.
  bool SameAs(const std::string& path) const;
  // The folder's identity; false when it is not open or cannot be looked at.
  bool Identity(FileIdentity& id) const;
  // The identities of this folder and of every folder above it, in order, going up by ".." from
  // its descriptor (never by a path) to the root, the folder whose ".." is itself (the root of a
  // chroot inside one). Empty when it is not open; the folders it could not go above end it.
  std::vector<FileIdentity> Ancestry() const;
  // The path the system gives the folder open now (from /proc), empty when it gives none: for
  // messages only, never to be opened again.
  std::string PathNow() const;
  // Removes the entry: a file or a link itself (never followed), a folder with its content, walked
  // by descriptors the same way. An entry that changes kind while it is removed (a folder swapped
  // for a link) is looked at again; a missing entry is no failure. The hook, when given, is called
  // with each entry met (name, name/sub, ...) before it is acted on. False when something stays.
  bool Remove(const std::string& name, const EntryHook& hook = {}) const;

  // What a walk does with an entry: removes it (a folder after its content), keeps it as it is, or
  // (a folder) walks its content and keeps the folder itself.
  enum class Action { Remove, Keep, Enter };
  struct Entry {
    int FolderDescriptor;              // the folder the entry lies in, open while the call lasts
    const std::string& Name;
    const std::string& RelativePath;  // from the folder walked
    Kind What;                        // Folder, File or Link
    unsigned long long Device;        // the entry itself (a link is not followed)
    unsigned long long Inode;
  };
  using Decider = std::function<Action(const Entry&)>;
  // Walks the content of this folder, asking the decider about every entry met (each is looked at
  // again, and asked again, when it changes kind while it is acted on: a folder swapped for a
  // link). The walk goes by descriptors from this one: a sub-folder is opened from its parent's
  // descriptor without following a link and checked to be what was looked at; it never leaves this
  // folder's file system (a mount point met is left as it is and listed); it holds an explicit
  // stack of the folders open (no recursion), of which a few at most keep their descriptor: the
  // others are closed and opened again from the one below them ("..", checked to be the same
  // folder) when the walk comes back. So any depth is walked with a bounded stack and descriptors,
  // and memory that grows with the depth, not its square. Descriptors used up leave the entries
  // that needed one (EMFILE) and the walk goes on. Nothing raises: an exception of the decider or
  // the hook (std::exception), or memory running out, stops the walk where it is, every descriptor
  // it opened closed, and the report tells what was removed until then and where it stopped. The
  // hook is called with each entry to remove or enter, before it is acted on.
  RemovalReport Walk(const Decider& decide, const EntryHook& hook = {}) const;
  // Removes the entry (Remove above) and tells what stayed.
  RemovalReport RemoveEntry(const std::string& name, const EntryHook& hook = {}) const;

private:
  explicit FolderHandle(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Whole content of a file as bytes; EFileError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Content of a text file as UTF-8: a UTF-8 byte-order mark is dropped, and a file that is not
// valid UTF-8 is read as Windows-1252.
std::string ReadTextFile(const std::string& path);
// Replaces the file with the bytes: written to a temporary file in the same folder and renamed
// over the old one, so a failed write never leaves a half-written file. The file keeps the mode
// of the file it replaces; with a mode given (0600 for files that hold secrets), it gets exactly
// that mode from its creation on. Returns the identity of the file written, taken from the file
// itself as it was written (never looked up again by its path). EFileError on failure.
FileIdentity WriteFileBytes(const std::string& path, std::string_view bytes, int mode = -1);
// Appends the bytes, creating the file when absent. Other writers that lock the file with
// flock are kept out while it is written. EFileError on failure.
void AppendFileBytes(const std::string& path, std::string_view bytes);

TDateTime FileDateTime(const std::string& path);  // local time of the last change, 0 when absent

}  // namespace platform
