#include "payroll/averages/thirteenth_salary.h"

#include <cmath>

#include "payroll/averages/average_remuneration.h"
#include "payroll/averages/average_windows.h"
#include "payroll/averages/thirteenth_twelfths.h"
#include "payroll/entry_list.h"
#include "payroll/pay_item_codes.h"
#include "payroll/rounding.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kThirteenthItem = 340, kMaternityItem = 343, kAccidentItem = 935, kMilitaryItem = 931,
              kIllnessItem = 939, kNoticeProjectionItem = 411, kAdvanceDeductionItem = 680;
constexpr int kDecember = 12;

// b x twelfths / 12, halved for the reciprocal fault, nothing for a
// dismissal for cause.
double Share(double average, int twelfths, int cause) {
  if (cause == kForfeitingCause) return 0;
  const int halves = cause == kReciprocalFaultCause ? 2 : 1;
  return RoundCents(average * twelfths / halves / 12);
}

void Enter(ReceiptModel& m, int code, int twelfths, double amount) {
  AddEntry(m, kRegisterKind, code, twelfths ? std::to_string(twelfths) : "", amount, 0);
}

// What the month-13 receipt of the year paid as 340; 0 without one.
double PaidInMonth13(const ReceiptModel& m) {
  if (!m.history || m.context.competence.month == kThirteenthMonth) return 0;
  const StoredReceipt* r = m.history->Find(Date{1, kThirteenthMonth, m.context.competence.year},
                                           m.context.workerKey, kFinalReceipt);
  if (!r) return 0;
  for (const ReceiptEntry& e : r->entries)
    if (e.code == kThirteenthItem) return e.amount;
  return 0;
}

enum class Payment { kNone, kSettlement, kFinal, kAdvance };

Payment PaymentOf(const ReceiptModel& m, int chosenItem, double paid) {
  const CalculationContext& c = m.context;
  const bool final = m.type == kFinalReceipt;
  const bool leaving = InCompetence(c.leaving, c.competence);
  if (final && leaving && paid > 0) return Payment::kSettlement;
  if (final && (leaving || c.competence.month == kThirteenthMonth)) return Payment::kFinal;
  if (chosenItem == kThirteenthAdvanceItem) return Payment::kAdvance;
  if (final && c.competence.month == kDecember && paid > 0) return Payment::kSettlement;
  return Payment::kNone;
}

// The thirteenth due for the A count against what month 13 paid.
void Settle(ReceiptModel& m, double average, int twelfths, int cause, double paid) {
  const double due = Share(average, twelfths, cause);
  Enter(m, kThirteenthItem, 0, due > paid ? due - paid : 0);
  Enter(m, kAdvanceDeductionItem, 0, paid > due ? paid - due : 0);
}

void EnterFinal(ReceiptModel& m, const AverageRemunerationResult& avg, const TwelfthCounts& t,
                int cause) {
  const struct {
    int code, twelfths;
  } shares[] = {{kThirteenthItem, t.a},
                {kMaternityItem, t.b},
                {kAccidentItem, t.c},
                {kMilitaryItem, t.d},
                {kIllnessItem, t.e}};
  for (const auto& s : shares) Enter(m, s.code, s.twelfths, Share(avg.average, s.twelfths, cause));
  Enter(m, kAdvanceDeductionItem, 0, avg.advancePaid);
}

void EnterAdvance(ReceiptModel& m, double average, const TwelfthCounts& t,
                  const std::string& percentage) {
  const double amount =
      RoundCents(ParseNumber(percentage) * 0.01 * t.AdvanceTwelfths() / 12 * average);
  AddEntry(m, kRegisterKind, kThirteenthAdvanceItem, percentage,
           m.context.roundingOption == 1 ? std::ceil(amount) : amount, 0);
}

}  // namespace

bool ThirteenthApplies(int category) {
  if (category < 400) return category != 107 && category != 108;
  return category >= 906 && category != 991;
}

void ThirteenthEntries(ReceiptModel& m, int cause, int projectionTwelfths, int chosenItem,
                       const std::string& chosenReference) {
  if (!ThirteenthApplies(m.context.category)) return;
  const double paid = PaidInMonth13(m);
  const Payment payment = PaymentOf(m, chosenItem, paid);
  if (payment == Payment::kNone) return;
  const AverageWindow w = ThirteenthWindow(m.context);
  const AverageRemunerationResult avg =
      AverageRemuneration(m, m.context.baseSalary, w.first, w.last, nullptr);
  const TwelfthCounts t = ThirteenthTwelfths(m.context);
  if (payment == Payment::kAdvance) {
    EnterAdvance(m, avg.average, t, chosenReference);
    return;
  }
  if (payment == Payment::kSettlement)
    Settle(m, avg.average, t.a, cause, paid);
  else
    EnterFinal(m, avg, t, cause);
  const int projection =
      InCompetence(m.context.leaving, m.context.competence) ? projectionTwelfths : 0;
  Enter(m, kNoticeProjectionItem, projection, Share(avg.average, projection, cause));
}

}  // namespace tv
