#include "text/control_forms.h"

#include <gtest/gtest.h>

#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "tests/support/headless_fixture.h"
#include "tests/text/date_printer.h"

namespace tv {
namespace {

constexpr int kFree = 101, kLimit6 = 102, kLimit4 = 103;

class ControlFormsTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dialog_ = &MakeDialog(
        "DIALOG TEST \"Teste\" 0 0 200 100\n"
        "EDIT 101 \"\" 0 0 50 10\n"
        "EDIT 102 \"\" 0 12 50 10 LIMIT=6\n"
        "EDIT 103 \"\" 0 24 50 10 LIMIT=4\n"
        "END\n");
    sys::FixToday(2025, 6, 17);
  }
  ui::Dialog& Typed(int id, const std::string& text) {
    ui::SetText(*dialog_, id, text);
    return *dialog_;
  }
  std::string Shown(int id) const { return ui::GetText(*dialog_, id); }

  ui::Dialog* dialog_ = nullptr;
};

TEST_F(ControlFormsTest, AmountsAreWrittenBackFormatted) {
  struct Case {
    int id;
    const char* typed;
    int minDecimals, decimals;
    bool nonNegative;
    const char* shown;
    double value;
  };
  const Case cases[] = {
      {kFree, "1234,5", 2, 2, true, "1.234,50", 1234.5},
      {kFree, "1.234", 0, 2, true, "1.234", 1234},  // a thousands point: 3 digits after it
      {kFree, "1234", 0, 2, true, "1.234", 1234},   // read back with the thousands point
      {kFree, "-50", 2, 2, true, "50,00", 50},
      {kFree, "-50", 2, 2, false, "-50,00", -50},
      {kFree, "(7,125)", 0, 4, false, "-7,125", -7.125},
      {kLimit6, "999999", 2, 2, true, "0,00", 0},  // "999.999,00" does not fit
      {kLimit6, "999,99", 2, 2, true, "999,99", 999.99},
  };
  for (const Case& c : cases) {
    double value =
        ReadAmountControl(Typed(c.id, c.typed), c.id, c.minDecimals, c.decimals, c.nonNegative);
    EXPECT_EQ(Shown(c.id), c.shown) << c.typed;
    EXPECT_EQ(value, c.value) << c.typed;
  }
  EXPECT_EQ(ReadAmountControlFixed(Typed(kFree, "-3,5"), kFree, 2), 3.5);
  EXPECT_EQ(ReadAmountControlFixed(Typed(kFree, "1.500"), kFree, 2), 1500);  // a salary
  EXPECT_EQ(Shown(kFree), "1.500,00");
  EXPECT_EQ(ReadSignedAmountControlFixed(Typed(kFree, "-3,5"), kFree, 2), -3.5);
  EXPECT_EQ(Shown(kFree), "-3,50");
}

// Text that is not an amount is refused and kept, selected, for correction;
// the field's label names it. "3.5OO,OO" has letters O for zeros.
TEST_F(ControlFormsTest, AmountsWithLettersAreRefusedAndKept) {
  ui::Dialog& d = MakeDialog(
      "DIALOG VALOR \"Recibo\" 0 0 200 100\n"
      "LTEXT -1 \"&Valor:\" 0 0 30 8\n"
      "EDIT 101 \"\" 40 0 50 10\n"
      "END\n");
  for (const char* typed : {"3.5OO,OO", "tres mil", "R$ abc"}) {
    out_.str("");
    ui::SetText(d, kFree, typed);
    EXPECT_FALSE(AcceptTypedAmount(d, kFree)) << typed;
    EXPECT_EQ(Output(), "[Valor] Valor inválido. -> ok\n") << typed;
    EXPECT_EQ(ui::GetText(d, kFree), typed);
    EXPECT_TRUE(d.Find(kFree)->allSelected);
    EXPECT_EQ(d.Focus(), kFree);
    EXPECT_FALSE(AcceptTypedAmount(d, kFree)) << "the same refusal is not shown twice";
    EXPECT_EQ(Output(), "[Valor] Valor inválido. -> ok\n") << typed;
  }
  for (const char* typed : {"", "  ", "3.500,00", "R$ 1.234,56", "(12,50)", "-7"}) {
    ui::SetText(d, kFree, typed);
    EXPECT_TRUE(AcceptTypedAmount(d, kFree)) << typed;
  }
}

TEST_F(ControlFormsTest, WholeNumbers) {
  EXPECT_EQ(ReadIntControl(Typed(kFree, " 42abc"), kFree), 42);
  EXPECT_EQ(Shown(kFree), "42");
  EXPECT_EQ(ReadIntControl(Typed(kFree, "-0"), kFree, true), 0);
  EXPECT_EQ(Shown(kFree), "");
  EXPECT_EQ(ReadIntControl(Typed(kFree, "99999999999"), kFree), 2147483647);
  EXPECT_EQ(ReadUnsignedControl(Typed(kFree, "-7"), kFree), 0u);
  EXPECT_EQ(Shown(kFree), "0");
  EXPECT_EQ(ReadUnsignedControl(Typed(kFree, "4000000000"), kFree), 4000000000u);
  EXPECT_EQ(ReadWholeNumberControl(Typed(kFree, "00012345678901234567890"), kFree),
            12345678901234567.0L);
  EXPECT_EQ(Shown(kFree), "12345678901234567");  // 20 characters read
  ReadWholeNumberControl(Typed(kFree, "12345678901234567890"), kFree);
  EXPECT_EQ(Shown(kFree), "12345678901234567890");
  EXPECT_EQ(ReadWholeNumberControl(Typed(kFree, "-5"), kFree), 0);
  EXPECT_EQ(Shown(kFree), "0");
}

TEST_F(ControlFormsTest, CodesAreZeroFilled) {
  struct Case {
    const char* typed;
    int width;
    const char* shown;
  };
  const Case cases[] = {
      {"7", 5, "00007"}, {"0", 5, "00001"}, {"100000", 5, "00001"}, {"99999", 5, "99999"},
      {"123", 3, "123"}, {"-4", 4, "0001"}, {"", 6, "000001"},      {"12", 9, "000012"},
  };
  for (const Case& c : cases) {
    FormatCode(Typed(kFree, c.typed), kFree, c.width);
    EXPECT_EQ(Shown(kFree), c.shown) << c.typed << " / " << c.width;
  }
}

TEST_F(ControlFormsTest, RequireNameRefusesBlankNames) {
  EXPECT_TRUE(RequireName(Typed(kLimit6, "Ana"), kLimit6));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(RequireName(Typed(kLimit6, "   "), kLimit6));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Cadastro");
  EXPECT_EQ(Boxes()[0].text, "É obrigatório informar o nome.");
  EXPECT_EQ(dialog_->Focus(), kLimit6);
}

TEST_F(ControlFormsTest, DatesAndTimes) {
  EXPECT_EQ(ReadDateControl(Typed(kFree, "5/3"), kFree), (Date{5, 3, 2025}));
  EXPECT_EQ(Shown(kFree), "05/03/2025");
  EXPECT_EQ(ReadDateControl(Typed(kFree, "31"), kFree), Date{});
  EXPECT_EQ(Shown(kFree), "");

  EXPECT_EQ(ReadCompetenceControl(Typed(kFree, "3"), kFree, false), (Date{1, 3, 2025}));
  EXPECT_EQ(Shown(kFree), "03/2025");
  ReadCompetenceControl(Typed(kFree, "13/2024"), kFree, false);
  EXPECT_EQ(Shown(kFree), "");
  ReadCompetenceControl(Typed(kFree, "13/2024"), kFree, true);
  EXPECT_EQ(Shown(kFree), "13/2024");

  EXPECT_TRUE(ReadTimeControl(Typed(kFree, "5:3"), kFree, false, true));
  EXPECT_EQ(Shown(kFree), "05:03:00");
  EXPECT_FALSE(ReadTimeControl(Typed(kFree, "25"), kFree, false, false));
  EXPECT_EQ(Shown(kFree), "");
}

TEST_F(ControlFormsTest, Durations) {
  struct Case {
    int id;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {kFree, "8:5", "8:05"},    {kFree, "120:15", "120:15"},
      {kLimit4, "10:5", ""},  // "10:05" does not fit
      {kLimit4, "9:30", "9:30"}, {kFree, "0:0", ""},
      {kFree, "abc", ""},
  };
  for (const Case& c : cases) {
    ReadDurationControl(Typed(c.id, c.typed), c.id);
    EXPECT_EQ(Shown(c.id), c.shown) << c.typed;
  }
}

TEST_F(ControlFormsTest, Documents) {
  EXPECT_TRUE(NormaliseCPFControl(Typed(kFree, "12345678909"), kFree, true));
  EXPECT_EQ(Shown(kFree), "123.456.789-09");
  EXPECT_FALSE(NormaliseCPFControl(Typed(kFree, "12345678908"), kFree, false));
  EXPECT_EQ(Shown(kFree), "12345678908");
  EXPECT_FALSE(NormaliseCPFControl(Typed(kFree, "12345678908"), kFree, true));
  EXPECT_EQ(Shown(kFree), "");
  EXPECT_TRUE(NormaliseCNPJControl(Typed(kFree, "12abc34501de35"), kFree, true));
  EXPECT_EQ(Shown(kFree), "12.ABC.345/01DE-35");
  EXPECT_TRUE(NormaliseCAEPFControl(Typed(kFree, "12345678901234"), kFree, true));
  EXPECT_EQ(Shown(kFree), "123.456.789/012-34");

  EXPECT_EQ(NormaliseCPFOrCNPJControl(Typed(kFree, "12345678909"), kFree), 1);
  EXPECT_EQ(Shown(kFree), "123.456.789-09");
  EXPECT_EQ(NormaliseCPFOrCNPJControl(Typed(kFree, "11222333000181"), kFree), 2);
  EXPECT_EQ(Shown(kFree), "11.222.333/0001-81");
  EXPECT_EQ(NormaliseCPFOrCNPJControl(Typed(kFree, "12345678908"), kFree), 0);
  EXPECT_EQ(Shown(kFree), "");

  NormaliseCEPControl(Typed(kFree, "01310100"), kFree);
  EXPECT_EQ(Shown(kFree), "01310-100");
}

}  // namespace
}  // namespace tv
