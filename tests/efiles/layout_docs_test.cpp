// docs/SEFIP_CAGED.md and docs/RAIS_DIRF.md list every declared record field by field: the page
// and the tables the files are written and read by cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "efiles/caged/caged_layout.h"
#include "efiles/dirf/dirf_records.h"
#include "efiles/rais/rais_layout.h"
#include "efiles/sefip/sefip_layout.h"

namespace tv {
namespace {

// Gives each FieldFormat the word the docs table uses; the final empty return is reached only for
// a value outside the enumerators.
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
  // Header and separator rows; the row layout must match the page byte for byte, because the test
  // searches the page for this exact text.
  std::string table = "| Position | Width | Field | Format | Content |\n|---|---|---|---|---|\n";
  for (const LayoutField& f : layout.fields) {
    // Content is the field's source; a constant is shown quoted, or as "spaces" when it is empty,
    // and a field that allows blanks gets "; spaces when empty" appended.
    std::string content = f.source;
    if (f.format == FieldFormat::kFixed)
      content = f.source.empty() ? "spaces" : "\"" + f.source + "\"";
    if (f.blankAllowed) content += "; spaces when empty";
    // For example, a numeric field at position 3 of width 5 with source code renders as "| 3 | 5 |
    // codigo | numeric | code |".
    table += "| " + std::to_string(f.position) + " | " + std::to_string(f.width) + " | " + f.name +
             " | " + FormatName(f.format) + " | " + content + " |\n";
  }
  return table;
}

std::string Page(const std::string& name) {
  // TV_ROOT_DIR is pasted before the path. A page that cannot be read yields an empty string, so
  // every search fails and the test prints the text the page should hold.
  std::ifstream in(TV_ROOT_DIR "/docs/" + name);
  std::stringstream page;
  page << in.rdbuf();
  return page.str();
}

TEST(LayoutDocsTest, ThePagesShowEveryDeclaredRecord) {
  struct {
    const char* page;
    // Each page names the layout lists it must document; SEFIP, GRRF and CAGED share one page.
    std::vector<const std::vector<const RecordLayout*>*> layouts;
  } pages[] = {{"SEFIP_CAGED.md", {&SefipLayouts(), &GrrfLayouts(), &CagedLayouts()}},
               {"RAIS_DIRF.md", {&RaisLayouts()}}};
  for (const auto& p : pages) {
    std::string page = Page(p.page);
    for (const auto* layouts : p.layouts)
      for (const RecordLayout* layout : *layouts) {
        std::string heading =
            std::string("### ") + layout->file + " record " + layout->record + "\n\n";
        // The heading and the table must appear together and exactly, so a changed field, width or
        // position fails until the page is updated, and the failure message gives the text to
        // paste.
        EXPECT_NE(page.find(heading + DocTable(*layout)), std::string::npos)
            << "docs/" << p.page << " should hold:\n"
            << heading << DocTable(*layout);
      }
  }
}

// The table of a DIRF record as the page shows it.
std::string DocTable(const DelimitedRecord& record) {
  // DIRF records are delimited rather than fixed-width, so they are shown by order, counted from
  // 1, instead of by position and width.
  std::string table = "| Order | Field | Content |\n|---|---|---|\n";
  int order = 0;
  for (const DelimitedField& f : record.fields)
    table += "| " + std::to_string(++order) + " | " + f.name + " | " + f.source + " |\n";
  return table;
}

TEST(LayoutDocsTest, ThePageShowsEveryDirfRecord) {
  std::string page = Page("RAIS_DIRF.md");
  for (const DelimitedRecord* record : DirfRecords()) {
    // DIRF headings use four hashes, where the fixed-width records use three.
    std::string heading = std::string("#### DIRF record ") + record->name + "\n\n";
    EXPECT_NE(page.find(heading + DocTable(*record)), std::string::npos)
        << "docs/RAIS_DIRF.md should hold:\n"
        << heading << DocTable(*record);
  }
}

}  // namespace
}  // namespace tv
