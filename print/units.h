#pragma once
// Positions of forms are given in tenths of a millimetre from the paper
// edge; the surface counts pixels from the corner of its printable area.
#include "print/print_context.h"

namespace tv {

// trunc(tenths x dpi / 254), less the unprintable offset when `relative`,
// never below 0; 0 for tenths <= 0.
int TenthsToPixelsX(const PrintContext& ctx, int tenths, bool relative);
int TenthsToPixelsY(const PrintContext& ctx, int tenths, bool relative);

// The middle of an A4 sheet (148.5 mm) as a y of the printable area: where
// the second copy of a two-per-sheet form starts.
int PageMiddleY(const PrintContext& ctx);

}  // namespace tv
