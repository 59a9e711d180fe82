// Time from asking for a dialog to the dialog shown and painted, for the
// largest compiled-in template, over a main window with the program's menu
// and accelerators. Target: 50 ms. (The program's own start is measured by
// qt_start_bench.)
//
//   qt_dialog_bench [OPENS]    OPENS dialog openings (default 20)
//
// Without a display (no DISPLAY nor WAYLAND_DISPLAY) it runs offscreen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/ui/backend.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/main_window.h"
#include "resources/resources.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string LargestTemplate() {
  std::string best;
  size_t most = 0;
  for (const std::string& name : tv::ui::TemplateNames()) {
    const tv::ui::DialogTemplate* t = tv::ui::FindTemplate(name);
    if (t && t->controls.size() > most) {
      most = t->controls.size();
      best = name;
    }
  }
  return best;
}

void FillMainWindow(tv::ui::MainWindow& w) {
  std::string error;
  tv::ui::ParseMenu(tv::resources::Text("MENU1.mnu"), w.menu, error);
  tv::ui::ParseAccelerators(tv::resources::Text("ACC1.acc"), w.accelerators, error);
}

}  // namespace

int main(int argc, char** argv) {
  int opens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  tv::qt::QtBackend backend(1, argv, {display ? "" : "offscreen"});
  tv::ui::SetBackend(&backend);
  tv::resources::RegisterDialogs();
  tv::ui::MainWindow main;
  FillMainWindow(main);
  tv::ui::SetMainWindow(&main);
  backend.ShowMainWindow(main);

  std::vector<double> dialogMs;
  const std::string name = LargestTemplate();
  backend.Post([&] {
    backend.TakePending();  // the pending paints of the new window
    for (int i = 0; i < opens && !name.empty(); ++i) {
      Clock::time_point asked = Clock::now();
      tv::ui::DialogBox(name, &main, [&](tv::ui::Dialog& d, const tv::ui::Event& e) {
        if (e.message == tv::ui::Message::Init)
          backend.Post([&backend, &dialogMs, dialog = &d, asked] {
            backend.TakePending();
            dialogMs.push_back(Ms(asked, Clock::now()));
            dialog->End(0);
          });
        return true;
      });
    }
    main.Destroy(0);
  });
  backend.RunMainLoop(main);
  tv::ui::SetMainWindow(nullptr);
  tv::ui::SetBackend(nullptr);

  if (dialogMs.empty()) return 1;
  double first = dialogMs.front();
  std::sort(dialogMs.begin(), dialogMs.end());
  std::printf(
      "dialog %s (%zu controls) shown: first %.1f ms, median %.1f ms, worst %.1f ms (target 50 "
      "ms)\n",
      name.c_str(), tv::ui::FindTemplate(name)->controls.size(), first,
      dialogMs[dialogMs.size() / 2], dialogMs.back());
  return 0;
}
