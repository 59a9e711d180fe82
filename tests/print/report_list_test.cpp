// Report windows printed as listings on the recording printer and exported
// as an HTML page.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/controls.h"
#include "print/report_html.h"
#include "print/report_list.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"

namespace tv::test {
namespace {

// Builds a report window from a template holding a multi-select list box and two edits, fills the
// list, and checks what PrintReportList draws on the recording printer and what ExportReportHtml
// writes to disk. Report fills the list and the ReportWindow fields that the printer and the
// exporter read, and TextsStartingWith finds drawn texts by their prefix. Each assertion reads
// Doc(), the document the driver recorded last, so it has to follow the call that printed.
constexpr char kReportTemplate[] =
    "DIALOG TREPORT \"Remessa Bancária\" 0 0 300 200\n"
    "LISTBOX 400 \"\" 0 0 290 150 MULTISEL\n"
    "EDIT 132 \"\" 0 160 50 12\n"
    "EDIT 140 \"\" 60 160 50 12\n"
    "END\n";

class ReportList : public PrintTest {
 protected:
  // Each item is a three-digit zero-padded index, a space and then width. With the default width,
  // i = 7 gives "007 " followed by 100 x, which is 104 characters. A count of 0 leaves the list
  // empty so that a test can fill it itself.
  ReportWindow Report(int id, int lines, const std::string& width = std::string(100, 'x')) {
    ui::Dialog& d = MakeDialog(kReportTemplate);
    for (int i = 0; i < lines; ++i) {
      char number[32];
      std::snprintf(number, sizeof number, "%03d ", i);
      ui::AddItem(d, kReportList, number + width);
    }
    ReportWindow r;
    r.window = &d;
    r.reportId = id;
    r.title = "Relatório";
    r.heading = "Cód Nome";
    r.employer = {"Padaria", "CNPJ", "11.222.333/0001-81", "Rua A 10", "Centro", "Recife", "PE"};
    r.period = "03/2025";
    return r;
  }
  // rfind(prefix, 0) can only match at position 0, so this is a prefix test that never scans the
  // rest of the text. The pointers point into Doc().texts and are valid only until another
  // document is recorded.
  std::vector<const gdi::RecordedText*> TextsStartingWith(const std::string& prefix) {
    std::vector<const gdi::RecordedText*> found;
    for (const gdi::RecordedText& t : Doc().texts)
      if (t.text.rfind(prefix, 0) == 0) found.push_back(&t);
    return found;
  }
};

TEST_F(ReportList, ABankListingPrintsItsSelectedLinesWithTheEmployerOnEveryPage) {
  ReportWindow r = Report(413, 150);
  for (int i = 1; i < 150; i += 2) ui::SetChosen(*r.window, kReportList, i, true);
  ui::SetText(*r.window, 132, "1.234,56");
  ui::SetText(*r.window, 140, "05/03/2025");
  ASSERT_TRUE(PrintReportList(nullptr, r, false)) << Output();
  ASSERT_EQ(Doc().pages, 2);

  std::vector<const gdi::RecordedText*> lines;
  // Only list lines have a digit first and a space fourth, as in "001 x…". Headings fail this
  // test, and so does the one-character page number.
  for (const gdi::RecordedText& t : Doc().texts)
    if (t.text.size() > 3 && t.text[3] == ' ' && isdigit(static_cast<unsigned char>(t.text[0])))
      lines.push_back(&t);
  ASSERT_EQ(lines.size(), 75u);
  // Every listed line must end above a band of five 95-pixel lines at the foot of the printable
  // area.
  const int limit = driver_->geometry.printableHeight - 5 * 95;  // 95: the line of 10 points
  for (size_t i = 0; i < lines.size(); ++i) {
    char number[32];
    // Maps the filtered order back to the chosen items: i = 0 gives "001" and i = 74 gives "149".
    std::snprintf(number, sizeof number, "%03zu ", 2 * i + 1);
    // The 104-character item is cut to 80 characters: the four-character number plus 76 x.
    EXPECT_EQ(lines[i]->text, number + std::string(76, 'x'));  // selected, cut to 80
    EXPECT_LT(lines[i]->y, limit);
  }
  auto employer = TextsStartingWith("Empresa:   Padaria");
  ASSERT_EQ(employer.size(), 2u);
  EXPECT_EQ(employer[1]->page, 2);
  // "Empresa:   Padaria" is 18 characters, so after 34 spaces the CNPJ label starts at column 52.
  EXPECT_EQ(employer[0]->text,
            "Empresa:   Padaria" + std::string(34, ' ') + "CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(TextsStartingWith("Município: Recife - PE")[0]->text,
            "Município: Recife - PE" + std::string(29, ' ') + " Competência: 03/2025");
  auto total = TextsStartingWith("Valor total");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0]->text, "Valor total: R$ 1.234,56 - Data crédito: 05/03/2025");
  // The total is a line and a half below the last listed line: 95 + 95 / 2 = 95 + 47 = 142 pixels.
  EXPECT_EQ(total[0]->y, lines.back()->y + 95 + 95 / 2);
  EXPECT_EQ(TextsStartingWith("Remessa Bancária").size(), 2u);  // the caption on each page
  // Every list line starts with 0 or 1, so the first text that starts with "2" is the second
  // page's number.
  EXPECT_EQ(TextsStartingWith("2")[0]->page, 2);                // the page number
}

// After 45 plain lines, a block headed by "=bloco" and its 20 lines must move to page 2 as a
// whole.
TEST_F(ReportList, AVacationBlockIsNotSplitAcrossPages) {
  ReportWindow r = Report(422, 0);
  for (int i = 0; i < 45; ++i) ui::AddItem(*r.window, kReportList, "linha");
  ui::AddItem(*r.window, kReportList, "=bloco");
  for (int i = 0; i < 20; ++i) ui::AddItem(*r.window, kReportList, "parte do bloco");
  ASSERT_TRUE(PrintReportList(nullptr, r, false)) << Output();
  auto block = TextsStartingWith("=bloco");
  ASSERT_EQ(block.size(), 1u);
  EXPECT_EQ(block[0]->page, 2);
  for (const gdi::RecordedText* t : TextsStartingWith("parte")) EXPECT_EQ(t->page, 2);
}

TEST_F(ReportList, AListingThatDoesNotFitLeavesNoDocument) {
  ReportWindow r = Report(426, 3);
  // Narrows the page so the listing's font cannot fit it. The job must be aborted after the
  // warning and must leave no page.
  driver_->geometry.printableWidth = 1000;
  EXPECT_FALSE(PrintReportList(nullptr, r, false));
  EXPECT_EQ(Output(), "[Aviso] A fonte selecionada é muito larga e não cabe o texto. -> ok\n");
  EXPECT_TRUE(Doc().aborted);
  EXPECT_EQ(Doc().pages, 0);
}

TEST_F(ReportList, TheHtmlExportWritesThePageOrStopsOnALongLine) {
  ReportWindow r = Report(417, 2);
  std::string path = ExportReportHtml(nullptr, r);
  ASSERT_FALSE(path.empty()) << Output();
  std::string html = FileBytes(path);
  // rfind(…, 0) == 0 means the file starts with this head. The 104-character item appears there as
  // 83 characters.
  EXPECT_EQ(html.rfind("<html><head><title>Tavu</title></head>\r\n<body><table><tr><td>"
                       "<font style=\"font-size:14px\"><b>Relat\xF3rio<br>Remessa Banc\xE1ria"
                       "</b></font><hr color=\"#AAAAAA\">\r\n"
                       "<font style=\"font-size:12px\"><pre>\r\n"
                       "<font color=\"#0000AA\">C\xF3"
                       "d Nome</font>\r\n--------\r\n"
                       "000 " +
                           std::string(79, 'x') + "\r\n",
                       0),
            0u)
      << html;
  EXPECT_NE(html.find("</pre></font>\r\n"), std::string::npos);

  // A 491-character line makes the second export fail with an empty path. The file that the first
  // export wrote at path is then empty.
  ui::AddItem(*r.window, kReportList, std::string(491, 'y'));
  EXPECT_EQ(ExportReportHtml(nullptr, r), "");
  EXPECT_NE(Output().find("[Arquivo] String muito grande. -> ok"), std::string::npos) << Output();
  EXPECT_EQ(FileBytes(path), "");
}

}  // namespace
}  // namespace tv::test
