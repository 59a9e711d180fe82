#pragma once
// Lines of a print job, drawn with the job's pen (0.2 mm).
#include "print/print_context.h"

namespace tv {

void DrawLine(PrintContext& ctx, int x1, int y1, int x2, int y2);
// The four sides of the rectangle through the two corners, as lines.
void DrawFrame(PrintContext& ctx, int x1, int y1, int x2, int y2);
// A black rectangle from (x1, y1) to (x2, y2) inclusive.
void FillRectangle(PrintContext& ctx, int x1, int y1, int x2, int y2);
// A horizontal line of 1 mm dashes with 1 mm gaps, the last dash cut at x2;
// a line that is not horizontal is drawn solid.
void DrawDashedLine(PrintContext& ctx, int x1, int y1, int x2, int y2);

}  // namespace tv
