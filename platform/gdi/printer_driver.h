#pragma once
// The printers of the machine: the installed ones (CUPS on a desktop) and the
// built-in printer "PDF", which writes the document into a file. The current
// driver is replaceable so that tests print onto recording surfaces.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/paper.h"
#include "platform/gdi/print_surface.h"

namespace tv::gdi {

constexpr const char* kPdfPrinter = "PDF";

struct PrintTarget {
  std::string printer;
  std::string documentName;  // what the spooler shows
  PaperChoice paper;
  std::string pdfPath;  // the file the "PDF" printer writes
};

class PrinterDriver {
 public:
  virtual ~PrinterDriver() = default;
  // Installed printers, "PDF" always among them.
  virtual std::vector<std::string> Printers() = 0;
  // The default printer: the one the system names, else "PDF"; nothing only
  // when the driver cannot tell.
  virtual std::optional<std::string> DefaultPrinter() = 0;
  // A surface for the printer, or null when it cannot be had.
  virtual std::unique_ptr<PrintSurface> Open(const PrintTarget& target) = 0;
};

// The driver in use: the one installed last, else the system's.
PrinterDriver& CurrentPrinterDriver();
// Installs a driver (null puts the system's back) and returns the former one.
std::unique_ptr<PrinterDriver> SetPrinterDriver(std::unique_ptr<PrinterDriver> driver);

// The system's driver: CUPS printers and "PDF" through Qt Print Support.
std::unique_ptr<PrinterDriver> MakeSystemPrinterDriver();

}  // namespace tv::gdi
