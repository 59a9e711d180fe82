#include "reports/thirteenth_report.h"

#include "payroll/competence_updown.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_type_rules.h"
#include "payroll/rounding.h"
#include "registers/worker_register.h"
#include "reports/employer_workers.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kThirteenth = 13;
constexpr int kThirteenthItem = 340;
constexpr int kThirteenthMaternityItem = 343;
constexpr int kDaysForATwelfth = 15;
constexpr int kReceiptTypes[] = {kFinalReceipt, kSalaryAdvanceReceipt, kThirteenthAdvanceReceipt};

// The months of `year` up to `lastMonth` with 15 days or more between
// admission and leaving.
int Twelfths(const Date& admission, const Date& leaving, int year, int lastMonth) {
  int count = 0;
  for (int month = 1; month <= lastMonth; ++month) {
    const int last = DaysInMonth(year, month);
    const Date first{1, month, year}, end{last, month, year};
    int from = 1, to = last;
    if (CompareDates(admission, end) > 0) continue;
    if (CompareDates(admission, first) > 0) from = admission.day;
    if (!leaving.Empty() && CompareDates(leaving, first) < 0) continue;
    if (!leaving.Empty() && CompareDates(leaving, end) < 0) to = leaving.day;
    if (to - from + 1 >= kDaysForATwelfth) ++count;
  }
  return count;
}

double Sum(const StoredReceipt* r, std::initializer_list<int> codes) {
  double sum = 0;
  if (!r) return sum;
  for (const ReceiptEntry& e : r->entries)
    for (int code : codes)
      if (e.code == code) sum += e.amount;
  return sum;
}

}  // namespace

ReportTable ThirteenthTable(const Session& s) {
  using C = CellType;
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 30, C::Text},
                 {"Salário", 10, C::Number},
                 {"Avos", 4, C::Integer},
                 {"Provisão", 10, C::Number},
                 {"Adiantado", 10, C::Number},
                 {"13º pago", 10, C::Number}},
                {}};
  const Date today = StartingCompetence(s);
  const int year = today.year;
  std::vector<Date> months;
  for (int month = 1; month <= kThirteenth; ++month) months.push_back({1, month, year});
  ReceiptHistory history;
  LoadReceiptHistory(nullptr, history, months);

  const RegisterDef& def = WorkerRegister();
  ForEachEmployerWorker(s.selectedRecord, [&](const RecordView& r) {
    const Date admission = ParseDate(r.Field(def, kWorkerAdmissionDate));
    const Date leaving = ParseDate(r.Field(def, kWorkerLeavingDate));
    if (!leaving.Empty() && leaving.year < year) return;
    const std::string key = TrimRight(r.Field(def, kWorkerCode).substr(0, kReceiptWorkerKeyLength));
    const double salary = ParseAmount(r.Field(def, kWorkerBaseSalary), 2);
    const int twelfths = Twelfths(admission, leaving, year, today.month > 12 ? 12 : today.month);
    double advance = 0;
    for (int month = 1; month < kThirteenth; ++month)
      for (int type : kReceiptTypes)
        advance += Sum(history.Find({1, month, year}, key, type), {kThirteenthAdvanceItem});
    const double paid = Sum(history.Find({1, kThirteenth, year}, key, kFinalReceipt),
                            {kThirteenthItem, kThirteenthMaternityItem});
    t.rows.push_back({r.Field(def, kWorkerCode), r.Field(def, kWorkerName), FormatNumber(salary, 2),
                      std::to_string(twelfths), FormatNumber(RoundCents(salary * twelfths / 12), 2),
                      FormatNumber(advance, 2), FormatNumber(paid, 2)});
  });
  return t;
}

}  // namespace tv
