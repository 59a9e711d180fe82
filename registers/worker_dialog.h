#pragma once
// BOX201 "Cadastro de Trabalhador", the worker list of the selected employer
// and the deletion of a worker (command 203).
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// A part of the worker dialog that a layer above the registers provides:
// the worker's fixed pay items of the "R&ubricas" group, kept at the end of
// the record (base salary, field 114, then the entry block in field 115).
class WorkerDialogPart {
 public:
  virtual ~WorkerDialogPart() = default;
  // After the record was read into the controls (or a new one prepared).
  virtual void Init(ui::Dialog& d) = 0;
  // The events of the part's own controls; true when handled.
  virtual bool Handle(ui::Dialog& d, const ui::Event& e) = 0;
  // The last validation of a save; false after its message.
  virtual bool Check(ui::Dialog& d) = 0;
  // Puts what the part edits into the record's field controls, just before
  // the record is written.
  virtual void Store(ui::Dialog& d) = 0;
};

// A new worker of the selected employer (dialog mode 1; with no employer
// selected "É preciso selecionar um empregador." and nothing opens) or the
// session's current record (mode 2). `part` may be null. Returns 1 when the
// worker was saved.
long OpenWorkerDialog(ui::Window* owner, Session& s, WorkerDialogPart* part);

// Deletes the session's current record, chosen at line `lineIndex` of the
// list dialog: refused while a health and safety record names the worker or
// the registration number is not DELETE, then confirmed, marked and
// followed by the cascade over the worker's own records. True when deleted.
bool DeleteWorker(ui::Dialog& list, Session& s, int lineIndex);

}  // namespace tv
