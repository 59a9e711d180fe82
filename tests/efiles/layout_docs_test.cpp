// docs/SEFIP_CAGED.md lists every declared record field by field: the page
// and the tables the files are written and read by cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "efiles/caged/caged_layout.h"
#include "efiles/sefip/sefip_layout.h"

namespace tv {
namespace {

const char* FormatName(FieldFormat f) {
  switch (f) {
    case FieldFormat::kNumeric:
      return "numeric";
    case FieldFormat::kAlpha:
      return "text";
    case FieldFormat::kDate:
      return "date DDMMYYYY";
    case FieldFormat::kMonth:
      return "month YYYYMM";
    case FieldFormat::kCents:
      return "amount in cents";
    case FieldFormat::kFixed:
      return "constant";
  }
  return "";
}

// The table of a record as the page shows it.
std::string DocTable(const RecordLayout& layout) {
  std::string table = "| Position | Width | Field | Format | Content |\n|---|---|---|---|---|\n";
  for (const LayoutField& f : layout.fields) {
    std::string content = f.source;
    if (f.format == FieldFormat::kFixed)
      content = f.source.empty() ? "spaces" : "\"" + f.source + "\"";
    if (f.blankAllowed) content += "; spaces when empty";
    table += "| " + std::to_string(f.position) + " | " + std::to_string(f.width) + " | " + f.name +
             " | " + FormatName(f.format) + " | " + content + " |\n";
  }
  return table;
}

TEST(LayoutDocsTest, ThePageShowsEveryDeclaredRecord) {
  std::ifstream in(TV_ROOT_DIR "/docs/SEFIP_CAGED.md");
  std::stringstream page;
  page << in.rdbuf();
  for (const auto* layouts : {&SefipLayouts(), &GrrfLayouts(), &CagedLayouts()})
    for (const RecordLayout* layout : *layouts) {
      std::string heading =
          std::string("### ") + layout->file + " record " + layout->record + "\n\n";
      EXPECT_NE(page.str().find(heading + DocTable(*layout)), std::string::npos)
          << "docs/SEFIP_CAGED.md should hold:\n"
          << heading << DocTable(*layout);
    }
}

}  // namespace
}  // namespace tv
