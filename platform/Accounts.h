#pragma once
// The system's user and group databases, as far as the program asks them: who could be in a group.
// A folder its group may write lets every user of that group rename its entries; whether that group
// holds anyone but the user running the program is asked here, as a login would find it. Tests
// install databases of their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AccountDatabase {
public:
  struct Group {
    std::string Name;
    std::string Password;              // gr_passwd: "x" where gshadow holds it
    std::vector<std::string> Members;  // the user names the group database lists (gr_mem)
  };
  // A group's entry in gshadow (looked up by the group's name).
  struct GroupShadow {
    std::string Password;
    std::vector<std::string> Administrators;
    std::vector<std::string> Members;
  };
  struct Account {
    std::string Name;
    unsigned long Uid = 0;
    unsigned long Gid = 0;  // its primary group
  };
  virtual ~AccountDatabase() = default;
  // Every entry of the group database with that id, in the database's order: a group id may have
  // several (groupadd -o), and a login takes the members of each. 0, ENOENT when the group database
  // has none, or the reason it could not be read.
  virtual int FindGroups(unsigned long gid, std::vector<Group>& out) = 0;
  // The text of the local files' group database (/etc/group), every byte of it, as the files source
  // reads it when a user logs in (ReadGroupFileAsLogin): 0 with it (empty when there is no such file),
  // or the reason it could not be read.
  virtual int GroupFile(std::string& text) = 0;
  // The gshadow entry of the group of that name: 0, ENOENT when it has none, or the reason it could
  // not be read (only root reads gshadow).
  virtual int FindGroupShadow(const std::string& name, GroupShadow& out) = 0;
  // Calls `each` with every entry gshadow lists, its group's name first, in gshadow's order: 0 when it
  // listed them all, else the reason it could not (only root reads gshadow).
  virtual int ForEachGroupShadow(const std::function<void(const std::string&, const GroupShadow&)>& each) = 0;
  // The account of that name, or of that uid: 0, ENOENT, or the reason.
  virtual int FindAccount(const std::string& name, Account& out) = 0;
  virtual int FindAccount(unsigned long uid, Account& out) = 0;
  // Calls `each` with every account the user database lists: 0 when it listed them all, else the
  // reason it could not.
  virtual int ForEachAccount(const std::function<void(const Account&)>& each) = 0;
  // The name service's configuration the C library reads (nsswitch.conf): 0 with its text, empty
  // when there is none to read (the C library then takes its defaults), or the reason it could not
  // be read.
  virtual int NameServiceConfiguration(std::string& text) = 0;
};

// The databases in use: the system's, unless a test installed its own.
std::shared_ptr<AccountDatabase> CurrentAccountDatabase();
// Installs the databases the program asks; an empty pointer restores the system's. Returns the
// previous ones.
std::shared_ptr<AccountDatabase> SetAccountDatabase(std::shared_ptr<AccountDatabase> database);

// The sources one database of the name service is read from, as the C library (2.33 on) reads
// nsswitch.conf: a line is a database's name, blanks and ":" (each optional), then its sources,
// each perhaps followed by actions in brackets ("[NOTFOUND=return]", "[ !UNAVAIL = continue ]"),
// with or without blanks around them; the names of databases are compared with case, those of
// statuses and actions without. The last line of a database is the one in force; a line that ends
// the text without a line feed is not read; "#" is an ordinary character (a line that starts with it
// names no database, and after the sources it starts a source of that name). A line of a known
// database whose actions the C library cannot read (an unknown status or action, a "[" left open)
// makes it read no database at all.
struct NameServiceSources {
  bool Valid = true;       // false: the C library refuses the configuration, and reads no database
  bool Configured = false; // a line of the database is in force; otherwise the C library's default (files)
  std::vector<std::string> Sources;  // the sources of the line in force, in order
};
NameServiceSources ReadNameServiceSources(std::string_view configuration, std::string_view database);
// Whether every one of the sources lists all its entries when walked: the local files ("files",
// "compat") and systemd's; a directory server (ldap, sss, nis ...) or any other source may list some
// only, or none.
bool SourcesListEveryEntry(const std::vector<std::string>& sources);

// An entry of /etc/group as the files source reads it when a user logs in (initgroups, getgrouplist):
// unlike a walk or a lookup of the group database, which skip blank lines and those whose first
// character after blanks is "#", a login parses every line, so a line "commented out" whose fields
// read as a group still gives its members that group. Line: its line in the file, from 1.
struct GroupFileEntry {
  unsigned long Gid = 0;
  AccountDatabase::Group Group;  // Name as the line spells it, blanks and "#" before it included
  size_t Line = 0;
};
// Every line of the text that reads as a group, as the C library (2.36) reads it for a login: the
// line up to its line feed (the last one without it too), up to its first NUL; the name up to the
// first ":", then the password up to the next; the gid a decimal number (blanks and a sign before
// it, as strtoul reads them) of at most 32 bits that ends the line or is followed by ":", for a name
// that starts with "+" or "-" an empty one read as 0 (and a line of such a name that ends after the
// name's ":" is a group of gid 0 without members); then the members, separated by ",", the blanks
// before each skipped, those after it kept, empty ones dropped. Other lines are no group.
std::vector<GroupFileEntry> ReadGroupFileAsLogin(std::string_view text);

// Who besides the user and root the group could hold, as a login would find it (root, who may do
// anything anyway, adds nothing): a member that any entry of the group's id lists, and, where a
// login's groups come from the local files, any line of /etc/group a login reads as an entry of that
// id (ReadGroupFileAsLogin: a line commented out with "#" too); an account whose primary group it is;
// a member or administrator in gshadow of any of those entries, where the program can read gshadow
// (when it cannot, gshadow adds nothing; it is walked once, not asked once per entry, where its
// sources list every entry); a group password that lets others join it (sg, newgrp). A group the
// databases do not know holds no one else. When the databases could not tell (they could not be read,
// or a source of the user or group database does not list all its entries), Others is true too:
// nothing tells the group holds no one.
struct GroupReach {
  enum class Why {
    None,                  // no one else
    Member,                // an entry of the group's id lists another member (or a name the user database does not know)
    PrimaryGroup,          // another account's primary group
    ShadowMember,          // gshadow lists another member
    ShadowAdministrator,   // gshadow lists another administrator
    Password,              // a password lets users who are not members join it
    UsersUnlisted,         // a source of the user database does not list all its accounts (Error ENOTSUP)
    GroupsUnlisted,        // a source of the group database does not list all its groups (Error ENOTSUP)
    ConfigurationUnusable, // by nsswitch.conf the C library reads no database: it refuses the configuration, or
                           // the line of the user, group or gshadow database names no source (Error EINVAL)
    Unreadable,            // the databases could not be read (Error)
  };
  bool Others = false;
  Why Reason = Why::None;
  int Error = 0;     // 0 when the databases told who the group holds
  std::string Name;  // the group's name in the group database (its first entry); empty when it has none
  std::string Entry; // the entry of the group's id that holds the other user, when not the first one's name
  size_t EntryLine = 0;  // Entry's line in /etc/group, when a login's reading of it found the other user
  // UsersUnlisted and GroupsUnlisted: the first source that may not list every entry, and the
  // database whose line of nsswitch.conf names it ("passwd", "group" or "initgroups"); both empty when
  // the database itself said it could not list them all.
  std::string Source;
  std::string SourceDatabase;
};
GroupReach ReachOfGroup(AccountDatabase& database, unsigned long gid, unsigned long user);

}  // namespace platform
