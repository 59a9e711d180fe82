#pragma once
// BOX420 "Folha de Pagamento": the payroll sheet of the selected employer for
// a competence (month 13 included) or a range of months, with its printing,
// HTML export and the accounting export of its totals ("Contabil.txt").
// Commands 420 and 418 open it.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunPayrollSheetWindow(ui::Window* owner, Session& s);

}  // namespace tv
