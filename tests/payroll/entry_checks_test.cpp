#include "payroll/entry_checks.h"

#include "payroll/receipt_type_rules.h"
#include "tests/payroll/competence.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

class EntryChecksTest : public test::HeadlessTest {};

TEST_F(EntryChecksTest, EntryInputMessagesInOrder) {
  const struct {
    EntryInput input;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {{30, "horas", "", 100, 2000}, "Informe a referência."},
      {{30, "horas", "10,00", 100, 2000}, nullptr},
      {{679, "quant", "", 100, 2000}, nullptr},  // takes no reference
      {{700, "", "", 100, 2000}, nullptr},       // no unit shown
      {{1, "dias", "1", 100, 2000}, "Para esta rubrica a referência deve ser 1 mês."},
      {{1, "dias", "1,00", 100, 2000}, "Para esta rubrica a referência deve ser 1 mês."},
      {{1, "dias", "30,00", 2000, 2000}, nullptr},
      {{1, "mês", "1,00", 1999.99, 2000}, "O valor deve ser igual o salário base."},
      {{1, "mês", "1,00", 2000, 2000}, nullptr},
      {{30, "horas", "10,00", 0, 2000}, "O valor deve ser maior que zero."},
      {{30, "horas", "10,00", -1, 2000}, "O valor deve ser maior que zero."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input.code << " " << c.input.unitName << " '"
                                    << c.input.reference << "' " << c.input.amount);
    const size_t before = Boxes().size();
    EXPECT_EQ(CheckEntryInput(nullptr, c.input), c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(Boxes().size(), before + 1);
      EXPECT_EQ(Boxes().back().text, c.message);
      EXPECT_EQ(Boxes().back().caption, "Lançamento");
    } else {
      EXPECT_EQ(Boxes().size(), before);
    }
  }
}

TEST(NormaliseReference, ByUnitAndItem) {
  const struct {
    int code;
    const char* unit;
    const char* typed;
    const char* shown;
  } cases[] = {
      {30, "horas", "10", "10,00"},
      {30, "horas", "7,5", "7,50"},
      {30, "horas", "08:30", "8:30"},
      {30, "horas", "8:", "8"},
      {30, "horas", "220:30", "220:30"},
      {30, "horas", "183:20", "183:20"},
      {30, "horas", "0:30", "0:30"},
      {30, "horas", "220:00", "220"},
      {30, "dias", "08:30", "830,00"},
      {30, "horas", "0", ""},
      {30, "horas", "", ""},
      {30, "horas", "-5", ""},
      {30, "horas", "abc", ""},
      {1, "mês", "1", "1,00"},
      {30, "horas", "220", "220,00"},
      {30, "horas", "123,45", "123,45"},
      {30, "quant", "999,99", "999,99"},
      {30, "quant", "999,999", "1000"},
      {30, "quant", "1500", "1500"},
      {30, "quant", "1.500,7", "1501"},
      {30, "quant", "123456", "123456"},
      {30, "quant", "1234567", ""},
      {633, "código da operadora", "0042", "42"},
      {676, "código do empréstimo", "12,9", "12"},
      {676, "código do empréstimo", "0", ""},
      {676, "código do empréstimo", "1234567", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.unit << " '" << c.typed << "'");
    EXPECT_EQ(NormaliseReference(c.code, c.unit, c.typed), c.shown);
  }
}

TEST_F(EntryChecksTest, ReceiptTypeRules) {
  const char* k671 =
      "A rubrica 671 (adiantamento pago no mês anterior) só pode ser usada se a data de pagamento "
      "for "
      "no mês seguinte.\n\nUse a rubrica 670 (adiantamento pago no mês).";
  const char* kAdvance =
      "Este recibo só pode ter adiantamento de salário, IRRF e provisão empréstimo.";
  const char* kThirteenthOnly = "Este recibo só pode ter adiantamento do 13º salário.";
  const char* kMonth13 = "O mês 13 só permite o tipo de recibo final.";
  const char* kMonths =
      "O recibo de adiantamento do 13º salário só pode ser feito nos meses 02 até 11.";
  const struct {
    int type;
    Date competence, payment;
    std::vector<int> codes;
    const char* message;
  } cases[] = {
      {kFinalReceipt, Competence(2025, 3), Date{31, 3, 2025}, {1, 671}, k671},
      {kFinalReceipt, Competence(2025, 3), Date{5, 4, 2025}, {1, 671}, nullptr},
      {kFinalReceipt, Competence(2025, 3), Date{}, {1, 671}, nullptr},
      {kSalaryAdvanceReceipt, Competence(2025, 3), Date{20, 3, 2025}, {325, 540, 679}, nullptr},
      {kSalaryAdvanceReceipt, Competence(2025, 3), Date{20, 3, 2025}, {325, 1}, kAdvance},
      {kThirteenthAdvanceReceipt, Competence(2025, 6), Date{}, {350}, nullptr},
      {kThirteenthAdvanceReceipt, Competence(2025, 6), Date{}, {350, 540}, kThirteenthOnly},
      {kSalaryAdvanceReceipt, Competence(2025, 13), Date{}, {325}, kMonth13},
      {kThirteenthAdvanceReceipt, Competence(2025, 12), Date{}, {350}, kMonths},
      {kThirteenthAdvanceReceipt, Competence(2025, 1), Date{}, {350}, kMonths},
      {kFinalReceipt, Competence(2025, 13), Date{15, 12, 2025}, {340}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " month " << c.competence.month);
    const size_t before = Boxes().size();
    EXPECT_EQ(CheckReceiptType(nullptr, {c.type, c.competence, c.payment, c.codes}),
              c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(Boxes().size(), before + 1);
      EXPECT_EQ(Boxes().back().text, c.message);
      EXPECT_EQ(Boxes().back().caption, "Recibo");
    }
  }
}

}  // namespace
}  // namespace tv
