#pragma once
// The worker's salary unit (worker field 113).

namespace tv {

enum SalaryUnit : int {
  kUnsetSalary = 0,  // counts as monthly
  kMonthlySalary = 1,
  kFortnightlySalary = 2,
  kWeeklySalary = 3,
  kDailySalary = 4,
  kHourlySalary = 5,
  kTaskSalary = 6,
  kOtherSalary = 7,
};

}  // namespace tv
