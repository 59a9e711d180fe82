/*
 * Sets each one-third entry to a third of the sum of its vacation items, rounded to cents. For
 * example, 356 of 1500.00 gives 357 of 500.00.
 */
#include "payroll/receipt/one_third_entries.h"

#include <initializer_list>

#include "payroll/entry_list.h"
#include "payroll/rounding.h"

namespace tv {
namespace {

struct OneThird {
  int code;
  std::initializer_list<int> of;
};

const OneThird kOneThirds[] = {
    {357, {356}}, {361, {360}}, {365, {364}}, {371, {370}}, {430, {418, 420, 424, 426}},
};

}  // namespace

void ComputeOneThirdEntries(ReceiptModel& m) {
  for (const OneThird& t : kOneThirds) {
    double vacation = 0;
    for (int code : t.of) vacation += EntryAmount(m, code);
    AddEntry(m, kRegisterKind, t.code, "1/3", RoundCents(vacation / 3), 0);
  }
}

}  // namespace tv
