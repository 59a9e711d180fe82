#pragma once
// A print job from the printer's choice to the end of its document. The
// caller starts and ends the pages in between and calls ClosePrintJob
// whenever OpenPrintJob succeeded, also when it stops early.
#include <string>

#include "platform/ui/window.h"
#include "print/print_context.h"

namespace tv {

// Chooses the printer (ReadPrinter2) with the paper in tenths of a
// millimetre, starts the document, selects the configured font of
// `fontKind`, sets 10 mm margins from the paper edge and a 0.2 mm pen. The
// printer "PDF" writes `pdfName` (default: the document name and ".pdf")
// into the output folder. False after the reason was shown, or when the
// operator cancelled.
bool OpenPrintJob(ui::Window* owner, PrintContext& ctx, const std::string& documentName,
                  int fontKind, int paperWidth, int paperHeight, const std::string& pdfName = "");

// Ends the document and releases the printer. A PDF appears under its name
// only now, and the operator is offered to open it. False when the document
// could not be completed ("Erro ao finalizar o documento.").
bool ClosePrintJob(PrintContext& ctx);

// Drops the document of a job that stops before printing anything: no
// output is left behind and nothing is shown.
void AbandonPrintJob(PrintContext& ctx);

}  // namespace tv
