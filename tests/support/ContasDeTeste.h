#pragma once
// User and group databases made by a test, installed in place of the system's for the scope of an
// object: the machine's /etc/passwd, /etc/group, /etc/gshadow and /etc/nsswitch.conf are never
// touched. A child process forked in the scope (another user, tests/support/ProcessoFilho.h) asks the
// same databases.
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Accounts.h"

namespace testing_support {

class ContasDeTeste : public platform::AccountDatabase {
public:
  // An entry of the group database with its members (user names) and its password ("x": in gshadow);
  // a second entry of the same gid is a second entry of the database (groupadd -o), after the first.
  // Its line in /etc/group follows the lines given before it.
  ContasDeTeste& Grupo(unsigned long gid, std::string nome, std::vector<std::string> membros = {},
                       std::string senha = "x") {
    std::string linha = nome + ":" + senha + ":" + std::to_string(gid) + ":";
    for (size_t i = 0; i < membros.size(); ++i) linha += (i ? "," : "") + membros[i];
    arquivo_ += linha + "\n";
    grupos_.emplace_back(gid, Group{std::move(nome), std::move(senha), std::move(membros)});
    return *this;
  }
  // A line of /etc/group that the walks of the group database skip (a line commented out, or one that
  // reads as no group): only a login's reading of the file sees it.
  ContasDeTeste& LinhaDeGrupo(const std::string& linha) {
    arquivo_ += linha + "\n";
    return *this;
  }
  // The gshadow entry of the group of that name.
  ContasDeTeste& Sombra(std::string nome, std::vector<std::string> membros, std::vector<std::string> administradores = {},
                        std::string senha = "!") {
    sombras_.emplace_back(std::move(nome), GroupShadow{std::move(senha), std::move(administradores), std::move(membros)});
    return *this;
  }
  // Whether gshadow can be read: by default as the system's, by root only.
  ContasDeTeste& SombraLegivel(bool legivel) {
    sombraLegivel_ = legivel;
    return *this;
  }
  // An account with its primary group.
  ContasDeTeste& Conta(std::string nome, unsigned long uid, unsigned long gid) {
    contas_.push_back(Account{std::move(nome), uid, gid});
    return *this;
  }
  // The text of the name service's configuration (nsswitch.conf); none by default.
  ContasDeTeste& Configuracao(std::string texto) {
    configuracao_ = std::move(texto);
    return *this;
  }
  // Every question answered with this reason (EIO: the databases cannot be read; ENOTSUP: the user
  // database does not list all its accounts, the other questions answered).
  ContasDeTeste& Falha(int erro) {
    falha_ = erro;
    return *this;
  }

  int FindGroups(unsigned long gid, std::vector<Group>& out) override {
    out.clear();
    if (falha_ && falha_ != ENOTSUP) return falha_;
    for (const auto& g : grupos_)
      if (g.first == gid) out.push_back(g.second);
    return out.empty() ? ENOENT : 0;
  }
  int GroupFile(std::string& texto) override {
    texto.clear();
    if (falha_ && falha_ != ENOTSUP) return falha_;
    texto = arquivo_;
    return 0;
  }
  int FindGroupShadow(const std::string& nome, GroupShadow& out) override {
    ++perguntasAoGshadow_;
    if (!sombraLegivel_.value_or(::geteuid() == 0)) return EACCES;
    if (falha_ && falha_ != ENOTSUP) return falha_;
    for (const auto& s : sombras_)
      if (s.first == nome) return out = s.second, 0;
    return ENOENT;
  }
  int ForEachGroupShadow(const std::function<void(const std::string&, const GroupShadow&)>& cada) override {
    ++perguntasAoGshadow_;
    if (!sombraLegivel_.value_or(::geteuid() == 0)) return EACCES;
    if (falha_ && falha_ != ENOTSUP) return falha_;
    for (const auto& s : sombras_) cada(s.first, s.second);
    return 0;
  }
  // How many times gshadow was asked (a lookup by name or a walk).
  size_t PerguntasAoGshadow() const { return perguntasAoGshadow_; }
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
  int NameServiceConfiguration(std::string& texto) override {
    if (falha_ && falha_ != ENOTSUP) return falha_;
    texto = configuracao_;
    return 0;
  }

private:
  std::vector<std::pair<unsigned long, Group>> grupos_;
  std::string arquivo_;  // /etc/group
  size_t perguntasAoGshadow_ = 0;
  std::vector<std::pair<std::string, GroupShadow>> sombras_;
  std::optional<bool> sombraLegivel_;
  std::vector<Account> contas_;
  std::string configuracao_;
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
