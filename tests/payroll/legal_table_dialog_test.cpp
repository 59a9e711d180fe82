#include "payroll/legal_table_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "payroll/table_override.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

constexpr int kCompetence = 102;
constexpr int kUpDown = 103;
constexpr int kFirstValue = 110;
constexpr int kNote = 150;
constexpr int kSave = 300;

class LegalTableDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }

  // The dialog of `mode` opened on the working date's competence, as a model
  // that the test drives event by event.
  ui::Dialog& Open(int mode, int month, int year) {
    s_.dialogMode = mode;
    s_.workingDate = Date{15, month, year};
    const ui::DialogTemplate* tpl = ui::FindTemplate(LegalTableTemplate(mode));
    EXPECT_NE(tpl, nullptr);
    dialogs_.push_back(std::make_unique<ui::Dialog>(*tpl, nullptr, LegalTableProcedure(s_), 0));
    ui::Dialog& d = *dialogs_.back();
    d.Send({ui::Message::Init});
    return d;
  }

  // One press of the up-down's arrows: +1 the upper, -1 the lower.
  static void Step(ui::Dialog& d, int delta) {
    ui::SetPosition(d, kUpDown, ui::GetPosition(d, kUpDown) + delta);
    d.Command(kUpDown, ui::Notify::Scrolled);
  }

  static std::vector<std::string> Values(const ui::Dialog& d, size_t count) {
    std::vector<std::string> values;
    for (size_t i = 0; i < count; ++i)
      values.push_back(ui::GetText(d, kFirstValue + static_cast<int>(i)));
    return values;
  }

  // OK and every value edit enabled exactly when the row is the override's.
  static void ExpectEditable(const ui::Dialog& d, size_t count, bool editable) {
    EXPECT_EQ(ui::IsEnabled(d, kSave), editable);
    for (size_t i = 0; i < count; ++i)
      EXPECT_EQ(ui::IsEnabled(d, kFirstValue + static_cast<int>(i)), editable) << "value " << i;
  }

  Session s_;
  std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

TEST_F(LegalTableDialogTest, ShowsTheRowOfTheCompetenceAtThePeriodBoundaries) {
  const std::vector<std::string> zeros5(5, "0,00"), zeros8(8, "0,00"), zeros16(16, "0,00");
  const struct {
    int mode, month, year;
    bool fromOverride;
    std::vector<std::string> values;
  } cases[] = {
      {602, 6, 1994, false, {"0,00"}},
      {602, 7, 1994, false, {"64,79"}},
      {602, 9, 1994, false, {"70,00"}},
      {602, 4, 2023, false, {"1.302,00"}},
      {602, 5, 2023, false, {"1.320,00"}},
      {602, 1, 2026, false, {"1.621,00"}},
      {603, 6, 1994, true, zeros5},
      {603, 10, 2019, false, {"907,77", "46,54", "1.364,43", "32,80", "0,00"}},
      {603, 11, 2019, false, {"1.364,43", "46,54", "0,00", "0,00", "0,00"}},
      {604, 5, 1998, true, zeros8},
      {604, 6, 1998, false, {}},
      {604,
       2,
       2020,
       false,
       {"0,00", "0,00", "1.830,29", "8,00", "3.050,52", "9,00", "6.101,06", "11,00"}},
      {604,
       3,
       2020,
       false,
       {"1.045,00", "7,50", "2.089,60", "9,00", "3.134,40", "12,00", "6.101,06", "14,00"}},
      {605, 12, 1995, true, zeros16},
      {605, 1, 1996, false, {}},
      {605,
       5,
       2025,
       false,
       {"2.428,80", "0,00", "0,00", "2.826,65", "7,50", "182,16", "3.751,05", "15,00", "394,16",
        "4.664,68", "22,50", "675,49", "0,00", "27,50", "908,73", "189,59"}},
      {606, 12, 1995, true, zeros16},
      {606,
       12,
       2012,
       false,
       {"1.637,11", "0,00", "0,00", "2.453,50", "7,50", "122,78", "3.271,38", "15,00", "306,80",
        "4.087,65", "22,50", "552,15", "0,00", "27,50", "756,53", "164,56"}},
      {606,
       1,
       2013,
       false,
       {"6.000,00", "0,00", "0,00", "9.000,00", "7,50", "450,00", "12.000,00", "15,00", "1.125,00",
        "15.000,00", "22,50", "2.025,00", "0,00", "27,50", "2.775,00", "0,00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.month) + "/" +
                 std::to_string(c.year));
    ui::Dialog& d = Open(c.mode, c.month, c.year);
    EXPECT_EQ(ui::GetText(d, kCompetence), FormatCompetence({1, c.month, c.year}));
    if (!c.values.empty()) {
      EXPECT_EQ(Values(d, c.values.size()), c.values);
    }
    if (c.mode != 602) ExpectEditable(d, c.fromOverride ? c.values.size() : 1, c.fromOverride);
  }
}

TEST_F(LegalTableDialogTest, CaptionsAndNotes) {
  const struct {
    int mode;
    const char* caption;
    const char* note;
  } cases[] = {
      {602, "Salário Mínimo", "Moeda Real desde 07/1994."},
      {603, "Salário Família", "Tabela automática desde 07/1994."},
      {604, "INSS do Trabalhador", "Tabela automática desde 06/1998."},
      {605, "IRRF Mensal", "Tabela automática desde 01/1996."},
      {606, "IRRF PLR", "Tabela automática desde 01/1996."},
      {608, "Dias Úteis", ""},
  };
  for (const auto& c : cases) {
    ui::Dialog& d = Open(c.mode, 1, 2025);
    EXPECT_EQ(d.caption, c.caption);
    EXPECT_EQ(ui::GetText(d, kNote), c.note);
  }
  s_.dialogMode = 607;
  EXPECT_EQ(RunLegalTableDialog(nullptr, s_), -1);
}

TEST_F(LegalTableDialogTest, UpDownMovesOneMonthAcrossYearsAndRanges) {
  ui::Dialog& inss = Open(604, 6, 1998);
  ExpectEditable(inss, 8, false);
  Step(inss, -1);
  EXPECT_EQ(ui::GetText(inss, kCompetence), "05/1998");
  ExpectEditable(inss, 8, true);
  EXPECT_EQ(Values(inss, 8), std::vector<std::string>(8, "0,00"));
  Step(inss, +1);
  EXPECT_EQ(ui::GetText(inss, kCompetence), "06/1998");
  ExpectEditable(inss, 8, false);

  ui::Dialog& wage = Open(602, 1, 2025);
  Step(wage, -1);
  EXPECT_EQ(ui::GetText(wage, kCompetence), "12/2024");
  EXPECT_EQ(ui::GetText(wage, kFirstValue), "1.412,00");
  Step(wage, +1);
  Step(wage, +1);
  EXPECT_EQ(ui::GetText(wage, kCompetence), "02/2025");
  EXPECT_EQ(ui::GetText(wage, kFirstValue), "1.518,00");

  // A competence typed and not yet left is where the step starts.
  ui::SetText(wage, kCompetence, "5/2023");
  Step(wage, -1);
  EXPECT_EQ(ui::GetText(wage, kCompetence), "04/2023");
  EXPECT_EQ(ui::GetText(wage, kFirstValue), "1.302,00");
}

TEST_F(LegalTableDialogTest, LeavingTheCompetenceRedisplaysOrRestores) {
  const struct {
    const char* typed;
    const char* shown;
    const char* wage;
  } cases[] = {
      {"3/2020", "03/2020", "1.045,00"},
      {"012020", "01/2020", "1.039,00"},
      {"13/2020", "01/2025", "1.518,00"},  // not a competence: the one shown stays
      {"", "01/2025", "1.518,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::Dialog& d = Open(602, 1, 2025);
    ui::SetText(d, kCompetence, c.typed);
    d.Command(kCompetence, ui::Notify::LostFocus);
    EXPECT_EQ(ui::GetText(d, kCompetence), c.shown);
    EXPECT_EQ(ui::GetText(d, kFirstValue), c.wage);
  }
}

TEST_F(LegalTableDialogTest, SavesTheOverrideRowBeforeTheBuiltInRows) {
  s_.dialogMode = 604;
  s_.workingDate = Date{31, 12, 2024};
  Script(
      "expect-control 102 12/2024\n"
      "set 102 05/1998\nleave 102\n"
      "set 112 1000\nset 113 8\nset 114 1500,5\nset 115 9\nset 116 3000\nset 117 11\n"
      "click 300\nexpect \"Tabela gravada com sucesso.\"\n"
      "expect-control 114 1.500,50\n"
      "set 102 04/1998\nleave 102\nexpect-control 116 3.000,00\n");
  RunLegalTableDialog(nullptr, s_);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  EXPECT_EQ(Boxes().size(), 1u) << Output();
  EXPECT_EQ(test::FileBytes("TAB2.DAT"), *FormatOverrideRow({0, 0, 1000, 8, 1500.5, 9, 3000, 11}));
}

TEST_F(LegalTableDialogTest, RefusesToSaveABuiltInRow) {
  const struct {
    int mode, month, year;
    const char* file;
    const char* message;
  } cases[] = {
      {603, 7, 1994, "TAB3.DAT", "Tabela automática desde 07/1994."},
      {604, 6, 1998, "TAB2.DAT", "Tabela automática desde 06/1998."},
      {605, 1, 1996, "TAB4.DAT", "Tabela automática desde 01/1996."},
      {606, 1, 2013, "TAB4.DAT", "Tabela automática desde 01/1996."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ui::Dialog& d = Open(c.mode, c.month, c.year);
    d.Command(kSave);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Tabela");
    EXPECT_EQ(Boxes().back().text, c.message);
    EXPECT_FALSE(sys::Exists(c.file));
  }
}

TEST_F(LegalTableDialogTest, IrrfTablesShareTheirOverrideFile) {
  ui::Dialog& monthly = Open(605, 12, 1995);
  ui::SetText(monthly, kFirstValue, "900");
  ui::SetText(monthly, kFirstValue + 15, "90");
  monthly.Command(kSave);
  EXPECT_EQ(LastBoxText(), "Tabela gravada com sucesso.");
  ui::Dialog& plr = Open(606, 1, 1990);
  EXPECT_EQ(ui::GetText(plr, kFirstValue), "900,00");
  EXPECT_EQ(ui::GetText(plr, kFirstValue + 15), "90,00");
}

}  // namespace
}  // namespace tv
