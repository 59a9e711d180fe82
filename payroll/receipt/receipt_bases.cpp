/*
 * Sums an entry list into the receipt bases. Each entry's signed amount goes to the slot that its
 * incidence flag character selects in each family of bases. A flag character outside a family's
 * set adds nothing to that family.
 */
#include "payroll/receipt/receipt_bases.h"

#include "payroll/rounding.h"

namespace tv {
namespace {

// The slot of a flag among `flags` ("12R", "123", "1234"); -1 when it is
// none of them.
int Slot(char flag, const char* flags) {
  for (int i = 0; flags[i]; ++i)
    if (flags[i] == flag) return i;
  return -1;
}

bool IsIrrfDeductionEntry(int code) {
  return (code >= 500 && code <= 509) || (code >= 560 && code <= 564);
}

bool IsVacationInssEntry(int code) { return code == 356 || code == 357; }

template <size_t N>
void NotNegative(double (&sums)[N]) {
  for (double& s : sums) s = NotBelowZero(Round2(s));
}

}  // namespace

ReceiptBases ComputeBases(const std::vector<ReceiptEntry>& entries) {
  ReceiptBases b;
  for (const ReceiptEntry& e : entries) {
    const double amount = EntrySign(e.kind) * e.amount;
    const IncidenceFlags& f = e.flags;
    // Example: FGTS flag 'R' selects index 2, the termination base.
    if (int i = Slot(f.fgts, "12R"); i >= 0) b.fgts[i] += amount;
    if (int i = Slot(f.inssEmployer, "123"); i >= 0) b.inssEmployer[i] += amount;
    const int worker = Slot(f.inssWorker, "123");
    if (worker >= 0) b.inssWorker[worker] += amount;
    // 356 and 357 are counted here only when they carry no worker INSS flag.
    if (worker < 0 && IsVacationInssEntry(e.code)) b.vacation356357 += amount;
    if (int i = Slot(f.irrf, "1234"); i >= 0) {
      (IsIrrfDeductionEntry(e.code) ? b.irrfDeductions : b.irrf)[i] += amount;
    }
    if (f.dsr == '1') b.dsr += amount;
  }
  NotNegative(b.fgts);
  NotNegative(b.inssEmployer);
  NotNegative(b.inssWorker);
  NotNegative(b.irrf);
  b.vacation356357 = NotBelowZero(Round2(b.vacation356357));
  b.dsr = NotBelowZero(Round2(b.dsr));
  // Deductions arrive negative, so a sum of -300.00 becomes 300.00 and a positive sum becomes 0.
  for (double& d : b.irrfDeductions) d = d < 0 ? Round2(-d) : 0.0;
  return b;
}

}  // namespace tv
