#include "platform/sys/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <utility>

#include "platform/sys/clock.h"

extern char** environ;

namespace tv::sys {
namespace {

pid_t Spawn(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> all;
  all.reserve(args.size() + 1);
  all.push_back(program);
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  bool hasPath = program.find('/') != std::string::npos;
  int rc = hasPath ? ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                   : ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  return rc == 0 ? pid : -1;
}

// Children nobody waits for any more (a Process dropped while its child
// ran, a desktop handler still running): reaped once they have ended, so
// that none stays a zombie.
std::vector<pid_t>& Unwaited() {
  static std::vector<pid_t> children;
  return children;
}

}  // namespace

Process::~Process() {
  if (pid_ > 0 && status_.state == ProcessStatus::Running) Unwaited().push_back(pid_);
}

void ReapEndedChildren() {
  std::vector<pid_t>& children = Unwaited();
  std::vector<pid_t> running;
  for (pid_t pid : children)
    if (::waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
  children.swap(running);
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), status_(other.status_) {}

Process& Process::operator=(Process&& other) noexcept {
  if (pid_ > 0 && status_.state == ProcessStatus::Running) Unwaited().push_back(pid_);
  pid_ = std::exchange(other.pid_, -1);
  status_ = other.status_;
  return *this;
}

Process Process::Start(const std::string& program, const std::vector<std::string>& args) {
  ReapEndedChildren();
  Process p;
  p.pid_ = Spawn(program, args);
  if (p.pid_ > 0) p.status_ = {ProcessStatus::Running, 0};
  return p;
}

ProcessStatus Process::Poll() {
  if (pid_ <= 0 || status_.state != ProcessStatus::Running) return status_;
  int wstatus = 0;
  pid_t r;
  do {
    r = ::waitpid(pid_, &wstatus, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return status_;
  if (r < 0) {
    status_ = {ProcessStatus::Failed, 0};
  } else if (WIFEXITED(wstatus)) {
    status_ = {ProcessStatus::Exited, WEXITSTATUS(wstatus)};
  } else if (WIFSIGNALED(wstatus)) {
    status_ = {ProcessStatus::Exited, 128 + WTERMSIG(wstatus)};
  }
  return status_;
}

ProcessStatus Process::Wait(int timeoutMs) {
  constexpr int kStepMs = 10;
  for (int waited = 0;; waited += kStepMs) {
    ProcessStatus s = Poll();
    if (s.state != ProcessStatus::Running || waited >= timeoutMs) return s;
    SleepMilliseconds(kStepMs);
  }
}

bool Process::Kill() {
  return pid_ > 0 && status_.state == ProcessStatus::Running && ::kill(pid_, SIGKILL) == 0;
}

bool OpenWithDesktop(const std::string& target) {
  // xdg-open hands the target to the desktop's handler and ends, with a
  // failure when there is none. One still running after a moment runs the
  // handler itself: it counts as opened and is reaped when it ends.
  constexpr int kHandOverMs = 2000;
  Process p = Process::Start("xdg-open", {target});
  ProcessStatus s = p.Wait(kHandOverMs);
  return s.state == ProcessStatus::Running || (s.state == ProcessStatus::Exited && s.code == 0);
}

}  // namespace tv::sys
