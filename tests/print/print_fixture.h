#pragma once
// Print jobs on a recording printer: the installed printer "Laser" (the
// default) and "PDF", 600 dpi, 5 mm unprintable margins, in a fresh working
// folder whose configuration asks for the default printer (mode 0).
#include <memory>

#include "admin/config_file.h"
#include "platform/gdi/recording_printer.h"
#include "print/print_job.h"
#include "resources/resources.h"
#include "store/data_folder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

class PrintTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetProductRoot(Folder());
    resources::RegisterDialogs();
    auto driver = std::make_unique<gdi::RecordingPrinterDriver>();
    driver->installed = {"Laser"};
    driver->defaultPrinter = "Laser";
    driver_ = driver.get();
    former_ = gdi::SetPrinterDriver(std::move(driver));
    ASSERT_TRUE(EnsureConfigFile());
    ASSERT_TRUE(SetPrinterMode(nullptr, 0));
  }
  void TearDown() override {
    gdi::SetPrinterDriver(std::move(former_));
    HeadlessTest::TearDown();
  }

  // A job on the default printer with the font kind's configured font
  // (kind 0: "Courier New" 10 pt, 83 pixels, 49 pixels a character).
  bool Open(int fontKind = 0, int paperWidth = 0, int paperHeight = 0) {
    return OpenPrintJob(nullptr, ctx_, "Tirvano", fontKind, paperWidth, paperHeight);
  }
  gdi::RecordedDocument& Doc() { return *driver_->documents.back(); }

  gdi::RecordingPrinterDriver* driver_ = nullptr;
  PrintContext ctx_;

 private:
  std::unique_ptr<gdi::PrinterDriver> former_;
};

}  // namespace tv::test
