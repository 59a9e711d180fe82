#include "print/forms/receipt_print.h"

#include <cstdio>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/receipt_file.h"
#include "platform/ui/message_box.h"
#include "print/forms/receipt_form.h"
#include "print/forms/receipt_settings.h"
#include "print/forms/record_texts.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// A final receipt of the competence and the worker's record.
struct StoredReceiptOfWorker {
  long workerRecord;
  StoredReceipt receipt;
};

std::vector<StoredReceiptOfWorker> EmployerReceipts(const std::string& employerKey,
                                                    const ReceiptHistory& history,
                                                    const Date& competence) {
  std::vector<StoredReceiptOfWorker> found;
  const RegisterDef& w = WorkerRegister();
  ForEachRecord(w, [&](const RecordView& r) {
    if (TrimRight(r.Field(w, kWorkerEmployer).substr(0, kEmployerKeyWidth)) != employerKey)
      return true;
    std::string key = TrimRight(r.Field(w, kWorkerCode).substr(0, kReceiptWorkerKeyLength));
    if (const StoredReceipt* s = history.Find(competence, key, kFinalReceipt))
      found.push_back({r.number, *s});
    return true;
  });
  return found;
}

}  // namespace

std::string ReceiptPdfName(const Date& competence) {
  char name[64];
  std::snprintf(name, sizeof name, "Recibo de Salário %02d-%04d.pdf", competence.month,
                competence.year);
  return name;
}

bool PrintReceipts(ui::Window* owner, const std::vector<ReceiptPrintInput>& inputs) {
  if (inputs.empty()) return false;
  ReceiptFormSettings settings = LoadReceiptFormSettings();
  std::vector<ReceiptSheet> sheets;
  sheets.reserve(inputs.size());
  for (const ReceiptPrintInput& in : inputs) {
    ReceiptPrintInput withMessage = in;
    if (withMessage.message.empty()) withMessage.message = settings.message;
    sheets.push_back(MakeReceiptSheet(withMessage));
  }
  return PrintReceiptSheets(owner, sheets, settings,
                            ReceiptPdfName(inputs.front().model->context.competence));
}

bool PrintReceipt(ui::Window* owner, const ReceiptPrintInput& in) {
  return PrintReceipts(owner, {in});
}

bool PrintCompetenceReceipts(ui::Window* owner, long employerRecord, const Date& competence,
                             const std::string& message) {
  ReceiptHistory history;
  if (!LoadReceiptHistory(owner, history, {competence})) return false;
  std::vector<StoredReceiptOfWorker> stored =
      EmployerReceipts(EmployerKeyOf(employerRecord), history, competence);
  if (stored.empty()) {
    ui::MessageBox(owner, "Nenhum recibo gravado nesta competência.", "Imprimir",
                   ui::kIconInformation);
    return false;
  }
  PayItemCatalog catalog = LoadPayItemCatalog();
  std::vector<ReceiptModel> models(stored.size());
  std::vector<ReceiptPrintInput> inputs;
  for (size_t i = 0; i < stored.size(); ++i) {
    ReceiptModel& m = models[i];
    m.items = &catalog;
    m.context = ReadCalculationContext(employerRecord, stored[i].workerRecord, competence,
                                       kSalaryReceiptCalculation);
    m.context.baseSalary = stored[i].receipt.baseSalary;
    m.paymentDate = stored[i].receipt.paymentDate;
    m.entries = stored[i].receipt.entries;
    RefreshEntryItems(m);
    inputs.push_back({&m, employerRecord, stored[i].workerRecord, message});
  }
  return PrintReceipts(owner, inputs);
}

}  // namespace tv
