#pragma once
// The display-less backend: modal loops pull their input from a script,
// every message box is recorded and printed as "[CAPTION] TEXT -> ANSWER".
// Used by the tests and by `tv0 --script`.
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/headless/script.h"

namespace tv::ui {

struct RecordedBox {
  std::string caption, text;
  unsigned flags = 0;
  int answer = 0;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::ostream& out);

  // Queues the actions of a script (appended to what is still queued).
  // Leading `today` actions take effect at once.
  void Load(std::vector<ScriptAction> actions);
  bool LoadText(const std::string& script);  // false on a syntax error (reported)

  // The start-up login: the dialog of this template is answered with the
  // first `login` action, or with 000 and an empty password.
  using LoginFiller = std::function<void(Dialog&, const std::string& code, const std::string& password)>;
  void SetLogin(const std::string& templateName, LoginFiller filler);

  // For tests driving the model directly.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  void QueuePick(const std::string& path) { picks_.push_back(path); }
  void PostKey(int virtualKey) { pending_.push_back({PendingInput::Key, virtualKey, 0x0100}); }
  void PostPaint() { pending_.push_back({PendingInput::Paint, 0, 0x000F}); }
  const std::vector<RecordedBox>& Boxes() const { return boxes_; }
  int BeepCount() const { return beeps_; }
  const std::vector<std::string>& Opened() const { return opened_; }

  // 0 when every expect held, 1 when one failed, 2 after a script error.
  int ExitStatus() const { return scriptError_ ? 2 : expectFailed_ ? 1 : 0; }
  bool HasScriptError() const { return scriptError_; }

  int RunMainLoop(MainWindow& w) override;
  void RunModal(Dialog& d) override;
  int ShowMessageBox(const MessageBoxRequest& r) override;
  std::optional<std::string> ChoosePath(const PathRequest& r) override;
  std::optional<FontChoice> ChooseFont(const FontRequest& r) override;
  std::optional<std::string> ChoosePrinter(const PrinterRequest& r) override;
  void Beep() override { ++beeps_; }
  std::vector<PendingInput> TakePending() override;
  bool OpenExternal(const std::string& target) override;

 private:
  void Execute(const ScriptAction& a, MainWindow* main);
  void ExecuteInDialog(const ScriptAction& a, Dialog& d);
  void AnswerLogin(Dialog& d);
  void CloseAsEscape(Dialog& d);
  void Fail(const ScriptAction& a, const std::string& message);
  void ScriptError(const ScriptAction& a, const std::string& message);
  Control* NeedControl(const ScriptAction& a, Dialog& d);
  void ShowDialog(const Dialog& d);
  void ShowMain(MainWindow& w);

  std::ostream& out_;
  std::deque<ScriptAction> actions_;
  std::deque<int> answers_;
  std::deque<std::string> picks_;
  std::vector<PendingInput> pending_;
  std::vector<RecordedBox> boxes_;
  std::vector<std::string> opened_;
  std::string loginTemplate_;
  LoginFiller loginFiller_;
  bool loginAnswered_ = false;
  bool scriptError_ = false;
  bool expectFailed_ = false;
  int beeps_ = 0;
};

}  // namespace tv::ui
