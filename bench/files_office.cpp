/*
 * Writes a synthetic office into the current folder for the file benchmarks: employer records,
 * their workers, one receipt per worker repeated in every competence, and leave records for some
 * workers. Pis and Cnpj derive numbers from a counter and append digits from CheckDigit, so each
 * employer and each worker gets a distinct document number. WritePayrollFolder runs first. The
 * record texts then build up in memory, and each file is written once at the end.
 */
#include "bench/files_office.h"

#include <cstdio>
#include <string>

#include "bench/payroll_folder.h"
#include "payroll/receipt/receipt_file.h"
#include "registers/leave_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/worker_register_records.h"
#include "text/documents.h"

namespace bench {

using namespace tv;

namespace {

// A valid PIS for worker n.
std::string Pis(int n) {
  char digits[16];
  // For n 42 this gives the ten characters "1200000042", and one digit from CheckDigit over that
  // text follows.
  std::snprintf(digits, sizeof digits, "12%08d", n);
  return std::string(digits) + CheckDigit(digits, 9);
}

// A valid CNPJ for employer n.
std::string Cnpj(int n) {
  char digits[16];
  // Adding 10000000 keeps eight leading digits for small n, so n 5 gives "100000050001". Two
  // digits are then appended, and the second is computed over the text that already ends with the
  // first.
  std::snprintf(digits, sizeof digits, "%08d0001", 10000000 + n);
  std::string base = digits;
  base += CheckDigit(base, 9);
  return base + CheckDigit(base, 9);
}

}  // namespace

void WriteFilesOffice(int employers, int workersEach, const std::vector<tv::Date>& competences) {
  WritePayrollFolder();
  std::string employerRecords, workers, receipts, leaves;
  for (int e = 1; e <= employers; ++e) {
    const std::string key = WorkerCode(e);
    employerRecords += test::BuildRecord(EmployerRegister(), {{0, key},
                                                              {1, "EMPREGADOR " + key},
                                                              {kEmployerDocument, Cnpj(e)},
                                                              {21, "52998224725"},
                                                              {30, "1412601"},
                                                              {47, "515"}});
    for (int i = 0; i < workersEach; ++i) {
      // Worker numbers run on across employers: with workersEach 3, employer 2 gets workers 4 to
      // 6, so codes and PIS stay distinct.
      const int n = (e - 1) * workersEach + i + 1;
      char code[16];
      std::snprintf(code, sizeof code, "%06d", n);
      workers +=
          test::BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                               {kWorkerName, std::string("TRABALHADOR ") + code},
                                               {18, "3" + std::string(code) + "0000"},
                                               {19, Pis(n)},
                                               {29, "10/03/1980"},
                                               {kWorkerEmployer, key},
                                               {68, "01/01/2020"},
                                               {81, "101"}});
      StoredReceipt r;
      r.workerKey = code;
      // The base salary cycles from 1600 to 6500 in steps of 100. For n 7 it is 2300, and the
      // deduction entry below takes 9 percent of it, 207.
      r.baseSalary = 1600 + (n % 50) * 100;
      r.entries = {test::StoredEntry(kEarning, 1, "1", r.baseSalary),
                   test::StoredEntry(kDeduction, 500, "", r.baseSalary * 0.09)};
      receipts += ReceiptRecord(r);
      // Only workers numbered 3, 13, 23 and so on get the leave, one in ten.
      if (n % 10 == 3) leaves += test::LeaveRecord(code, "03", "05/05/2025", "30/05/2025");
    }
  }
  WriteBytes(kEmployerFile, employerRecords);
  WriteBytes(kWorkerFile, workers);
  WriteBytes(kLeaveFile, leaves);
  // The same receipt text is written under every competence, so all receipt files hold identical
  // records.
  for (const Date& competence : competences) WriteBytes(ReceiptFileName(competence), receipts);
}

}  // namespace bench
