#pragma once
// The chart of the payroll sheet window: gross, net and the employer's
// charges of the last twelve months as three lines over the months, with
// the largest amount on the vertical axis and a legend.
#include <vector>

#include "payroll/sheet/sheet_sources.h"
#include "platform/ui/canvas.h"

namespace tv {

void DrawSheetChart(ui::Canvas& canvas, int width, int height,
                    const std::vector<MonthTotals>& months);

}  // namespace tv
