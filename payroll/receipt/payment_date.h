#pragma once
// The payment date of a receipt or vacation: the dates each document may be
// paid on (caption "Pagamento").
#include <string>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

constexpr int kPaymentDateControl = 117;  // "&Data pgto:"

struct PaymentDateInput {
  Date competence;  // month 13: the thirteenth salary
  int type = 0;     // receipt type (payroll/receipt_type_rules.h)
  Date date;        // may be empty
  // The receipt dialog with an empty entry list may leave the date empty.
  bool emptyInteractiveList = false;
  Date vacationStart;  // a vacation: its first day (the type is not read)
};

struct PaymentRange {
  Date first, last;
};

// The dates a receipt may be paid on:
//   final receipt            day 1 of the competence to day 10 of the next month
//   salary advance           days 15 to 20 of the competence
//   thirteenth advance       November: days 11 to 30; otherwise day 11 of the
//                            competence to day 10 of the next month
//   month 13                 1 to 20 December
//   vacation                 10 days before its start up to the start
PaymentRange AllowedPaymentDates(const PaymentDateInput& in);

// The refusal message for the date, or "" when it may be used. An empty
// date is accepted for competences up to 2018 and for an empty list in the
// receipt dialog: "Informe a data do pagamento.". Outside the range: "A data
// do pagamento deve ser de %s a %s." (a vacation: "A data do pagamento deve
// ser de 10 dias antes até o início da concessão.").
std::string PaymentDateProblem(const PaymentDateInput& in);

// PaymentDateProblem shown in a box; false when the date is refused (the
// caller moves the focus to the date).
bool CheckPaymentDate(ui::Window* owner, const PaymentDateInput& in);

}  // namespace tv
