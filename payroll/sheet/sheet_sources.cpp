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

constexpr int kChartMonths = 12;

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

std::map<std::string, std::vector<SheetWorker>> ReadSheetWorkers(
    const std::vector<std::string>& employerKeys) {
  std::map<std::string, std::vector<SheetWorker>> workers;
  for (const std::string& key : employerKeys) workers[key];
  const RegisterDef& def = WorkerRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    auto of = workers.find(TrimRight(r.Field(def, kWorkerEmployer).substr(0, kEmployerKeyWidth)));
    if (of != workers.end())
      of->second.push_back(
          {TrimRight(r.Field(def, kWorkerCode).substr(0, kReceiptWorkerKeyLength)),
           r.Field(def, kWorkerName),
           static_cast<int>(LeadingInteger(r.Field(def, kWorkerCategory)))});
    return true;
  });
  return workers;
}

namespace {

// What every sheet of a run reads once: the receipt files of the
// competences, the employers' workers and the pay items.
struct SheetInputs {
  ReceiptHistory history;
  std::map<std::string, std::vector<SheetWorker>> workers;
  PayItemCatalog catalog;

  bool Read(ui::Window* owner, const std::vector<SheetEmployer>& employers,
            const std::vector<Date>& competences) {
    if (!LoadReceiptHistory(owner, history, competences)) return false;
    std::vector<std::string> keys;
    for (const SheetEmployer& e : employers) keys.push_back(e.key);
    workers = ReadSheetWorkers(keys);
    catalog = LoadPayItemCatalog();
    return true;
  }
};

}  // namespace

bool ReadPayrollSheets(ui::Window* owner, const std::vector<SheetEmployer>& employers,
                       const std::vector<Date>& competences, std::vector<PayrollSheet>& sheets) {
  sheets.clear();
  SheetInputs in;
  if (!in.Read(owner, employers, competences)) return false;
  for (const SheetEmployer& e : employers)
    sheets.push_back(BuildPayrollSheet(in.workers.at(e.key), competences, in.history, in.catalog,
                                       ReadChargeSettings(e.record)));
  return true;
}

bool ReadMonthlyTotals(ui::Window* owner, const SheetEmployer& employer, const Date& lastMonth,
                       std::vector<MonthTotals>& totals) {
  totals.clear();
  std::vector<Date> months;
  Date m{1, lastMonth.month > 12 ? 12 : lastMonth.month, lastMonth.year};
  for (int i = 0; i < kChartMonths; ++i) {
    months.insert(months.begin(), m);
    m = m.month == 1 ? Date{1, 12, m.year - 1} : Date{1, m.month - 1, m.year};
  }
  SheetInputs in;
  if (!in.Read(owner, {employer}, months)) return false;
  const ChargeSettings settings = ReadChargeSettings(employer.record);
  for (const Date& month : months) {
    const PayrollSheet sheet =
        BuildPayrollSheet(in.workers.at(employer.key), {month}, in.history, in.catalog, settings);
    totals.push_back({month, sheet.earnings, sheet.net, sheet.charges.Total()});
  }
  return true;
}

bool ReadPayrollSheet(ui::Window* owner, long employerRecord, const std::string& employerKey,
                      const std::vector<Date>& competences, PayrollSheet& sheet) {
  std::vector<PayrollSheet> sheets;
  const bool read = ReadPayrollSheets(owner, {{employerRecord, employerKey}}, competences, sheets);
  sheet = read ? sheets.front() : PayrollSheet{};
  return read;
}

}  // namespace tv
