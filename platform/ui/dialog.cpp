#include "platform/ui/dialog.h"

#include "platform/ui/backend.h"
#include "platform/ui/message_box.h"

namespace tv::ui {
namespace {

std::vector<Dialog*>& OpenDialogs() {
  static std::vector<Dialog*> open;
  return open;
}

bool IsDataKind(const Control& c) {
  switch (c.kind) {
    case ControlKind::Edit:
    case ControlKind::Combo:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::List:
      return true;
    default:
      return false;
  }
}

// What a control holds for the operator: its text, line, check or lines.
std::string HeldState(const Control& c) {
  switch (c.kind) {
    case ControlKind::Combo:
      return c.text + '\x1f' + std::to_string(c.current);
    case ControlKind::Check:
    case ControlKind::Radio:
      return c.checked ? "1" : "0";
    case ControlKind::List: {
      std::string lines;
      for (const std::string& item : c.items) lines += item + '\n';
      return lines;
    }
    default:
      return c.text;
  }
}

bool IsCloseCommand(const Event& e) {
  return e.message == Message::Command && e.id == kIdCancel && e.notify == Notify::Clicked;
}

}  // namespace

Dialog::Dialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, intptr_t param)
    : Window(owner), caption(tpl.caption), template_(&tpl), name_(tpl.name), proc_(std::move(proc)),
      param_(param) {
  controls_.reserve(tpl.controls.size());
  for (const ControlTemplate& t : tpl.controls) {
    Control c;
    c.id = t.id;
    c.kind = t.kind;
    c.style = t.style;
    c.rect = t.rect;
    c.text = t.text;
    c.limit = t.limit;
    c.enterCommand = t.enterCommand;
    c.columns = t.columns;
    c.enabled = !(t.style & kDisabled);
    c.visible = !(t.style & kHidden);
    if (t.style & kFixedFont) c.font = Font{"Courier New", 9, 400, true};
    controls_.push_back(std::move(c));
  }
  for (const Control& c : controls_)
    if (c.TakesFocus()) {
      focus_ = c.id;
      break;
    }
}

Control* Dialog::Find(int id) {
  for (Control& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

const Control* Dialog::Find(int id) const {
  for (const Control& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

bool Dialog::Send(const Event& e) {
  if (IsCloseCommand(e) && !ended_ && !ConfirmClose()) {
    if (!ended_ && HasBackend()) CurrentBackend().DialogChanged(*this);
    return true;
  }
  bool handled = proc_ ? proc_(*this, e) : false;
  if (!handled && e.message == Message::Close && !ended_) {
    Command(kIdCancel);
    return true;
  }
  if (!handled && e.message == Message::Command && e.id == kIdCancel && e.notify == Notify::Clicked) {
    End(0);
    return true;
  }
  if (!ended_ && HasBackend()) CurrentBackend().DialogChanged(*this);
  return handled;
}

void Dialog::End(intptr_t result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
}

void Dialog::SetFocus(int id) {
  if (id == focus_) return;
  int old = focus_;
  focus_ = id;
  ++revision_;
  if (old != 0 && Find(old)) Send({Message::Command, old, Notify::LostFocus});
  if (focus_ == id && Find(id)) Send({Message::Command, id, Notify::SetFocus});
}

int Dialog::NextInTabOrder(int id, int skip1, int skip2) const {
  size_t at = 0;
  while (at < controls_.size() && controls_[at].id != id) ++at;
  for (size_t k = 1; k <= controls_.size(); ++k) {
    const Control& n = controls_[(at + k) % controls_.size()];
    if (n.id != id && n.id != skip1 && n.id != skip2 && n.TakesFocus()) return n.id;
  }
  return 0;
}

void Dialog::GuardChanges(int saveButton, std::vector<int> watched) {
  saveButton_ = saveButton;
  watched_ = std::move(watched);
  MarkUnchanged();
}

void Dialog::MarkUnchanged() { unchanged_ = WatchedState(); }

bool Dialog::HasChanges() const { return saveButton_ != 0 && WatchedState() != unchanged_; }

std::vector<std::string> Dialog::WatchedState() const {
  std::vector<std::string> state;
  if (saveButton_ == 0) return state;
  if (watched_.empty()) {
    for (const Control& c : controls_)
      if (IsDataKind(c)) state.push_back(HeldState(c));
  } else {
    for (int id : watched_)
      if (const Control* c = Find(id)) state.push_back(HeldState(*c));
  }
  return state;
}

// False keeps the dialog open: the operator cancelled, or chose to save and
// the save was refused.
bool Dialog::ConfirmClose() {
  if (!HasChanges()) return true;
  const int answer =
      MessageBox(this, "Deseja salvar as alterações?", caption, kMbYesNoCancel | kIconQuestion);
  if (answer == kAnswerNo) return true;
  if (answer != kAnswerYes) return false;
  Command(saveButton_);
  return !ended_ && !HasChanges();
}

void Dialog::Touch(Control& c) {
  ++c.revision;
  ++revision_;
}

intptr_t DialogBox(const std::string& name, Window* owner, DialogProc proc, intptr_t param) {
  const DialogTemplate* tpl = FindTemplate(name);
  if (!tpl) return -1;
  if (!owner) owner = ActiveWindow();
  Dialog d(*tpl, owner, std::move(proc), param);
  OpenDialogs().push_back(&d);
  d.Send({Message::Init, 0, Notify::None});
  d.MarkUnchanged();
  if (!d.Ended() && HasBackend()) CurrentBackend().RunModal(d);
  if (HasBackend()) CurrentBackend().DialogClosed(d);
  OpenDialogs().pop_back();
  return d.Result();
}

Dialog* TopDialog() { return OpenDialogs().empty() ? nullptr : OpenDialogs().back(); }

Window* ActiveWindow() {
  if (Dialog* d = TopDialog()) return d;
  return TheMainWindow();
}

}  // namespace tv::ui
