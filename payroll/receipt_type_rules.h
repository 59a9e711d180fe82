#pragma once
// The rules that tie a receipt's entries to its type and competence, tested
// before a receipt is saved (caption "Recibo").
#include <vector>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

enum ReceiptType : int {
  kFinalReceipt = 0,
  kSalaryAdvanceReceipt = 1,
  kThirteenthAdvanceReceipt = 2,
};

struct ReceiptTypeInput {
  int type = kFinalReceipt;
  Date competence;         // month 13: the thirteenth salary
  Date paymentDate;        // may be empty
  std::vector<int> codes;  // the codes of the entries
};

// In this order: 671 on a final receipt paid in the competence month itself;
// an advance receipt holding anything but 325, 326, 540 and 679; a
// thirteenth advance receipt holding anything but 350; month 13 with another
// type than the final one; a thirteenth advance outside the months 02 to 11.
// False after the message.
bool CheckReceiptType(ui::Window* owner, const ReceiptTypeInput& input);

}  // namespace tv
