#include "admin/posting_date.h"

#include "admin/config_file.h"
#include "admin/field_bytes.h"
#include "platform/sys/clock.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "tests/admin/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

constexpr const char* kOutside =
    "Data do lançamento fora do período permitido no menu Acessórios - Configuração.";

class PostingDateTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    sys::FixToday(2025, 3, 20);
    EnsureConfigFile(nullptr);
  }
  void Limits(const char* start, const char* end, const char* before, const char* after) {
    ASSERT_EQ(WriteConfigBytes(ConfigFieldOffset(kCfgStartDate),
                               FieldBytes(start, 10) + FieldBytes(end, 10) + FieldBytes(before, 3) +
                                   FieldBytes(after, 3)),
              ConfigWrite::Ok);
  }
};

TEST_F(PostingDateTest, PeriodFromDatesAndDayCounts) {
  struct Case {
    const char *start, *end, *before, *after, *date;
    bool passes;
  };
  const Case cases[] = {
      {"", "", "", "", "01/01/1990", true},    // no limits
      {"", "", "0", "0", "20/03/2025", true},  // only today
      {"", "", "0", "0", "19/03/2025", false},
      {"", "", "0", "0", "21/03/2025", false},
      // A start date and a day count: the later bound counts.
      {"01/03/2025", "", "10", "", "09/03/2025", false},
      {"01/03/2025", "", "10", "", "10/03/2025", true},
      {"15/03/2025", "", "10", "", "14/03/2025", false},
      {"15/03/2025", "", "10", "", "15/03/2025", true},
      // An end date and a day count: the earlier bound counts.
      {"", "31/03/2025", "", "30", "31/03/2025", true},
      {"", "31/03/2025", "", "30", "01/04/2025", false},
      {"", "31/12/2025", "", "5", "25/03/2025", true},
      {"", "31/12/2025", "", "5", "26/03/2025", false},
      {"01/02/2025", "28/02/2025", "", "", "28/02/2025", true},
      {"01/02/2025", "28/02/2025", "", "", "01/03/2025", false},
      // Days across the turn of a year and a leap day.
      {"", "", "", "365", "20/03/2026", true},
      {"", "", "", "365", "21/03/2026", false},
      // Fields that hold no date or number disable their limit.
      {"99/99/9999", "ab/cd/efgh", "x", "-1", "01/01/2000", true},
  };
  for (const Case& c : cases) {
    Limits(c.start, c.end, c.before, c.after);
    size_t boxes = Boxes().size();
    EXPECT_EQ(CheckPostingDate(nullptr, 0, ParseDate(c.date), -1), c.passes)
        << c.start << "|" << c.end << "|" << c.before << "|" << c.after << " " << c.date;
    EXPECT_EQ(Boxes().size(), boxes + (c.passes ? 0 : 1));
    if (!c.passes) {
      EXPECT_EQ(LastBoxText(), kOutside);
    }
  }
}

TEST_F(PostingDateTest, DaysAheadOfTheCaller) {
  EXPECT_TRUE(CheckPostingDate(nullptr, 0, Date{19, 4, 2025}, 30));
  EXPECT_FALSE(CheckPostingDate(nullptr, 0, Date{20, 4, 2025}, 30));
  EXPECT_TRUE(CheckPostingDate(nullptr, 0, Date{20, 4, 2030}, -1));
  EXPECT_FALSE(CheckPostingDate(nullptr, 0, Date{21, 3, 2025}, 0));
  EXPECT_EQ(Output(),
            "[Bloqueio de Segurança] Data do lançamento com mais de 30 dias após a data atual, "
            "limitado em 19/04/2025. -> ok\n"
            "[Bloqueio de Segurança] Data do lançamento com mais de 0 dias após a data atual, "
            "limitado em 20/03/2025. -> ok\n");
}

TEST_F(PostingDateTest, ControlIdDecidesMessagesAndFocus) {
  Limits("", "", "0", "0");
  ui::Dialog& d = MakeDialog(
      "DIALOG T \"t\" 0 0 100 50\nEDIT 100 \"\" 0 0 10 10\nEDIT 101 \"\" 0 20 10 10\nEND\n");
  d.SetFocus(101);
  EXPECT_FALSE(CheckPostingDate(&d, 1, Date{}, -1));
  EXPECT_FALSE(CheckPostingDate(&d, 1, Date{1, 1, 2025}, -1));
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(d.Focus(), 101);
  EXPECT_FALSE(CheckPostingDate(&d, 100, Date{}, -1));
  EXPECT_EQ(d.Focus(), 100);
  EXPECT_EQ(Output(), "[Configuração] Informe a data do lançamento. -> ok\n");
}

TEST_F(PostingDateTest, UnreadableConfigurationSetsNoLimits) {
  Limits("", "", "0", "0");
  EXPECT_FALSE(CheckPostingDate(nullptr, 1, Date{1, 1, 2000}, -1));
  test::PutFile(kConfigFileName, test::FileBytes(kConfigFileName) + "x");
  EXPECT_TRUE(CheckPostingDate(nullptr, 1, Date{1, 1, 2000}, -1));
  sys::Remove(kConfigFileName);
  EXPECT_TRUE(CheckPostingDate(nullptr, 1, Date{1, 1, 2000}, -1));
}

}  // namespace
}  // namespace tv
