// A build without Qt has no system printers: the recording driver stands in.
#include "platform/gdi/printer_driver.h"
#include "platform/gdi/recording_printer.h"

namespace tv::gdi {

std::unique_ptr<PrinterDriver> MakeSystemPrinterDriver() {
  return std::make_unique<RecordingPrinterDriver>();
}

}  // namespace tv::gdi
