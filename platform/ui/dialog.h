#pragma once
// The dialog model: a template name, a caption and controls keyed by id.
// A dialog procedure receives Init, Command (control id + notification) and
// Close; it ends the dialog with a result. Modal calls nest.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace tv::ui {

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

enum class Message { Init, Command, Close };

enum class Notify {
  None,
  Clicked,        // button, check box, radio; Enter on the default button
  DoubleClicked,  // list line, combo item
  SelChange,      // list or combo current line changed
  Changed,        // edit text changed
  SetFocus,
  LostFocus,      // normalisation runs here
  Scrolled,       // up-down position changed
};

struct Event {
  Message message = Message::Init;
  int id = 0;
  Notify notify = Notify::None;
};

class Dialog;
// Returns true when the event was handled.
using DialogProc = std::function<bool(Dialog&, const Event&)>;

class Dialog : public Window {
 public:
  Dialog(const DialogTemplate& tpl, Window* owner, DialogProc proc, intptr_t param);

  std::string Title() const override { return caption; }
  bool IsDialog() const override { return true; }
  const std::string& Name() const { return name_; }
  const DialogTemplate& Template() const { return *template_; }

  Control* Find(int id);
  const Control* Find(int id) const;
  std::vector<Control>& Controls() { return controls_; }
  const std::vector<Control>& Controls() const { return controls_; }

  // Sends an event to the procedure; a Close that the procedure does not
  // handle becomes Command(kIdCancel), as the Esc key does, and a
  // Command(kIdCancel) it does not handle ends the dialog with 0.
  bool Send(const Event& e);
  void Command(int id, Notify n = Notify::Clicked) { Send({Message::Command, id, n}); }

  void End(intptr_t result);
  bool Ended() const { return ended_; }
  intptr_t Result() const { return result_; }
  intptr_t Param() const { return param_; }

  int Focus() const { return focus_; }
  // Moves the focus: the control that had it gets LostFocus first.
  void SetFocus(int id);
  // The control Tab reaches after `id`, passing over `skip1` and `skip2`;
  // 0 when there is none.
  int NextInTabOrder(int id, int skip1 = 0, int skip2 = 0) const;

  // Unsaved changes. Once guarded, Esc, "&Fechar" and the title bar's close
  // ask "Deseja salvar as alterações?" while a watched control differs from
  // what it held when the dialog was last marked unchanged: Sim presses
  // `saveButton` (the dialog closes when that saved), Não closes, Cancelar
  // keeps the dialog open. No `watched` ids: every edit, combo box, check
  // box, radio button and list. DialogBox marks the dialog unchanged once
  // Init is done; a dialog that loads another document or saves without
  // closing marks it again.
  void GuardChanges(int saveButton, std::vector<int> watched = {});
  void MarkUnchanged();
  bool HasChanges() const;

  void Touch(Control& c);  // mark a control changed for the backend
  unsigned Revision() const { return revision_; }

  std::string caption;
  int placement = 0;  // PlaceDialog mode: 0 over the main window, 1 screen centre

 private:
  const DialogTemplate* template_;
  std::string name_;
  std::vector<Control> controls_;
  DialogProc proc_;
  intptr_t param_;
  int focus_ = 0;
  bool ended_ = false;
  intptr_t result_ = 0;
  unsigned revision_ = 0;
  int saveButton_ = 0;
  std::vector<int> watched_;
  std::vector<std::string> unchanged_;

  std::vector<std::string> WatchedState() const;
  bool ConfirmClose();
};

// Opens the dialog of template `name` modally and returns its result when it
// ends. An unknown template shows nothing and returns -1.
intptr_t DialogBox(const std::string& name, Window* owner, DialogProc proc, intptr_t param = 0);

// The innermost open dialog, or nullptr.
Dialog* TopDialog();
// The windows currently open, from the main window to the innermost dialog.
Window* ActiveWindow();

}  // namespace tv::ui
