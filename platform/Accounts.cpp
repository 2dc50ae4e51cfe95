#include "platform/Accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <mutex>
#include <sstream>

namespace platform {
namespace {

constexpr size_t kMaxBuffer = 1u << 22;

AccountDatabase::Account AccountOf(const passwd& p) {
  return {p.pw_name ? p.pw_name : "", static_cast<unsigned long>(p.pw_uid), static_cast<unsigned long>(p.pw_gid)};
}

// Whether every source the name service reads the user database from lists all its accounts when
// asked for them one by one: the local files (and systemd's users); a directory server (LDAP, sss,
// NIS ...) may list only some, or none.
bool UserDatabaseListsEveryAccount() {
  std::ifstream conf("/etc/nsswitch.conf");
  if (!conf) return true;  // no configuration: the local files alone
  std::string line;
  while (std::getline(conf, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string database;
    if (!(in >> database) || database != "passwd:") continue;
    for (std::string source; in >> source;) {
      if (source.front() == '[') {
        // An action ("[NOTFOUND=return]"), perhaps written with blanks in it.
        while (source.back() != ']' && in >> source) {
        }
        continue;
      }
      if (source != "files" && source != "compat" && source != "systemd") return false;
    }
    return true;
  }
  return true;
}

class SystemAccounts : public AccountDatabase {
public:
  int FindGroup(unsigned long gid, Group& out) override {
    std::vector<char> buffer(4096);
    for (;;) {
      group entry{};
      group* found = nullptr;
      const int err = ::getgrgid_r(static_cast<gid_t>(gid), &entry, buffer.data(), buffer.size(), &found);
      if (err == ERANGE && buffer.size() < kMaxBuffer) {
        buffer.resize(buffer.size() * 2);
        continue;
      }
      if (err != 0) return err == ENOENT || err == ESRCH ? ENOENT : err;
      if (!found) return ENOENT;
      out.Name = found->gr_name ? found->gr_name : "";
      out.Members.clear();
      for (char** m = found->gr_mem; m && *m; ++m) out.Members.emplace_back(*m);
      return 0;
    }
  }
  int FindAccount(const std::string& name, Account& out) override {
    return Find([&](passwd* e, char* b, size_t n, passwd** r) { return ::getpwnam_r(name.c_str(), e, b, n, r); }, out);
  }
  int FindAccount(unsigned long uid, Account& out) override {
    return Find([&](passwd* e, char* b, size_t n, passwd** r) { return ::getpwuid_r(static_cast<uid_t>(uid), e, b, n, r); },
                out);
  }
  int ForEachAccount(const std::function<void(const Account&)>& each) override {
    if (!UserDatabaseListsEveryAccount()) return ENOTSUP;
    // The walk of the user database is one per process.
    static std::mutex walking;
    std::lock_guard<std::mutex> lock(walking);
    std::vector<char> buffer(4096);
    ::setpwent();
    size_t seen = 0;
    int result = 0;
    for (;;) {
      passwd entry{};
      passwd* found = nullptr;
      const int err = ::getpwent_r(&entry, buffer.data(), buffer.size(), &found);
      if (err == ERANGE && buffer.size() < kMaxBuffer) {
        buffer.resize(buffer.size() * 2);
        continue;
      }
      if (err == ENOENT || (err == 0 && !found)) break;
      if (err != 0) {
        result = err;
        break;
      }
      ++seen;
      each(AccountOf(*found));
    }
    ::endpwent();
    // A user database without a single account (not even root's) was not read.
    if (result == 0 && seen == 0) result = EIO;
    return result;
  }

private:
  template <typename Lookup>
  static int Find(const Lookup& lookup, Account& out) {
    std::vector<char> buffer(4096);
    for (;;) {
      passwd entry{};
      passwd* found = nullptr;
      const int err = lookup(&entry, buffer.data(), buffer.size(), &found);
      if (err == ERANGE && buffer.size() < kMaxBuffer) {
        buffer.resize(buffer.size() * 2);
        continue;
      }
      if (err != 0) return err == ENOENT || err == ESRCH ? ENOENT : err;
      if (!found) return ENOENT;
      out = AccountOf(*found);
      return 0;
    }
  }
};

std::mutex g_databaseMutex;
std::shared_ptr<AccountDatabase>& DatabaseSlot() {
  static std::shared_ptr<AccountDatabase> database = std::make_shared<SystemAccounts>();
  return database;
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

GroupReach ReachOfGroup(AccountDatabase& database, unsigned long gid, unsigned long user) {
  GroupReach r;
  const auto other = [user](unsigned long uid) { return uid != user && uid != 0; };
  AccountDatabase::Group g;
  const int found = database.FindGroup(gid, g);
  if (found != 0 && found != ENOENT) {
    r.Others = true;
    r.Error = found;
    return r;
  }
  if (found == 0) {
    r.Name = g.Name;
    for (const std::string& member : g.Members) {
      AccountDatabase::Account a;
      const int err = database.FindAccount(member, a);
      // A member the user database does not know is no account of this user's.
      if (err == ENOENT || (err == 0 && other(a.Uid))) {
        r.Others = true;
        return r;
      }
      if (err != 0) {
        r.Others = true;
        r.Error = err;
        return r;
      }
    }
  }
  bool others = false;
  const int err = database.ForEachAccount([&](const AccountDatabase::Account& a) {
    if (a.Gid == gid && other(a.Uid)) others = true;
  });
  r.Others = others || err != 0;
  if (!others) r.Error = err;
  return r;
}

}  // namespace platform
