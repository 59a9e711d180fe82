/*
 * Opens and closes one print job around a PrintContext. OpenPrintJob fills the context, the caller
 * prints the pages, and ClosePrintJob or AbandonPrintJob releases the surface and the wait cursor.
 */
#include "print/print_job.h"

#include "platform/gdi/printer_driver.h"
#include "platform/ui/backend.h"
#include "platform/ui/message_box.h"
#include "print/font_select.h"
#include "print/printer_select.h"
#include "print/units.h"

namespace tv {
namespace {

constexpr int kMarginTenths = 100;  // 10 mm from the paper edge

void OfferToOpen(const std::string& path) {
  int answer = ui::MessageBox(nullptr, "Arquivo gravado:\n" + path + "\n\nDeseja abrir o arquivo?",
                              "Imprimir", ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
  if (answer == ui::kAnswerYes && !ui::CurrentBackend().OpenExternal(path))
    ui::MessageBox(nullptr, "Erro ao abrir o arquivo.", "Arquivo", ui::kIconError);
}

}  // namespace

bool OpenPrintJob(ui::Window* owner, PrintContext& ctx, const std::string& documentName,
                  int fontKind, int paperWidth, int paperHeight, const std::string& pdfName) {
  // The context is reset first, so nothing of an earlier job survives.
  ctx = PrintContext{};
  ctx.status =
      ReadPrinter2(owner, ctx, documentName, pdfName.empty() ? documentName + ".pdf" : pdfName,
                   paperWidth, paperHeight, PrinterPurpose::Printing);
  if (!ctx.status) return false;
  if (!ctx.surface->StartDoc()) {
    ui::MessageBox(owner, "Erro ao iniciar o documento.", "StartDoc", ui::kIconError);
    // With the surface dropped here, a later ClosePrintJob returns false without touching the
    // printer.
    ctx.surface.reset();
    return false;
  }
  ctx.hourglass = std::make_unique<WaitCursor>();

  ctx.font = LoadPrintFont(fontKind).font;
  ctx.textColour = 0;
  SetFontPrint1(ctx, "", 0, false, kUseContext, kUseContext, 0);

  ctx.pageNumber = 0;
  ctx.left = TenthsToPixelsX(ctx, kMarginTenths, true);
  ctx.top = TenthsToPixelsY(ctx, kMarginTenths, true);
  ctx.pageWidth = ctx.surface->PrintableWidth();
  ctx.pageHeight = ctx.surface->PrintableHeight();
  // 2/254 inch is 0.2 mm; at 600 dpi this gives 1200 / 254, truncated to 4 pixels.
  ctx.penWidth = static_cast<int>(2LL * ctx.surface->DpiY() / 254);
  return true;
}

bool ClosePrintJob(PrintContext& ctx) {
  if (!ctx.surface) return false;
  bool ended = ctx.surface->EndDoc();
  // The surface and the hourglass are released before any message box, so the wait cursor is gone
  // while the operator reads it.
  ctx.surface.reset();
  ctx.hourglass.reset();
  if (!ended) {
    ui::MessageBox(nullptr, "Erro ao finalizar o documento.", "EndDoc", ui::kIconError);
    return false;
  }
  // The PDF is offered only after EndDoc has succeeded.
  if (ctx.printer == gdi::kPdfPrinter) OfferToOpen(ctx.pdfPath);
  return true;
}

void AbandonPrintJob(PrintContext& ctx) {
  if (ctx.surface) ctx.surface->AbortDoc();
  ctx.surface.reset();
  ctx.hourglass.reset();
}

}  // namespace tv
