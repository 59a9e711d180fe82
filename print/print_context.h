#pragma once
// One print job: the printer's surface, the margins and page size in device
// pixels, the current font and the page counter. Owned by the printing
// command (a local), filled by OpenPrintJob and emptied by ClosePrintJob.
#include <memory>
#include <string>

#include "admin/print_fonts.h"
#include "platform/gdi/print_surface.h"
#include "store/wait_cursor.h"

namespace tv {

struct PrintContext {
  int status = 0;      // non-zero: a printer was obtained
  int left = 0;        // left margin, x of text lines
  int top = 0;         // first y of a page
  int pageWidth = 0;   // printable width
  int pageHeight = 0;  // printable height
  int lineHeight = 0;  // character height + external leading of the current font
  int pageNumber = 0;  // 0: pages are not numbered
  LogFont font;        // height in points, negative (-10 = 10 pt); width 0 = natural
  long textColour = 0;
  int penWidth = 1;
  std::string printer;
  std::string pdfPath;  // the file written when the printer is "PDF"
  std::unique_ptr<gdi::PrintSurface> surface;
  std::unique_ptr<WaitCursor> hourglass;  // from the start of the document to its end

  gdi::PrintSurface& dc() { return *surface; }
};

}  // namespace tv
