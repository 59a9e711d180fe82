#include "reports/sheet_chart.h"

#include <gtest/gtest.h>

#include "platform/ui/headless/recording_canvas.h"

namespace tv {
namespace {

TEST(SheetChartTest, ThreeLinesOverTheMonthsScaledToTheLargestAmount) {
  std::vector<MonthTotals> months;
  for (int m = 1; m <= 12; ++m) months.push_back({{1, m, 2025}, 1000.0 * m, 800.0 * m, 300.0 * m});
  ui::RecordingCanvas canvas;
  DrawSheetChart(canvas, 600, 300, months);
  // Legend 3, axes 2, and 11 segments for each of the three series.
  ASSERT_EQ(canvas.lines.size(), 3u + 2u + 33u);
  std::vector<std::string> texts;
  for (const ui::DrawnText& t : canvas.texts) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Bruto", "Líquido", "Encargos", "12.000,00", "0",
                                             "01/25", "02/25", "03/25", "04/25", "05/25", "06/25",
                                             "07/25", "08/25", "09/25", "10/25", "11/25",
                                             "12/25"}));
  // The gross line ends at the top of the chart, on the axis's largest amount.
  const ui::DrawnLine& lastGross = canvas.lines[5 + 10];
  const ui::DrawnText& top = canvas.texts[3];
  EXPECT_EQ(lastGross.y2, top.y);
  // Every series starts at its January value: the net lower than the gross.
  EXPECT_GT(canvas.lines[5 + 11].y1, canvas.lines[5].y1);
}

TEST(SheetChartTest, AnEmptyOrTinyPictureDrawsNothing) {
  ui::RecordingCanvas canvas;
  DrawSheetChart(canvas, 600, 300, {});
  DrawSheetChart(canvas, 20, 10, {{{1, 1, 2025}, 1, 1, 1}});
  EXPECT_TRUE(canvas.lines.empty());
}

}  // namespace
}  // namespace tv
