/*
 * Draws the fixed parts of one plain-paper receipt copy: band frames, column separators, the
 * net-value arrow, the bold title and every caption. All positions are in tenths of a millimetre
 * from the copy's corner and are turned into pixels by the ReceiptOrigin passed in. Only the lines
 * and texts of the form are drawn here; the data of the copy is drawn around them elsewhere.
 * Captions are drawn in table order, and the font is selected again only when the caption size
 * changes.
 */
#include "print/forms/receipt_frame.h"

#include <string>

#include "print/font_select.h"
#include "print/line_primitives.h"
#include "print/text_primitives.h"

namespace tv {
namespace {

// The full width of the form, in tenths of a millimetre, used for every band and for centring the
// title.
constexpr int W = kReceiptFormWidth;

// A horizontal slice of the form drawn as its own full-width frame; adjacent bands share their
// edge, so that line is drawn twice.
struct Band {
  int top, bottom;
};
// The 5-tenth gaps (265 to 270, 1125 to 1130) leave blank strips between the worker block and the
// column heads, and between the bases and the declaration.
constexpr Band kBands[] = {
    {0, 50},       // title
    {50, 175},     // employer
    {175, 265},    // worker
    {270, 320},    // column heads
    {320, 915},    // items and message
    {915, 1050},   // totals and net
    {1050, 1125},  // bases
    {1130, 1270},  // declaration, date and signature
};

// A vertical line from kColumnsTop down to `bottom` at `x`.
struct Separator {
  int x, bottom;
};
// The lines at 90, 1000, 1160 and 1500 fall just right of the Cód, Descrição, Referência and
// Vencimentos captions. The last two run on below the items: 1160 down to the bases, and 1500 only
// down to the 990 line, so it splits the two totals but not the net value.
constexpr Separator kColumnSeparators[] = {{90, 915}, {1000, 915}, {1160, 1050}, {1500, 990}};
constexpr int kColumnsTop = 270;

// Which point of the text the caption's x names: its left end, its centre or its right end.
enum Anchor { kLeft, kCentre, kRight };

struct Caption {
  const char* text;
  int size;
  Anchor anchor;
  int x, y;
};
// Sizes are font points, and positions are tenths relative to the copy. Keeping captions of one
// size next to each other saves font changes in DrawReceiptFrame.
constexpr Caption kCaptions[] = {
    {"Código / Nome do Trabalhador", 7, kLeft, 10, 185},
    {"Cargo", 7, kLeft, 1010, 185},
    {"Cód", 7, kLeft, 10, 281},
    {"Descrição", 7, kLeft, 100, 281},
    {"Referência", 7, kRight, 1150, 281},
    {"Vencimentos", 7, kRight, 1490, 281},
    {"Descontos", 7, kRight, 1830, 281},
    {"Total de Vencimentos", 6, kLeft, 1170, 920},
    {"Total de Descontos", 6, kLeft, 1510, 920},
    {"Valor Líquido", 6, kLeft, 1170, 1007},
    {"Salário Base", 6, kCentre, 153, 1055},
    {"Sal. Contr. INSS", 6, kCentre, 460, 1055},
    {"BC FGTS", 6, kCentre, 766, 1055},
    {"FGTS do Mês", 6, kCentre, 1073, 1055},
    {"BC IRRF", 6, kCentre, 1380, 1055},
    {"Faixa IRRF", 6, kCentre, 1686, 1055},
    {"DECLARO TER RECEBIDO A IMPORTÂNCIA LÍQUIDA DISCRIMINADA NESTE RECIBO", 7, kCentre, W / 2,
     1140},
    {"______ /______ /___________", 7, kLeft, 200, 1208},
    {"DATA", 6, kLeft, 310, 1240},
    {"ASSINATURA DO TRABALHADOR", 6, kCentre, 1240, 1240},
};

// Exactly one branch matches, since the three anchors are distinct.
void Draw(gdi::PrintSurface& dc, Anchor a, int x, int y, const std::string& text) {
  if (a == kLeft) TextLeft(dc, x, y, text);
  if (a == kCentre) TextCentre(dc, x, y, text);
  if (a == kRight) TextRight(dc, x, y, text);
}

// The arrow that points at the net value: a shaft and a head, filled.
void DrawArrow(PrintContext& ctx, const ReceiptOrigin& o, int ax, int ay) {
  // The shaft spans 0 to 30 across and 13 to 27 down from (ax, ay), so it is centred on the tip's
  // height of 20.
  FillRectangle(ctx, o.X(ax), o.Y(ay + 13), o.X(ax + 30), o.Y(ay + 27));
  // The head from (30,0) and (30,40) to its point (53,20), one pixel column
  // at a time.
  int left = o.X(ax + 30), right = o.X(ax + 53);
  // The head starts 40 tenths tall at `left` and shrinks to a single point at `tip` on `right`.
  int top = o.Y(ay), tip = o.Y(ay + 20), bottom = o.Y(ay + 40);
  for (int x = left; x <= right; ++x) {
    // The fraction t runs from 0 at the base to 1 at the point; at t = 0.5 a column spans 10 to 30
    // before scaling. When the head is zero pixels wide, t = 1 draws only the point.
    double t = right > left ? double(x - left) / (right - left) : 1.0;
    FillRectangle(ctx, x, top + static_cast<int>((tip - top) * t), x,
                  bottom - static_cast<int>((bottom - tip) * t));
  }
}

}  // namespace

// Frames come first and captions last, with the title's bold font set before the caption fonts.
void DrawReceiptFrame(PrintContext& ctx, const ReceiptOrigin& o, const std::string& titleSuffix) {
  for (const Band& b : kBands) DrawFrame(ctx, o.X(0), o.Y(b.top), o.X(W), o.Y(b.bottom));
  // Splits the totals band at 990: the two totals sit above this line, and the net value below it,
  // right of 1160.
  DrawLine(ctx, o.X(1160), o.Y(990), o.X(W), o.Y(990));
  for (const Separator& s : kColumnSeparators)
    DrawLine(ctx, o.X(s.x), o.Y(kColumnsTop), o.X(s.x), o.Y(s.bottom));
  // The signature line runs from 840 to 1640, centred at 1240 like the "ASSINATURA DO TRABALHADOR"
  // caption under it.
  DrawLine(ctx, o.X(840), o.Y(1235), o.X(1640), o.Y(1235));
  // The arrow covers 1350 to 1403 across and 1000 to 1040 down, just right of the "Valor Líquido"
  // caption.
  DrawArrow(ctx, o, 1350, 1000);

  gdi::PrintSurface& dc = ctx.dc();
  SetFontPrint1(ctx, "", 10, false, kUseBold, kUseNormal, 0);
  TextCentre(dc, o.X(W / 2), o.Y(5), "RECIBO DE PAGAMENTO" + titleSuffix);
  // Starting at 0 forces a font selection before the first caption, since no caption has size 0.
  int size = 0;
  for (const Caption& c : kCaptions) {
    if (c.size != size) SetFontPrint1(ctx, "", size = c.size, false, kUseNormal, kUseNormal, 0);
    Draw(dc, c.anchor, o.X(c.x), o.Y(c.y), c.text);
  }
}

}  // namespace tv
