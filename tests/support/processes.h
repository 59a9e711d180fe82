#pragma once
// Workstations as processes: each function runs in a child process of its
// own, all started together, and gives the child's exit code.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace tv::test {

// The exit codes of the stations in their order; -1 for one that did not
// end by itself.
inline std::vector<int> RunTogether(const std::vector<std::function<int()>>& stations) {
  int start[2];  // the stations start together when it closes
  if (::pipe(start) != 0) return std::vector<int>(stations.size(), -1);
  std::vector<pid_t> children;
  for (const auto& station : stations) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      char c;
      (void)!::read(start[0], &c, 1);
      ::_exit(station());
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  std::vector<int> codes;
  for (const pid_t pid : children) {
    int status = 0;
    const bool ended = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
    codes.push_back(ended ? WEXITSTATUS(status) : -1);
  }
  return codes;
}

}  // namespace tv::test
