/*
 * Builds the pay of a vacation document. AcquisitionCompetences lists the months of the
 * acquisition period. VacationAverage loads their receipt history into the model and averages
 * remuneration over them. EnterVacationPay marks the context as a vacation calculation and prices
 * each day-based item at days × average / 30 before a full recalculation, so the average must be
 * computed first.
 */
#include "payroll/vacation/vacation_pay.h"

#include <cstdlib>
#include <string>

#include "payroll/averages/average_remuneration.h"
#include "payroll/entry_list.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

void EnterDays(ReceiptModel& m, int code, int days, double average) {
  // Zero or negative days removes the item instead of entering a zero line.
  if (days <= 0) {
    RemoveEntry(m, code);
    return;
  }
  // For example, 30 days at an average of 3000.00 give 3000.00, and 10 abono days give 1000.00.
  AddEntry(m, kRegisterKind, code, std::to_string(days), RoundCents(days * average / 30), 0);
}

}  // namespace

std::vector<Date> AcquisitionCompetences(const Date& start, const Date& end) {
  std::vector<Date> months;
  if (start.Empty() || end.Empty() || CompareDates(end, start) < 0) return months;
  // Walks from day 1 of the start month through the competence of the end. For example, 15/03/2023
  // to 14/03/2024 gives 13 months, March 2023 through March 2024.
  for (Date m{1, start.month, start.year}; CompareCompetences(m, end) <= 0;) {
    months.push_back(m);
    if (++m.month > 12) {
      m.month = 1;
      ++m.year;
    }
  }
  return months;
}

double PeriodAverage(const ReceiptModel& m, const Date& start, const Date& end) {
  const std::vector<Date> months = AcquisitionCompetences(start, end);
  // An empty or reversed period falls back to the base salary.
  if (months.empty()) return m.context.baseSalary;
  return RoundCents(
      AverageRemuneration(m, m.context.baseSalary, months.front(), months.back(), nullptr).average);
}

double VacationAverage(ui::Window* owner, ReceiptModel& m, ReceiptHistory& history,
                       const Date& acquisitionStart, const Date& acquisitionEnd) {
  LoadReceiptHistory(owner, history, AcquisitionCompetences(acquisitionStart, acquisitionEnd));
  m.history = &history;
  return PeriodAverage(m, acquisitionStart, acquisitionEnd);
}

void EnterVacationPay(ReceiptModel& m, double average, const Date& start, int days, int abonoDays) {
  m.context.kind = kVacationCalculation;
  m.context.vacationStart = start;
  m.context.vacationDays = days;
  if (!start.Empty()) m.context.competence = Date{1, start.month, start.year};
  EnterDays(m, kVacationDaysItem, days, average);
  EnterDays(m, kAbonoDaysItem, abonoDays, average);
  // A 370 entered by hand keeps its day count (the reference of the last 370 line) and is repriced
  // at the same average.
  if (HasEntry(m, kVacationByHandItem)) {
    int byHand = 0;
    for (const ReceiptEntry& e : m.entries)
      if (e.code == kVacationByHandItem) byHand = std::atoi(e.reference.c_str());
    EnterDays(m, kVacationByHandItem, byHand, average);
  }
  RecalculateReceipt(m, kRecalculate);
}

}  // namespace tv
