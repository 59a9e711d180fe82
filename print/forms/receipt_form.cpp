/*
 * Draws payroll receipts in two layouts: a plain A4 page holding two copies of the form, or a
 * preprinted form filled once per page at configured margins. Positions are tenths of a millimetre
 * turned into pixels through a ReceiptOrigin. Each page prints the header data and bases, then as
 * many item lines as the layout holds. Further pages repeat everything with the following items
 * until all are printed. Fonts are reselected before each block because each selection changes
 * lineHeight.
 */
#include "print/forms/receipt_form.h"

#include <cstdio>

#include "print/font_select.h"
#include "print/forms/receipt_frame.h"
#include "print/line_primitives.h"
#include "print/page_header.h"
#include "print/paragraph.h"
#include "print/print_job.h"
#include "print/text_primitives.h"
#include "print/units.h"
#include "text/amount_words.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Page sizes in tenths of a millimetre, passed to OpenPrintJob.
constexpr int kA4Width = 2100, kA4Height = 2970;
constexpr int kPreprintedWidth = 2100, kPreprintedHeight = 1397;
constexpr int kDataPoints = 9, kMessagePoints = 8;
constexpr int kMessageLines = 3;
constexpr int kCopyOffset = 57;  // from the header or the cut line to the form
constexpr int kClipWidth = 990;  // names and addresses

// Where one layout puts its columns and lines, in tenths of a millimetre.
struct ItemColumns {
  int code, description, descriptionWidth, reference, earnings, deductions;
  int firstLine, totals, net, maxLines;
};
// firstLine, totals and net are offsets down the form; maxLines caps the items printed in one
// part.
constexpr ItemColumns kPlainItems{10,   100, 900, 1150, 1490,
                                  1830, 330, 950, 1003, kReceiptItemsPerCopy};
constexpr ItemColumns kPreprintedItems{0,    100, 770,  990,  1340,
                                       1680, 360, 1045, 1120, kReceiptItemsPerPreprinted};

struct BaseColumns {
  int y, x[6];
};
constexpr BaseColumns kPlainBases{1085, {153, 460, 766, 1073, 1380, 1686}};
constexpr BaseColumns kPreprintedBases{1210, {213, 460, 801, 1073, 1443, 1642}};

std::string Money(double x) { return FormatNumber(x, 2); }

void PrintData(PrintContext& ctx, const ReceiptOrigin& o, const ReceiptSheet& r, bool preprinted) {
  gdi::PrintSurface& dc = ctx.dc();
  // Plain-form texts are indented 1 mm; on the preprinted form they start at the origin.
  const int p = preprinted ? 0 : 10;
  const int L = ctx.lineHeight;
  // The preprinted form has the employer block at the origin itself; the plain form puts it 6 mm
  // below.
  const int e = preprinted ? o.y0 : o.Y(60);
  // A width, so the origin cancels out: 990 tenths (99 mm) in pixels.
  const int clip = o.X(kClipWidth) - o.X(0);
  TextLeftClipped(dc, o.X(p), e, r.employerName, clip);
  TextLeftClipped(dc, o.X(p), e + L, r.employerAddress, clip);
  TextLeftClipped(dc, o.X(p), e + 2 * L, r.employerCity, clip);
  TextLeft(dc, o.X(1010), e + L, r.inscription);
  TextLeft(dc, o.X(1010), e + 2 * L, "Competência: " + r.competence);

  int workerY = o.Y(preprinted ? 180 : 220);
  TextLeftClipped(dc, o.X(p), workerY, r.worker, clip);
  TextLeftClipped(dc, o.X(1010), workerY, r.jobTitle, o.X(kReceiptFormWidth - p) - o.X(1010));

  const BaseColumns& b = preprinted ? kPreprintedBases : kPlainBases;
  // Drawn centred at the base columns, in this order.
  const double values[6] = {r.baseSalary, r.inssBase, r.fgtsBase,
                            r.fgts,       r.irrfBase, r.irrfBracket};
  for (int i = 0; i < 6; ++i) TextCentre(dc, o.X(b.x[i]), o.Y(b.y), Money(values[i]));
}

// The item lines from `first` on; the totals after the last one. Returns the
// index of the first item left for the next part, or the count when all fit.
size_t PrintItems(PrintContext& ctx, const ReceiptOrigin& o, const ReceiptSheet& r,
                  const ItemColumns& c, size_t first) {
  gdi::PrintSurface& dc = ctx.dc();
  int y = o.Y(c.firstLine);
  int printed = 0;
  for (size_t i = first; i < r.lines.size(); ++i, ++printed, y += ctx.lineHeight) {
    // Returns before drawing once the part is full, so totals and net appear only on the part that
    // holds the last item.
    if (printed == c.maxLines) return i;
    const ReceiptLine& line = r.lines[i];
    char code[16];
    // Zero-padded: code 5 prints as "005".
    std::snprintf(code, sizeof code, "%03d", line.code);
    TextLeft(dc, o.X(c.code), y, code);
    TextLeftClipped(dc, o.X(c.description), y, line.description,
                    o.X(c.description + c.descriptionWidth) - o.X(c.description));
    TextRight(dc, o.X(c.reference), y, line.reference);
    // The amount is right-aligned at the deductions or the earnings column, chosen by the line's
    // flag.
    TextRight(dc, o.X(line.deduction ? c.deductions : c.earnings), y, Money(line.amount));
  }
  TextRight(dc, o.X(c.earnings), o.Y(c.totals), Money(r.earnings));
  TextRight(dc, o.X(c.deductions), o.Y(c.totals), Money(r.deductions));
  TextRight(dc, o.X(c.deductions), o.Y(c.net), Money(r.net));
  return r.lines.size();
}

void PrintMessage(PrintContext& ctx, const ReceiptOrigin& o, const std::string& message,
                  bool preprinted) {
  int lines = 0;
  if (preprinted) {
    // Preprinted messages keep the current data font and its line height.
    PrintParagraph(ctx.dc(), message, o.X(0), o.X(0), o.X(990), o.Y(1030), ctx.lineHeight, lines,
                   kMessageLines, kAlignLeft);
    return;
  }
  // Plain forms use 8 pt normal weight with a fixed pitch of 35 tenths, scaled vertically, for at
  // most kMessageLines lines.
  SetFontPrint1(ctx, "", kMessagePoints, false, kUseNormal, kUseNormal, 0);
  PrintParagraph(ctx.dc(), message, o.X(10), o.X(10), o.X(1160), o.Y(933),
                 static_cast<int>(35 * o.fy), lines, kMessageLines, kAlignLeft);
}

// The net in words, in the declaration band between the declaration and the
// date.
void PrintNetInWords(PrintContext& ctx, const ReceiptOrigin& o, double net) {
  std::string words = AmountInWordsCapitalised(net);
  // Prints nothing when there are no words for the net.
  if (words.empty()) return;
  // 7 pt, normal weight, italic, because kUseBold in the italic selector means italic.
  SetFontPrint1(ctx, "", 7, false, kUseNormal, kUseBold, 0);
  TextCentreClipped(ctx.dc(), o.X(kReceiptFormWidth / 2), o.Y(1172), "(" + words + ")",
                    o.X(kReceiptFormWidth - 20) - o.X(20));
}

void SelectDataFont(PrintContext& ctx) {
  // Size 9 with the context's weight and italic. SetFontPrint1 never changes the description, so
  // this undoes the message and net-in-words fonts and resets lineHeight for the data and item
  // lines.
  SetFontPrint1(ctx, "", kDataPoints, false, kUseContext, kUseContext, 0);
}

// One copy of the plain form with the items from `first`.
size_t PrintPlainCopy(PrintContext& ctx, const ReceiptOrigin& o, const ReceiptSheet& r,
                      size_t first) {
  // The order matters: the message and words fonts come before the data font, whose lineHeight the
  // items then use.
  DrawReceiptFrame(ctx, o, r.titleSuffix);
  PrintMessage(ctx, o, r.message, false);
  PrintNetInWords(ctx, o, r.net);
  SelectDataFont(ctx);
  PrintData(ctx, o, r, false);
  return PrintItems(ctx, o, r, kPlainItems, first);
}

void PrintPlain(PrintContext& ctx, const ReceiptSheet& r) {
  ReceiptOrigin o;
  o.fx = ctx.dc().DpiX() / 254.0;
  o.fy = ctx.dc().DpiY() / 254.0;
  // Centres the form across the page width.
  o.x0 = (ctx.pageWidth - static_cast<int>(kReceiptFormWidth * o.fx)) / 2;
  size_t first = 0;
  do {
    ctx.dc().StartPage();
    size_t next = first;
    // Both copies print the same items from `first`, so the second copy's return value moves the
    // next page on.
    for (int slot = 1; slot <= 2; ++slot) {
      // Reset at each slot, so the header and each copy start from Arial 9 pt.
      SetFontFace(ctx, "Arial", kDataPoints, 0, false, false);
      if (slot == 1) {
        o.y0 = PageHeader(ctx, ctx.left, ctx.top, r.title, 0, 1);
      } else {
        o.y0 = PageMiddleY(ctx);
        DrawDashedLine(ctx, o.X(0), o.y0, o.X(kReceiptFormWidth), o.y0);
      }
      o.y0 = o.Y(kCopyOffset);
      next = PrintPlainCopy(ctx, o, r, first);
    }
    ctx.dc().EndPage();
    // The do-while gives at least one page even when there are no item lines.
    first = next;
  } while (first < r.lines.size());
}

void PrintPreprinted(PrintContext& ctx, const ReceiptSheet& r, const ReceiptFormSettings& s) {
  ReceiptOrigin o;
  o.fx = ctx.dc().DpiX() / 254.0;
  o.fy = ctx.dc().DpiY() / 254.0;
  o.x0 = TenthsToPixelsX(ctx, s.leftMargin, true);
  o.y0 = TenthsToPixelsY(ctx, s.topMargin, true);
  size_t first = 0;
  do {
    ctx.dc().StartPage();
    SetFontFace(ctx, "Arial", kDataPoints, 0, false, false);
    PrintMessage(ctx, o, r.message, true);
    PrintData(ctx, o, r, true);
    // Each page reprints the message and data with the next items.
    first = PrintItems(ctx, o, r, kPreprintedItems, first);
    ctx.dc().EndPage();
  } while (first < r.lines.size());
}

}  // namespace

void PrintReceiptSheet(PrintContext& ctx, const ReceiptSheet& r, const ReceiptFormSettings& s) {
  if (s.preprinted)
    PrintPreprinted(ctx, r, s);
  else
    PrintPlain(ctx, r);
}

bool PrintReceiptSheets(ui::Window* owner, const std::vector<ReceiptSheet>& sheets,
                        const ReceiptFormSettings& s, const std::string& pdfName) {
  PrintContext ctx;
  // The page size follows the layout: A4, or the preprinted form's height.
  int width = s.preprinted ? kPreprintedWidth : kA4Width;
  int height = s.preprinted ? kPreprintedHeight : kA4Height;
  if (!OpenPrintJob(owner, ctx, "Tirvano", kFontKindVariable, width, height, pdfName)) return false;
  // All sheets go into one job, and each starts on its own page.
  for (const ReceiptSheet& r : sheets) PrintReceiptSheet(ctx, r, s);
  return ClosePrintJob(ctx);
}

}  // namespace tv
