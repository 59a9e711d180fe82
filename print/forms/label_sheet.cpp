/*
 * Prints label sheets from the fixed-column list lines built by the label windows. PrintLabels
 * opens a job sized to the configured sheet, starts the first page and hands the lines to
 * PrintLabelSheet. PrintLabelSheet places one label per copy on a grid and breaks pages, and a
 * LabelPainter draws each label's content. The spans read the lines by character position, so they
 * must agree with the column widths of AddressLabelLine and TimeCardLabelLine.
 */
#include "print/forms/label_sheet.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "print/font_select.h"
#include "print/print_job.h"
#include "print/text_primitives.h"
#include "print/units.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

struct Span {
  size_t from, count;
};
// Name, street, district, city and CEP; the code at 41-51 is not printed.
constexpr Span kAddressSpans[] = {{0, 40}, {52, 40}, {93, 40}, {134, 30}, {165, std::string::npos}};
constexpr Span kTimeCardSpans[] = {{0, 40}, {41, 30}, {72, 40}};
constexpr Span kTimeCardEmployer{117, kEmployerKeyWidth};

// Characters (not bytes) of a list line, trailing spaces removed.
std::string Characters(const std::vector<char32_t>& line, const Span& s) {
  if (s.from >= line.size()) return "";
  auto begin = line.begin() + s.from;
  // A span running past the line stops at its end; a start beyond the line gives "".
  auto end = s.count == std::string::npos || s.from + s.count >= line.size() ? line.end()
                                                                             : begin + s.count;
  return TrimRight(ui::Utf8Encode(std::vector<char32_t>(begin, end)));
}

struct EmployerLabel {
  std::string name, inscription;
};

// The first employer whose trimmed key matches stops the walk by returning false; when none
// matches, name and inscription stay empty.
EmployerLabel FindEmployerLabel(const std::string& key) {
  const RegisterDef& def = EmployerRegister();
  EmployerLabel found;
  ForEachRecord(def, [&](const RecordView& r) {
    if (TrimRight(r.Field(def, kEmployerCode).substr(0, kEmployerKeyWidth)) != key) return true;
    found = {r.Field(def, kEmployerName), r.Field(def, kEmployerDocument)};
    return false;
  });
  return found;
}

void DrawAddressLabel(PrintContext& ctx, int x, int y, int width, const std::string& line) {
  std::vector<std::string> texts = AddressLabelTexts(line);
  int size = ctx.font.height;
  bool shrunk = false;
  // Uses |= rather than || so every text is measured; each text may shrink the font further, so
  // after the loop the font fits all of them.
  for (const std::string& t : texts) shrunk |= ShrinkFontToFit(ctx, t, width);
  for (const std::string& t : texts) {
    TextLeft(ctx.dc(), x, y, t);
    y += ctx.lineHeight;
  }
  // Restores the saved size and reselects the font so the next label starts at the former size;
  // the description's width is kept.
  if (shrunk) {
    ctx.font.height = size;
    SetFontPrint1(ctx, "", 0, ctx.font.width != 0, kUseContext, kUseContext, 0);
  }
}

// The label geometry in the page's pixels.
struct LabelPixels {
  int left, top, hPitch, vPitch, width, height;
};

LabelPixels ToPixels(const PrintContext& ctx, const LabelGeometry& g) {
  // The geometry is in tenths of a millimetre, so dpi / 254 is pixels per tenth; pitches and sizes
  // are truncated to whole pixels.
  double fx = ctx.surface->DpiX() / 254.0, fy = ctx.surface->DpiY() / 254.0;
  return {TenthsToPixelsX(ctx, g.leftMargin, true), TenthsToPixelsY(ctx, g.topMargin, true),
          static_cast<int>(g.horizontalPitch * fx), static_cast<int>(g.verticalPitch * fy),
          static_cast<int>(g.labelWidth * fx),      static_cast<int>(g.labelHeight * fy)};
}

bool PrintLabels(ui::Window* owner, const std::vector<std::string>& lines, int copies,
                 const LabelPainter& draw, const char* document) {
  LabelGeometry g = LoadLabelGeometry();
  PrintContext ctx;
  if (!OpenPrintJob(owner, ctx, "Tirvano", kFontKindLabel, g.pageWidth, g.pageHeight, document))
    return false;
  // PrintLabelSheet expects a started page and leaves its last page open, hence the calls around
  // it.
  ctx.dc().StartPage();
  PrintLabelSheet(ctx, g, lines, copies, draw);
  ctx.dc().EndPage();
  return ClosePrintJob(ctx);
}

}  // namespace

std::vector<std::string> AddressLabelTexts(const std::string& line) {
  std::vector<char32_t> chars = ui::Utf8Decode(line);
  std::vector<std::string> texts;
  for (const Span& s : kAddressSpans) {
    std::string t = Characters(chars, s);
    if (!t.empty()) texts.push_back(t);
  }
  return texts;
}

void PrintLabelSheet(PrintContext& ctx, const LabelGeometry& g,
                     const std::vector<std::string>& lines, int copies, const LabelPainter& draw) {
  const LabelPixels p = ToPixels(ctx, g);
  // A starting column or row below 1 counts as 1; column 2, row 3 puts the first label one pitch
  // right and two pitches down.
  int column = std::max(1, g.startColumn), row = std::max(1, g.startRow);
  int x = p.left + (column - 1) * p.hPitch, y = p.top + (row - 1) * p.vPitch;
  for (const std::string& line : lines) {
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
      // A new page starts when the sheet's rows are used up or the next label would pass the page
      // bottom; the new page begins at column 1, row 1, not at the configured start.
      if (row > g.rowsPerPage || ctx.pageHeight < y + p.height) {
        ctx.dc().EndPage();
        ctx.dc().StartPage();
        column = row = 1;
        x = p.left;
        y = p.top;
      }
      draw(ctx, x, y, p.width, line);
      // Example with 3 labels a row and a start at column 3: after the first label, column becomes
      // 4, so the next label goes to column 1 of the following row.
      if (++column > g.labelsPerRow) {
        column = 1;
        x = p.left;
        y += p.vPitch;
        ++row;
      } else {
        x += p.hPitch;
      }
    }
  }
}

bool PrintAddressLabels(ui::Window* owner, const std::vector<std::string>& lines, int copies) {
  return PrintLabels(owner, lines, copies, DrawAddressLabel, "Etiquetas de Endereço.pdf");
}

bool PrintTimeCardLabels(ui::Window* owner, const std::vector<std::string>& lines,
                         const std::string& competence) {
  auto draw = [&competence](PrintContext& ctx, int x, int y, int width, const std::string& line) {
    std::vector<char32_t> chars = ui::Utf8Decode(line);
    // The employer register is walked once for each label.
    EmployerLabel employer = FindEmployerLabel(Characters(chars, kTimeCardEmployer));
    const int L = ctx.lineHeight;
    gdi::PrintSurface& dc = ctx.dc();
    TextLeftClipped(dc, x, y, employer.name, width);
    TextLeftClipped(dc, x, y + L, employer.inscription + " - Comp: " + competence, width);
    for (int i = 0; i < 3; ++i)
      TextLeftClipped(dc, x, y + (2 + i) * L, Characters(chars, kTimeCardSpans[i]), width);
  };
  return PrintLabels(owner, lines, 1, draw, "Etiquetas de Cartão de Ponto.pdf");
}

}  // namespace tv
