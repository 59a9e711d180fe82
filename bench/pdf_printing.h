#pragma once
// What the printing benchmarks share: a scratch data folder entered, the
// headless backend recording the message boxes, the system's printers with
// BOXPRIDLG (printer mode 3), so that a script chooses the printer "PDF".
#include <sstream>
#include <string>

#include "admin/config_file.h"
#include "platform/gdi/printer_driver.h"
#include "platform/ui/headless/headless_backend.h"
#include "resources/resources.h"
#include "scratch_folder.h"
#include "store/data_folder.h"

namespace bench {

class PdfPrinting {
 public:
  explicit PdfPrinting(const std::string& name) : folder_(name), backend_(messages_) {
    if (!folder_.ok() || !folder_.Enter()) return;
    tv::ui::SetBackend(&backend_);
    tv::SetProductRoot(folder_.path());
    tv::resources::RegisterDialogs();
    tv::gdi::SetPrinterDriver(tv::gdi::MakeSystemPrinterDriver());
    ok_ = tv::EnsureConfigFile() && tv::SetPrinterMode(nullptr, 3);
  }
  ~PdfPrinting() { tv::ui::SetBackend(nullptr); }

  bool ok() const { return ok_; }
  // Where the printer "PDF" writes.
  std::string Output() const { return folder_.path() + "/Arquivos/"; }
  tv::ui::HeadlessBackend& backend() { return backend_; }
  std::string Messages() const { return messages_.str(); }

 private:
  ScratchFolder folder_;
  std::ostringstream messages_;
  tv::ui::HeadlessBackend backend_;
  bool ok_ = false;
};

}  // namespace bench
