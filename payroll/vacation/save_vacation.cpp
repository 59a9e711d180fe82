/*
 * Carries a vacation from the dialog's draft to storage. SaveVacation runs its checks in a fixed
 * order. A refusal, or a "no" to a question, returns a result that names the control to focus and
 * writes nothing. The CLT deadlines and rest days only ask for confirmation. Past the checks it
 * writes the vacation record, takes an edited vacation out of the receipts of months it left,
 * advances the acquisition period for a complete new vacation and spreads the days over the salary
 * receipts. DeleteVacation asks first, then deletes the record, rescans the acquisition period and
 * takes the days out of the receipts.
 */
#include "payroll/vacation/save_vacation.h"

#include <algorithm>

#include "payroll/receipt/payment_date.h"
#include "payroll/vacation/vacation_deadlines.h"
#include "payroll/vacation/acquisition_update.h"
#include "payroll/vacation/date_steps.h"
#include "payroll/vacation/entitled_days.h"
#include "platform/ui/message_box.h"
#include "store/record_delete.h"
#include "text/holidays.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Férias";
// The controls of BOX303 a refusal moves the focus to.
constexpr int kWorkerControl = 101;
constexpr int kConcessionStartControl = 110;
constexpr int kAcquisitionStartControl = 112;
constexpr int kDaysControl = 115;
constexpr int kPaymentControl = 117;

constexpr int kSunday = 1;

// Shows the error and returns the default outcome kRefused, with the control to move the focus to.
VacationSaveResult Refuse(ui::Window* owner, const char* text, int focus) {
  ui::MessageBox(owner, text, kCaption, ui::kMbOk | ui::kIconError);
  VacationSaveResult r;
  r.focus = focus;
  return r;
}

bool Confirm(ui::Window* owner, const std::string& text) {
  return ui::MessageBox(owner, text, kCaption, ui::kMbYesNo | ui::kIconQuestion) == ui::kAnswerYes;
}

// Only a count above 1 gets the "s", so 0 and 1 both read in the singular ("0 recibo").
std::string Plural(int n) { return n > 1 ? "s" : ""; }

// The months of a vacation changed: first and last competence differ.
bool MonthsMoved(const VacationRecord& before, const VacationRecord& after) {
  // Only a change of the first or last competence counts; dates moved within the same months give
  // false.
  return CompareCompetences(before.start, after.start) != 0 ||
         CompareCompetences(before.end, after.end) != 0;
}

}  // namespace

Date RestDayNearStart(const Date& start, const std::vector<RegisteredHoliday>& holidays,
                      int municipality) {
  // Checks the start and the two days after it and returns the first that matches: a start on a
  // Saturday returns the Sunday after it.
  for (int i = 0; i < 3; ++i) {
    const Date d = AddDays(start, i);
    const int kind = HolidayKind(d);
    if (Weekday(d) == kSunday || kind == kFixedHoliday || kind == kGoodFriday ||
        kind == kCorpusChristi || IsRegisteredHoliday(holidays, d, municipality))
      return d;
  }
  return Date{};
}

std::string VacationSavedText(int receipts) {
  std::string text = "Férias salvas com sucesso.";
  if (receipts > 0) {
    text += "\n\n" + std::to_string(receipts) + " recibo" + Plural(receipts) +
            " de salário atualizado" + Plural(receipts) + " com os dias de férias no mês.";
  }
  return text;
}

VacationSaveResult SaveVacation(ui::Window* owner, VacationDraft& draft,
                                const VacationSaveOptions& options) {
  VacationRecord& v = draft.vacation;
  // The draft holds a new vacation while its existing record is below 0.
  const bool isNew = draft.existing.record < 0;
  if (draft.target.workerRecord < 0)
    return Refuse(owner, "O código do trabalhador não foi encontrado.", kWorkerControl);
  if (v.acquisitionStart.Empty() || v.acquisitionEnd.Empty() ||
      CompareDates(v.acquisitionEnd, v.acquisitionStart) < 0)
    return Refuse(owner, "Período aquisitivo inválido.", kAcquisitionStartControl);
  // A new vacation with no entries and no days saves nothing: only the acquisition period moves. A
  // failed advance returns kRefused with no focus.
  if (isNew && draft.document.entries.empty() && v.Days() == 0) {
    VacationSaveResult r;
    if (!AdvanceAcquisitionPeriod(owner, draft.target.workerRecord, v.acquisitionEnd)) return r;
    ui::MessageBox(owner, "Período aquisitivo atualizado.", kCaption, ui::kIconInformation);
    r.outcome = VacationSaveOutcome::kPeriodAdvanced;
    return r;
  }
  // The competence limit runs only when a start is given, and on the first day of the start month.
  // A refusal from it shows no message here and only moves the focus.
  if (!v.start.Empty() && options.competenceLimit &&
      !options.competenceLimit(owner, Date{1, v.start.month, v.start.year})) {
    VacationSaveResult r;
    r.focus = kConcessionStartControl;
    return r;
  }
  if (v.start.Empty() || v.end.Empty())
    return Refuse(owner, "Informe as datas de início e final da concessão.",
                  kConcessionStartControl);
  // An edit may move the concession dates, but not into another start year than the stored one.
  if (!isNew && draft.existing.vacation.start.year != v.start.year)
    return Refuse(owner, "Não é permitido mudar o ano da concessão.", kConcessionStartControl);

  // One result serves every question below. Its focus is set before each group to the field the
  // question is about.
  VacationSaveResult refused;
  refused.focus = kConcessionStartControl;
  // A start on or before the acquisition end is warned about, not refused.
  if (CompareDates(v.start, v.acquisitionEnd) <= 0 &&
      !Confirm(owner, "A concessão inicia antes de acabar o período aquisitivo.\n\nConfirma?"))
    return refused;
  if (!RestDayNearStart(v.start, options.holidays, options.municipality).Empty() &&
      !Confirm(owner,
               "CLT art 134 par 3:\n\nÉ vedado o início das férias no período de 2 dias que "
               "antecede feriado ou dia de DSR.\n\nConfirma assim mesmo?"))
    return refused;
  const int taken = v.Days() + v.abonoDays;
  // Only a new vacation can be partial: days plus abono below the entitled days (entitled 30, 20
  // days plus 5 abono gives 25, partial). A partial vacation leaves the acquisition period where
  // it is.
  const bool partial = isNew && taken < draft.entitledDays;
  refused.focus = kDaysControl;
  if (partial && !Confirm(owner,
                          "Dias de férias mais abono pecuniário não completam o total.\n\nSerão "
                          "férias parciais, sem adiantar o período aquisitivo.\n\nConfirma?"))
    return refused;
  // Over 30 days is refused whatever the entitled days are, e.g. 20 days plus 11 of abono.
  if (taken > kFullVacationDays)
    return Refuse(owner, "Dias de férias mais abono pecuniário não podem ultrapassar 30 dias.",
                  kDaysControl);
  PaymentDateInput payment;
  payment.competence = Date{1, v.start.month, v.start.year};
  payment.date = v.paymentDate;
  payment.vacationStart = v.start;
  refused.focus = kPaymentControl;
  if (!CheckPaymentDate(owner, payment)) return refused;
  if (PaidLate(v) && !Confirm(owner, "CLT art. 145:\n\nO pagamento das férias deve ser feito até " +
                                         FormatDate(LatestPaymentDate(v.start)) +
                                         ", 2 dias antes do início.\n\nConfirma assim mesmo?"))
    return refused;
  refused.focus = kConcessionStartControl;
  if (DueInDouble(v) &&
      !Confirm(owner, "CLT art. 137:\n\nO período concessivo terminou em " +
                          FormatDate(ConcessionPeriodEnd(v.acquisitionEnd)) +
                          ".\n\nAs férias concedidas depois dele são devidas em dobro.\n\n"
                          "Confirma assim mesmo?"))
    return refused;

  // Written: the record first, so that a receipt that fails leaves the
  // vacation saved and the other receipts as they were spread.
  if (isNew) {
    // With no number source the number is 0. A negative number from the source stops the save
    // before anything is written, returning kRefused.
    v.number = options.nextNumber ? options.nextNumber() : 0;
    if (v.number < 0) return VacationSaveResult();
  } else {
    v.number = draft.existing.vacation.number;
  }
  v.workerKey = draft.target.workerKey;
  v.baseSalary = draft.document.context.baseSalary;
  v.entries = draft.document.entries;
  VacationSaveResult result;
  // The stored copy keeps the existing record and year with the new vacation. An edit also passes
  // the vacation as it was stored before.
  StoredVacation stored = draft.existing;
  stored.vacation = v;
  if (!WriteVacation(owner, stored, isNew ? nullptr : &draft.existing.vacation)) {
    result.outcome = VacationSaveOutcome::kWriteFailed;
    return result;
  }
  // Uses the old dates still in draft.existing, which is why draft.existing is replaced only after
  // this step.
  if (!isNew && MonthsMoved(draft.existing.vacation, v)) {
    SpreadVacation(owner, draft.document, draft.target, draft.existing.vacation.start,
                   draft.existing.vacation.end, kSpreadDelete);
  }
  // From here draft.existing holds the vacation as written.
  draft.existing = stored;
  if (isNew && !partial)
    AdvanceAcquisitionPeriod(owner, draft.target.workerRecord, v.acquisitionEnd);
  // This count of updated receipts goes into the success text.
  result.receipts =
      SpreadVacation(owner, draft.document, draft.target, v.start, v.end, kSpreadSave);
  result.outcome = VacationSaveOutcome::kSaved;
  ui::MessageBox(owner, VacationSavedText(result.receipts), kCaption, ui::kIconInformation);
  return result;
}

bool DeleteVacation(ui::Window* owner, const StoredVacation& stored, const ReceiptModel& document,
                    const SpreadTarget& target, const Date& admission) {
  const VacationRecord& v = stored.vacation;
  if (ui::MessageBox(owner, "Excluir férias concedidas em " + FormatDate(v.start) + "?", "Excluir",
                     ui::kMbYesNo | ui::kIconQuestion) != ui::kAnswerYes)
    return false;
  // If the delete fails, the function stops before the acquisition period or any receipt is
  // touched.
  if (!DelItem2A(owner, VacationFileName(stored.year), stored.record, kVacationRecordLength, 0, -1,
                 0))
    return false;
  // Rescans up to the later of the record's year and the current year.
  RescanAcquisitionPeriod(owner, target.workerRecord, target.workerKey, admission,
                          std::max(stored.year, Today().year));
  const int receipts = SpreadVacation(owner, document, target, v.start, v.end, kSpreadDelete);
  ui::MessageBox(owner,
                 std::to_string(receipts) + " recibo" + Plural(receipts) +
                     " de salário atualizado" + Plural(receipts) +
                     " excluindo os dias de férias no mês.",
                 kCaption, ui::kIconInformation);
  return true;
}

}  // namespace tv
