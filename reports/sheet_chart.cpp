/*
 * Draws a line chart of monthly totals on a canvas, with one line for each kSeries entry. Each
 * series reads its value from MonthTotals through a pointer to member, so a new series is one
 * table entry. The vertical scale runs from zero at the bottom axis up to the largest value of any
 * series in any month. Months are spread evenly across the width, with MM/YY labels under the
 * axis. Nothing is drawn when there are no months, or when no area is left after the margins, the
 * legend rows and the label row.
 */
#include "reports/sheet_chart.h"

#include <algorithm>
#include <cstdio>

#include "text/numbers.h"

namespace tv {
namespace {

constexpr ui::Color kAxis{0, 0, 0};
constexpr ui::Color kGross{0, 70, 160};
constexpr ui::Color kNet{0, 130, 60};
constexpr ui::Color kCharges{190, 30, 30};
constexpr int kMargin = 8;
constexpr int kFontPoints = 8;

struct Series {
  const char* name;
  ui::Color color;
  // Pointer to the MonthTotals member that this series plots.
  double MonthTotals::*value;
};
constexpr Series kSeries[] = {{"Bruto", kGross, &MonthTotals::gross},
                              {"Líquido", kNet, &MonthTotals::net},
                              {"Encargos", kCharges, &MonthTotals::charges}};

std::string MonthLabel(const Date& month) {
  char text[16];
  // Month 3 of 2024 gives "03/24".
  std::snprintf(text, sizeof text, "%02d/%02d", month.month, month.year % 100);
  return text;
}

}  // namespace

void DrawSheetChart(ui::Canvas& canvas, int width, int height,
                    const std::vector<MonthTotals>& months) {
  canvas.SetFont("Arial", kFontPoints, 400);
  const int line = canvas.CharHeight();
  double top = 0;
  for (const MonthTotals& m : months)
    for (const Series& s : kSeries) top = std::max(top, m.*s.value);
  const std::string topText = FormatNumber(top, 2);
  // The left margin leaves room for the text of the largest amount, which labels the top of the
  // axis.
  const int left = kMargin + canvas.TextWidth(topText) + kMargin;
  const int right = width - kMargin;
  // The two text lines above the chart area hold the legend.
  const int chartTop = kMargin + 2 * line;
  const int bottom = height - kMargin - line - kMargin;
  // This check comes after the font is set, because every size above depends on its measurements.
  if (months.empty() || right <= left || bottom <= chartTop) return;

  // Legend, axes and the largest amount.
  int x = left;
  for (const Series& s : kSeries) {
    canvas.DrawLine(x, kMargin + line / 2, x + 20, kMargin + line / 2, 3, s.color);
    canvas.DrawText(x + 24, kMargin, s.name, kAxis);
    // Each legend entry is a 20-pixel line, a 4-pixel gap and the name, followed by 16 pixels
    // before the next entry.
    x += 24 + canvas.TextWidth(s.name) + 16;
  }
  canvas.DrawLine(left, chartTop, left, bottom, 1, kAxis);
  canvas.DrawLine(left, bottom, right, bottom, 1, kAxis);
  canvas.DrawText(kMargin, chartTop, topText, kAxis);
  canvas.DrawText(kMargin, bottom - line, "0", kAxis);

  const int steps = static_cast<int>(months.size()) - 1;
  // With a single month there are no steps, so its point sits at mid-width. With 13 months, i = 6
  // falls halfway between left and right.
  auto xOf = [&](int i) { return steps ? left + (right - left) * i / steps : (left + right) / 2; };
  auto yOf = [&](double v) {
    // When every value is zero, top stays 0 and all points lie on the bottom axis, with no
    // division by zero.
    return top > 0 ? bottom - static_cast<int>((bottom - chartTop) * (v / top)) : bottom;
  };
  for (int i = 0; i <= steps; ++i) {
    const std::string label = MonthLabel(months[static_cast<size_t>(i)].month);
    canvas.DrawText(xOf(i) - canvas.TextWidth(label) / 2, bottom + kMargin / 2, label, kAxis);
  }
  // Each series is drawn as segments between consecutive months, so a single month gets a label
  // but no line.
  for (const Series& s : kSeries)
    for (int i = 1; i <= steps; ++i)
      canvas.DrawLine(xOf(i - 1), yOf(months[static_cast<size_t>(i - 1)].*s.value), xOf(i),
                      yOf(months[static_cast<size_t>(i)].*s.value), 2, s.color);
}

}  // namespace tv
