#pragma once
// Programs started by the system: a child process started without a shell,
// whose exit code is polled while the caller keeps its window alive.
#include <sys/types.h>

#include <string>
#include <vector>

namespace tv::sys {

struct ProcessStatus {
  enum State { Running, Exited, Failed } state = Failed;
  int code = 0;  // exit code when Exited (128 + signal for a killed child)
};

class Process {
 public:
  Process() = default;
  ~Process();  // a child still running is left running, and reaped once it ends
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // `program` is a path or a name looked up in PATH; `args` do not include
  // the program itself. Not started when IsStarted() is false.
  static Process Start(const std::string& program, const std::vector<std::string>& args);

  bool IsStarted() const { return pid_ > 0; }
  // Never blocks. Once Exited, the same status is returned again.
  ProcessStatus Poll();
  // Polls until the child ends or timeoutMs passes (Running then).
  ProcessStatus Wait(int timeoutMs);
  bool Kill();

 private:
  pid_t pid_ = -1;
  ProcessStatus status_;
};

// Opens a document or web address with the desktop's handler (xdg-open,
// started without a shell). False when it cannot be started or finds no
// handler.
bool OpenWithDesktop(const std::string& target);

// Reaps the children nobody waits for any more that have ended (every start
// of a process does it too); the window loop calls it when it goes idle.
void ReapEndedChildren();

}  // namespace tv::sys
