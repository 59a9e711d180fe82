/*
 * Shows the default printer's resolution and sizes in a message box, from a local context that
 * ReadPrinter2 fills. The surface is released when the context goes out of scope.
 */
#include "print/printer_info.h"

#include <cstdio>
#include <string>

#include "platform/ui/message_box.h"
#include "print/printer_select.h"

namespace tv {
namespace {

std::string Centimetres(int pixels, int dpi) {
  char text[32];
  // A dpi of 0 or less is taken as 96, and the decimal point becomes a comma: 100 pixels at 300
  // dpi read "0,85".
  std::snprintf(text, sizeof text, "%.2f", pixels * 2.54 / (dpi > 0 ? dpi : 96));
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

bool ShowPrinterInfo(ui::Window* owner) {
  PrintContext ctx;
  if (!ReadPrinter2(owner, ctx, "Tirvano", "Tirvano.pdf", 0, 0, PrinterPurpose::DefaultPrinter))
    return false;
  gdi::PrintSurface& dc = *ctx.surface;
  char text[200];
  // Millimetres are truncated: 4960 pixels at 600 dpi give 209.
  std::snprintf(text, sizeof text,
                "Resolução: %d x %d dpi\nPágina: %d x %d mm\nÁrea não imprimível: %s x %s cm",
                dc.DpiX(), dc.DpiY(), static_cast<int>(dc.PrintableWidth() * 25.4 / dc.DpiX()),
                static_cast<int>(dc.PrintableHeight() * 25.4 / dc.DpiY()),
                Centimetres(dc.OffsetX(), dc.DpiX()).c_str(),
                Centimetres(dc.OffsetY(), dc.DpiY()).c_str());
  ui::MessageBox(owner, text, "Impressora", ui::kIconInformation);
  return true;
}

}  // namespace tv
