#include "payroll/guide_amounts.h"

#include "payroll/generator/worker_roster.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr double kPayrollPisRate = 0.01;

void AddReceipt(const Date& competence, const std::string& workerKey, GuideAmounts& a) {
  StoredReceipt r;
  bool found = false;
  if (!ReadReceipt(nullptr, competence, workerKey, kFinalReceipt, r, found) || !found) return;
  for (const ReceiptEntry& e : r.entries) {
    if (e.kind == kEarning) a.remuneration += e.amount;
    if (e.code >= 500 && e.code <= 509) a.workersInss += e.amount;
    if (e.code >= 540 && e.code <= 544) a.irrf += e.amount;
  }
}

}  // namespace

GuideAmounts ReadGuideAmounts(const std::string& employerKey, const Date& competence) {
  GuideAmounts a;
  for (const WorkerRow& w : ReadEmployerWorkers(employerKey)) {
    AddReceipt(competence, w.key, a);
    if (competence.month == 12) AddReceipt({1, 13, competence.year}, w.key, a);
  }
  a.workersInss = Round2(a.workersInss);
  a.remuneration = Round2(a.remuneration);
  a.irrf = Round2(a.irrf);
  return a;
}

double PayrollPis(double remuneration) { return Round2(remuneration * kPayrollPisRate); }

}  // namespace tv
