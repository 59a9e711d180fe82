#pragma once
// Choosing the printer of a job by the configured printer mode:
//   0 the default printer, 1 the print dialog, 2 the default printer by
//   name, 3 the program's own list (BOXPRIDLG).
// Modes 0 and 1 stand for the system print dialog, modes 2 and 3 ("w11")
// avoid it. The built-in printer "PDF" writes into the output folder.
#include <string>

#include "platform/ui/window.h"
#include "print/print_context.h"

namespace tv {

enum class PrinterPurpose { Printing = 0, DefaultPrinter = 9 };

// Chooses the printer and opens its surface with the paper into ctx
// (printer, pdfPath, surface); the "PDF" printer writes `pdfName` in the
// output folder. A paper width of -2 always asks for the printer; asking for
// the default printer skips the dialogs (modes 0 and 1 become 0, 2 and 3
// become 2). False after the reason was shown, or silently when the operator
// cancelled.
bool ReadPrinter2(ui::Window* owner, PrintContext& ctx, const std::string& documentName,
                  const std::string& pdfName, int paperWidth, int paperHeight,
                  PrinterPurpose purpose);

// BOXPRIDLG: the installed printers, the default one selected. The chosen
// name, or empty when the operator closed the dialog.
std::string ChoosePrinterFromList(ui::Window* owner);

}  // namespace tv
