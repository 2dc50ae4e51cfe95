#pragma once
// The system's user and group databases, as far as the program asks them: who could be in a group.
// A folder its group may write lets every user of that group rename its entries; whether that group
// holds anyone but the user running the program is asked here. Tests install databases of their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AccountDatabase {
public:
  struct Group {
    std::string Name;
    std::vector<std::string> Members;  // the user names the group database lists (gr_mem)
  };
  struct Account {
    std::string Name;
    unsigned long Uid = 0;
    unsigned long Gid = 0;  // its primary group
  };
  virtual ~AccountDatabase() = default;
  // The group of that id: 0, ENOENT when the group database does not know it, or the reason it
  // could not be read.
  virtual int FindGroup(unsigned long gid, Group& out) = 0;
  // The account of that name, or of that uid: 0, ENOENT, or the reason.
  virtual int FindAccount(const std::string& name, Account& out) = 0;
  virtual int FindAccount(unsigned long uid, Account& out) = 0;
  // Calls `each` with every account of the user database: 0 when it listed them all, else the
  // reason it could not (ENOTSUP: a source of the database, such as a directory server, that does
  // not list every account it knows).
  virtual int ForEachAccount(const std::function<void(const Account&)>& each) = 0;
};

// The databases in use: the system's, unless a test installed its own.
std::shared_ptr<AccountDatabase> CurrentAccountDatabase();
// Installs the databases the program asks; an empty pointer restores the system's. Returns the
// previous ones.
std::shared_ptr<AccountDatabase> SetAccountDatabase(std::shared_ptr<AccountDatabase> database);

// Who besides the user and root the group could hold: a member the group database lists, or an
// account whose primary group it is, other than the user (root, who may do anything anyway, adds
// nothing). A group the databases do not know holds no one else. Error is 0 when the databases
// answered, else the reason they could not (then Others is true: nothing tells it holds no one).
struct GroupReach {
  bool Others = false;
  int Error = 0;
  std::string Name;  // the group's name in the group database; empty when it has none
};
GroupReach ReachOfGroup(AccountDatabase& database, unsigned long gid, unsigned long user);

}  // namespace platform
