#pragma once
// The worker's payroll loans due in a competence, from the loan register.
#include <string>
#include <vector>

#include "text/dates.h"

namespace tv {

struct WorkerLoan {
  std::string code;       // field 1: the reference of its entry
  double instalment = 0;  // field 8
  double percentage = 0;  // field 9: of the margin base, in the leaving month
  double balance = 0;     // field 10: what is still owed
};

// The loans of the worker that an instalment falls due in the competence
// (month 13: none): not settled before the month (field 12), the first
// instalment (field 6) not after it, and, when the number of instalments
// (field 7) is given, the month within them. Register order.
std::vector<WorkerLoan> ReadWorkerLoans(const std::string& workerKey, const Date& competence);

}  // namespace tv
