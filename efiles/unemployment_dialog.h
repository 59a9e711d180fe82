#pragma once
// BOX343 "Requerimento de Seguro Desemprego" (command 343): a dismissed
// worker of the selected employer, the last three salaries from the stored
// receipts and their sum, the indemnified notice; "Imp&rimir" prints the
// request (form 343), "&Gravar" writes SeguroDesemprego.SD.
#include "payroll/receipt/form_printer.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kUnemploymentFormId = 343;

long RunUnemploymentDialog(ui::Window* owner, Session& s, WindowFormPrinter print = nullptr);

// The salaries of the three months before the leaving month: the earnings
// of each month's final receipt (0 when there is none), oldest first.
void LastThreeSalaries(const std::string& workerKey, const Date& leaving, double salaries[3]);

}  // namespace tv
