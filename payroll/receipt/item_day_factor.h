#pragma once
// The day factor that makes an entry proportional to the days of the
// competence it covers.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// The day factor of the entry of `code`, by the day count its code uses:
//   325, 326, 670, 671 (advances)      "10110"
//   580 to 583 (union contributions)   "11111"
//   560 (monthly alimony)              "11110", outside a vacation and month 13
//   561 (thirteenth alimony)           30 x (the twelfths of 340 and 343) / 12
//   562 (vacation alimony)             the vacation days
//   any other                          "11211"
// Outside a vacation document the vacation days of the receipt's vacation
// lines (356) are taken out with the vacation leave days.
double ItemDayFactor(const ReceiptModel& m, int code);

}  // namespace tv
