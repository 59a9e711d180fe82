// BOX259: temporary leaves.
#include "registers/leave_register.h"
#include "registers/register_records.h"
#include "registers/worker_owned.h"
#include "registers/worker_registers.h"
#include "text/dates.h"

namespace tv {
namespace {

// The validations, then a new leave gets its number.
bool CheckLeave(RegisterForm& form, ui::Dialog& d) {
  // The checks run in field order, and the first one that fails ends the validation through
  // RefuseField on that field.
  if (form.Text(d, kLeaveReason).empty())
    return RefuseField(form, d, "Informe o motivo do afastamento.", kLeaveReason);
  const Date start = ParseDate(form.Text(d, kLeaveStart));
  if (start.Empty()) return RefuseField(form, d, "Informe a data de início.", kLeaveStart);
  const Date end = ParseDate(form.Text(d, kLeaveEnd));
  // An empty end date passes as an open leave; an end equal to the start passes, and only an
  // earlier end is refused.
  if (!end.Empty() && CompareDates(end, start) < 0)
    return RefuseField(form, d, "A data de término não pode ser anterior à data de início.",
                       kLeaveEnd);
  // Only a record not yet opened gets a number, so an edited leave keeps its own. The number comes
  // from NextOwnedNumber over the records owned by the key built from the worker field.
  if (!form.Opened()) {
    const std::string worker = OwnerKey(3, kLeaveKind, form.Text(d, kLeaveWorker));
    form.SetText(d, kLeaveNumber, NextOwnedNumber(LeaveRegister(), worker, kLeaveNumber));
  }
  return true;
}

}  // namespace

void OpenLeaveDialog(ui::Window* owner, Session& s) {
  OpenWorkerOwned(owner, s, LeaveRegister(), "BOX259", kLeaveWorker, CheckLeave);
}

std::vector<std::string> LeaveLines(const Session& s, const std::string& reference) {
  // The field/number pairs pick the reason, note, start and end fields for each line.
  return WorkerOwnedLines(
      LeaveRegister(), kLeaveWorker, s, reference,
      {{kLeaveReason, 4}, {kLeaveNote, 45}, {kLeaveStart, 11}, {kLeaveEnd, 11}});
}

}  // namespace tv
