#include "payroll/receipt_entry.h"

namespace tv {

int EntrySign(int kind) { return kind == kDeduction || kind == kInformativeDeductor ? -1 : 1; }

int KindFromRegister(const std::string& text) {
  if (text.empty() || text[0] < '1' || text[0] > '4') return kEarning;
  return text[0] - '1';
}

}  // namespace tv
