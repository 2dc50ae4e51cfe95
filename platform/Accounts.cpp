#include "platform/Accounts.h"

#include <fcntl.h>
#include <grp.h>
#include <gshadow.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <set>

namespace platform {
namespace {

// The most room an entry of the C library's databases is given: far more than any line of the local
// files needs (a group line of 4 MiB of members asks about 8), little enough that a source that keeps
// asking for more never takes the machine's memory.
constexpr size_t kMaxBuffer = size_t{1} << 30;

AccountDatabase::Account AccountOf(const passwd& p) {
  return {p.pw_name ? p.pw_name : "", static_cast<unsigned long>(p.pw_uid), static_cast<unsigned long>(p.pw_gid)};
}

AccountDatabase::Group GroupOf(const group& g) {
  AccountDatabase::Group out{g.gr_name ? g.gr_name : "", g.gr_passwd ? g.gr_passwd : "", {}};
  for (char** m = g.gr_mem; m && *m; ++m) out.Members.emplace_back(*m);
  return out;
}

AccountDatabase::GroupShadow ShadowOf(const sgrp& s) {
  const auto names = [](char** list) {
    std::vector<std::string> out;
    for (char** n = list; n && *n; ++n) out.emplace_back(*n);
    return out;
  };
  return {s.sg_passwd ? s.sg_passwd : "", names(s.sg_adm), names(s.sg_mem)};
}

// The walks of the user and group databases are one per process.
std::mutex g_walking;

// The room the C library writes an entry's texts in: it grows, doubling, while the entry needs more,
// as far as it needs (never filled first: only what the entry takes is ever written).
class Room {
public:
  char* Data() { return data_.get(); }
  size_t Size() const { return size_; }
  // Twice the room: 0, ERANGE past kMaxBuffer, or ENOMEM when the memory cannot be had (the room
  // stays as it was).
  int Grow() {
    if (size_ >= kMaxBuffer) return ERANGE;
    std::unique_ptr<char[]> bigger(new (std::nothrow) char[size_ * 2]);
    if (!bigger) return ENOMEM;
    data_ = std::move(bigger);
    size_ *= 2;
    return 0;
  }

private:
  size_t size_ = 4096;
  std::unique_ptr<char[]> data_{new char[4096]};
};

// Calls a get..._r function of the C library with room that grows while the entry needs more: its
// result, with `found` the entry or null.
template <typename Entry, typename Get>
int Ask(const Get& get, Entry& entry, Room& room, Entry*& found) {
  for (;;) {
    found = nullptr;
    const int err = get(&entry, room.Data(), room.Size(), &found);
    if (err != ERANGE) return err;
    if (const int grown = room.Grow()) return grown;
  }
}

// Asks the C library for one entry: 0 with `use` called on it, ENOENT when there is none, or the
// reason it could not answer.
template <typename Entry, typename Get, typename Use>
int LookUp(const Get& get, const Use& use) {
  Room room;
  Entry entry{};
  Entry* found = nullptr;
  const int err = Ask(get, entry, room, found);
  if (err != 0) return err == ENOENT || err == ESRCH ? ENOENT : err;
  if (!found) return ENOENT;
  use(*found);
  return 0;
}

// Walks a database of the C library (set...ent, get...ent_r, end...ent), calling `each` with every
// entry: 0, the reason the walk stopped, or EIO when it listed nothing (a database without a single
// entry, not even root's, was not read).
template <typename Entry, typename Each>
int Walk(void (*begin)(), int (*get)(Entry*, char*, size_t, Entry**), void (*finish)(), const Each& each) {
  std::lock_guard<std::mutex> lock(g_walking);
  Room room;
  begin();
  size_t seen = 0;
  int result = 0;
  for (;;) {
    Entry entry{};
    Entry* found = nullptr;
    const int err = Ask(get, entry, room, found);
    if (err == ENOENT || (err == 0 && !found)) break;
    if (err != 0) {
      result = err;
      break;
    }
    ++seen;
    each(*found);
  }
  finish();
  return result == 0 && seen == 0 ? EIO : result;
}

// Reads the whole file into text: 0, or the reason it could not be read, with `opened` false when it
// could not be opened.
int ReadWholeFile(const char* path, std::string& text, bool& opened) {
  text.clear();
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  opened = fd >= 0;
  if (fd < 0) return errno;
  char chunk[65536];
  int result = 0;
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      text.append(chunk, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      result = errno;
      break;
    }
  }
  ::close(fd);
  return result;
}

class SystemAccounts : public AccountDatabase {
public:
  int FindGroups(unsigned long gid, std::vector<Group>& out) override {
    out.clear();
    // Every entry, as a login's group lookup walks the database: a second entry of the id (groupadd -o)
    // gives its members the group too.
    const int walked = Walk<group>(::setgrent, ::getgrent_r, ::endgrent, [&](const group& g) {
      if (static_cast<unsigned long>(g.gr_gid) == gid) out.push_back(GroupOf(g));
    });
    if (walked != 0 || !out.empty()) return walked;
    // A source that answers for a group without listing it in the walk.
    return LookUp<group>(
        [gid](group* e, char* b, size_t n, group** r) { return ::getgrgid_r(static_cast<gid_t>(gid), e, b, n, r); },
        [&out](const group& g) { out.push_back(GroupOf(g)); });
  }
  int GroupFile(std::string& text) override {
    // The file the files source reads; none is no group (the C library then reads nothing there).
    bool opened = false;
    const int err = ReadWholeFile("/etc/group", text, opened);
    return !opened && err == ENOENT ? 0 : err;
  }
  int FindGroupShadow(const std::string& name, GroupShadow& out) override {
    return LookUp<sgrp>(
        [&name](sgrp* e, char* b, size_t n, sgrp** r) { return ::getsgnam_r(name.c_str(), e, b, n, r); },
        [&out](const sgrp& s) { out = ShadowOf(s); });
  }
  int ForEachGroupShadow(const std::function<void(const std::string&, const GroupShadow&)>& each) override {
    return Walk<sgrp>(::setsgent, ::getsgent_r, ::endsgent,
                      [&each](const sgrp& s) { each(s.sg_namp ? s.sg_namp : "", ShadowOf(s)); });
  }
  int FindAccount(const std::string& name, Account& out) override {
    return LookUp<passwd>(
        [&name](passwd* e, char* b, size_t n, passwd** r) { return ::getpwnam_r(name.c_str(), e, b, n, r); },
        [&out](const passwd& p) { out = AccountOf(p); });
  }
  int FindAccount(unsigned long uid, Account& out) override {
    return LookUp<passwd>(
        [uid](passwd* e, char* b, size_t n, passwd** r) { return ::getpwuid_r(static_cast<uid_t>(uid), e, b, n, r); },
        [&out](const passwd& p) { out = AccountOf(p); });
  }
  int ForEachAccount(const std::function<void(const Account&)>& each) override {
    return Walk<passwd>(::setpwent, ::getpwent_r, ::endpwent, [&each](const passwd& p) { each(AccountOf(p)); });
  }
  int NameServiceConfiguration(std::string& text) override {
    bool opened = false;
    const int err = ReadWholeFile("/etc/nsswitch.conf", text, opened);
    // What the C library takes for "no configuration": it then reads its defaults.
    const bool none = !opened && (err == ENOENT || err == EACCES || err == EPERM || err == ENOTDIR ||
                                  err == ELOOP || err == EISDIR);
    return none ? 0 : err;
  }
};

std::mutex g_databaseMutex;
std::shared_ptr<AccountDatabase>& DatabaseSlot() {
  static std::shared_ptr<AccountDatabase> database = std::make_shared<SystemAccounts>();
  return database;
}

// The blanks of the C library's reading (isspace in the C locale).
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool SameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
         });
}

// The databases the C library knows: a line of any other name is not read at all.
constexpr std::array<std::string_view, 17> kNameServiceDatabases = {
    "aliases",  "ethers",        "group",     "group_compat", "gshadow",  "hosts",    "initgroups",
    "netgroup", "networks",      "passwd",    "passwd_compat", "protocols", "publickey", "rpc",
    "services", "shadow",        "shadow_compat"};

bool Status(std::string_view s) {
  return SameWithoutCase(s, "SUCCESS") || SameWithoutCase(s, "NOTFOUND") || SameWithoutCase(s, "UNAVAIL") ||
         SameWithoutCase(s, "TRYAGAIN");
}
bool Action(std::string_view s) {
  return SameWithoutCase(s, "RETURN") || SameWithoutCase(s, "CONTINUE") || SameWithoutCase(s, "MERGE");
}

// The sources of a line, from after its database's name, blanks and ":": each a run of characters
// but blanks and "[", perhaps followed by actions in brackets, "[" "!"? STATUS "=" ACTION ... "]",
// blanks allowed around each part. A "[" where a source is expected ends the list (what follows is
// not read). False when the actions cannot be read.
bool ParseSources(std::string_view s, std::vector<std::string>& out) {
  size_t i = 0;
  const auto at = [&s](size_t k) { return k < s.size() ? s[k] : '\0'; };
  const auto word = [&](const auto& stop) {
    const size_t from = i;
    while (at(i) != '\0' && !Blank(at(i)) && !stop(at(i))) ++i;
    return s.substr(from, i - from);
  };
  for (;;) {
    while (Blank(at(i))) ++i;
    if (at(i) == '\0') return true;
    const std::string_view source = word([](char c) { return c == '['; });
    if (source.empty()) return true;
    out.emplace_back(source);
    while (Blank(at(i))) ++i;
    if (at(i) != '[') continue;
    do ++i;
    while (Blank(at(i)));
    const auto inAction = [](char c) { return c == '=' || c == ']'; };
    do {
      if (at(i) == '!') ++i;
      if (!Status(word(inAction))) return false;
      while (Blank(at(i))) ++i;
      if (at(i) != '=') return false;
      do ++i;
      while (Blank(at(i)));
      if (!Action(word(inAction))) return false;
      while (Blank(at(i))) ++i;
    } while (at(i) != ']');
    ++i;
  }
}

// The gid field of a group line as the files source reads it (strtoul, then at most 32 bits), from
// `i`: the blanks and one sign strtoul takes before the digits, then the digits; `i` left after them.
// False when there are no digits, or the number needs more than 32 bits (the line is no group then).
bool ReadGid(std::string_view line, size_t& i, unsigned long& gid, bool& digits) {
  size_t k = i;
  while (k < line.size() && Blank(line[k])) ++k;
  bool negative = false;
  if (k < line.size() && (line[k] == '+' || line[k] == '-')) negative = line[k++] == '-';
  uint64_t value = 0;
  bool overflow = false;
  const size_t first = k;
  for (; k < line.size() && line[k] >= '0' && line[k] <= '9'; ++k) {
    const unsigned d = static_cast<unsigned>(line[k] - '0');
    if (value > (UINT64_MAX - d) / 10) overflow = true;
    value = value * 10 + d;
  }
  digits = k > first;
  if (!digits) return false;  // strtoul read nothing: the field stays where it was
  i = k;
  // strtoul's result: its largest value past it, the number negated (modulo 2^64) after "-".
  const uint64_t read = overflow ? UINT64_MAX : negative ? uint64_t{0} - value : value;
  if (read > 0xffffffffu) return false;
  gid = static_cast<unsigned long>(read);
  return true;
}

bool PasswordLetsOthersJoin(const std::string& password) {
  // Empty, or begun with "!" or "*" (a locked password), it matches no password typed.
  return !password.empty() && password[0] != '!' && password[0] != '*';
}

}  // namespace

std::shared_ptr<AccountDatabase> CurrentAccountDatabase() {
  std::lock_guard<std::mutex> lock(g_databaseMutex);
  return DatabaseSlot();
}

std::shared_ptr<AccountDatabase> SetAccountDatabase(std::shared_ptr<AccountDatabase> database) {
  std::lock_guard<std::mutex> lock(g_databaseMutex);
  auto previous = DatabaseSlot();
  DatabaseSlot() = database ? std::move(database) : std::make_shared<SystemAccounts>();
  return previous;
}

NameServiceSources ReadNameServiceSources(std::string_view configuration, std::string_view database) {
  NameServiceSources r;
  for (size_t start = 0; start < configuration.size();) {
    const size_t feed = configuration.find('\n', start);
    if (feed == std::string_view::npos) break;  // a last line without its line feed is not read
    std::string_view line = configuration.substr(start, feed + 1 - start);
    start = feed + 1;
    line = line.substr(0, line.find('\0'));  // the line is read as a C string
    size_t i = 0;
    while (i < line.size() && Blank(line[i])) ++i;
    const size_t from = i;
    while (i < line.size() && !Blank(line[i]) && line[i] != ':') ++i;
    if (i == line.size() || i == from) continue;
    const std::string_view name = line.substr(from, i - from);
    while (i < line.size() && (Blank(line[i]) || line[i] == ':')) ++i;
    if (std::find(kNameServiceDatabases.begin(), kNameServiceDatabases.end(), name) == kNameServiceDatabases.end())
      continue;
    std::vector<std::string> sources;
    if (!ParseSources(line.substr(i), sources)) return NameServiceSources{false, false, {}};
    if (name == database) {
      r.Configured = true;
      r.Sources = std::move(sources);
    }
  }
  return r;
}

bool SourcesListEveryEntry(const std::vector<std::string>& sources) {
  return std::all_of(sources.begin(), sources.end(),
                     [](const std::string& s) { return s == "files" || s == "compat" || s == "systemd"; });
}

namespace {

// Reads the lines of /etc/group as a login does (ReadGroupFileAsLogin), calling `each` with every
// group of that gid (of any gid when `only` is false); the texts of the others are never copied.
template <typename Each>
void ReadGroupLines(std::string_view text, bool only, unsigned long gid, const Each& each) {
  size_t number = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t feed = text.find('\n', start);
    std::string_view line = text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    start = feed == std::string_view::npos ? text.size() : feed + 1;
    ++number;
    line = line.substr(0, line.find('\0'));  // the line is read as a C string
    size_t i = line.find(':');
    const std::string_view name = line.substr(0, i);
    i = i == std::string_view::npos ? line.size() : i + 1;
    const bool special = !name.empty() && (name[0] == '+' || name[0] == '-');
    std::string_view password;
    unsigned long id = 0;
    if (i < line.size() || !special) {
      const size_t colon = line.find(':', i);
      password = line.substr(i, colon == std::string_view::npos ? std::string_view::npos : colon - i);
      i = colon == std::string_view::npos ? line.size() : colon + 1;
      if (special && i == line.size()) continue;  // a gid is expected after the password
      bool digits = false;
      if (!ReadGid(line, i, id, digits) && (digits || !special)) continue;  // empty is 0 for "+" and "-" only
      if (i < line.size() && line[i] != ':') continue;
      if (i < line.size()) ++i;
    }
    // Otherwise "+name" or "+name:" alone: a group of gid 0 without password or members.
    if (only && id != gid) continue;
    GroupFileEntry e{id, {std::string(name), std::string(password), {}}, number};
    // The members: separated by ",", the blanks before each skipped, empty ones dropped.
    while (i < line.size()) {
      if (line[i] == ',') {
        ++i;
        continue;
      }
      while (i < line.size() && Blank(line[i])) ++i;
      const size_t from = i;
      while (i < line.size() && line[i] != ',') ++i;
      if (i > from) e.Group.Members.emplace_back(line.substr(from, i - from));
    }
    each(std::move(e));
  }
}

}  // namespace

std::vector<GroupFileEntry> ReadGroupFileAsLogin(std::string_view text) {
  std::vector<GroupFileEntry> out;
  ReadGroupLines(text, false, 0, [&out](GroupFileEntry&& e) { out.push_back(std::move(e)); });
  return out;
}

GroupReach ReachOfGroup(AccountDatabase& database, unsigned long gid, unsigned long user) {
  using Why = GroupReach::Why;
  GroupReach r;
  const auto unknown = [&r](Why why, int err) {
    r.Others = true;
    r.Reason = why;
    r.Error = err;
    return r;
  };
  const auto holds = [&r](Why why, const std::string& entry, size_t line = 0) {
    r.Others = true;
    r.Reason = why;
    if (entry != r.Name || line != 0) r.Entry = entry;
    r.EntryLine = line;
    return r;
  };
  // A source that may not list every entry: the first one of the database's line.
  const auto unlisted = [&](Why why, const char* base, const std::vector<std::string>& sources) {
    for (const std::string& s : sources) {
      if (SourcesListEveryEntry({s})) continue;
      r.Source = s;
      r.SourceDatabase = base;
      break;
    }
    return unknown(why, ENOTSUP);
  };
  std::string configuration;
  if (const int err = database.NameServiceConfiguration(configuration)) return unknown(Why::Unreadable, err);
  const NameServiceSources users = ReadNameServiceSources(configuration, "passwd");
  const NameServiceSources groups = ReadNameServiceSources(configuration, "group");
  const NameServiceSources shadows = ReadNameServiceSources(configuration, "gshadow");
  // A login's groups come from the initgroups line's sources when there is one.
  const NameServiceSources logins = ReadNameServiceSources(configuration, "initgroups");
  // A line without sources leaves its database unread; the C library is not asked then (it reads past
  // the end of an empty list of sources).
  const auto none = [](const NameServiceSources& s) { return s.Configured && s.Sources.empty(); };
  if (!users.Valid || none(users) || none(groups) || none(shadows)) return unknown(Why::ConfigurationUnusable, EINVAL);
  // The sources a database is read from: the files when nsswitch.conf has no line of it.
  const auto sourcesOf = [](const NameServiceSources& s) {
    return s.Configured ? s.Sources : std::vector<std::string>{"files"};
  };

  // Whether the name is another account than the user and root: a name the user database does not
  // know is no account of this user's. 0, or the reason the user database could not tell. Each name
  // is asked once.
  std::map<std::string, bool, std::less<>> told;
  const auto other = [&](const std::string& name, bool& is) {
    if (const auto known = told.find(name); known != told.end()) {
      is = known->second;
      return 0;
    }
    AccountDatabase::Account a;
    const int err = database.FindAccount(name, a);
    is = err == ENOENT || (err == 0 && a.Uid != user && a.Uid != 0);
    if (err != 0 && err != ENOENT) return err;
    told.emplace(name, is);
    return 0;
  };
  std::vector<AccountDatabase::Group> entries;
  const int found = database.FindGroups(gid, entries);
  if (found != 0 && found != ENOENT) return unknown(Why::Unreadable, found);
  if (found == 0 && !entries.empty()) r.Name = entries.front().Name;
  bool is = false;
  for (const AccountDatabase::Group& g : entries) {
    for (const std::string& member : g.Members) {
      if (const int err = other(member, is)) return unknown(Why::Unreadable, err);
      if (is) return holds(Why::Member, g.Name);
    }
  }
  // Where a login's groups come from the local files, a login reads every line of /etc/group, those
  // the walk skips (commented out with "#") included.
  const std::vector<std::string> loginSources =
      logins.Configured && !logins.Sources.empty() ? logins.Sources : sourcesOf(groups);
  if (std::find(loginSources.begin(), loginSources.end(), "files") != loginSources.end()) {
    std::string text;
    if (const int err = database.GroupFile(text)) return unknown(Why::Unreadable, err);
    std::vector<GroupFileEntry> lines;
    ReadGroupLines(text, true, gid, [&lines](GroupFileEntry&& e) { lines.push_back(std::move(e)); });
    for (const GroupFileEntry& e : lines) {
      for (const std::string& member : e.Group.Members) {
        if (const int err = other(member, is)) return unknown(Why::Unreadable, err);
        if (is) return holds(Why::Member, e.Group.Name, e.Line);
      }
    }
  }
  // gshadow of each name, asked once: walked once where its sources list every entry (its first entry
  // of a name is the one a lookup finds), otherwise looked up by each name. gshadow that cannot be
  // read (only root reads it) adds nothing; what a walk listed before it stopped counts.
  std::map<std::string, AccountDatabase::GroupShadow, std::less<>> shadow;
  if (!entries.empty()) {
    std::set<std::string, std::less<>> names;
    for (const AccountDatabase::Group& g : entries) names.insert(g.Name);
    if (SourcesListEveryEntry(sourcesOf(shadows))) {
      database.ForEachGroupShadow([&](const std::string& name, const AccountDatabase::GroupShadow& s) {
        if (names.count(name)) shadow.emplace(name, s);
      });
    } else {
      for (const std::string& name : names) {
        AccountDatabase::GroupShadow s;
        if (database.FindGroupShadow(name, s) == 0) shadow.emplace(name, std::move(s));
      }
    }
  }
  for (const AccountDatabase::Group& g : entries) {
    // Its password, where gshadow has an entry, is the one sg and newgrp ask; "x" in the group
    // database only sends them there.
    const auto s = shadow.find(g.Name);
    if (s != shadow.end()) {
      for (const auto& [names, why] : {std::pair{&s->second.Members, Why::ShadowMember},
                                       std::pair{&s->second.Administrators, Why::ShadowAdministrator}}) {
        for (const std::string& name : *names) {
          if (const int err = other(name, is)) return unknown(Why::Unreadable, err);
          if (is) return holds(why, g.Name);
        }
      }
      if (PasswordLetsOthersJoin(s->second.Password)) return holds(Why::Password, g.Name);
    } else if (g.Password != "x" && PasswordLetsOthersJoin(g.Password)) {
      return holds(Why::Password, g.Name);
    }
  }
  bool primary = false;
  const int err = database.ForEachAccount([&](const AccountDatabase::Account& a) {
    if (a.Gid == gid && a.Uid != user && a.Uid != 0) primary = true;
  });
  if (primary) return holds(Why::PrimaryGroup, r.Name);
  if (err != 0) return unknown(err == ENOTSUP ? Why::UsersUnlisted : Why::Unreadable, err);
  if (!SourcesListEveryEntry(groups.Sources)) return unlisted(Why::GroupsUnlisted, "group", groups.Sources);
  if (logins.Configured && !SourcesListEveryEntry(logins.Sources))
    return unlisted(Why::GroupsUnlisted, "initgroups", logins.Sources);
  if (!SourcesListEveryEntry(users.Sources)) return unlisted(Why::UsersUnlisted, "passwd", users.Sources);
  return r;
}

}  // namespace platform
