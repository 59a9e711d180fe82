#pragma once
// Saving and deleting a granted vacation: every check in its order, the
// record, the worker's acquisition period and the salary receipts of the
// concession months (caption "Férias").
#include <string>
#include <vector>

#include "payroll/holiday_register.h"
#include "payroll/receipt/form_printer.h"
#include "payroll/receipt/receipt_model.h"
#include "payroll/receipt/save_receipt.h"
#include "payroll/vacation/vacation_file.h"
#include "payroll/vacation/vacation_spread.h"
#include "platform/ui/window.h"

namespace tv {

// The next vacation number, from the configuration's counter; given by the
// program (the configuration lives above the payroll). -1 when it failed.
using VacationNumberSource = long (*)();

struct VacationSaveOptions {
  CompetenceLimitCheck competenceLimit = nullptr;
  VacationNumberSource nextNumber = nullptr;
  std::vector<RegisteredHoliday> holidays;
  int municipality = 0;  // of the employer, for the registered holidays
  // Prints the notice and the receipt of the dialog.
  EntryFormPrinter print = nullptr;
};

// A vacation as the dialog holds it.
struct VacationDraft {
  SpreadTarget target;      // worker record -1: no worker chosen
  StoredVacation existing;  // record -1: a new vacation
  VacationRecord vacation;  // what is saved (number set on saving)
  int entitledDays = 0;
  ReceiptModel document;  // the entries and the calculation context
};

enum class VacationSaveOutcome {
  kRefused,         // a check failed or a question was answered no; nothing written
  kPeriodAdvanced,  // a new vacation without days: only the acquisition period moved
  kSaved,
  kWriteFailed,  // the vacation record could not be written
};

struct VacationSaveResult {
  VacationSaveOutcome outcome = VacationSaveOutcome::kRefused;
  int receipts = 0;  // salary receipts updated
  int focus = 0;     // the control of the field that failed, 0 none
};

// The first of the concession start and the two days after it that is a
// Sunday, a national holiday of HolidayKind 1, 3 or 4 or a registered
// holiday; the empty date when none is.
Date RestDayNearStart(const Date& start, const std::vector<RegisteredHoliday>& holidays,
                      int municipality);

// The success text: "Férias salvas com sucesso." and, when receipts were
// updated, "\n\n%d recibo%s de salário atualizado%s com os dias de férias no
// mês.".
std::string VacationSavedText(int receipts);

VacationSaveResult SaveVacation(ui::Window* owner, VacationDraft& draft,
                                const VacationSaveOptions& options);

// Deletes the stored vacation: the confirmation "Excluir férias concedidas
// em %s?", the record marked deleted, the acquisition period rescanned, the
// vacation taken out of its receipts and "%d recibo%s de salário
// atualizado%s excluindo os dias de férias no mês." shown. True when deleted.
bool DeleteVacation(ui::Window* owner, const StoredVacation& stored, const ReceiptModel& document,
                    const SpreadTarget& target, const Date& admission);

}  // namespace tv
