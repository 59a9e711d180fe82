#pragma once
// Saving a receipt: every check in its order, then the record written
// (caption "Recibo").
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/receipt_model.h"
#include "platform/ui/window.h"

namespace tv {

// The configured competence limits: false after telling why the competence
// may not be posted. Given by the program (the configuration lives above
// the payroll); none means no limits.
using CompetenceLimitCheck = bool (*)(ui::Window* owner, const Date& competence);

// What stopped a save: the dialog moves the focus to the field that failed.
enum class SaveOutcome {
  kSaved,
  kNoWorker,         // "O código do trabalhador não foi encontrado."
  kNoCompetence,     // "Informe a competência."
  kCompetenceLimit,  // the configured limits refused the competence
  kPaymentDate,      // CheckPaymentDate
  kReceiptType,      // the receipt-type rules
  kEntryLimit,       // "O limite de lançamentos é de 24 rubricas." (caption "TestFileVD")
  kWriteFailed,      // the receipt file could not be written (it said why)
  kChangedElsewhere,  // another workstation saved or removed the receipt since it was opened
};

struct SaveReceiptOptions {
  CompetenceLimitCheck competenceLimit = nullptr;
  // The dialog: an empty list may go without payment date, and a receipt
  // changed elsewhere is refused with kReceiptChangedText (caption "Recibo").
  bool interactive = true;
  bool announce = true;     // "Recibo %02d/%4d salvo com sucesso." after the write
  ReceiptFileWriter* writer = nullptr;  // many receipts of the competence: its writer
};

// The checks in this order: worker, competence, competence limits, payment
// date, receipt-type rules, at most 24 entries; then the receipt is written
// (replacing the one of the same worker and type), its totals refreshed and
// the success announced. A receipt opened from the file is written only while
// the file still holds it as it was opened (the model's snapshot, which then
// becomes what was written). Every refusal shows its message; nothing is
// written then.
SaveOutcome SaveReceipt(ui::Window* owner, ReceiptModel& m, const SaveReceiptOptions& options);

// The receipt as the file stores it.
StoredReceipt StoredFromModel(const ReceiptModel& m);

}  // namespace tv
