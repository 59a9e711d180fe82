#pragma once
// Fonts of a print job. The context keeps the current font description with
// its size in points; the surface receives it in its own pixels.
#include <string>

#include "print/print_context.h"

namespace tv {

constexpr int kUseNormal = 0;   // weight 400 / not italic
constexpr int kUseBold = 1;     // weight 700 / italic
constexpr int kUseContext = 2;  // the context's weight / italic

// Selects a font built from the context's, with these changes: a non-empty
// face shorter than 32 characters, a size >= 1 point, the context's width
// when useWidth (else natural width), weight and italic by selector.
// Escapement is not drawn. A font the surface refuses is reported ("Erro ao
// selecionar a fonte.", caption "SetFontPrint1") and printing goes on with
// the former one. lineHeight follows the selected font.
void SetFontPrint1(PrintContext& ctx, const std::string& face, int size, bool useWidth, int weight,
                   int italic, int escapement);

// Replaces the context's font description (size 0 keeps the current size; a
// face of 32 or more characters becomes "Courier New"; width in pixels, 0 =
// natural) and selects it.
void SetFontFace(PrintContext& ctx, const std::string& face, int size, int width, bool bold,
                 bool italic);

// The em in pixels of a size in points at `dpi`, rounded as Windows' MulDiv;
// a device reporting no resolution counts as 96 dpi.
int PointsToPixels(int points, int dpi);

}  // namespace tv
