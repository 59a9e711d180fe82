#pragma once
// BOX303 "Férias": a new vacation (command 303) or a granted one opened
// from the list of command 393, and that list.
#include "payroll/vacation/save_vacation.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// A new vacation, or `editing` when given. Returns 1 when saved.
long RunVacationDialog(ui::Window* owner, Session& s, const VacationSaveOptions& options,
                       const StoredVacation* editing = nullptr);

}  // namespace tv
