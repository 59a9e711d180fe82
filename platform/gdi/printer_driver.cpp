#include "platform/gdi/printer_driver.h"

namespace tv::gdi {
namespace {
std::unique_ptr<PrinterDriver>& Installed() {
  static std::unique_ptr<PrinterDriver> driver;
  return driver;
}
}  // namespace

PrinterDriver& CurrentPrinterDriver() {
  if (!Installed()) Installed() = MakeSystemPrinterDriver();
  return *Installed();
}

std::unique_ptr<PrinterDriver> SetPrinterDriver(std::unique_ptr<PrinterDriver> driver) {
  std::unique_ptr<PrinterDriver> former = std::move(Installed());
  Installed() = std::move(driver);
  return former;
}

}  // namespace tv::gdi
