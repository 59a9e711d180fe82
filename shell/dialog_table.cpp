#include "shell/dialog_table.h"

#include "admin/backup_dialog.h"
#include "admin/counters.h"
#include "efiles/caged/caged_dialog.h"
#include "efiles/dirf/dirf_dialog.h"
#include "efiles/bank/remittance_dialog.h"
#include "efiles/bank/return_dialogs.h"
#include "efiles/esocial_dialogs.h"
#include "efiles/rais/rais_dialog.h"
#include "efiles/sefip/sefip_dialog.h"
#include "efiles/fgts_history_dialog.h"
#include "efiles/unemployment_dialog.h"
#include "admin/posting_date.h"
#include "payroll/generator/generate_dialog.h"
#include "payroll/legal_table_dialog.h"
#include "payroll/receipt_dialog.h"
#include "payroll/salary_increase_dialog.h"
#include "payroll/employer_calendar.h"
#include "payroll/holiday_register.h"
#include "payroll/termination/notice_dialog.h"
#include "payroll/termination/termination_dialog.h"
#include "payroll/vacation/vacation_dialog.h"
#include "payroll/vacation/vacation_list.h"
#include "print/forms/label_windows.h"
#include "print/forms/receipt_print.h"
#include "print/forms/receipt_print_window.h"
#include "print/templates/entry_form.h"
#include "print/templates/guide_window.h"
#include "registers/responsible_register.h"
#include "reports/payroll_sheet_window.h"
#include "reports/register_forms_window.h"
#include "reports/report_table_window.h"

namespace tv {
namespace {

// The configured posting period holds the competence's first day (December
// for month 13).
bool CompetenceInPostingPeriod(ui::Window* owner, const Date& competence) {
  return CheckPostingDate(owner, 0, {1, competence.month > 12 ? 12 : competence.month, competence.year},
                          -1);
}

// The receipt dialog's receipt, with the payroll settings' message.
bool PrintShownReceipt(ui::Window* owner, const ReceiptModel& m, long employerRecord,
                       long workerRecord) {
  return PrintReceipt(owner, {&m, employerRecord, workerRecord, ""});
}

long RunReceipt(ui::Window* owner, Session& s) {
  return RunReceiptDialog(owner, s, CompetenceInPostingPeriod, PrintShownReceipt);
}

long RunGenerate(ui::Window* owner, Session& s) {
  return RunGenerateDialog(owner, s, CompetenceInPostingPeriod);
}

// Vacation numbers: one sequence for every employer, as the vacation files
// are shared.
long NextVacationNumber() { return NextCounter("", "FERIAS", 9); }

VacationSaveOptions VacationOptions(const Session& s) {
  VacationSaveOptions o;
  o.competenceLimit = CompetenceInPostingPeriod;
  o.nextNumber = NextVacationNumber;
  o.holidays = ReadHolidayRegister();
  if (!s.selectedEmployer.empty())
    o.municipality = ReadEmployerCalendar(s.selectedRecord).municipality;
  o.print = PrintEntryForm;
  return o;
}

long RunVacation(ui::Window* owner, Session& s) {
  return RunVacationDialog(owner, s, VacationOptions(s));
}

long RunGrantedVacations(ui::Window* owner, Session& s) {
  return RunVacationList(owner, s, VacationOptions(s));
}

long RunNotice(ui::Window* owner, Session& s) {
  return RunNoticeDialog(owner, s, PrintNoticeLetter);
}

long RunUnemployment(ui::Window* owner, Session& s) {
  return RunUnemploymentDialog(owner, s, PrintWindowForm);
}

long RunTermination(ui::Window* owner, Session& s) {
  return RunTerminationDialog(owner, s, CompetenceInPostingPeriod, PrintEntryForm);
}

struct TemplateDialog {
  const char* tpl;
  long (*run)(ui::Window* owner, Session& s);
};

const TemplateDialog kTemplateDialogs[] = {
    {"BOX602", RunLegalTableDialog}, {"BOX603", RunLegalTableDialog}, {"BOX604", RunLegalTableDialog},
    {"BOX605", RunLegalTableDialog}, {"BOX608", RunLegalTableDialog},
    {"BOXCM2BAK", RunBackupDialog},
    {"BOX143", RunResponsibleDialog},
    {"BOX416OP", RunEsocialDialog},
    {"BOX410", RunSefipDialog},
    {"BOX411", RunCagedDialog},
    {"BOXRAIS", RunRaisDialog},
    {"BOX414", RunDirfDialog},
    {"BOX413", RunRemittanceDialog},
    {"BOX430", RunReturnDialog},
    {"BOX310", RunRegisterFormsWindow},
    {"BOX320", RunRegisterFormsWindow},
    {"BOX341", RunNotice},
    {"BOX343", RunUnemployment},
    {"BOX344", RunFgtsHistoryDialog},
    {"BOX400", RunGuideWindow},
    {"BOX303", RunVacation},
    {"BOX393", RunGrantedVacations},
    {"BOX304", RunTermination},
    {"BOX300", RunReceipt},
    {"BOX301", RunGenerate},
    {"BOX302", RunReceiptPrintWindow},
    {"BOX210", RunSalaryIncreaseDialog},
    {"BOXET1", RunAddressLabelWindow},
    {"BOXET2", RunTimeCardLabelWindow},
    {"BOX420", RunPayrollSheetWindow},
    {"BOXREL", RunReportTableWindow},
};

}  // namespace

long RunDialogByTemplate(const std::string& tpl, ui::Window* owner, Session& s) {
  for (const TemplateDialog& t : kTemplateDialogs)
    if (tpl == t.tpl) return t.run(owner, s);
  return -1;
}

}  // namespace tv
