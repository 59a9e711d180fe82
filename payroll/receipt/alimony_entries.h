#pragma once
// Alimony withheld on a receipt and the IRRF it lowers, computed together
// until they agree.
#include "payroll/receipt/receipt_model.h"

namespace tv {

// The alimony entries 560, 561, 562 and 564 from the context's alimony
// records: for each group, the sum over the records that take from it of
// the record's percentage of its base (35 or 36, the group's net) plus its
// fixed amount for the days the entry covers; the reference shows the
// percentages added up. A group whose net is not positive withholds
// nothing; month 13 computes only 561; a termination only the records
// marked for it. Without records the entries are left as typed. Returns the
// alimony computed.
double ComputeAlimonyEntries(ReceiptModel& m);

// Alimony and IRRF in rounds, each round the alimony then the IRRF on the
// new deductions: it stops after a round without alimony, after three
// rounds when a round's alimony repeats the previous one's, and after ten
// rounds at most.
void ComputeIrrfAndAlimony(ReceiptModel& m);

}  // namespace tv
