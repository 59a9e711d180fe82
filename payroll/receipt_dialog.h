#pragma once
// BOX300 "Recibo de Salário" (command 300, F7): shows and edits one
// receipt model; every change recalculates it.
#include "payroll/receipt/save_receipt.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// Controls.
constexpr int kReceiptWorker = 101;
constexpr int kReceiptCompetence = 102;
constexpr int kReceiptType = 181;
constexpr int kReceiptEarnings = 421;    // radio: the items offered are earnings
constexpr int kReceiptDeductions = 422;  // radio: deductions
constexpr int kReceiptItem = 411;
constexpr int kReceiptReference = 413;
constexpr int kReceiptAmount = 414;
constexpr int kReceiptAdd = 415;     // "&Lançar"
constexpr int kReceiptRemove = 416;  // "&Excluir"
constexpr int kReceiptAverages = 198;
constexpr int kReceiptEntries = 410;
constexpr int kReceiptPrevious = 418;  // hidden: the previous amounts
constexpr int kReceiptTotals = 191;    // 191 to 197
constexpr int kReceiptSave = 300;
constexpr int kReceiptPrint = 330;  // "&Imprimir"

// Prints the receipt as the dialog shows it, for the employer's and the
// worker's records; false when nothing was printed.
using ReceiptPrinter = bool (*)(ui::Window* owner, const ReceiptModel& m, long employerRecord,
                                long workerRecord);

// The selected employer's workers; the worker, competence (month 13
// included) or type chosen loads the stored receipt of that key, or a new
// one with the worker's fixed pay items. `limit` checks the configured
// competence limits on "&Salvar"; `print` prints on "&Imprimir" (none:
// the button is disabled).
long RunReceiptDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit,
                      ReceiptPrinter print = nullptr);

}  // namespace tv
