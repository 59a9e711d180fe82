/*
 * Computes the alimony entries group by group from the context's alimony records, then alternates
 * them with the IRRF until the alimony settles. Each group's base is its net (AlimonyNet), which
 * falls as the IRRF is deducted. The IRRF is in turn computed on deductions that include the
 * alimony, so neither can be computed once in isolation.
 */
#include "payroll/receipt/alimony_entries.h"

#include "payroll/entry_list.h"
#include "payroll/receipt/item_day_factor.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/receipt_sums.h"
#include "payroll/receipt/receipt_taxes.h"
#include "payroll/rounding.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kMaxRounds = 10;
constexpr int kRoundsWhenRepeated = 3;

// Outside month 13 every group is computed; in month 13 only the thirteenth group is computed.
bool GroupComputed(const CalculationContext& c, AlimonyGroup group) {
  return c.competence.month != kThirteenthMonth || group == kThirteenthAlimony;
}

bool RecordTakes(const CalculationContext& c, const AlimonyRecord& a, AlimonyGroup group) {
  return a.groups[group] && (c.kind != kTerminationCalculation || a.termination);
}

double GroupAlimony(ReceiptModel& m, AlimonyGroup group) {
  const int code = AlimonyItem(group);
  double amount = 0, percentage = 0;
  // When the group is skipped or its net is not positive, no record is read, but the entry is
  // still added below with amount 0 and an empty reference.
  if (GroupComputed(m.context, group) && AlimonyNet(m.entries, group, false) > 0) {
    const double dayFactor = ItemDayFactor(m, code);
    for (const AlimonyRecord& a : m.context.alimony) {
      if (!RecordTakes(m.context, a, group)) continue;
      // The percentage is handed to ComputeItemValue as reference text with two decimals. The
      // fixed amount is scaled by the day factor of the group's item and rounded per record before
      // it is summed.
      amount += ComputeItemValue(m, code, FormatNumber(a.percentage, 2), a.baseSelector) +
                RoundCents(a.fixedAmount * dayFactor);
      percentage += a.percentage;
    }
  }
  amount = RoundCents(amount);
  AddEntry(m, kRegisterKind, code, percentage > 0 ? FormatNumberTrim(percentage, 0, 2) : "", amount,
           0);
  return NotBelowZero(amount);
}

}  // namespace

double ComputeAlimonyEntries(ReceiptModel& m) {
  if (m.context.alimony.empty()) return 0;  // typed alimony entries stay as they are
  double total = 0;
  for (int g = 0; g < kAlimonyGroups; ++g) total += GroupAlimony(m, static_cast<AlimonyGroup>(g));
  return RoundCents(total);
}

void ComputeIrrfAndAlimony(ReceiptModel& m) {
  double previous = -1;
  for (int round = 1; round <= kMaxRounds; ++round) {
    const double alimony = ComputeAlimonyEntries(m);
    ComputeIrrfEntries(m);
    // The IRRF is recomputed after the alimony even in the round that stops, so it always reflects
    // the last alimony entered.
    if (alimony == 0) return;
    // Example: rounds giving 500, 480, 480 stop at round 3. Rounds giving 500, 500, 500 also stop
    // at round 3, because round 2 repeats but is below kRoundsWhenRepeated.
    if (alimony == previous && round >= kRoundsWhenRepeated) return;
    previous = alimony;
  }
}

}  // namespace tv
