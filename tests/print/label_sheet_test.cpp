// Label sheets on the recording printer: where each label goes, copies, new
// sheets, and the font shrunk for one label only.
#include <gtest/gtest.h>

#include "print/forms/label_sheet.h"
#include "registers/employer_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"
#include "tests/registers/record_builder.h"

namespace tv::test {
namespace {

struct Placed {
  int page, x, y;
  std::string line;
};

class LabelSheet : public PrintTest {
 protected:
  // 2 x 10 labels of 100 x 25,4 mm with 2 mm and 10 mm margins.
  LabelGeometry Geometry() {
    LabelGeometry g;
    g.leftMargin = 20;
    g.topMargin = 100;
    g.horizontalPitch = 1070;
    g.verticalPitch = 254;
    g.labelWidth = 1000;
    g.labelHeight = 254;
    g.labelsPerRow = 2;
    g.rowsPerPage = 10;
    g.startColumn = g.startRow = 1;
    return g;
  }
  std::vector<Placed> Print(const LabelGeometry& g, std::vector<std::string> lines, int copies) {
    EXPECT_TRUE(Open(kFontKindLabel));
    ctx_.surface->StartPage();
    std::vector<Placed> placed;
    PrintLabelSheet(ctx_, g, lines, copies,
                    [&](PrintContext& ctx, int x, int y, int, const std::string& line) {
                      placed.push_back({Doc().pages, x, y, line});
                    });
    ctx_.surface->EndPage();
    ClosePrintJob(ctx_);
    return placed;
  }
  // At 600 dpi with 118 pixels unprintable: 2 mm lies within the unprintable
  // margin (0), 10 mm is 118; 107 mm and 25,4 mm.
  static constexpr int kLeft = 0, kTop = 118, kHPitch = 2527, kVPitch = 600;
};

TEST_F(LabelSheet, StartsAtTheConfiguredPositionAndContinuesRowByRow) {
  LabelGeometry g = Geometry();
  g.startColumn = 2;
  g.startRow = 3;
  std::vector<Placed> p = Print(g, {"A", "B", "C"}, 1);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].x, kLeft + kHPitch);
  EXPECT_EQ(p[0].y, kTop + 2 * kVPitch);
  EXPECT_EQ(p[1].x, kLeft);
  EXPECT_EQ(p[1].y, kTop + 3 * kVPitch);
  EXPECT_EQ(p[2].x, kLeft + kHPitch);
  EXPECT_EQ(p[2].y, p[1].y);
}

TEST_F(LabelSheet, CopiesFillConsecutivePlacesAndAFullSheetGoesOnTheNext) {
  LabelGeometry g = Geometry();
  g.startRow = 10;
  std::vector<Placed> p = Print(g, {"A", "B"}, 3);
  ASSERT_EQ(p.size(), 6u);
  const char* lines[] = {"A", "A", "A", "B", "B", "B"};
  for (size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].line, lines[i]) << i;
  EXPECT_EQ(p[1].page, 1);
  EXPECT_EQ(p[2].page, 2);  // row 11 of a 10-row sheet
  EXPECT_EQ(p[2].x, kLeft);
  EXPECT_EQ(p[2].y, kTop);
  EXPECT_EQ(Doc().pages, 2);
}

TEST_F(LabelSheet, ARowBeyondThePrintableHeightStartsANewSheet) {
  LabelGeometry g = Geometry();
  g.rowsPerPage = 40;                                          // more rows than the page holds
  driver_->geometry.printableHeight = kTop + 3 * kVPitch - 1;  // the third row does not fit
  std::vector<Placed> p = Print(g, {"A", "B", "C", "D", "E", "F"}, 1);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[3].page, 1);
  EXPECT_EQ(p[4].page, 2);
  EXPECT_EQ(p[4].y, kTop);
}

TEST_F(LabelSheet, AddressLabelsTakeTheirTextsFromFixedPositions) {
  std::string line = std::string("José da Silva") + std::string(27, ' ') + std::string(12, '-') +
                     "Rua das Flores, 10" + std::string(22, ' ') + " " + std::string(40, ' ') +
                     " " + "Recife - PE" + std::string(19, ' ') + " 50000-000";
  std::vector<std::string> texts = AddressLabelTexts(line);
  ASSERT_EQ(texts.size(), 4u);  // the empty third text is skipped
  EXPECT_EQ(texts[0], "José da Silva");
  EXPECT_EQ(texts[1], "Rua das Flores, 10");
  EXPECT_EQ(texts[2], "Recife - PE");
  EXPECT_EQ(texts[3], "50000-000");
}

TEST_F(LabelSheet, ANameTooWideIsPrintedSmallerOnItsLabelOnly) {
  // The shipped geometry: 2 x 10 labels of 100 mm on Letter paper, "Arial" 8 pt.
  // The last text of a line runs to its end: 75 characters.
  ASSERT_TRUE(PrintAddressLabels(nullptr, {std::string(165, ' ') + std::string(75, 'W'), "Ana"}, 1))
      << Output();
  ASSERT_EQ(Doc().texts.size(), 2u);
  EXPECT_EQ(Doc().target.paper.kind, gdi::PaperKind::Letter);
  EXPECT_EQ(Doc().texts[0].font.pixelHeight, 50);  // 6 points
  EXPECT_EQ(Doc().texts[1].font.pixelHeight, 67);  // 8 points again
}

TEST_F(LabelSheet, ATimeCardLabelNamesTheEmployerOfItsLineAndTheCompetence) {
  WriteFileBytes(kEmployerFile,
                 BuildRecord(EmployerRegister(), {{kEmployerCode, "001"},
                                                  {kEmployerName, "Padaria"},
                                                  {kEmployerDocument, "11.222.333/0001-81"}}));
  std::string line = "Ana Souza" + std::string(32, ' ') + "Padeira" + std::string(24, ' ') +
                     "Manha" + std::string(40, ' ') + "001";
  ASSERT_TRUE(PrintTimeCardLabels(nullptr, {line}, "03/2025")) << Output();
  ASSERT_EQ(Doc().texts.size(), 5u);
  const char* expected[] = {"Padaria", "11.222.333/0001-81 - Comp: 03/2025", "Ana Souza",
                            "Padeira", "Manha"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Doc().texts[i].text, expected[i]);
    EXPECT_EQ(Doc().texts[i].y - Doc().texts[0].y, i * Doc().texts[0].font.pixelHeight * 23 / 20);
  }
}

}  // namespace
}  // namespace tv::test
