#include "platform/Accounts.h"

#include <fcntl.h>
#include <grp.h>
#include <gshadow.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

namespace platform {
namespace {

constexpr size_t kMaxBuffer = 1u << 22;

AccountDatabase::Account AccountOf(const passwd& p) {
  return {p.pw_name ? p.pw_name : "", static_cast<unsigned long>(p.pw_uid), static_cast<unsigned long>(p.pw_gid)};
}

AccountDatabase::Group GroupOf(const group& g) {
  AccountDatabase::Group out{g.gr_name ? g.gr_name : "", g.gr_passwd ? g.gr_passwd : "", {}};
  for (char** m = g.gr_mem; m && *m; ++m) out.Members.emplace_back(*m);
  return out;
}

std::vector<std::string> Names(char** list) {
  std::vector<std::string> out;
  for (char** n = list; n && *n; ++n) out.emplace_back(*n);
  return out;
}

// The walks of the user and group databases are one per process.
std::mutex g_walking;

// Calls a get..._r function of the C library with a buffer that grows while the entry needs more
// room: its result, with `found` the entry or null.
template <typename Entry, typename Get>
int Ask(const Get& get, Entry& entry, std::vector<char>& buffer, Entry*& found) {
  for (;;) {
    found = nullptr;
    const int err = get(&entry, buffer.data(), buffer.size(), &found);
    if (err != ERANGE || buffer.size() >= kMaxBuffer) return err;
    buffer.resize(buffer.size() * 2);
  }
}

// Asks the C library for one entry: 0 with `use` called on it, ENOENT when there is none, or the
// reason it could not answer.
template <typename Entry, typename Get, typename Use>
int LookUp(const Get& get, const Use& use) {
  std::vector<char> buffer(4096);
  Entry entry{};
  Entry* found = nullptr;
  const int err = Ask(get, entry, buffer, found);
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
  std::vector<char> buffer(4096);
  begin();
  size_t seen = 0;
  int result = 0;
  for (;;) {
    Entry entry{};
    Entry* found = nullptr;
    const int err = Ask(get, entry, buffer, found);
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
  int FindGroupShadow(const std::string& name, GroupShadow& out) override {
    return LookUp<sgrp>(
        [&name](sgrp* e, char* b, size_t n, sgrp** r) { return ::getsgnam_r(name.c_str(), e, b, n, r); },
        [&out](const sgrp& s) {
          out.Password = s.sg_passwd ? s.sg_passwd : "";
          out.Administrators = Names(s.sg_adm);
          out.Members = Names(s.sg_mem);
        });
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
    text.clear();
    const int fd = ::open("/etc/nsswitch.conf", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      // What the C library takes for "no configuration": it then reads its defaults.
      const int err = errno;
      const bool none =
          err == ENOENT || err == EACCES || err == EPERM || err == ENOTDIR || err == ELOOP || err == EISDIR;
      return none ? 0 : err;
    }
    char chunk[4096];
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

GroupReach ReachOfGroup(AccountDatabase& database, unsigned long gid, unsigned long user) {
  using Why = GroupReach::Why;
  GroupReach r;
  const auto unknown = [&r](Why why, int err) {
    r.Others = true;
    r.Reason = why;
    r.Error = err;
    return r;
  };
  const auto holds = [&r](Why why, const std::string& entry) {
    r.Others = true;
    r.Reason = why;
    if (entry != r.Name) r.Entry = entry;
    return r;
  };
  std::string configuration;
  if (const int err = database.NameServiceConfiguration(configuration)) return unknown(Why::Unreadable, err);
  const NameServiceSources users = ReadNameServiceSources(configuration, "passwd");
  const NameServiceSources groups = ReadNameServiceSources(configuration, "group");
  // A login's groups come from the initgroups line's sources when there is one.
  const NameServiceSources logins = ReadNameServiceSources(configuration, "initgroups");
  // A line without sources leaves its database unread; the C library is not asked then (it reads past
  // the end of an empty list of sources).
  const auto none = [](const NameServiceSources& s) { return s.Configured && s.Sources.empty(); };
  if (!users.Valid || none(users) || none(groups) || none(ReadNameServiceSources(configuration, "gshadow")))
    return unknown(Why::ConfigurationUnusable, EINVAL);

  // Whether the name is another account than the user and root: a name the user database does not
  // know is no account of this user's. 0, or the reason the user database could not tell.
  const auto other = [&](const std::string& name, bool& is) {
    AccountDatabase::Account a;
    const int err = database.FindAccount(name, a);
    is = err == ENOENT || (err == 0 && a.Uid != user && a.Uid != 0);
    return err == ENOENT ? 0 : err;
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
  for (const AccountDatabase::Group& g : entries) {
    AccountDatabase::GroupShadow shadow;
    // gshadow that cannot be read (only root reads it) adds nothing; its password, where it has an
    // entry, is the one sg and newgrp ask; "x" in the group database only sends them there.
    if (database.FindGroupShadow(g.Name, shadow) == 0) {
      for (const auto& [names, why] : {std::pair{&shadow.Members, Why::ShadowMember},
                                       std::pair{&shadow.Administrators, Why::ShadowAdministrator}}) {
        for (const std::string& name : *names) {
          if (const int err = other(name, is)) return unknown(Why::Unreadable, err);
          if (is) return holds(why, g.Name);
        }
      }
      if (PasswordLetsOthersJoin(shadow.Password)) return holds(Why::Password, g.Name);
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
  if (!SourcesListEveryEntry(groups.Sources) || (logins.Configured && !SourcesListEveryEntry(logins.Sources)))
    return unknown(Why::GroupsUnlisted, ENOTSUP);
  if (!SourcesListEveryEntry(users.Sources)) return unknown(Why::UsersUnlisted, ENOTSUP);
  return r;
}

}  // namespace platform
