// The real program's start in real windows: `tv0` started in a fresh data
// folder, timed by the wall clock from before its process is started to its
// main window mapped on the X server (shown), and on to the login dialog
// mapped over it. tv0 is then ended and waited for; target 300 ms for the
// main window.
//
//   qt_start_bench [RUNS]      RUNS starts (default 10)
//
// Uses the X server of DISPLAY when there is one; otherwise starts Xvfb on a
// free display for the run and stops it afterwards.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/scratch_folder.h"

namespace {

constexpr int kTimeoutMs = 10000;   // for the main window
constexpr int kLoginWaitMs = 3000;  // for the login after it
// The login's caption "Permissão" begins so; WM_NAME comes in Latin-1.
constexpr const char* kLoginCaptionStart = "Permiss";

// A display number without an X server on it.
int FreeDisplay() {
  for (int n = 90; n < 200; ++n)
    if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) != 0 &&
        access(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), F_OK) != 0)
      return n;
  return -1;
}

// The X server of DISPLAY, or an Xvfb started for this run (ended by the
// destructor).
class XServer {
 public:
  XServer() {
    if (const char* d = getenv("DISPLAY"); d && *d && (display_ = XOpenDisplay(d))) return;
    int n = FreeDisplay();
    if (n < 0) return;
    const std::string name = ":" + std::to_string(n);
    xvfb_ = bench::Spawn("Xvfb", {name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, true);
    if (xvfb_ <= 0) return;
    for (int i = 0; i < 100 && !display_; ++i, usleep(50000)) display_ = XOpenDisplay(name.c_str());
    if (display_) setenv("DISPLAY", name.c_str(), 1);
  }
  ~XServer() {
    if (display_) XCloseDisplay(display_);
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      bench::WaitFor(xvfb_);
    }
  }
  Display* display() const { return display_; }
  bool ownXvfb() const { return xvfb_ > 0; }

 private:
  Display* display_ = nullptr;
  pid_t xvfb_ = -1;
};

std::string WindowName(Display* d, Window w) {
  XTextProperty property;
  std::string name;
  if (XGetWMName(d, w, &property) && property.value) {
    name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
  }
  return name;
}

// The next top-level window mapped, or 0 after the deadline.
Window NextMapped(Display* d, bench::Clock::time_point deadline) {
  const int fd = ConnectionNumber(d);
  for (;;) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify) return e.xmap.window;
    }
    const double left = bench::Ms(bench::Clock::now(), deadline);
    if (left <= 0) return 0;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv{static_cast<long>(left / 1000), static_cast<long>(left * 1000) % 1000000};
    select(fd + 1, &fds, nullptr, nullptr, &tv);
  }
}

struct Start {
  double mainMs = -1;   // process start to the main window mapped
  double loginMs = -1;  // process start to the login dialog mapped
};

// One start of tv0 in the current folder, ended once its login shows.
Start TimeOneStart(Display* d) {
  Start result;
  XSync(d, True);  // forget what earlier runs left
  const bench::Clock::time_point start = bench::Clock::now();
  pid_t pid = bench::Spawn(TV0_PATH, {}, true);
  if (pid <= 0) return result;
  auto deadline = start + std::chrono::milliseconds(kTimeoutMs);
  while (result.loginMs < 0) {
    Window w = NextMapped(d, deadline);
    if (!w) break;
    const bench::Clock::time_point now = bench::Clock::now();
    if (result.mainMs < 0) {
      result.mainMs = bench::Ms(start, now);  // the main window is shown before the login
      deadline = now + std::chrono::milliseconds(kLoginWaitMs);
    } else if (WindowName(d, w).rfind(kLoginCaptionStart, 0) == 0) {
      result.loginMs = bench::Ms(start, now);
    }
  }
  kill(pid, SIGTERM);
  bench::WaitFor(pid);
  return result;
}

void Report(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.1f ms, best %.1f ms, worst %.1f ms (%zu runs)\n", what,
              ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  XServer server;
  Display* d = server.display();
  if (!d) {
    std::fprintf(stderr, "no X server: set DISPLAY or install Xvfb (package xvfb)\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  bench::ScratchFolder folder("tv-qt-start-bench");
  if (!folder.ok() || !folder.Enter()) return 2;
  unsetenv("QT_QPA_PLATFORM");

  std::vector<double> mainMs, loginMs;
  double firstMain = -1;
  for (int i = 0; i < runs; ++i) {
    Start s = TimeOneStart(d);
    if (s.mainMs < 0) {
      std::fprintf(stderr, "tv0 showed no window within %d ms\n", kTimeoutMs);
      return 1;
    }
    if (i == 0) firstMain = s.mainMs;
    mainMs.push_back(s.mainMs);
    if (s.loginMs >= 0) loginMs.push_back(s.loginMs);
  }
  std::printf("X server: %s\n", server.ownXvfb() ? "Xvfb started for this run" : "DISPLAY");
  std::printf("first start (new data folder): main window shown after %.1f ms\n", firstMain);
  Report("main window shown (target 300 ms)", mainMs);
  Report("login dialog shown", loginMs);
  return 0;
}
