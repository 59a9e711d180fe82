// Deleting an employer (command 103): the refusals, the confirmation, the
// mark and the cascade over the files that hold the employer's own records.
#include "platform/ui/message_box.h"
#include "registers/employer_dialog.h"
#include "registers/employer_register.h"
#include "registers/employer_rules.h"
#include "registers/register_delete.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"

namespace tv {
namespace {

// Sectors and tax allocation units, job titles, schedules, remembered paths
// (by compaction), banks (kind 0), certificates and processes (kinds 111,
// 200, 250) and the yearly tax-slip files, in this order.
const std::vector<CascadeStep>& EmployerCascade() {
  static const std::vector<CascadeStep> steps = {
      {"F07R0.DAT", 809, 502, 10, 0, {}, true},  {"F35R0.DAT", 250, 52, 10, 0, {}, true},
      {"F36R0.DAT", 250, 52, 10, 0, {}, true},   {"F37.DAT", 400, 0, 10, 0, {}, false},
      {"F04R0.DAT", 950, 938, 11, 1, {0}, true}, {"F39.DAT", 500, 0, 13, 3, {111, 200, 250}, true},
      {"R27", 300, 0, 10, 0, {}, true},
  };
  return steps;
}

}  // namespace

bool DeleteEmployer(ui::Dialog& list, Session& s, int lineIndex) {
  const RegisterDef& def = EmployerRegister();
  const long n = s.currentRecord;
  if (HasBranches(n)) {
    ui::MessageBox(&list, "Para excluir o empregador matriz é preciso excluir as suas filiais.",
                   "Excluir", ui::kIconError);
    return false;
  }
  const std::string key = RecordOwnerKey(def, n);
  if (!key.empty() && AnyOwned(key, WorkerOwnerStep())) {
    ui::MessageBox(&list, "Para excluir este empregador é preciso excluir os seus trabalhadores.",
                   "Excluir", ui::kIconError);
    return false;
  }
  if (!ConfirmDeletion(&list, def, n)) return false;
  if (!MarkDeleted(list, def, n, lineIndex)) return false;
  if (!key.empty()) DeleteOwned(&list, key, EmployerCascade());
  return true;
}

}  // namespace tv
