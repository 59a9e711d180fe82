#pragma once
// Printing on the system's driver to the built-in printer "PDF", chosen in
// BOXPRIDLG (printer mode 3), in a fresh working folder; the output is read
// back with poppler's command-line tools.
#include <cstdio>
#include <memory>
#include <string>

#include "admin/config_file.h"
#include "platform/gdi/printer_driver.h"
#include "resources/resources.h"
#include "store/data_folder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// The rows of `pdffonts` whose font is not embedded (the "emb" column).
inline std::string FontsNotEmbedded(const std::string& pdf) {
  std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
  size_t header = fonts.find('\n');
  size_t emb = fonts.find("emb");
  std::string missing;
  if (header == std::string::npos || emb == std::string::npos) return fonts;
  size_t row = fonts.find('\n', header + 1);  // past the rule under the header
  while (row != std::string::npos && row + 1 < fonts.size()) {
    size_t end = fonts.find('\n', row + 1);
    std::string line = fonts.substr(row + 1, end - row - 1);
    if (line.size() > emb + 3 && line.compare(emb, 3, "yes") != 0) missing += line + "\n";
    row = end;
  }
  return missing;
}

class PdfPrint : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetProductRoot(Folder());
    resources::RegisterDialogs();
    former_ = gdi::SetPrinterDriver(gdi::MakeSystemPrinterDriver());
    ASSERT_TRUE(EnsureConfigFile());
    ASSERT_TRUE(SetPrinterMode(nullptr, 3));
  }
  void TearDown() override {
    gdi::SetPrinterDriver(std::move(former_));
    HeadlessTest::TearDown();
  }
  // The file the printer "PDF" writes in the output folder.
  std::string OutputPdf(const std::string& name) { return Folder() + "/Arquivos/" + name; }
  std::unique_ptr<gdi::PrinterDriver> former_;
};

}  // namespace tv::test
