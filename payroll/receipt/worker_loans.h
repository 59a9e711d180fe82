#pragma once
// The worker's payroll loans due in a competence, from the loan register.
#include <string>
#include <vector>

#include "registers/register_records.h"
#include "text/dates.h"

namespace tv {

struct WorkerLoan {
  std::string code;       // field 1: the reference of its entry
  double instalment = 0;  // field 8
  double percentage = 0;  // field 9: of the margin base, in the leaving month
  double balance = 0;     // field 10: what is still owed
};

// A loan record with what tells the months its instalments fall due.
struct LoanRecord {
  Date firstInstalment;  // field 6
  long instalments = 0;  // field 7; 0 without limit
  Date settled;          // field 12
  WorkerLoan loan;
};

LoanRecord LoanOf(const RecordView& r);

// The loans of `records` that an instalment falls due in the competence
// (month 13: none): not settled before the month, the first instalment not
// after it, and, when the number of instalments is given, the month within
// them. In their order.
std::vector<WorkerLoan> LoansDueIn(const std::vector<LoanRecord>& records, const Date& competence);

// LoansDueIn over the worker's loan records, in register order.
std::vector<WorkerLoan> ReadWorkerLoans(const std::string& workerKey, const Date& competence);

}  // namespace tv
