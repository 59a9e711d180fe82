/*
 * Checks a receipt and writes it, stopping at the first refused check with its SaveOutcome. The
 * checks run in a fixed order, and Codes supplies the entry codes for the receipt-type rules.
 * After a successful write the model's snapshot becomes the stored record, its totals are
 * refreshed, and an announcement can be shown.
 */
#include "payroll/receipt/save_receipt.h"

#include <cstdio>

#include "payroll/receipt/payment_date.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/stored_entries.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Recibo";

// Shows the error and returns `why`, so each refusing check is a single return.
SaveOutcome Refuse(ui::Window* owner, const char* text, const char* caption, SaveOutcome why) {
  ui::MessageBox(owner, text, caption, ui::kIconError);
  return why;
}

std::vector<int> Codes(const ReceiptModel& m) {
  std::vector<int> codes;
  for (const ReceiptEntry& e : m.entries) codes.push_back(e.code);
  return codes;
}

}  // namespace

StoredReceipt StoredFromModel(const ReceiptModel& m) {
  StoredReceipt r;
  r.workerKey = m.context.workerKey;
  r.type = m.type;
  r.paymentDate = m.paymentDate;
  r.baseSalary = m.context.baseSalary;
  r.entries = m.entries;
  return r;
}

SaveOutcome SaveReceipt(ui::Window* owner, ReceiptModel& m, const SaveReceiptOptions& options) {
  const Date& competence = m.context.competence;
  if (m.context.workerKey.empty())
    return Refuse(owner, "O código do trabalhador não foi encontrado.", kCaption,
                  SaveOutcome::kNoWorker);
  if (competence.Empty())
    return Refuse(owner, "Informe a competência.", kCaption, SaveOutcome::kNoCompetence);
  // The limit check shows its own message, so Refuse is not used here.
  if (options.competenceLimit && !options.competenceLimit(owner, competence))
    return SaveOutcome::kCompetenceLimit;
  PaymentDateInput payment;
  payment.competence = competence;
  payment.type = m.type;
  payment.date = m.paymentDate;
  // Only an interactive save with no entries is flagged, which lets CheckPaymentDate accept it
  // without a payment date.
  payment.emptyInteractiveList = options.interactive && m.entries.empty();
  if (!CheckPaymentDate(owner, payment)) return SaveOutcome::kPaymentDate;
  if (!CheckReceiptType(owner, {m.type, competence, m.paymentDate, Codes(m)}))
    return SaveOutcome::kReceiptType;
  if (m.entries.size() > static_cast<size_t>(kMaxEntries))
    return Refuse(owner, "O limite de lançamentos é de 24 rubricas.", "TestFileVD",
                  SaveOutcome::kEntryLimit);
  const StoredReceipt stored = StoredFromModel(m);
  // The local writer for the competence is used only when the options give none.
  ReceiptFileWriter own(competence);
  ReceiptFileWriter& writer = options.writer ? *options.writer : own;
  // The snapshot lets the writer detect a receipt changed since it was opened; a receipt without a
  // snapshot is passed null.
  switch (writer.Write(owner, stored, m.snapshot ? &*m.snapshot : nullptr)) {
    case ReceiptWrite::kWritten: break;
    case ReceiptWrite::kFailed: return SaveOutcome::kWriteFailed;
    case ReceiptWrite::kChangedElsewhere:
      if (options.interactive) ui::MessageBox(owner, kReceiptChangedText, kCaption, ui::kIconError);
      return SaveOutcome::kChangedElsewhere;
  }
  // The next save then compares against what was just written, not against what was first opened.
  if (m.snapshot) m.snapshot = ReceiptSnapshot(&stored);
  // Totals are refreshed only after a successful write; every refusal returns before this point.
  RecalculateReceipt(m, kRefreshTotals);
  if (options.announce) {
    char text[64];
    std::snprintf(text, sizeof text, "Recibo %02d/%4d salvo com sucesso.", competence.month,
                  competence.year);
    ui::MessageBox(owner, text, kCaption, ui::kIconInformation);
  }
  return SaveOutcome::kSaved;
}

}  // namespace tv
