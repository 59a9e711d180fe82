#include "platform/ui/headless/headless_backend.h"

#include <ostream>

#include "platform/sys/clock.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "platform/ui/headless/recording_canvas.h"

namespace tv::ui {
namespace {

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

// A picture control's size in pixels: dialog units of a 6 x 13 pixel
// character (4 x 8 units), the dialog font of a 96 dpi screen.
int PixelsAcross(int units) { return units * 6 / 4; }
int PixelsDown(int units) { return units * 13 / 8; }

void PrintDrawing(std::ostream& out, const RecordingCanvas& canvas, const char* indent) {
  for (const DrawnText& t : canvas.texts)
    out << indent << "text " << t.x << "," << t.y << " rgb(" << t.color.r << "," << t.color.g << ","
        << t.color.b << ") \"" << t.text << "\"\n";
  for (const DrawnLine& l : canvas.lines)
    out << indent << "line " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " width "
        << l.width << " rgb(" << l.color.r << "," << l.color.g << "," << l.color.b << ")\n";
  for (const DrawnPixels& p : canvas.pictures)
    out << indent << "picture " << p.width << "x" << p.height << " " << p.source.x << ","
        << p.source.y << "+" << p.source.w << "x" << p.source.h << " -> " << p.target.x << ","
        << p.target.y << "+" << p.target.w << "x" << p.target.h << "\n";
}

const char* KindName(ControlKind k) {
  switch (k) {
    case ControlKind::Edit: return "edit";
    case ControlKind::Static: return "static";
    case ControlKind::Button: return "button";
    case ControlKind::Check: return "check";
    case ControlKind::Radio: return "radio";
    case ControlKind::Combo: return "combo";
    case ControlKind::List: return "list";
    case ControlKind::UpDown: return "updown";
    case ControlKind::Group: return "group";
    case ControlKind::Picture: return "picture";
  }
  return "?";
}

// Texts in a script write a line break as \n, as the output does.
bool SameText(const std::string& actual, const std::string& wanted) {
  return actual == wanted || Escaped(actual) == wanted;
}

int AnswerFromWord(const std::string& w) {
  if (w == "yes") return kAnswerYes;
  if (w == "no") return kAnswerNo;
  if (w == "cancel") return kAnswerCancel;
  return kAnswerOk;
}

bool AnswerFits(int answer, unsigned flags) {
  switch (flags & kMbButtonsMask) {
    case kMbOkCancel: return answer == kAnswerOk || answer == kAnswerCancel;
    case kMbYesNoCancel: return answer == kAnswerYes || answer == kAnswerNo || answer == kAnswerCancel;
    case kMbYesNo: return answer == kAnswerYes || answer == kAnswerNo;
    case kMbRetryCancel: return answer == kAnswerRetry || answer == kAnswerCancel;
    default: return answer == kAnswerOk;
  }
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::ostream& out) : out_(out) {}

void HeadlessBackend::Load(std::vector<ScriptAction> actions) {
  for (auto& a : actions) actions_.push_back(std::move(a));
  while (!actions_.empty() && actions_.front().verb == "today") {
    Execute(actions_.front(), nullptr);
    actions_.pop_front();
  }
}

bool HeadlessBackend::LoadText(const std::string& script) {
  std::vector<ScriptAction> actions;
  LineError error;
  if (!ParseScript(script, actions, error)) {
    out_ << "script error: " << error.Describe() << "\n";
    scriptError_ = true;
    return false;
  }
  Load(std::move(actions));
  return true;
}

void HeadlessBackend::SetLogin(const std::string& templateName, LoginFiller filler) {
  loginTemplate_ = templateName;
  loginFiller_ = std::move(filler);
}

void HeadlessBackend::Fail(const ScriptAction& a, const std::string& message) {
  out_ << "expect failed: line " << a.line << ": " << message << "\n";
  expectFailed_ = true;
}

void HeadlessBackend::ScriptError(const ScriptAction& a, const std::string& message) {
  out_ << "script error: line " << a.line << ": " << message << "\n";
  scriptError_ = true;
  actions_.clear();
}

int HeadlessBackend::RunMainLoop(MainWindow& w) {
  while (!w.Destroyed() && !actions_.empty()) {
    ScriptAction a = actions_.front();
    actions_.pop_front();
    Execute(a, &w);
  }
  return w.ExitCode();
}

void HeadlessBackend::AnswerLogin(Dialog& d) {
  loginAnswered_ = true;
  std::string code = "000", password;
  while (!actions_.empty() && actions_.front().verb == "today") {
    Execute(actions_.front(), nullptr);
    actions_.pop_front();
  }
  if (!actions_.empty() && actions_.front().verb == "login") {
    const ScriptAction& a = actions_.front();
    code = a.args[0];
    if (a.args.size() > 1) password = a.args[1];
    actions_.pop_front();
  }
  if (loginFiller_) loginFiller_(d, code, password);
}

void HeadlessBackend::RunModal(Dialog& d) {
  opened_.push_back(d.Name());
  if (!loginAnswered_ && !loginTemplate_.empty() && d.Name() == loginTemplate_) AnswerLogin(d);
  while (!d.Ended()) {
    if (actions_.empty()) {
      CloseAsEscape(d);
      return;
    }
    ScriptAction a = actions_.front();
    actions_.pop_front();
    if (a.verb == "login" && d.Name() == loginTemplate_) {
      if (loginFiller_) loginFiller_(d, a.args[0], a.args.size() > 1 ? a.args[1] : "");
      continue;
    }
    ExecuteInDialog(a, d);
  }
}

// The script ran out while the dialog is open: close it as Esc would,
// dropping what was not saved without asking; a dialog that refuses is ended
// all the same, so that a script never hangs.
void HeadlessBackend::CloseAsEscape(Dialog& d) {
  d.MarkUnchanged();
  d.Command(kIdCancel);
  if (!d.Ended()) d.End(kIdCancel);
}

Control* HeadlessBackend::NeedControl(const ScriptAction& a, Dialog& d) {
  Control* c = d.Find(a.Id());
  if (!c) ScriptError(a, "control " + a.args[0] + " not found in dialog " + d.Name());
  return c;
}

void HeadlessBackend::Execute(const ScriptAction& a, MainWindow* main) {
  const std::string& v = a.verb;
  if (v == "today") {
    int day, month, year;
    if (a.Date(day, month, year)) sys::FixToday(year, month, day);
  } else if (v == "answer") {
    answers_.push_back(AnswerFromWord(a.args[0]));
  } else if (v == "pick") {
    picks_.push_back(a.args[0]);
  } else if (v == "expect") {
    if (boxes_.empty()) Fail(a, "no message box was shown; expected \"" + Escaped(a.args[0]) + "\"");
    else if (!SameText(boxes_.back().text, a.args[0]))
      Fail(a, "expected \"" + Escaped(a.args[0]) + "\", last message was \"" +
                  Escaped(boxes_.back().text) + "\"");
  } else if (v == "expect-file") {
    if (!sys::Exists(a.args[0])) Fail(a, "file " + a.args[0] + " does not exist");
  } else if (v == "command") {
    if (!main) ScriptError(a, "command while a dialog is open");
    else main->RunCommand(a.Id());
  } else if (v == "show") {
    if (main) ShowMain(*main);
  } else if (v == "login") {
    ScriptError(a, "login while the login dialog is not open");
  } else {
    ScriptError(a, "'" + v + "' needs an open dialog");
  }
}

void HeadlessBackend::ExecuteInDialog(const ScriptAction& a, Dialog& d) {
  const std::string& v = a.verb;
  if (v == "command") {
    ScriptError(a, "command while dialog " + d.Name() + " is open");
  } else if (v == "show") {
    ShowDialog(d);
  } else if (v == "set") {
    if (Control* c = NeedControl(a, d)) {
      d.SetFocus(c->id);
      SetText(d, c->id, a.args[1]);
      d.Send({Message::Command, c->id, Notify::Changed});
    }
  } else if (v == "leave") {
    if (Control* c = NeedControl(a, d)) {
      if (d.Focus() != c->id) d.SetFocus(c->id);
      if (int next = d.NextInTabOrder(c->id)) d.SetFocus(next);  // Tab
      else d.Send({Message::Command, c->id, Notify::LostFocus});
    }
  } else if (v == "choose") {
    if (Control* c = NeedControl(a, d)) {
      int id = c->id;
      if (!c->IsListLike()) return ScriptError(a, "control " + a.args[0] + " is not a list or combo");
      int index = FindItemPrefix(d, id, a.args[1]);
      if (index < 0) return ScriptError(a, "no item of control " + a.args[0] + " begins with \"" + a.args[1] + "\"");
      d.SetFocus(id);
      if (d.Find(id)->HasFlag(kMultiSel)) SetChosen(d, id, index, true);
      SetCurrentItem(d, id, index);
      d.Send({Message::Command, id, Notify::SelChange});
    }
  } else if (v == "check" || v == "uncheck") {
    if (Control* c = NeedControl(a, d)) {
      int id = c->id;
      if (c->kind != ControlKind::Check && c->kind != ControlKind::Radio)
        return ScriptError(a, "control " + a.args[0] + " is not a check box or radio button");
      if (!c->enabled) return ScriptError(a, "control " + a.args[0] + " is disabled");
      d.SetFocus(id);
      SetChecked(d, id, v == "check");
      d.Send({Message::Command, id, Notify::Clicked});
    }
  } else if (v == "click") {
    int id = a.Id();
    if (id == kIdCancel && !d.Find(id)) {  // Esc works without a cancel button
      d.Command(kIdCancel);
      return;
    }
    if (Control* c = NeedControl(a, d)) {
      if (!c->enabled || !c->visible) return ScriptError(a, "control " + a.args[0] + " is not enabled and visible");
      d.SetFocus(id);
      if (!d.Ended()) d.Send({Message::Command, id, Notify::Clicked});
    }
  } else if (v == "dblclick") {
    if (Control* c = NeedControl(a, d)) {
      int id = c->id;
      d.SetFocus(id);
      if (!d.Ended()) d.Send({Message::Command, id, Notify::DoubleClicked});
    }
  } else if (v == "expect-control") {
    if (Control* c = NeedControl(a, d)) {
      std::string text = c->kind == ControlKind::List ? ItemText(d, c->id, c->current) : c->text;
      if (!SameText(text, a.args[1]))
        Fail(a, "control " + a.args[0] + " holds \"" + Escaped(text) + "\", expected \"" +
                    Escaped(a.args[1]) + "\"");
    }
  } else {
    Execute(a, nullptr);
  }
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& r) {
  int answer = r.DefaultAnswer();
  if (!answers_.empty()) {
    if (AnswerFits(answers_.front(), r.flags)) answer = answers_.front();
    else out_ << "note: queued answer " << AnswerName(answers_.front()) << " does not fit this box\n";
    answers_.pop_front();
  }
  boxes_.push_back({r.caption, r.text, r.flags, answer});
  out_ << "[" << r.caption << "] " << Escaped(r.text) << " -> " << AnswerName(answer) << "\n";
  return answer;
}

std::optional<std::string> HeadlessBackend::ChoosePath(const PathRequest& r) {
  if (picks_.empty()) return std::nullopt;
  std::string p = picks_.front();
  picks_.pop_front();
  return p;
}

std::optional<FontChoice> HeadlessBackend::ChooseFont(const FontRequest& r) {
  // A pick of the form "Face:points" answers a font choice.
  if (picks_.empty()) return std::nullopt;
  std::string p = picks_.front();
  picks_.pop_front();
  FontChoice f = r.initial;
  size_t colon = p.rfind(':');
  f.face = p.substr(0, colon);
  int points = 0;
  if (colon != std::string::npos && ToInt(p.substr(colon + 1), points) && points > 0 && points <= 999)
    f.points = points;
  return f;
}

std::optional<std::string> HeadlessBackend::ChoosePrinter(const PrinterRequest& r) {
  return ChoosePath(PathRequest{});
}

std::vector<PendingInput> HeadlessBackend::TakePending() {
  std::vector<PendingInput> out;
  out.swap(pending_);
  return out;
}

bool HeadlessBackend::OpenExternal(const std::string& target) {
  opened_.push_back(target);
  return true;
}

void HeadlessBackend::ShowDialog(const Dialog& d) {
  out_ << "dialog " << d.Name() << " \"" << d.caption << "\"\n";
  for (const Control& c : d.Controls()) {
    if (c.id == -1) continue;
    out_ << "  " << c.id << " " << KindName(c.kind) << " \"" << Escaped(c.text) << "\"";
    if (c.kind == ControlKind::Check || c.kind == ControlKind::Radio) out_ << (c.checked ? " checked" : "");
    if (c.IsListLike()) {
      out_ << " current=" << c.current << " items=[";
      for (size_t i = 0; i < c.items.size(); ++i) out_ << (i ? "|" : "") << Escaped(c.items[i]);
      out_ << "]";
    }
    if (c.kind == ControlKind::UpDown) out_ << " position=" << c.position;
    if (c.allSelected) out_ << " selected";
    if (!c.enabled) out_ << " disabled";
    if (!c.visible) out_ << " hidden";
    out_ << "\n";
    if (c.kind == ControlKind::Picture && c.paint) {
      RecordingCanvas canvas;
      c.paint(canvas, PixelsAcross(c.rect.w), PixelsDown(c.rect.h));
      PrintDrawing(out_, canvas, "    ");
    }
  }
}

void HeadlessBackend::ShowMain(MainWindow& w) {
  out_ << "title \"" << w.Title() << "\"\n";
  RecordingCanvas canvas;
  if (w.onPaint) w.onPaint(canvas);
  PrintDrawing(out_, canvas, "  ");
}

}  // namespace tv::ui
