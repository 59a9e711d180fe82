#pragma once
// An entry as a stored receipt holds it: kind, code, reference and amount.
#include <string>

#include "payroll/receipt_entry.h"

namespace tv::test {

inline ReceiptEntry StoredEntry(int kind, int code, const std::string& reference, double amount) {
  ReceiptEntry e;
  e.kind = kind;
  e.code = code;
  e.reference = reference;
  e.amount = amount;
  return e;
}

}  // namespace tv::test
