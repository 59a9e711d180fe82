#pragma once
// Forms printed from a window with entries (the vacation and termination
// dialogs): the templates read the dialog's controls and the entries as
// numbered controls, earnings 601-624 ("code description reference") with
// their amounts at 631-654, deductions 701-724 with amounts at 731-754.
#include <functional>
#include <string>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/dialog.h"

namespace tv {

inline constexpr int kEarningRows = 601, kEarningAmounts = 631;
inline constexpr int kDeductionRows = 701, kDeductionAmounts = 731;
inline constexpr int kEntryRowsEach = 24;

// The form window's text of a control: an entry row or amount, else the
// dialog control's text (a combo box's chosen line); "" for neither.
std::function<std::string(int control)> EntryFormText(const ui::Dialog& d, const ReceiptModel& m);

// Prints form `formId` (304 termination, 303 vacation notice, 393 vacation
// receipt) for the worker, into "<document> <worker code>.pdf" on the
// printer "PDF".
bool PrintEntryForm(ui::Window* owner, int formId, const ui::Dialog& d, const ReceiptModel& m,
                    long employerRecord, long workerRecord);

// Prints form `formId` (343 the unemployment-insurance request) of a window
// without entries, into "<document> <worker code>.pdf".
bool PrintWindowForm(ui::Window* owner, int formId, const ui::Dialog& d, long employerRecord,
                     long workerRecord);

// Prints the notice letter `letter` (form 341, "[B341A]" to "[B341G]") of
// the notice dialog, into "Aviso Prévio <worker code>.pdf".
bool PrintNoticeLetter(ui::Window* owner, const ui::Dialog& d, char letter, long employerRecord,
                       long workerRecord);

}  // namespace tv
