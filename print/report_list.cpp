/*
 * Prints a report window's list. PrintReportList opens the job and fits the columns, PrintEntry
 * prints one entry's list over as many pages as it needs, and ReportHeader draws each page's
 * header, ending and starting pages for continuations. Listing is a y cursor that prints one line
 * per lineHeight from the left margin; a page break replaces it with one that starts under the new
 * header. The font switches to bold for the caption and back to the context's font before the
 * listing lines.
 */
#include "print/report_list.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "print/fit_columns.h"
#include "print/font_select.h"
#include "print/line_primitives.h"
#include "print/page_header.h"
#include "print/print_job.h"
#include "print/text_primitives.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr size_t kWholeLine = std::string::npos;
constexpr size_t kMaxCaption = 90;
constexpr int kSectorControl = 105;

// columns is what FitColumns must make fit, and characters may be fewer. Report 210 fits 86
// columns but prints 73 characters of each line, while kWholeLine prints lines uncut.
struct ReportWidth {
  int columns;        // what FitColumns makes fit
  size_t characters;  // what is printed of each line
  bool selectedOnly;
};

ReportWidth WidthOf(int reportId) {
  switch (reportId) {
    case 110:
      return {99, 99, false};
    case 117:
    case 217:
      return {82, 82, false};
    case 210:
      return {86, 73, true};
    case 413:
      return {86, 80, true};
    case 417:
      return {86, 83, false};
    case 426:
      return {96, kWholeLine, false};
    default:
      return {86, kWholeLine, false};
  }
}

// Reports that print the employer block.
bool IsEmployerReport(int reportId) {
  return reportId == 117 || reportId == 413 || (reportId >= 420 && reportId <= 425);
}

// The text is cut and padded to exactly `width` characters, so the label after it lines up in the
// fixed-pitch font.
std::string Field(const std::string& text, size_t width) {
  return PadRight(CutCharacters(text, width), width);
}

// Empty when the window or the control is missing.
std::string WindowText(const ReportWindow& r, int id, size_t maxChars) {
  return r.window && ui::HasControl(*r.window, id) ? ui::GetText(*r.window, id, maxChars) : "";
}

class Listing {
 public:
  Listing(PrintContext& ctx, int y) : ctx_(&ctx), y_(y) {}
  void Line(const std::string& text) {
    TextLeft(ctx_->dc(), ctx_->left, y_, text);
    y_ += ctx_->lineHeight;
  }
  int y() const { return y_; }

 private:
  PrintContext* ctx_;
  int y_;
};

void PrintEmployerBlock(const ReportWindow& r, Listing& out) {
  const ReportEmployer& e = r.employer;
  out.Line("Empresa:   " + Field(e.name, 41) + e.inscriptionLabel + ": " + e.inscription);
  out.Line("Endereço:  " + Field(e.address, 41) + "Bairro: " + e.district);
  std::string city = e.city + " - " + e.state;
  if (r.reportId == 117) {
    out.Line("Município: " + city);
  } else {
    // Report 425 labels its period "Ano" and the others "Competência"; report 117 prints no
    // period.
    out.Line("Município: " + Field(city, 40) + " " + (r.reportId == 425 ? "Ano" : "Competência") +
             ": " + r.period);
  }
  std::string sector = WindowText(r, kSectorControl, kWholeLine);
  if (r.reportId >= 420 && r.reportId <= 424 && !sector.empty()) out.Line("Setor:     " + sector);
  out.Line("");
  out.Line("");
}

// Line i begins a block of report 422 that would pass `limit`.
bool BlockPassesLimit(const ReportWindow& r, int list, int i, int y, int lineHeight, int limit) {
  const ui::Dialog& d = *r.window;
  // Only lines of report 422 that begin with "=" start a block.
  if (r.reportId != 422 || ui::ItemText(d, list, i).rfind('=', 0) != 0) return false;
  int end = i + 1, count = ui::ItemCount(d, list);
  while (end < count && ui::ItemText(d, list, end).rfind('=', 0) != 0) ++end;
  // The block runs to the next "=" line or the end of the list. With y 3000, lineHeight 50 and ten
  // lines it reaches 3500, past a limit of 3200.
  return y + (end - i) * lineHeight > limit;
}

void PrintEntry(PrintContext& ctx, const ReportWindow& r) {
  const ReportWidth width = WidthOf(r.reportId);
  const ui::Dialog& d = *r.window;
  ctx.dc().StartPage();
  // Each entry numbers its pages from 1.
  ctx.pageNumber = 1;
  Listing out(ctx, ReportHeader(ctx, r, kFirstPage));
  // A new page begins when fewer than five line heights are left.
  const int limit = ctx.pageHeight - 5 * ctx.lineHeight;
  for (int i = 0, n = ui::ItemCount(d, r.listId); i < n; ++i) {
    if (width.selectedOnly && !ui::IsChosen(d, r.listId, i)) continue;
    int y = out.y();
    // Setting y to pageHeight forces the page break below.
    if (BlockPassesLimit(r, r.listId, i, y, ctx.lineHeight, limit)) y = ctx.pageHeight;
    // Assigning a new Listing continues at the first line under the new page's header.
    if (y >= limit) out = Listing(ctx, ReportHeader(ctx, r, kContinuationPage));
    out.Line(CutCharacters(ui::ItemText(d, r.listId, i), width.characters));
  }
  if (r.reportId == 413 || r.reportId == 430) {
    // The total goes half a line under the last line, reading at most 20 characters of control 132
    // and 11 of control 140.
    Listing total(ctx, out.y() + ctx.lineHeight / 2);
    std::string text = "Valor total: R$ " + WindowText(r, 132, 20);
    if (r.reportId == 413) text += " - Data crédito: " + WindowText(r, 140, 11);
    total.Line(text);
  }
  ctx.dc().EndPage();
}

}  // namespace

int ReportHeader(PrintContext& ctx, const ReportWindow& r, int kind) {
  int y = ctx.top;
  if (kind == kContinuationPage) {
    ctx.dc().EndPage();
    ctx.dc().StartPage();
    // Continuation pages are counted only when pages are numbered.
    if (ctx.pageNumber > 0) ++ctx.pageNumber;
  }
  y = PageHeader(ctx, ctx.left, y, r.title, 0, 1);
  if (r.reportId > 0) {
    SetFontPrint1(ctx, "Times New Roman", 11, false, kUseBold, kUseNormal, 0);
    y += ctx.lineHeight / 2;
    TextCentre(ctx.dc(), ctx.pageWidth / 2, y,
               CutCharacters(r.window ? r.window->caption : "", kMaxCaption));
    y += ctx.lineHeight;
    DrawLine(ctx, ctx.left, y, ctx.pageWidth - ctx.left, y);
    y += ctx.lineHeight;
  }
  // Returns to the context's font after the bold caption.
  SetFontPrint1(ctx, "", 0, ctx.font.width != 0, kUseContext, kUseContext, 0);
  Listing out(ctx, y);
  if (IsEmployerReport(r.reportId)) PrintEmployerBlock(r, out);
  if (r.reportId == 426) {
    out.Line("Competência: " + r.period);
    out.Line("");
    out.Line("");
  }
  if (!r.heading.empty()) {
    out.Line(r.heading);
    // The rule has as many dashes as the heading has characters, with no cap here.
    out.Line(std::string(ui::Utf8Length(r.heading), '-'));
    out.Line("");
  }
  return out.y();
}

bool PrintReportList(ui::Window* owner, const ReportWindow& r, bool allSelected) {
  if (!r.window || !ui::HasControl(*r.window, r.listId)) return false;
  PrintContext ctx;
  if (!OpenPrintJob(owner, ctx, "Tirvano", kFontKindFixed, 0, 0)) return false;
  if (!FitColumns(owner, ctx, WidthOf(r.reportId).columns)) {
    // The job is abandoned rather than closed, so no output is left when the columns do not fit.
    AbandonPrintJob(ctx);
    return false;
  }
  if (allSelected && r.rebuild) {
    // The selection is read from list 400, while PrintEntry prints r.listId after rebuild has
    // filled it for entry i.
    for (int i = 0, n = ui::ItemCount(*r.window, kReportList); i < n; ++i) {
      if (!ui::IsChosen(*r.window, kReportList, i)) continue;
      r.rebuild(i);
      PrintEntry(ctx, r);
    }
  } else {
    PrintEntry(ctx, r);
  }
  return ClosePrintJob(ctx);
}

}  // namespace tv
