#pragma once
// The frames, lines and captions of the plain receipt form, drawn around the
// data of one copy.
#include "print/print_context.h"

namespace tv {

// Where one copy of a receipt lies: its origin in pixels and the factors
// from tenths of a millimetre to pixels.
struct ReceiptOrigin {
  int x0 = 0, y0 = 0;
  double fx = 0, fy = 0;
  int X(int tenths) const { return x0 + static_cast<int>(tenths * fx); }
  int Y(int tenths) const { return y0 + static_cast<int>(tenths * fy); }
};

constexpr int kReceiptFormWidth = 1840;  // 184 mm, plain paper

// Draws the frames, separators, headings and captions of the plain form;
// the title is "RECIBO DE PAGAMENTO" followed by `titleSuffix`.
void DrawReceiptFrame(PrintContext& ctx, const ReceiptOrigin& o, const std::string& titleSuffix);

}  // namespace tv
