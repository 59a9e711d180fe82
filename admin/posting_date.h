#pragma once
// The check of a posting date against the period the configuration leaves
// open: a fixed start and end date, and a number of days before and after
// today; a blank field disables its limit.
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

// Control ids with a meaning of their own: 1 asks for the result only, no
// message; 100 or more is the control that holds the date, which gets the
// focus when the date is refused. maxDaysAhead < 0 sets no limit of its own.
constexpr int kPostingQuiet = 1;

bool CheckPostingDate(ui::Window* owner, int control, const Date& date, int maxDaysAhead);

}  // namespace tv
