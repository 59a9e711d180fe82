#include "platform/ui/main_window.h"

#include <cctype>

#include "platform/ui/backend.h"
#include "platform/ui/resource_words.h"

namespace tv::ui {

std::string Accelerator::Describe() const {
  if (character) return "Ctrl+" + std::string(1, static_cast<char>(key + 64));
  std::string s;
  if (modifiers & kModCtrl) s += "Ctrl+";
  if (modifiers & kModShift) s += "Shift+";
  if (modifiers & kModAlt) s += "Alt+";
  if (key >= kVkF1 && key < kVkF1 + 24) return s + "F" + std::to_string(key - kVkF1 + 1);
  return s + std::string(1, static_cast<char>(key));
}

bool ParseMenu(const std::string& text, std::vector<MenuItem>& out, std::string& error) {
  out.clear();
  std::vector<std::vector<MenuItem>*> stack{&out};
  LineError lineError;
  bool ok = ForEachLine(text, lineError, [&](int, const std::vector<Word>& w) -> std::string {
    const std::string& head = w[0].text;
    if (head == "POPUP") {
      if (w.size() != 2 || !w[1].quoted) return "expected POPUP \"text\"";
      stack.back()->push_back(MenuItem{w[1].text, 0, {}});
      stack.push_back(&stack.back()->back().children);
      return "";
    }
    if (head == "END") {
      if (stack.size() == 1) return "END without POPUP";
      if (stack.back()->empty()) return "empty POPUP";
      stack.pop_back();
      return "";
    }
    if (head == "SEPARATOR") {
      stack.back()->push_back(MenuItem{});
      return "";
    }
    int id = 0;
    if (head == "ITEM" && w.size() == 3 && ToInt(w[1].text, id) && id > 0 && w[2].quoted) {
      stack.back()->push_back(MenuItem{w[2].text, id, {}});
      return "";
    }
    return "expected ITEM id \"text\", SEPARATOR, POPUP \"text\" or END";
  });
  if (!ok) {
    error = lineError.Describe();
    return false;
  }
  if (stack.size() != 1) {
    error = "missing END";
    return false;
  }
  return true;
}

bool ParseAccelerators(const std::string& text, std::vector<Accelerator>& out, std::string& error) {
  out.clear();
  LineError lineError;
  bool ok = ForEachLine(text, lineError, [&](int, const std::vector<Word>& w) -> std::string {
    Accelerator a;
    if (w.size() != 2 || !ToInt(w[1].text, a.command) || a.command <= 0)
      return "expected KEY command";
    std::string key = w[0].text;
    for (;;) {
      if (key.rfind("Ctrl+", 0) == 0) a.modifiers |= kModCtrl, key = key.substr(5);
      else if (key.rfind("Shift+", 0) == 0) a.modifiers |= kModShift, key = key.substr(6);
      else if (key.rfind("Alt+", 0) == 0) a.modifiers |= kModAlt, key = key.substr(4);
      else break;
    }
    int n = 0;
    if (key.size() >= 2 && key[0] == 'F' && ToInt(key.substr(1), n) && n >= 1 && n <= 24) {
      a.key = kVkF1 + n - 1;
    } else if (key.size() == 1 && std::isupper(static_cast<unsigned char>(key[0])) &&
               a.modifiers == kModCtrl) {
      a.character = true;  // Ctrl+letter arrives as its control character
      a.key = key[0] - 64;
      a.modifiers = 0;
    } else {
      return "unknown key '" + w[0].text + "'";
    }
    out.push_back(a);
    return "";
  });
  if (!ok) error = lineError.Describe();
  return ok;
}

void MainWindow::SetTitle(const std::string& t) {
  if (t == title_) return;
  title_ = t;
  if (HasBackend()) CurrentBackend().TitleChanged(*this);
}

void MainWindow::SetStatusLine(const std::string& line) {
  if (line == statusLine_) return;
  statusLine_ = line;
  if (HasBackend()) CurrentBackend().TitleChanged(*this);
}

void MainWindow::Invalidate() {
  if (HasBackend()) CurrentBackend().Repaint(*this);
}

void MainWindow::Destroy(int exitCode) {
  destroyed_ = true;
  exitCode_ = exitCode;
}

int MainWindow::CommandForKey(int key, unsigned modifiers) const {
  for (const Accelerator& a : accelerators) {
    if (a.character) {
      if (modifiers == kModCtrl && key >= 'A' && key <= 'Z' && key - 64 == a.key) return a.command;
    } else if (a.key == key && a.modifiers == modifiers) {
      return a.command;
    }
  }
  return 0;
}

namespace {
void Collect(const std::vector<MenuItem>& items, std::vector<int>& out) {
  for (const MenuItem& m : items) {
    if (m.command) out.push_back(m.command);
    Collect(m.children, out);
  }
}
}  // namespace

std::vector<int> MenuCommands(const std::vector<MenuItem>& menu) {
  std::vector<int> out;
  Collect(menu, out);
  return out;
}

}  // namespace tv::ui
