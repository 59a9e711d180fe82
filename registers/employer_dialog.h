#pragma once
// BOX101 "Cadastro de Empregador" and the deletion of an employer (command
// 103).
#include <functional>
#include <string>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// What the employer dialog asks of the layers above the registers.
struct EmployerDialogLinks {
  // "&WA": a chat with the phone number in the messaging service.
  std::function<void(ui::Window* owner, const std::string& phone)> openChat;
};

// A new employer (dialog mode 1) or the session's current record (mode 2).
// Returns 1 when the employer was saved.
long OpenEmployerDialog(ui::Window* owner, Session& s, const EmployerDialogLinks& links);

// Deletes the session's current record, chosen at line `lineIndex` of the
// list dialog: refused for a head office with branches or an employer with
// workers, then confirmed, marked and followed by the cascade over the
// employer's own records. True when deleted.
bool DeleteEmployer(ui::Dialog& list, Session& s, int lineIndex);

}  // namespace tv
