#pragma once
// The procedure every register dialog shares, driven by the register's
// declaration: field i is control 100+i. It fills the choice lists, reads
// the record into the controls (or prepares a new one), normalises a field
// when its control loses the focus, switches the groups of fields, and saves:
// CheckCode, then the register's own rules, then SaveData, reusing a deleted
// place for a new record.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

// "&Salvar" of every register dialog.
constexpr int kRegisterSave = 300;

class RegisterForm {
 public:
  // The dialog mode of the session says whether the session's current
  // record is opened (2) or a new record is made (any other).
  RegisterForm(const RegisterDef& def, Session& s);

  const RegisterDef& Def() const { return def_; }
  bool Opened() const { return opened_; }
  long Record() const { return record_; }

  // Choice lists, text limits, the record or the new record's defaults and
  // owner key, the first group. False when the record could not be read
  // (the reason was shown and the dialog ended).
  bool Init(ui::Dialog& d);

  // The normaliser of the field whose control lost the focus; false when
  // the control is not a field. A value typed in this dialog that the
  // normaliser refuses (a CPF with a wrong check digit, 31/02/2025) is kept
  // and selected, with a message naming the field, and the focus goes back
  // to it; a value the dialog opened with is left as it is.
  bool Normalise(ui::Dialog& d, int id);

  // A group button shows its group; false when the id is not one.
  bool SwitchGroup(ui::Dialog& d, int id);
  void ShowGroup(ui::Dialog& d, int group);
  // Shows the field's group and moves the focus to its control.
  void FocusField(ui::Dialog& d, int field);

  // The field's text as it would be saved: the control's text cut to the
  // field width, trailing spaces removed.
  std::string Text(const ui::Dialog& d, int field) const;
  void SetText(ui::Dialog& d, int field, const std::string& text) const;
  // The field as stored in the opened record ("" for a new record).
  std::string Stored(int field) const;

  // A refused value typed in the dialog (see RefuseTypedValue), the
  // normalisation of the focused control, CheckCode,
  // `rules` (the register's own validations: false stops the save, after
  // their message), SaveData. After a save the session's current record is
  // the record saved, the status area says so, and the dialog ends with 1.
  // True when saved.
  bool Save(ui::Dialog& d, const std::function<bool(ui::Dialog&)>& rules);

 private:
  // The first field holding a value typed in the dialog that its normaliser
  // refuses, with the reason; -1 when there is none.
  int RefusedField(const ui::Dialog& d, const char*& reason) const;
  bool Typed(const ui::Dialog& d, int field) const;
  void Refuse(ui::Dialog& d, int field, const char* reason);

  const RegisterDef& def_;
  Session& s_;
  const bool opened_;
  long record_;
  std::vector<std::string> opening_;  // the fields' texts when the dialog opened
};

// The procedure of a register with no rules of its own.
bool HandleRegisterEvent(RegisterForm& form, ui::Dialog& d, const ui::Event& e,
                         const std::function<bool(ui::Dialog&)>& rules);

}  // namespace tv
