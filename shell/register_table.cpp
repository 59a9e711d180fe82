#include "shell/register_table.h"

#include "payroll/holiday_dialog.h"
#include "payroll/pay_item_dialog.h"
#include "print/templates/worker_forms.h"
#include "registers/bank_register.h"
#include "registers/dependant_register.h"
#include "registers/digital_certificate_register.h"
#include "registers/employer_dialog.h"
#include "registers/exemption_certificate_register.h"
#include "registers/f39_register.h"
#include "registers/health_dialog.h"
#include "registers/job_title_register.h"
#include "registers/leave_register.h"
#include "registers/loan_register.h"
#include "registers/party_register.h"
#include "registers/process_register.h"
#include "registers/register_dialog.h"
#include "registers/schedule_register.h"
#include "registers/sector_register.h"
#include "registers/settings_dialog.h"
#include "registers/worker_dialog.h"
#include "registers/worker_lines.h"
#include "registers/worker_link_register.h"
#include "registers/worker_registers.h"
#include "shell/command_table.h"
#include "shell/employer_lookup.h"
#include "shell/help.h"
#include "store/municipality_dialog.h"

namespace tv {
namespace {

using ui::ListKind;

// The employer dialog's "&WA" opens the chat in the default browser.
void OpenChat(ui::Window* owner, const std::string& phone) { OpenWhatsApp(owner, phone, false); }
void OpenEmployer(ui::Window* owner, Session& s) { OpenEmployerDialog(owner, s, {OpenChat}); }

// Registers whose dialogs are not part of the program yet have no functions:
// their lists stay empty and their commands open nothing.
const RegisterHandlers kRegisters[] = {
    {"F00R0.DAT", OpenEmployer, EmployerListLines, DeleteEmployer, ListKind::Register,
     {{"Código", 11}, {"Nome", 49}}},
    {"F01R0.DAT", OpenPartyDialog, ListLinesOf<PartyRegister>, DeleteRecordOf<PartyRegister>,
     ListKind::Register, {{"Código", 11}, {"Nome", 49}}},
    {"F03R0.DAT", OpenLoanDialog, LoanLines, DeleteRecordOf<LoanRegister>, ListKind::Register,
     {{"Trabalhador", 11}, {"Instituição", 43}, {"Código", 6}}},
    {"F04R0.DAT", OpenBankDialog, ListLinesOf<BankRegister>, DeleteRecordOf<BankRegister>,
     ListKind::Register, {{"Código", 11}, {"Descrição", 49}}},
    {"F06.DAT", OpenMunicipalityDialog, MunicipalityListLines, DeleteMunicipality, ListKind::Register,
     {{"Código", 11}, {"Município", 49}}},
    {"F07R0.DAT", OpenSectorDialog, ListLinesOf<SectorRegister>, DeleteRecordOf<SectorRegister>,
     ListKind::Register, {{"Código", 11}, {"Descrição", 49}}},
    {"F08R1.DAT", nullptr, nullptr, nullptr, ListKind::Register},
    {"F13R1.DAT", OpenDependantDialog, DependantLines, DeleteRecordOf<DependantRegister>,
     ListKind::Register, {{"Trabalhador", 11}, {"Nome", 43}, {"Código", 6}}},
    {"F16R0.DAT", OpenWorkerWithForms, WorkerLines, DeleteWorker, ListKind::Workers,
     WorkerColumns()},
    {"F17R1.DAT", OpenHolidayDialog, HolidayListLines, DeleteHoliday, ListKind::Register,
     {{"Data", 11}, {"Município", 49}}},
    {"F21R1.DAT", OpenLeaveDialog, LeaveLines, DeleteRecordOf<LeaveRegister>, ListKind::ByKind,
     {{"Trabalhador", 11}, {"Motivo", 4}, {"Observação", 45}, {"Início", 11}, {"Término", 11}}},
    {"F22R0.DAT", OpenSettingsDialog, nullptr, nullptr, ListKind::Register},
    {"F31R0.DAT", OpenPayItemDialog, PayItemListLines, DeletePayItem, ListKind::Register},
    {"F35R0.DAT", OpenJobTitleDialog, ListLinesOf<JobTitleRegister>,
     DeleteRecordOf<JobTitleRegister>, ListKind::Register, {{"Código", 11}, {"Nome", 49}}},
    {"F36R0.DAT", OpenScheduleDialog, ListLinesOf<ScheduleRegister>,
     DeleteRecordOf<ScheduleRegister>, ListKind::Register, {{"Código", 11}, {"Descrição", 49}}},
    {"F39.DAT", OpenExemptionCertificateDialog, ListLinesOf<ExemptionCertificateRegister>,
     DeleteRecordOf<ExemptionCertificateRegister>, ListKind::Register,
     {{"Código", 11}, {"Número", 49}}, kExemptionCertificateKind},
    {"F39.DAT", OpenDigitalCertificateDialog, DigitalCertificateLines,
     DeleteRecordOf<DigitalCertificateRegister>, ListKind::Register,
     {{"Código", 11}, {"Nome", 49}}, kEmployerCertificateKind},
    {"F39.DAT", OpenProcessDialog, ListLinesOf<ProcessRegister>, DeleteRecordOf<ProcessRegister>,
     ListKind::Register, {{"Código", 11}, {"Descrição", 49}}, kProcessKind},
    {"F39.DAT", OpenInternshipDialog, InternshipLines, DeleteRecordOf<InternshipRegister>,
     ListKind::ByKind, {{"Trabalhador", 11}, {"Natureza", 4}, {"Área de atuação", 56}, {"Término", 11}},
     kInternshipKind},
    {"F39.DAT", OpenAdditionalLinkDialog, AdditionalLinkLines,
     DeleteRecordOf<AdditionalLinkRegister>, ListKind::ByKind,
     {{"Trabalhador", 11}, {"Inscrição", 19}, {"Remuneração", 30}, {"Início", 11}, {"Término", 11}},
     kAdditionalLinkKind},
    {"F39.DAT", nullptr, nullptr, nullptr, ListKind::ByKind},
    {kYearlyHealthFile, OpenHealthDialog, HealthLines, DeleteHealthRecord, ListKind::Yearly,
     {{"Trabalhador", 11}, {"Data", 11}, {"Descrição", 44}, {"Ano", 4}}},
};

}  // namespace

const RegisterHandlers* FindRegister(const std::string& workFile, int kind) {
  const std::string name = workFile.rfind("R63/", 0) == 0 ? kYearlyHealthFile : workFile;
  for (const RegisterHandlers& r : kRegisters)
    if (name == r.workFile && (r.kind < 0 || r.kind == kind)) return &r;
  return nullptr;
}

}  // namespace tv
