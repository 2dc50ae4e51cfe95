#pragma once
// User and group databases made by a test, installed in place of the system's for the scope of an
// object: the machine's /etc/passwd and /etc/group are never touched. A child process forked in the
// scope (another user, tests/support/ProcessoFilho.h) asks the same databases.
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Accounts.h"

namespace testing_support {

class ContasDeTeste : public platform::AccountDatabase {
public:
  // A group with its members (user names), and an account with its primary group.
  ContasDeTeste& Grupo(unsigned long gid, std::string nome, std::vector<std::string> membros = {}) {
    grupos_[gid] = Group{std::move(nome), std::move(membros)};
    return *this;
  }
  ContasDeTeste& Conta(std::string nome, unsigned long uid, unsigned long gid) {
    contas_.push_back(Account{std::move(nome), uid, gid});
    return *this;
  }
  // Every question answered with this reason (EIO: the databases cannot be read; ENOTSUP: the user
  // database does not list all its accounts, the other questions answered).
  ContasDeTeste& Falha(int erro) {
    falha_ = erro;
    return *this;
  }

  int FindGroup(unsigned long gid, Group& out) override {
    if (falha_ && falha_ != ENOTSUP) return falha_;
    const auto it = grupos_.find(gid);
    if (it == grupos_.end()) return ENOENT;
    out = it->second;
    return 0;
  }
  int FindAccount(const std::string& nome, Account& out) override {
    if (falha_ && falha_ != ENOTSUP) return falha_;
    for (const Account& a : contas_)
      if (a.Name == nome) return out = a, 0;
    return ENOENT;
  }
  int FindAccount(unsigned long uid, Account& out) override {
    if (falha_ && falha_ != ENOTSUP) return falha_;
    for (const Account& a : contas_)
      if (a.Uid == uid) return out = a, 0;
    return ENOENT;
  }
  int ForEachAccount(const std::function<void(const Account&)>& cada) override {
    if (falha_) return falha_;
    for (const Account& a : contas_) cada(a);
    return 0;
  }

private:
  std::map<unsigned long, Group> grupos_;
  std::vector<Account> contas_;
  int falha_ = 0;
};

// Installs the databases for the scope; the previous ones come back at its end.
class ContasInstaladas {
public:
  explicit ContasInstaladas(std::shared_ptr<platform::AccountDatabase> contas)
      : anteriores_(platform::SetAccountDatabase(std::move(contas))) {}
  ~ContasInstaladas() { platform::SetAccountDatabase(anteriores_); }
  ContasInstaladas(const ContasInstaladas&) = delete;
  ContasInstaladas& operator=(const ContasInstaladas&) = delete;

private:
  std::shared_ptr<platform::AccountDatabase> anteriores_;
};

}  // namespace testing_support
