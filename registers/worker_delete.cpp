// Deleting a worker (command 203): the health and safety refusal, the
// registration-number interlock, the confirmation, the mark and the cascade
// over the worker's own records.
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "registers/register_delete.h"
#include "registers/register_records.h"
#include "registers/worker_dialog.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "store/file_ops.h"

namespace tv {
namespace {

constexpr int kPictureRegister = 16;

// Dependants, leaves (kind 100), internships and additional links (kinds
// 420, 421), loans, the monthly results (by compaction) and the yearly
// vacation and termination records, in this order.
const std::vector<CascadeStep>& WorkerCascade() {
  static const std::vector<CascadeStep> steps = {
      {"F13R1.DAT", 1000, 502, 10, 0, {}, true},
      {"F21R1.DAT", 500, 0, 13, 3, {100}, true},
      {"F39.DAT", 500, 0, 13, 3, {420, 421}, true},
      {"F03R0.DAT", 455, 0, 10, 0, {}, true},
      {"R61", 701, 0, 10, 0, {}, false},
      {"R62", 850, 0, 10, 0, {}, true},
  };
  return steps;
}

// The yearly health and safety files: the worker key after the three-digit kind.
const CascadeStep kHealthRecords{"R63", 652, 3, 10, 0, {}, true};

}  // namespace

bool DeleteWorker(ui::Dialog& list, Session& s, int lineIndex) {
  const RegisterDef& def = WorkerRegister();
  const long n = s.currentRecord;
  const std::string key = RecordOwnerKey(def, n);
  if (!key.empty() && AnyOwned(key, kHealthRecords)) {
    ui::MessageBox(
        &list,
        "Para excluir este trabalhador é preciso excluir as condições ambientais do trabalho, "
        "exames médicos, exames toxicológicos e acidentes de trabalho.",
        "Excluir", ui::kIconError);
    return false;
  }
  std::string registration;
  ReadWorkerField(&list, nullptr, n, registration, kWorkerRegistration, 0);
  if (ui::Utf8Upper(registration) != "DELETE") {
    ui::MessageBox(
        &list,
        "Medida de segurança para liberar a exclusão:\n\nAbra o cadastro do trabalhador e "
        "informe a matrícula DELETE.",
        "Excluir", ui::kIconWarning);
    return false;
  }
  if (!ConfirmDeletion(&list, def, n) || !MarkDeleted(list, def, n, lineIndex)) return false;
  if (key.empty()) return true;
  const std::string picture = PictureFile(kPictureRegister, key);
  if (!picture.empty()) DeleteFile(picture);
  DeleteOwned(&list, key, WorkerCascade());
  return true;
}

}  // namespace tv
