#pragma once
// The status area of the main window: which employer the commands act on.
#include <string>

#include "platform/ui/canvas.h"

namespace tv {

struct StatusAreaText {
  std::string employerCode;  // empty when none is selected
  std::string employerName;
};

// Arial 9 pt at x = 10 from y = 80: the heading in teal, the name (or the
// hint to register one) in green 1.5 lines lower, a red rule as wide as the
// name 1.3 lines further, and the code half a line below it.
void PaintStatusArea(ui::Canvas& canvas, const StatusAreaText& text);

}  // namespace tv
