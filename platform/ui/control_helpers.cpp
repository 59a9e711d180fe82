#include "platform/ui/control_helpers.h"

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"

namespace tv::ui {

void EnableControls(Dialog& d, int first, int second, bool enable, bool alsoShow) {
  for (int id : {first, second}) {
    if (id == 0) continue;
    Enable(d, id, enable);
    if (alsoShow) Show(d, id, enable);
  }
}

void EnableControlsMovingFocus(Dialog& d, int first, int second, bool enable, bool alsoShow) {
  if (!enable && d.Focus() != 0 && (d.Focus() == first || d.Focus() == second)) {
    // Tab on to the next control that stays usable.
    if (int next = d.NextInTabOrder(d.Focus(), first, second)) d.SetFocus(next);
  }
  EnableControls(d, first, second, enable, alsoShow);
}

void ShowBusy(Dialog& d, int control, bool done) {
  Show(d, control, done);
  CurrentBackend().SetCursor(done ? Cursor::Arrow : Cursor::Wait);
}

void CommitFocusedControl(Dialog& d) {
  int id = d.Focus();
  if (id == 0) return;
  d.Send({Message::Command, id, Notify::LostFocus});
  d.Send({Message::Command, id, Notify::SetFocus});
}

int PointsToPixels(int points, int pixelsPerInch) {
  if (pixelsPerInch <= 0) pixelsPerInch = 96;
  return points * pixelsPerInch / 72;
}

int FontHeight(int points, int pixelsPerInch) { return -PointsToPixels(points, pixelsPerInch); }

int PixelsToPoints(int pixels, int pixelsPerInch) {
  if (pixelsPerInch <= 0) pixelsPerInch = 96;
  if (pixels < 0) pixels = -pixels;
  return (pixels * 72 + pixelsPerInch / 2) / pixelsPerInch;
}

void DialogFont(Dialog& d) {
  for (Control& c : d.Controls())
    if (c.id == kIdCancel || (c.id >= 100 && c.id <= 399)) SetFont(d, c.id, Font{});
}

void FixedFont(Dialog& d, int control) { SetFont(d, control, Font{"Courier New", 9, 400, true}); }

void PlaceDialog(Dialog& d, int mode) {
  d.placement = mode;
  if (HasBackend()) CurrentBackend().DialogChanged(d);
}

Window* TopWindow(Window* w) {
  for (int level = 0; w && w->Owner() && level < 50; ++level) w = w->Owner();
  return w;
}

namespace {
int ChooseTyped(Dialog& d, int combo, int width, bool emptyWhenNone) {
  std::string typed = Utf8Prefix(GetText(d, combo), 20);
  std::string padded = typed;
  for (size_t n = Utf8Length(padded); static_cast<int>(n) < width; ++n) padded += ' ';
  int index = FindItemPrefix(d, combo, padded);
  if (index >= 0) {
    SetCurrentItem(d, combo, index);
    return 1;
  }
  size_t start = typed.find_first_not_of(' ');
  SetText(d, combo, emptyWhenNone || start == std::string::npos ? std::string() : typed.substr(start));
  return 0;
}
}  // namespace

int ChooseByTyping(Dialog& d, int combo, int width) { return ChooseTyped(d, combo, width, false); }
int ChooseByTypingOrEmpty(Dialog& d, int combo, int width) { return ChooseTyped(d, combo, width, true); }

void LimitText(Dialog& d, int control, int n) {
  if (const Control* c = d.Find(control); c && c->kind == ControlKind::Edit) SetLimit(d, control, n);
}

void LimitEditOrCombo(Dialog& d, int control, int n) {
  if (const Control* c = d.Find(control); c && (c->kind == ControlKind::Edit || c->kind == ControlKind::Combo))
    SetLimit(d, control, n);
}

}  // namespace tv::ui
