// BOX240A and BOX240B: dependants for family allowance and IRRF, and for
// alimony.
#include "registers/dependant_register.h"
#include "registers/worker_owned.h"
#include "registers/worker_registers.h"
#include "store/record_data.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Group numbers for ShowGroup, matching the group column of DependantRegister's field table: 1
// holds the family allowance and IRRF fields, 2 the alimony fields.
constexpr int kFamilyGroup = 1, kAlimonyGroup = 2;

bool Alimony(const RegisterForm& form, const ui::Dialog& d) {
  // The kind is the leading integer of the form's field 0; only 1 means alimony, so any other
  // value, blank included, takes the family path.
  return LeadingInteger(form.Text(d, kDependantKind)) == kDependantAlimony;
}

bool CheckDependant(RegisterForm& form, ui::Dialog& d) {
  // RequireName takes a control id, not a field index, hence the kFirstFieldControl offset.
  if (!RequireName(d, kFirstFieldControl + kDependantName)) return false;
  if (!Alimony(form, d)) {
    if (form.Text(d, kDependantBirth).empty())
      return RefuseField(form, d, "Informe a data de nascimento.", kDependantBirth);
    return true;
  }
  // Either amount is enough: a percentage of 0 with a fixed amount of 500 passes. Only when both
  // parse to zero or less is the record refused, with focus on the percentage.
  if (ParseNumber(form.Text(d, kDependantPercentage)) <= 0 &&
      ParseNumber(form.Text(d, kDependantFixedAmount)) <= 0)
    return RefuseField(form, d, "Informe o percentual ou o valor fixo da pensão.",
                       kDependantPercentage);
  return true;
}

}  // namespace

void OpenDependantDialog(ui::Window* owner, Session& s) {
  // The session's register kind picks the dialog resource, BOX240B for alimony and BOX240A for
  // anything else.
  const bool alimony = s.registerKind == kDependantAlimony;
  OpenWorkerOwned(owner, s, DependantRegister(), alimony ? "BOX240B" : "BOX240A", kDependantWorker,
                  CheckDependant, [](RegisterForm& form, ui::Dialog& d) {
                    // The group comes from the kind in the form's field, not from the session, so
                    // the shown fields follow the record's own kind.
                    form.ShowGroup(d, Alimony(form, d) ? kAlimonyGroup : kFamilyGroup);
                  });
}

std::vector<std::string> DependantLines(const Session& s, const std::string& reference) {
  // Lists through WorkerOwnedLines, keyed by the worker field, with the name and code fields
  // paired with 43 and 6.
  return WorkerOwnedLines(DependantRegister(), kDependantWorker, s, reference,
                          {{kDependantName, 43}, {kDependantCode, 6}});
}

}  // namespace tv
