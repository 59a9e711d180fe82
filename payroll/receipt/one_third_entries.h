#pragma once
// The one-third bonus entries of vacation pay.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// Each one-third entry becomes a third of its vacation items, reference
// "1/3": 357 of 356, 361 of 360, 365 of 364, 371 of 370, 430 of 418, 420,
// 424 and 426. Without its vacation items the entry goes.
void ComputeOneThirdEntries(ReceiptModel& m);

}  // namespace tv
