#pragma once
// Checks that must run in a process of their own: resource limits, a private mount namespace, a chroot
// or another user stay in the child and never reach the test program.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Runs the check in a forked child and gives what it reports: "" when everything held,
// "skip: <why>" when this machine forbids what it needs, otherwise what failed.
inline std::string InChild(const std::function<std::string()>& check) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string r;
    try {
      r = check();
    } catch (const std::exception& e) {
      r = std::string("exception: ") + e.what();
    }
    if (!r.empty() && ::write(fds[1], r.data(), r.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status)) + " " + out;
  if (WEXITSTATUS(status) != 0) return "child exited with " + std::to_string(WEXITSTATUS(status)) + " " + out;
  return out;
}

// A private mount namespace for the child: what it mounts vanishes with it.
inline std::string PrivateMounts() {
  if (::unshare(CLONE_NEWNS) != 0) return std::string("skip: no mount namespace: ") + std::strerror(errno);
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("skip: mounts not private: ") + std::strerror(errno);
  return "";
}

// Lets other users pass through (search) the folders on the way to the path, the path itself
// included, where they cannot yet: a child switched to another user reaches the test's scratch
// folders. The modes come back at the end of the scope.
class PassagemParaOutros {
public:
  explicit PassagemParaOutros(const std::string& caminho) {
    for (std::string p = caminho; !p.empty() && p != "/"; p = p.substr(0, p.find_last_of('/'))) {
      struct stat st;
      if (::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IXOTH) == 0) {
        modos_.emplace_back(p, st.st_mode & 07777);
        ::chmod(p.c_str(), (st.st_mode & 07777) | S_IXOTH);
      }
    }
  }
  ~PassagemParaOutros() {
    for (const auto& m : modos_) ::chmod(m.first.c_str(), m.second);
  }
  PassagemParaOutros(const PassagemParaOutros&) = delete;
  PassagemParaOutros& operator=(const PassagemParaOutros&) = delete;

private:
  std::vector<std::pair<std::string, mode_t>> modos_;
};

}  // namespace testing_support

#define EXPECT_CHILD_OK(r)                              \
  do {                                                  \
    const std::string r_ = (r);                         \
    if (r_.rfind("skip: ", 0) == 0) GTEST_SKIP() << r_; \
    EXPECT_EQ(r_, "");                                  \
  } while (0)
