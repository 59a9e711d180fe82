#pragma once
// BOX304 "Termo de Rescisão do Contrato de Trabalho": a new termination
// (command 304) or the saved one (command 394) of a worker of the selected
// employer, saved as the final receipt of the leaving month.
#include "payroll/receipt/form_printer.h"
#include "payroll/receipt/save_receipt.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kReopenTerminationCommand = 394;

constexpr int kTerminationFormId = 304;

// Returns 1 when a termination was saved. "&Imprimir" prints the
// termination form of the document shown through `print`.
long RunTerminationDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit,
                          EntryFormPrinter print = nullptr);

}  // namespace tv
