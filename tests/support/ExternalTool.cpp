/*
 * Runs a program with its output captured in a temporary file, and builds the signature check on
 * that. RunTool waits for the child to end, then reads the file back and deletes it. XmlSecAceita
 * writes the CA and the document to disk for xmlsec1 to read.
 */
#include "ExternalTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestPki.h"

extern char** environ;

namespace testpki {

int RunTool(const std::vector<std::string>& argv, std::string* output) {
  if (argv.empty()) return -1;
  std::string tmpl = ProcessScratchRoot() + "/esocial-tool-XXXXXX";
  // mkstemp replaces the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return -1;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both streams share one file offset, so neither overwrites the other's text.
  posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fd);
  int status = -1;
  if (rc == 0) {
    while (waitpid(pid, &status, 0) < 0) {
    }
    // A child killed by a signal also gives -1, like one that never started.
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  if (output) {
    std::ifstream f(name.data(), std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    *output = ss.str();
  }
  std::remove(name.data());
  return rc == 0 ? status : -1;
}

bool XmlSecAceita(const std::string& xml, std::string* saida, const std::vector<std::string>& opcoes) {
  ScratchDir dir;
  std::vector<std::string> argv = {"xmlsec1", "--verify", "--trusted-pem",
                                   dir.Write("ca.pem", TestPki::Shared().Ca().CertPem())};
  argv.insert(argv.end(), opcoes.begin(), opcoes.end());
  argv.push_back(dir.Write("assinado.xml", xml));
  // An xmlsec1 that cannot be started gives -1, so it reads as a rejection.
  return RunTool(argv, saida) == 0;
}

}  // namespace testpki
