/*
 * Turns receipt inputs into ReceiptSheets and prints all of them in one job, named by the first
 * input's competence. Stored receipts are first rebuilt into ReceiptModels, with contexts read
 * from the registers, before they reach PrintReceipts. The competence path loads the receipt
 * history, keeps the employer's receipts, and hands them to the stored path.
 */
#include "print/forms/receipt_print.h"

#include <cstdio>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt/worker_registers.h"
#include "platform/ui/message_box.h"
#include "print/forms/receipt_form.h"
#include "print/forms/receipt_settings.h"
#include "print/forms/record_texts.h"

namespace tv {

// For March 2025 the name is "Recibo de Salário 03-2025.pdf"; snprintf cuts it to the 64-byte
// buffer.
std::string ReceiptPdfName(const Date& competence) {
  char name[64];
  std::snprintf(name, sizeof name, "Recibo de Salário %02d-%04d.pdf", competence.month,
                competence.year);
  return name;
}

bool PrintReceipts(ui::Window* owner, const std::vector<ReceiptPrintInput>& inputs) {
  // With nothing to print, no settings are read, no job is opened and no message is shown.
  if (inputs.empty()) return false;
  ReceiptFormSettings settings = LoadReceiptFormSettings();
  std::vector<ReceiptSheet> sheets;
  sheets.reserve(inputs.size());
  for (const ReceiptPrintInput& in : inputs) {
    // A copy is filled in, so the caller's input keeps its own message; an empty message takes the
    // settings' message.
    ReceiptPrintInput withMessage = in;
    if (withMessage.message.empty()) withMessage.message = settings.message;
    sheets.push_back(MakeReceiptSheet(withMessage));
  }
  // Only the first input's competence names the PDF file.
  return PrintReceiptSheets(owner, sheets, settings,
                            ReceiptPdfName(inputs.front().model->context.competence));
}

bool PrintReceipt(ui::Window* owner, const ReceiptPrintInput& in) {
  return PrintReceipts(owner, {in});
}

bool PrintStoredReceipts(ui::Window* owner, long employerRecord, const Date& competence,
                         const std::vector<WorkerReceipt>& stored, const std::string& message) {
  // The catalog and the registers are loaded once and shared by every model.
  PayItemCatalog catalog = LoadPayItemCatalog();
  const WorkerRegisters registers = WorkerRegisters::Read();
  // The models are sized before the loop and never resized, so the `&m` pointers stored in
  // `inputs` stay valid until PrintReceipts returns.
  std::vector<ReceiptModel> models(stored.size());
  std::vector<ReceiptPrintInput> inputs;
  for (size_t i = 0; i < stored.size(); ++i) {
    ReceiptModel& m = models[i];
    m.items = &catalog;
    // The context is read fresh for each worker, then its base salary is replaced by the stored
    // receipt's value.
    m.context = ReadCalculationContext(employerRecord, stored[i].workerRecord, competence,
                                       kSalaryReceiptCalculation, &registers);
    m.context.baseSalary = stored[i].receipt.baseSalary;
    m.paymentDate = stored[i].receipt.paymentDate;
    m.entries = stored[i].receipt.entries;
    RefreshEntryItems(m);
    inputs.push_back({&m, employerRecord, stored[i].workerRecord, message});
  }
  return PrintReceipts(owner, inputs);
}

bool PrintCompetenceReceipts(ui::Window* owner, long employerRecord, const Date& competence,
                             const std::string& message) {
  ReceiptHistory history;
  // No message is shown here when the history cannot be loaded; the function just returns false.
  if (!LoadReceiptHistory(owner, history, {competence})) return false;
  std::vector<WorkerReceipt> stored =
      EmployerReceipts(EmployerKeyOf(employerRecord), history, competence);
  // An employer without stored receipts for the competence gets an information message and no job.
  if (stored.empty()) {
    ui::MessageBox(owner, kNoStoredReceipts, "Imprimir", ui::kIconInformation);
    return false;
  }
  return PrintStoredReceipts(owner, employerRecord, competence, stored, message);
}

}  // namespace tv
