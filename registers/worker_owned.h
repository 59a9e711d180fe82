#pragma once
// What the registers whose records belong to a worker (dependants, leaves,
// loans) share: the worker of a record must be a worker of the selected
// employer, their lists show the records of the selected employer's
// workers (of the session's register kind where the file holds several),
// and a record is deleted alone (DeleteRecordOf, register_dialog.h).
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_dialog.h"
#include "registers/register_form.h"
#include "store/session.h"

namespace tv {

// A column of a list line after the worker key: a field cut or padded to
// `width` characters.
struct LineColumn {
  int field;
  int width;
};

// Lines "%-11s" of the worker key, the columns, then the record number, for
// the records of the selected employer's workers whose worker key or first
// column begins with `reference`; none when no employer is selected.
std::vector<std::string> WorkerOwnedLines(const RegisterDef& def, int workerField, const Session& s,
                                          const std::string& reference,
                                          const std::vector<LineColumn>& columns);


// The worker field names a worker of the selected employer; false after the
// message, the focus on the field.
bool CheckWorkerOfEmployer(RegisterForm& form, ui::Dialog& d, const Session& s, int workerField);

// Refuses a save with `text` (caption "Cadastro") and moves to `field`.
bool RefuseField(RegisterForm& form, ui::Dialog& d, const std::string& text, int field);

// Opens template `dialog` on a new record of the selected employer (dialog
// mode 1) or the session's current record (mode 2); `init` (may be empty)
// runs once the record is in the controls, `check` (the register's own
// validations, after the worker's) on a save; `click` (may be empty) is
// offered every button first and returns true for the ones it handled.
// Returns 1 when saved.
long OpenWorkerOwned(ui::Window* owner, Session& s, const RegisterDef& def, const char* dialog,
                     int workerField, const RegisterRules& check, const RegisterInit& init = {},
                     const RegisterClick& click = {});

}  // namespace tv
