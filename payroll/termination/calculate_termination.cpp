#include "payroll/termination/calculate_termination.h"

#include <string>

#include "payroll/averages/thirteenth_salary.h"
#include "payroll/entry_list.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_opening.h"
#include "payroll/stored_entries.h"
#include "payroll/termination/notice_rules.h"
#include "payroll/termination/statutory_indemnities.h"
#include "payroll/termination/termination_causes.h"
#include "payroll/termination/termination_vacation.h"
#include "payroll/vacation/acquisition_update.h"
#include "payroll/vacation/vacation_pay.h"
#include "platform/ui/message_box.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Rescisão";

std::string Reference(double x) { return FormatNumberTrim(x, 0, 2); }

void EnterAmount(ReceiptModel& m, int code, const std::string& reference, double amount) {
  if (amount > 0)
    AddEntry(m, kRegisterKind, code, reference, amount, 0);
  else
    RemoveEntry(m, code);
}

// The chain's periods with their averages and the days already granted.
VacationChain ReadChain(const ReceiptModel& m, const WorkerFacts& w) {
  const Date start = w.vacationStart.Empty() ? w.admission : w.vacationStart;
  VacationChain chain = SplitVacationChain(start, w.leaving);
  const int firstYear = w.admission.Empty() ? start.year : w.admission.year;
  auto fill = [&](VacationPeriod& p) {
    p.average = PeriodAverage(m, p.start, p.end);
    p.grantedDays = GrantedDays(w.key, p.start, firstYear, w.leaving.year);
  };
  for (VacationPeriod& p : chain.fullPeriods) fill(p);
  fill(chain.current);
  return chain;
}

// The competences the averages of the chain and the thirteenth read.
std::vector<Date> NeededCompetences(const WorkerFacts& w) {
  std::vector<Date> months = HistoryCompetences(Date{1, w.leaving.month, w.leaving.year});
  const Date start = w.vacationStart.Empty() ? w.admission : w.vacationStart;
  for (const Date& d : AcquisitionCompetences(start, w.leaving)) months.push_back(d);
  return months;
}

}  // namespace

int TerminationNoticeDays(const WorkerFacts& w) {
  const int kind = NoticeKindFor(RuleCause(w.cause), w.noticeOption);
  if (kind == kNoNoticeItem) return 0;
  const Date start = w.noticeDate.Empty() ? w.leaving : NextDay(w.noticeDate);
  return w.noticeDays > 0 ? w.noticeDays : NoticeDays(w.admission, start, kind);
}

int EnterTerminationEntries(ReceiptModel& m, const TerminationSetup& setup) {
  const WorkerFacts& w = setup.worker;
  const int cause = RuleCause(w.cause);
  const char option = w.noticeOption;

  // Notice.
  const int kind = NoticeKindFor(cause, option);
  NoticeProjection projection;
  projection.end = w.leaving;
  RemoveEntry(m, kNoticeByEmployerItem);
  RemoveEntry(m, kNoticeByWorkerItem);
  if (kind != kNoNoticeItem) {
    projection = ProjectNotice(w.noticeDate, w.leaving, TerminationNoticeDays(w), kind, cause);
    if (projection.daysAfterLeaving >= 1) {
      ItemValue(m, kind == kNoticeByEmployer ? kNoticeByEmployerItem : kNoticeByWorkerItem,
                Reference(projection.reference), 0, true);
    }
  }

  ThirteenthEntries(m, cause, projection.twelfths, 0, "");

  // Vacation.
  const TerminationVacation v = ComputeTerminationVacation(
      ReadChain(m, w), w.leaving, ProportionalVacationShare(cause), projection.twelfths);
  EnterAmount(m, kExpiredVacationItem, std::to_string(v.expiredPeriods), v.expired);
  EnterAmount(m, kDoubledVacationItem, std::to_string(v.doubledDays), v.doubled);
  EnterAmount(m, kProportionalVacationItem, Reference(v.proportionalTwelfths), v.proportional);
  EnterAmount(m, kProjectedVacationItem, std::to_string(v.projectedTwelfths), v.projected);

  // Indemnities.
  RemoveEntry(m, kAdditionalIndemnityItem);
  if (AdditionalIndemnityDue(cause, option, setup.unionBaseMonth, projection.end))
    ItemValue(m, kAdditionalIndemnityItem, "1", 0, true);
  RemoveEntry(m, kFixedTermByEmployerItem);
  RemoveEntry(m, kFixedTermByWorkerItem);
  const FixedTermIndemnity fixed = FixedTermEndedEarly(cause, option, w.leaving, w.contractEnd);
  if (fixed.item) ItemValue(m, fixed.item, std::to_string(fixed.days), 0, true);

  RecalculateReceipt(m, kRecalculate);
  return projection.twelfths;
}

TerminationOutcome CalculateTermination(ui::Window* owner, ReceiptModel& m, ReceiptHistory& history,
                                        const TerminationSetup& setup) {
  const WorkerFacts& w = setup.worker;
  if (w.leaving.Empty()) {
    ui::MessageBox(owner, "Informe a data do desligamento no cadastro do trabalhador.", "Tirvano",
                   ui::kIconWarning);
    return TerminationOutcome::kRefused;
  }
  if (w.cause.empty()) {
    ui::MessageBox(owner, "Informe a causa do desligamento no cadastro do trabalhador.", "Tirvano",
                   ui::kIconWarning);
    return TerminationOutcome::kRefused;
  }
  if (!w.noticeDate.Empty() && CompareDates(w.noticeDate, w.leaving) > 0) {
    ui::MessageBox(owner, "A data do aviso prévio é maior que a data de saída.", kCaption,
                   ui::kIconWarning);
    return TerminationOutcome::kRefused;
  }
  m.history = &history;
  const Date competence{1, w.leaving.month, w.leaving.year};
  history.Forget(competence);  // the receipt as the file holds it now
  if (!LoadReceiptHistory(owner, history, NeededCompetences(w))) return TerminationOutcome::kFailed;
  OpenedReceipt opened;
  if (!OpenReceipt(owner, m, setup.employerRecord, w.record, competence, kFinalReceipt, opened))
    return TerminationOutcome::kFailed;
  m.context.kind = kTerminationCalculation;
  if (setup.reopen) {
    if (opened.stored) {
      RecalculateReceipt(m, kRefreshTotals);
      return TerminationOutcome::kReopened;
    }
    ui::MessageBox(owner, "A rescisão ainda não foi gravada.\n\nSerá calculada uma nova rescisão.",
                   kCaption, ui::kIconInformation);
  }
  if (!m.context.loans.empty()) {
    ui::MessageBox(owner,
                   "Este trabalhador possui empréstimo eConsignado.\n\nO percentual e o saldo "
                   "devedor devem estar atualizados no cadastro do empréstimo.",
                   kCaption, ui::kIconInformation);
  }
  m.entries.clear();
  const EntryBlock fixed = ReadEntries(
      RecordPrefix(WorkerRegister(), w.record, kWorkerRecordLength), kWorkerEntryBlockOffset);
  AddFixedEntries(m, fixed.entries);
  EnterTerminationEntries(m, setup);
  return TerminationOutcome::kCalculated;
}

}  // namespace tv
