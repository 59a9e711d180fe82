#pragma once
// BOX608 "Dias úteis": the working days (control 104) and non-working days
// (105) of a competence for the selected employer's municipality and DSR
// reflex period, with the registered holidays.
#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

ui::DialogProc WorkingDaysProcedure(const Session& s);

}  // namespace tv
