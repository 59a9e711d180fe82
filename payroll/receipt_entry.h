#pragma once
// One pay item entry of a receipt, vacation or termination, in memory.
#include <cstddef>
#include <string>

#include "payroll/incidence_flags.h"

namespace tv {

// Entry kinds; the register stores them as "1" to "4" (the eSocial tpRubr).
enum EntryKind : int {
  kEarning = 0,
  kDeduction = 1,
  kInformative = 2,
  kInformativeDeductor = 3,
};

constexpr int kNoNumericCode = -1;  // register field 18 starting with "N"

// The characters of a reference: the whole width a stored entry gives it, so
// that hours and minutes from 100 hours on ("183:20") keep their minutes.
constexpr size_t kEntryReferenceChars = 6;

struct ReceiptEntry {
  int code = 0;
  int kind = kEarning;
  int baseSelector = 0;
  int nature = 0;  // natRubr
  int terminationLine = 0;
  int terminationSubLine = 0;
  int numericCode = 0;  // register field 18
  double amount = 0;
  double multiplier = 0;
  std::string description;  // up to 30 characters
  std::string reference;    // up to kEntryReferenceChars characters
  IncidenceFlags flags;
  // A loan instalment cut down to what the payroll margin allows: the
  // printed receipt tells the worker to settle the rest with the lender.
  bool partial = false;
};

// +1 for earnings and informative entries, -1 for deductions and informative
// deductors: the sign of an entry in every sum.
int EntrySign(int kind);

// The register's kind text ("1" to "4") as an entry kind; anything else is
// an earning.
int KindFromRegister(const std::string& text);

}  // namespace tv
