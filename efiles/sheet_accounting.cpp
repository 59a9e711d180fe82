/*
 * Sorts a payroll sheet's item totals and employer charges into accounting groups and adds each
 * one to the accounting list. Earnings in the listed codes are their own group, 356 and 357 go to
 * vacation 360, and any other earning goes to salaries 1. Deduction ranges fold onto their first
 * code, so 503 goes to 500. Listed deduction codes keep their own code, and other deductions, like
 * any other kind, get 0 and are left out.
 */
#include "efiles/sheet_accounting.h"

#include <algorithm>
#include <iterator>

#include "efiles/accounting_list.h"

namespace tv {
namespace {

constexpr int kSalaries = 1;
constexpr int kVacationGroup = 360;
constexpr int kWorkerInssGroup = 500;
constexpr int kIrrfGroup = 540;
constexpr int kAlimonyGroup = 560;
constexpr int kEmployerInssGroup = 920;
constexpr int kFgtsGroup = 930;
constexpr int kPisGroup = 935;

constexpr int kEarningGroups[] = {265, 300, 317, 321, 360, 405};
constexpr int kDeductionGroups[] = {580, 628, 633, 655, 676};

template <size_t N>
bool In(int code, const int (&codes)[N]) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

}  // namespace

int AccountingGroupOfItem(int code, int kind) {
  if (kind == kEarning) {
    if (In(code, kEarningGroups)) return code;
    if (code == 356 || code == 357) return kVacationGroup;  // the vacation lines of a receipt
    return kSalaries;
  }
  if (kind != kDeduction) return 0;
  if (code >= 500 && code <= 509) return kWorkerInssGroup;
  if (code >= 540 && code <= 544) return kIrrfGroup;
  if (code >= 560 && code <= 564) return kAlimonyGroup;
  if (In(code, kDeductionGroups)) return code;
  return 0;
}

// Items with group 0 are skipped. The employer's INSS, RAT and other entities all go under 920,
// both FGTS amounts under 930, and PIS under 935.
void AddSheetToAccountingList(const PayrollSheet& sheet, std::vector<std::string>& lines) {
  for (const auto& [code, item] : sheet.items) {
    const int group = AccountingGroupOfItem(code, item.kind);
    if (group) AddToAccountingList(lines, group, item.amount);
  }
  const EmployerCharges& c = sheet.charges;
  AddToAccountingList(lines, kEmployerInssGroup, c.inss);
  AddToAccountingList(lines, kEmployerInssGroup, c.rat);
  AddToAccountingList(lines, kEmployerInssGroup, c.otherEntities);
  AddToAccountingList(lines, kFgtsGroup, c.fgts8);
  AddToAccountingList(lines, kFgtsGroup, c.fgts2);
  AddToAccountingList(lines, kPisGroup, c.pis);
}

}  // namespace tv
