#pragma once
// Records the payroll benchmarks write: salaried workers, and the twelve
// month files before a competence (for month 13, January to December of its
// year) with one receipt a worker (salary, INSS and IRRF, paid on the 5th of
// the next month).
#include <string>
#include <vector>

#include "bench/payroll_folder.h"
#include "payroll/receipt/calculation_context.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/stored_entries.h"
#include "registers/worker_register.h"
#include "tests/payroll/entry_builder.h"
#include "tests/registers/record_builder.h"

namespace bench {

// Worker n of the employer, admitted 01/01/2020 in category 101, monthly
// paid on `salary` with the fixed pay items `fixed`.
inline std::string SalariedWorker(int n, const std::string& employer, double salary,
                                  const std::vector<tv::ReceiptEntry>& fixed) {
  const std::string block = tv::WriteEntries({salary, fixed});
  return tv::test::BuildRecord(tv::WorkerRegister(),
                               {{tv::kWorkerCode, WorkerCode(n)},
                                {tv::kWorkerName, "TRABALHADOR " + WorkerCode(n)},
                                {tv::kWorkerEmployer, employer},
                                {68, "01/01/2020"},
                                {81, "101"},
                                {tv::kWorkerSalaryType, "1"},
                                {tv::kWorkerBaseSalary, block.substr(0, 18)},
                                {tv::kWorkerFixedEntries, block.substr(18, 601)}});
}

inline void WriteTwelveMonthsBefore(const tv::Date& competence, int workers,
                                    double (*salary)(int)) {
  using tv::test::StoredEntry;
  for (int back = 1; back <= 12; ++back) {
    const tv::Date month = competence.month == tv::kThirteenthMonth
                               ? tv::Date{1, tv::kThirteenthMonth - back, competence.year}
                               : tv::Date{1, (competence.month - back + 23) % 12 + 1,
                                          competence.year - (back >= competence.month ? 1 : 0)};
    std::string file;
    for (int n = 1; n <= workers; ++n) {
      tv::StoredReceipt r;
      r.workerKey = WorkerCode(n);
      r.paymentDate = {5, month.month % 12 + 1, month.year + (month.month == 12)};
      r.baseSalary = salary(n);
      r.entries = {StoredEntry(tv::kEarning, 1, "1", salary(n)),
                   StoredEntry(tv::kDeduction, 500, "", salary(n) * 0.09),
                   StoredEntry(tv::kDeduction, 540, "", salary(n) * 0.05)};
      file += tv::ReceiptRecord(r);
    }
    WriteBytes(tv::ReceiptFileName(month), file);
  }
}

}  // namespace bench
