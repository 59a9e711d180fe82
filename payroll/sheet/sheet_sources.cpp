#include "payroll/sheet/sheet_sources.h"

#include "payroll/receipt/receipt_file.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kEmployerRat = 34;
constexpr int kEmployerPisOnPayroll = 35;
constexpr int kEmployerFpas = 47;
constexpr int kEmployerOtherEntities = 49;
constexpr int kWorkerCategory = 81;

std::string EmployerText(long record, int field) {
  std::string text;
  ReadEmployerField(nullptr, nullptr, record, text, field, 0);
  return text;
}

int EmployerNumber(long record, int field) {
  return static_cast<int>(LeadingInteger(EmployerText(record, field)));
}

}  // namespace

ChargeSettings ReadChargeSettings(long employerRecord) {
  ChargeSettings s;
  s.classTrib = EmployerNumber(employerRecord, kEmployerTaxClass);
  s.fpas = EmployerNumber(employerRecord, kEmployerFpas);
  s.otherEntitiesCode = EmployerNumber(employerRecord, kEmployerOtherEntities);
  s.rat = EmployerNumber(employerRecord, kEmployerRat);
  const std::string fap = EmployerText(employerRecord, kEmployerFap);
  s.fap = fap.empty() ? 1 : ParseNumber(fap);
  s.pisOnPayroll = EmployerNumber(employerRecord, kEmployerPisOnPayroll) == 1;
  return s;
}

std::vector<SheetWorker> ReadSheetWorkers(const std::string& employerKey) {
  std::vector<SheetWorker> workers;
  const RegisterDef& def = WorkerRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    if (TrimRight(r.Field(def, kWorkerEmployer).substr(0, kEmployerKeyWidth)) == employerKey)
      workers.push_back({TrimRight(r.Field(def, kWorkerCode).substr(0, kReceiptWorkerKeyLength)),
                         r.Field(def, kWorkerName),
                         static_cast<int>(LeadingInteger(r.Field(def, kWorkerCategory)))});
    return true;
  });
  return workers;
}

bool ReadPayrollSheet(ui::Window* owner, long employerRecord, const std::string& employerKey,
                      const std::vector<Date>& competences, PayrollSheet& sheet) {
  ReceiptHistory history;
  if (!LoadReceiptHistory(owner, history, competences)) {
    sheet = {};
    return false;
  }
  sheet = BuildPayrollSheet(ReadSheetWorkers(employerKey), competences, history,
                            LoadPayItemCatalog(), ReadChargeSettings(employerRecord));
  return true;
}

}  // namespace tv
