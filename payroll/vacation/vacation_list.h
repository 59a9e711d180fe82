#pragma once
// The list of granted vacations (command 393): the vacations of the
// selected employer's workers, opened in BOX303 or deleted.
#include <string>
#include <vector>

#include "payroll/vacation/save_vacation.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// The list line of a vacation: worker key, concession start and end, days,
// abono and number in columns of 11, 11, 11, 5, 6 and 10.
std::string VacationListLine(const VacationRecord& v);

long RunVacationList(ui::Window* owner, Session& s, const VacationSaveOptions& options);

}  // namespace tv
