#pragma once
// What the registers of one or more kinds share beyond the form: opening a
// register dialog from the list (with the employer a dependent register
// needs), the list of the session's register kind and of the selected
// employer, and deleting a record that owns nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_form.h"
#include "store/session.h"

namespace tv {

// Which employer a dependent register needs for a new record.
enum class NeedsEmployer {
  None,        // a register without owner
  Any,         // "É preciso selecionar um empregador."
  HeadOffice,  // "É preciso selecionar um empregador com matriz."
};

// The register's own rules of a save: false stops it, after their message.
using RegisterRules = std::function<bool(RegisterForm&, ui::Dialog&)>;

// What a register does once its record is in the controls.
using RegisterInit = std::function<void(RegisterForm&, ui::Dialog&)>;
// A button of the register's own: true when it handled button `id`.
using RegisterClick = std::function<bool(RegisterForm&, ui::Dialog&, int id)>;

// Offers a button click to `click`: true when it handled it.
bool OfferClick(const RegisterClick& click, RegisterForm& form, ui::Dialog& d, const ui::Event& e);

// Opens template `tpl` on the register for a new record (dialog mode 1) or
// the session's current record (mode 2); `init` (may be empty) runs once the
// record is in the controls, `click` (may be empty) is offered every button
// first. Returns 1 when a record was saved.
long OpenRegisterDialog(ui::Window* owner, Session& s, const RegisterDef& def, const char* tpl,
                        NeedsEmployer needs, const RegisterRules& rules = {},
                        const RegisterInit& init = {}, const RegisterClick& click = {});

// The list lines of the session's register kind: of the selected employer
// in a register with owner (none when no employer is selected).
std::vector<std::string> SessionRegisterLines(const RegisterDef& def, const Session& s,
                                              const std::string& reference);

// Confirms and marks the session's current record deleted.
bool DeleteRegisterRecord(ui::Dialog& list, const RegisterDef& def, Session& s, int lineIndex);

// The list and delete functions of a register table row.
template <const RegisterDef& (*Def)()>
std::vector<std::string> ListLinesOf(const Session& s, const std::string& reference) {
  return SessionRegisterLines(Def(), s, reference);
}
template <const RegisterDef& (*Def)()>
bool DeleteRecordOf(ui::Dialog& list, Session& s, int lineIndex) {
  return DeleteRegisterRecord(list, Def(), s, lineIndex);
}

}  // namespace tv
