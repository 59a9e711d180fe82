#pragma once
// What the vacation and termination dialogs call to print a form of the
// document they show: the form id, the dialog (its controls are the form
// window's values), the entries and the employer's and worker's records.
// The shell gives it; printing lives above the payroll.
#include "payroll/receipt/receipt_model.h"
#include "platform/ui/dialog.h"

namespace tv {

using EntryFormPrinter = bool (*)(ui::Window* owner, int formId, const ui::Dialog& d,
                                  const ReceiptModel& m, long employerRecord, long workerRecord);

}  // namespace tv

namespace tv {

// A form of a window without entries: its controls are the form window's
// values.
using WindowFormPrinter = bool (*)(ui::Window* owner, int formId, const ui::Dialog& d,
                                   long employerRecord, long workerRecord);

}  // namespace tv
