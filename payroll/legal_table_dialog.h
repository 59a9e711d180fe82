#pragma once
// The table dialogs of the menu "Tabelas", one competence at a time, chosen by
// the dialog mode:
//   602  BOX602  minimum wage
//   603  BOX603  family allowance, override file TAB3.DAT
//   604  BOX604  INSS of the worker, TAB2.DAT
//   605  BOX605  IRRF monthly, TAB4.DAT
//   606  BOX605  IRRF on profit sharing (PLR), TAB4.DAT
//   608  BOX608  working and non-working days of the selected employer
// Each starts at the competence of the working date; the competence edit and
// its up-down redisplay the row. The values can be edited, and saved with
// "OK" into the table's override file, only where the row comes from that
// file: the competences before the built-in rows.
#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// The template of a dialog mode; nullptr for a mode without a table dialog.
const char* LegalTableTemplate(int mode);

// The procedure of the dialog of s.dialogMode; empty for a mode without one.
ui::DialogProc LegalTableProcedure(const Session& s);

// Runs the dialog of s.dialogMode; -1 for a mode without one.
long RunLegalTableDialog(ui::Window* owner, Session& s);

}  // namespace tv
