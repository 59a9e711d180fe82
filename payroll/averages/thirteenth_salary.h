#pragma once
// The thirteenth salary (décimo terceiro) of a receipt or termination: the
// final payment by twelfths, the advance and the December settlement.
#include <string>

#include "payroll/receipt/receipt_model.h"

namespace tv {

// The termination cause that halves every thirteenth-salary entry
// (reciprocal fault).
constexpr int kReciprocalFaultCause = 32;
// The termination cause that forfeits the proportional thirteenth salary
// (dismissal for cause): only the advance paid is taken back.
constexpr int kForfeitingCause = 10;

// The categories with a thirteenth salary: below 400 except 107 and 108,
// and from 906 on except 991.
bool ThirteenthApplies(int category);

// Enters the thirteenth-salary entries of the model's worker and
// competence; nothing for a category without thirteenth salary.
//   cause: the termination cause of a worker leaving in the competence (0
//          otherwise); cause 32 halves every entry, cause 10 pays none.
//   projectionTwelfths: the twelfths of an indemnified notice's projection,
//          paid as 411 to a worker leaving in the competence.
//   chosenItem, chosenReference: the item the generator was asked to enter
//          and its reference; 350 asks for the advance, the reference being
//          its percentage.
// Which entries, on the average b of the thirteenth window
// (ThirteenthWindow) and the twelfth counts (ThirteenthTwelfths):
//   - a worker leaving in the competence after the month-13 receipt paid
//     340, and the final receipt of December: the settlement of 340 against
//     b x A / 12 (halved for cause 32), the difference entered as 340 when
//     more is due, as 680 when more was paid; a leaving worker also gets 411;
//   - otherwise a worker leaving in the competence, or competence 13: the
//     final thirteenth b x count / 12 (halved for cause 32) per count, with
//     the count as reference: A 340, B 343, C 935, D 931, E 939; 411 for the
//     projection twelfths; 680 the advance paid in the window (the 962 of
//     the worker's fixed entries reaches month 13 as 963 through
//     AddFixedEntries);
//   - otherwise, with chosen item 350: 350 = percentage x 0.01 x (A + B) /
//     12 x b, rounded up to the whole real with the employer's rounding
//     option 1.
// Final entries and the settlement go on final receipts only. An amount of
// 0 removes the entry, so running it again replaces what it entered.
void ThirteenthEntries(ReceiptModel& m, int cause, int projectionTwelfths, int chosenItem,
                       const std::string& chosenReference);

}  // namespace tv
