#pragma once
// The amount of one entry from its pay item, its reference and a base.
//
//   reference  "1/3" a third; "h:mm" hours and minutes for the hours unit and
//              for item 001 of an hourly worker; otherwise a decimal number
//   base       01 minimum wage; 10 base salary brought to a month (not for the
//              quantity unit); 23 that plus 090 and 092 for a whole month;
//              30 remuneration; 35 and 36 the alimony group's net; 46 and 50
//              the average of the 6 or 12 months before; 53 the thirteenth
//              salary's average; 57 the average over the acquisition period;
//              80 the typed amount; 95 the typed amount for the worked days;
//              01, 10 and 23 with the percent unit, and 10 and 23 for the
//              salary item 001 of a monthly-paid worker, for the worked days;
//              times the item's multiplier but for 80 and 95. The maternity group
//              (234, 242, 343, 930-939) takes the minimum wage for a missing
//              base salary, and its classes 2, 3, 4 and 10 stop at the INSS
//              ceiling.
//   unit       hours b x r / monthly hours (weekly hours x 5, else 220); days
//              b x r / 30 for the 405 group, else b x the day factor of r;
//              months b x r / 12; quantity b x r; percent b x r / 100; none:
//              the typed amount for 80 and 95, else 0. Item 251 is the
//              family allowance for r children.
//   rounding   RoundCents; 325, 326 and 350 up to the whole real with the
//              employer's rounding option 1.
#include <string>

#include "payroll/receipt/receipt_model.h"

namespace tv {

// The amount of the entry of `code` with the reference text and the base
// selector (0: the pay item's own), computed on the model's entries and
// context; `typed` is the amount the operator typed (selectors 80 and 95).
// The model is not changed.
double ComputeItemValue(const ReceiptModel& m, int code, const std::string& reference,
                        int baseSelector, double typed = 0);

// As ComputeItemValue, then, when `add` is true, enters the amount in the
// list (an amount of 0 or less removes the entry). Returns the amount.
double ItemValue(ReceiptModel& m, int code, const std::string& reference, int baseSelector,
                 bool add, double typed = 0);

}  // namespace tv
