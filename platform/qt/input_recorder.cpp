#include "platform/qt/input_recorder.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/qt/key_codes.h"

namespace tv::qt {
namespace {

// The Windows message each held-back input stands for.
constexpr int kWmClose = 0x0010;
constexpr int kWmKeyDown = 0x0100;
constexpr int kWmKeyUp = 0x0101;
constexpr int kWmChar = 0x0102;
constexpr int kWmLButtonDown = 0x0201;
constexpr int kWmLButtonUp = 0x0202;
constexpr int kWmLButtonDblClk = 0x0203;
constexpr int kWmMouseWheel = 0x020A;

bool Describe(QEvent* e, ui::PendingInput& in) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      in.kind = ui::PendingInput::Key;
      in.key = VirtualKey(static_cast<QKeyEvent*>(e)->key());
      in.message = e->type() == QEvent::KeyPress ? kWmKeyDown : kWmKeyUp;
      return true;
    case QEvent::InputMethod:  // text composed by an input method
      in = {ui::PendingInput::Key, 0, kWmChar};
      return true;
    case QEvent::MouseButtonPress:
      in = {ui::PendingInput::Mouse, 0, kWmLButtonDown};
      return true;
    case QEvent::MouseButtonRelease:
      in = {ui::PendingInput::Mouse, 0, kWmLButtonUp};
      return true;
    case QEvent::MouseButtonDblClick:
      in = {ui::PendingInput::Mouse, 0, kWmLButtonDblClk};
      return true;
    case QEvent::Wheel:
      in = {ui::PendingInput::Mouse, 0, kWmMouseWheel};
      return true;
    case QEvent::Close:  // only the window manager's, not a close made by code
      if (!e->spontaneous()) return false;
      in = {ui::PendingInput::Other, 0, kWmClose};
      return true;
    default:
      return false;
  }
}

bool SameInput(const ui::PendingInput& a, const ui::PendingInput& b) {
  return a.kind == b.kind && a.key == b.key && a.message == b.message;
}

}  // namespace

std::vector<ui::PendingInput> InputRecorder::Take() {
  held_.clear();
  next_ = 0;
  recording_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(this);
  recording_ = false;
  std::vector<ui::PendingInput> out;
  out.reserve(held_.size());
  for (const Held& h : held_) out.push_back(h.input);
  return out;
}

bool InputRecorder::eventFilter(QObject* target, QEvent* e) {
  if (!recording_) return false;
  if (e->type() == QEvent::ShortcutOverride) {  // no accelerator fires during the loop
    e->accept();
    return true;
  }
  ui::PendingInput in;
  if (!Describe(e, in)) return false;
  held_.push_back({in, target, std::unique_ptr<QEvent>(e->clone())});
  return true;
}

// The pump dispatches a subset of what Take() reported, in order: each call
// delivers the next held input that matches.
void InputRecorder::Dispatch(const ui::PendingInput& in) {
  for (size_t k = next_; k < held_.size(); ++k) {
    if (!SameInput(held_[k].input, in)) continue;
    next_ = k + 1;
    if (held_[k].target) QCoreApplication::sendEvent(held_[k].target, held_[k].event.get());
    return;
  }
}

}  // namespace tv::qt
