#pragma once
// The main-window model: title, menu, accelerators, toolbar and a client
// area painted on request. The shell fills it; a backend shows it.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/window.h"

namespace tv::ui {

struct MenuItem {
  std::string text;  // "&Novo\tF2"; empty for a separator
  int command = 0;   // 0 for a submenu or a separator
  std::vector<MenuItem> children;
  bool IsSeparator() const { return text.empty() && command == 0 && children.empty(); }
  bool IsPopup() const { return !children.empty(); }
};

enum KeyModifier : unsigned { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

// Windows virtual-key codes used by the accelerator tables.
constexpr int kVkEscape = 0x1B;
constexpr int kVkReturn = 0x0D;
constexpr int kVkTab = 0x09;
constexpr int kVkF1 = 0x70;  // F2 = 0x71 ... F12 = 0x7B

struct Accelerator {
  int key = 0;              // virtual key, or the character code when `character`
  unsigned modifiers = 0;   // KeyModifier bits (virtual-key accelerators)
  bool character = false;   // Ctrl+letter given as its control character (Ctrl+G = 7)
  int command = 0;
  std::string Describe() const;  // "F1", "Ctrl+F2", "Shift+F2", "Ctrl+G"
};

struct ToolbarEntry {
  int command = 0;  // 0: separator
  int image = 0;    // index in the toolbar bitmap
  std::string tip;
  bool IsSeparator() const { return command == 0; }
};

// Reads a menu resource (POPUP "text" ... END, ITEM id "text", SEPARATOR) or
// an accelerator resource ("KEY id" lines: F1, Ctrl+F2, Shift+F2, Ctrl+G).
// Returns false and sets `error` to "line N: ..." on bad input.
bool ParseMenu(const std::string& text, std::vector<MenuItem>& out, std::string& error);
bool ParseAccelerators(const std::string& text, std::vector<Accelerator>& out, std::string& error);

class MainWindow : public Window {
 public:
  MainWindow() : Window(nullptr) {}
  std::string Title() const override { return title_; }
  void SetTitle(const std::string& t);
  // The line of the status bar below the client area (the record saved
  // last); the backend is told as of a new title.
  const std::string& StatusLine() const { return statusLine_; }
  void SetStatusLine(const std::string& line);

  std::string className = "MyWin";
  std::vector<MenuItem> menu;
  std::vector<Accelerator> accelerators;
  std::vector<ToolbarEntry> toolbar;

  // Called by the backend to paint the client area below the toolbar.
  std::function<void(Canvas&)> onPaint;
  // A menu, accelerator or toolbar command.
  std::function<void(int command)> onCommand;

  // Asks the backend to repaint the client area.
  void Invalidate();
  // Destroys the window: the message loop ends with `exitCode`.
  void Destroy(int exitCode = 0);
  bool Destroyed() const { return destroyed_; }
  int ExitCode() const { return exitCode_; }

  // Runs a command as the menu would.
  void RunCommand(int command) {
    if (onCommand) onCommand(command);
  }
  // The command bound to a key, or 0.
  int CommandForKey(int key, unsigned modifiers) const;

 private:
  std::string title_;
  std::string statusLine_;
  bool destroyed_ = false;
  int exitCode_ = 0;
};

// All menu commands of a menu tree, in menu order.
std::vector<int> MenuCommands(const std::vector<MenuItem>& menu);

}  // namespace tv::ui
