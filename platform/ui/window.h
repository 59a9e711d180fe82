#pragma once
// Windows of the dialog model: the main window and the dialogs are both
// windows; a window may own others (message boxes, nested dialogs).
#include <cstdint>
#include <string>

namespace tv::ui {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Color {
  int r = 0, g = 0, b = 0;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};

class Window {
 public:
  virtual ~Window() = default;
  Window* Owner() const { return owner_; }
  virtual std::string Title() const = 0;
  virtual bool IsDialog() const { return false; }

 protected:
  explicit Window(Window* owner) : owner_(owner) {}

 private:
  Window* owner_;
};

}  // namespace tv::ui
