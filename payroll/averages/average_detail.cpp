#include "payroll/averages/average_detail.h"

#include "payroll/averages/average_remuneration.h"
#include "payroll/averages/average_windows.h"

namespace tv {

std::vector<std::string> AverageDetailLines(const ReceiptModel& m) {
  constexpr int kYear = 12;
  AverageWindow w = ThirteenthWindow(m.context);
  if (w.Empty()) w = MonthsBefore(m.context.competence, kYear);
  std::vector<std::string> lines;
  AverageRemuneration(m, m.context.baseSalary, w.first, w.last, &lines);
  return lines;
}

}  // namespace tv
