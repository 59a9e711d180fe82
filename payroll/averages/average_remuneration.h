#pragma once
// The average remuneration of a worker over a window of months, read from
// the worker's stored final receipts (the model's history) and, for the
// competence of the open document, from the document itself.
#include <map>
#include <string>
#include <vector>

#include "payroll/receipt/receipt_model.h"

namespace tv {

struct AverageRemunerationResult {
  double average = 0;
  int monthsCounted = 0;
  // The thirteenth-salary advance (350) paid in the window, on the final and
  // the thirteenth-advance receipts (not on the open document of that type).
  double advancePaid = 0;
  std::map<int, std::string> item600References;  // by year * 100 + month
};

// The average over the competences first..last (months 1 to 12). `detail`,
// when given, receives the lines of the average detail report.
//
// Each month takes the entries of the open document when it is the final
// receipt of that competence, otherwise the worker's stored final receipt.
// A month in which the worker worked fewer than 15 days (30 for category
// 906) is left out: days before the admission and after the leaving date,
// leave and absence days do not count, vacation days do.
//   monthly worker (unit 1 or unset): base salary + the flag-2 items the
//     document holds + the mean of the months' variable entries (flag 1,
//     and flag 2 when the document lacks the item), every month counting;
//   other units: the mean of the months whose pay is positive, the pay
//     being the entries of flag 1 and the category's main remuneration item
//     (001 for employees, 265, 300, 317, 321), without thirteenth-salary,
//     vacation and maternity-group items above class 1; with no such month,
//     the salary item for a reference of 30.
// Earnings add, deductions subtract; the result is rounded to cents.
AverageRemunerationResult AverageRemuneration(const ReceiptModel& current, double baseSalary,
                                              const Date& first, const Date& last,
                                              std::vector<std::string>* detail);

}  // namespace tv
