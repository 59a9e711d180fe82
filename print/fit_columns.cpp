/*
 * Chooses a print font in which a listing of a given width fits between the margins. FitColumns
 * measures the current font, then walks the candidates set by SelectCandidate in order,
 * re-measuring after each one, and stops at the first that fits. It may then widen the left margin
 * to centre wide listings. Width is judged by the surface's width of "X", which assumes a
 * fixed-pitch face.
 */
#include "print/fit_columns.h"

#include "platform/ui/message_box.h"
#include "print/font_select.h"
#include "print/units.h"

namespace tv {
namespace {

bool Fits(PrintContext& ctx, int columns) {
  // Computed in long long, so many columns times a wide character cannot overflow.
  return static_cast<long long>(columns) * ctx.surface->TextWidth("X") <=
         ctx.pageWidth - 2 * ctx.left;
}

// Selects candidate `step` of the search: 1-4 the printer-resident faces,
// 5 the squeezed "Courier New", 6-10 "Courier New" from 10 to 6 points.
void SelectCandidate(PrintContext& ctx, int step, int columns, int referenceColumns) {
  static const char* const kDraftFaces[] = {"Draft 12cpi", "Draft 15cpi", "Draft 17cpi",
                                            "Draft 20cpi"};
  int dpi = ctx.surface->DpiX();
  if (step >= 1 && step <= 4) {
    SetFontFace(ctx, kDraftFaces[step - 1], 10, 0, false, false);
  } else if (step == 5) {
    // trunc(dpi / (columns x 12 / referenceColumns)), in exact integers
    int width = static_cast<int>(static_cast<long long>(dpi) * referenceColumns / (columns * 12LL));
    SetFontFace(ctx, "Courier New", 10, width, false, false);
  } else {
    SetFontFace(ctx, "Courier New", 10 - (step - 6), 0, false, false);
  }
}

}  // namespace

bool FitColumns(ui::Window* owner, PrintContext& ctx, int columns) {
  if (columns == 0) return true;
  bool deviceFace = ctx.font.face.compare(0, 5, "Draft") == 0;
  int dpi = ctx.surface->DpiX();
  // 2200 tenths (220 mm) in pixels; at 300 dpi that is 2598, so a page narrower than 2598 pixels
  // gets 86 reference columns and a wider one 114.
  int referenceColumns = 2200LL * dpi / 254 < ctx.pageWidth ? 114 : 86;

  if (ctx.surface->TextWidth("X") < dpi / 12)
    SetFontFace(ctx, deviceFace ? "Draft 12cpi" : "Courier New", 10, 0, false, false);
  bool fits = Fits(ctx, columns);
  // A "Draft" face starts at step 1 and any other face at step 5, so only device faces try the
  // printer-resident faces.
  for (int step = deviceFace ? 1 : 5; !fits && step <= 10; ++step) {
    SelectCandidate(ctx, step, columns, referenceColumns);
    fits = Fits(ctx, columns);
  }
  if (!fits) {
    ui::MessageBox(owner, "A fonte selecionada é muito larga e não cabe o texto.", "Aviso",
                   ui::kIconWarning);
    return false;
  }
  if (columns >= 80) {
    // Example: pageWidth 2480 with 80 columns of 25 pixels leaves 480, so m = 240; it replaces
    // left only when it is larger than left and under 35 mm.
    int m = (ctx.pageWidth - columns * ctx.surface->TextWidth("X")) / 2;
    if (m > ctx.left && m < TenthsToPixelsX(ctx, 350, true)) ctx.left = m;
  }
  return true;
}

}  // namespace tv
