#pragma once
// Listings print lines of fixed-pitch text: FitColumns picks the font in
// which a number of characters fits between the margins.
#include "platform/ui/window.h"
#include "print/print_context.h"

namespace tv {

// Tries, until `columns` times the width of "X" fits pageWidth - 2 x left:
// the configured font (changed to 10 pt "Courier New", or "Draft 12cpi" for
// a printer-resident "Draft" face, when it is wider than 12 characters per
// inch); the printer-resident "Draft" faces at 12, 15, 17 and 20 cpi (only
// for a "Draft" face); "Courier New" 10 pt squeezed to the width of the
// columns; "Courier New" from 10 down to 6 points. A listing of 80 columns
// or more is then centred when the centring margin lies between the left
// margin and 35 mm. Nothing fits: the warning "A fonte selecionada é muito
// larga e não cabe o texto." and false. columns 0: true, font unchanged.
bool FitColumns(ui::Window* owner, PrintContext& ctx, int columns);

}  // namespace tv
