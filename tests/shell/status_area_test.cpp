// The status area and the working date: what the operator sees first.
#include <gtest/gtest.h>

#include "platform/ui/headless/recording_canvas.h"
#include "shell/status_area.h"
#include "shell/working_date.h"

namespace tv {
namespace {

TEST(StatusArea, WithoutAnEmployerShowsTheTwoWarningsAndNoRule) {
  ui::RecordingCanvas c;
  PaintStatusArea(c, {});
  ASSERT_EQ(c.texts.size(), 2u);
  EXPECT_EQ(c.texts[0].text, "ATENÇÃO - Não há empregador selecionado.");
  EXPECT_EQ(c.texts[0].color, (ui::Color{0, 200, 200}));
  EXPECT_EQ(c.texts[1].text, "Cadastre e depois selecione o empregador.");
  EXPECT_EQ(c.texts[1].color, (ui::Color{0, 200, 0}));
  EXPECT_EQ(c.texts[0].face, "Arial");
  EXPECT_EQ(c.texts[0].points, 9);
  EXPECT_TRUE(c.lines.empty());
}

TEST(StatusArea, SelectedEmployerHasNameRuleAndCodeAtTheirPositions) {
  ui::RecordingCanvas c;
  PaintStatusArea(c, {"00007", "PADARIA BOM PÃO LTDA"});
  c.SetFont("Arial", 9, 400);
  const int line = c.CharHeight() + c.ExternalLeading();
  ASSERT_EQ(c.texts.size(), 3u);
  EXPECT_EQ(c.texts[0].text, "Empregador selecionado:");
  EXPECT_EQ(c.texts[0].y, 80);
  EXPECT_EQ(c.texts[1].text, "PADARIA BOM PÃO LTDA");
  EXPECT_EQ(c.texts[1].y, 80 + line * 3 / 2);
  ASSERT_EQ(c.lines.size(), 1u);
  const ui::DrawnLine& rule = c.lines[0];
  EXPECT_EQ(rule.y1, c.texts[1].y + line * 13 / 10);
  EXPECT_EQ(rule.x1, 10);
  EXPECT_EQ(rule.x2, 10 + c.TextWidth("PADARIA BOM PÃO LTDA"));
  EXPECT_EQ(rule.width, 2);
  EXPECT_EQ(rule.color, (ui::Color{150, 0, 0}));
  EXPECT_EQ(c.texts[2].text, "00007");
  EXPECT_EQ(c.texts[2].y, rule.y1 + line / 2);
}

TEST(WorkingDate, BeforeTheSixteenthIsTheLastDayOfThePreviousMonth) {
  struct Case {
    Date today, expected;
  } cases[] = {
      {{15, 1, 2025}, {31, 12, 2024}},
      {{16, 1, 2025}, {16, 1, 2025}},
      {{1, 3, 2024}, {29, 2, 2024}},
      {{31, 12, 2025}, {31, 12, 2025}},
  };
  for (const Case& c : cases) {
    Date got = WorkingDate(c.today);
    EXPECT_EQ(FormatDate(got), FormatDate(c.expected)) << FormatDate(c.today);
  }
}

}  // namespace
}  // namespace tv
