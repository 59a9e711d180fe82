#include "payroll/pay_item_dialog.h"

#include "payroll/pay_item_register.h"
#include "platform/sys/file_attributes.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "resources/resources.h"
#include "resources/shipped_files.h"
#include "store/option_texts.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::ReadBytes;
using test::RecordBytes;
using test::TestItem;

constexpr char kReservedChange[] =
    "Este é um código reservado (não pode ser alterado).\n\nOs códigos livres são de 700 a 849.";
constexpr char kReservedDelete[] =
    "Este é um código reservado (não pode ser excluído).\n\nOs códigos livres são de 700 a 849.";
constexpr char kOutsideRange[] = "O código deve estar entre 700 e 849.";

class PayItemDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
    test::CopyShipped("F31R0.DA2", kPayItemFile);
    shippedCount_ = static_cast<long>(ReadBytes(kPayItemFile).size()) / kPayItemRecordLength;
  }
  void TearDown() override {
    resources::SetShippedFolder("");
    HeadlessTest::TearDown();
  }

  // Runs BOX601 in `mode` on `record` with the script's actions.
  void Run(int mode, long record, const std::string& script) {
    s_.dialogMode = mode;
    s_.currentRecord = record;
    Script(script);
    OpenPayItemDialog(nullptr, s_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  PayItemRecord Record(long n) {
    const std::string bytes = ReadBytes(kPayItemFile);
    return SplitPayItemRecord(
        bytes.substr(static_cast<size_t>(n * kPayItemRecordLength), kPayItemRecordLength), n);
  }

  long RecordCount() {
    return static_cast<long>(ReadBytes(kPayItemFile).size()) / kPayItemRecordLength;
  }

  Session s_;
  long shippedCount_ = 0;
};

TEST_F(PayItemDialogTest, CreatesAnOperatorItem) {
  Run(kModeNew, -1,
      "set 100 701\nleave 100\nset 101 \"Bônus de produção\"\nchoose 102 2\nchoose 107 10\n"
      "set 108 1,5\nleave 108\nchoose 110 11\nset 117 95,1\nleave 117\nset 119 1207\nleave 119\n"
      "expect-control 119 \"1207 - Comissões, porcentagens, produção\"\nclick 300\n");
  EXPECT_TRUE(Boxes().empty()) << Output();
  ASSERT_EQ(RecordCount(), shippedCount_ + 1);
  EXPECT_EQ(s_.currentRecord, shippedCount_);
  const PayItemRecord r = Record(shippedCount_);
  const std::pair<int, const char*> expected[] = {
      {kFieldCode, "701"},      {kFieldDescription, "Bônus de produção"},
      {kFieldKind, "2"},        {kFieldUnit, "0"},
      {kFieldBase, "10"},       {kFieldMultiplier, "1,50"},
      {kFieldFgts, "00"},       {kFieldInss, "11"},
      {kFieldIrrf, "9"},        {kFieldDsr, "0"},
      {kFieldVariable, "0"},    {kFieldTermination, "95.1"},
      {kFieldNumericCode, "N"}, {kFieldNature, "1207"},
      {kFieldDeletionMark, ""}};
  for (const auto& [field, text] : expected) EXPECT_EQ(r[field], text) << "field " << field;
}

TEST_F(PayItemDialogTest, NewItemsOnlyInTheOperatorsRange) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"1", "001"},   {"0", "001"},   {"699", "699"},
               {"850", "850"}, {"abc", "001"}, {"", "001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const size_t before = Boxes().size();
    Run(kModeNew, -1,
        std::string("set 100 \"") + c.typed + "\"\nclick 300\nexpect-control 100 " + c.shown +
            "\n");
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back().text, kOutsideRange);
    EXPECT_EQ(Boxes().back().caption, "Cadastro");
    EXPECT_EQ(RecordCount(), shippedCount_);
  }
}

TEST_F(PayItemDialogTest, ReservedItemsShowButCannotChange) {
  const std::string before = ReadBytes(kPayItemFile);
  Run(kModeOpen, 0,
      "expect-control 100 001\nexpect-control 101 Salário\n"
      "expect-control 102 \"1 - Vencimento, provento ou pensão\"\nexpect-control 106 \"4 - "
      "Quantidade\"\n"
      "expect-control 107 \"10 - Salário base\"\nexpect-control 108 \"\"\n"
      "expect-control 111 \"11 - Rendimento tributável - remuneração mensal\"\n"
      "expect-control 119 \"1000 - Salário, vencimento, soldo\"\n"
      "set 101 Outro\nclick 300\nclick 331\n");
  ASSERT_EQ(Boxes().size(), 2u) << Output();
  EXPECT_EQ(Boxes()[0].text, kReservedChange);
  EXPECT_EQ(Boxes()[1].caption, "Multiplicador");
  EXPECT_EQ(
      Boxes()[1].text,
      "Informe apenas se a BC possuir um adicional ou redutor.\n\nExemplo: 1,50 adiciona 50%\n"
      "Exemplo: 0,20 reduz para 20%");
  EXPECT_EQ(ReadBytes(kPayItemFile), before);
}

TEST_F(PayItemDialogTest, OperatorItemsChangeInPlace) {
  // Field 20 onwards: the rubric table event's bookkeeping, which the dialog
  // does not show but must keep.
  std::string op701 = RecordBytes(
      {"701", "Bônus", "1", "0", "80", "0,3333", "11", "11", "11", "0", "0", "", "N", "1000"});
  op701.replace(96, 10, "01/2024   ");
  std::ofstream(kPayItemFile, std::ios::binary | std::ios::app)
      << op701 << RecordBytes({"702", "Outro"});
  const long record701 = shippedCount_;
  Run(kModeOpen, record701,
      "expect-control 108 0,3333\nset 101 \"Bônus anual\"\nset 100 702\nclick 300\n"
      "set 100 1\nclick 300\nset 100 703\nclick 300\n");
  ASSERT_EQ(Boxes().size(), 2u) << Output();
  EXPECT_EQ(Boxes()[0].text, "O código 702 já está cadastrado.");
  EXPECT_EQ(Boxes()[1].text, kOutsideRange);
  ASSERT_EQ(RecordCount(), shippedCount_ + 2);
  const PayItemRecord r = Record(record701);
  EXPECT_EQ(r[kFieldCode], "703");
  EXPECT_EQ(r[kFieldDescription], "Bônus anual");
  EXPECT_EQ(r[kFieldMultiplier], "0,3333");
  EXPECT_EQ(r.fields[20], "01/2024");
}

// A multiplier typed with letters is refused and kept for correction; the
// other fields keep what their forms can read.
TEST_F(PayItemDialogTest, TypedGarbageIsNormalised) {
  Run(kModeNew, -1,
      "set 108 abc\nleave 108\nexpect-control 108 abc\nset 108 -2\nleave 108\nexpect-control 108 "
      "2,00\n"
      "set 117 zz\nleave 117\nexpect-control 117 \"\"\nset 117 95,1x\nleave 117\nexpect-control "
      "117 95.1\nset 117 -3\nleave 117\nexpect-control 117 \"\"\n"
      "set 119 x12y\nleave 119\nexpect-control 119 12\n");
  ASSERT_EQ(Boxes().size(), 1u) << Output();
  EXPECT_EQ(Boxes()[0].text, "Valor inválido.");
}

// The option file belongs to the product: a copy in the data folder is not
// read. Without it the combos offer nothing, and an item without a kind or
// an incidence is not saved.
TEST_F(PayItemDialogTest, MissingOptionFileIsReportedAndNothingIsSaved) {
  test::CopyShipped(kOptionFileName, kOptionFileName);
  resources::SetShippedFolder(Folder() + "/shipped");
  Run(kModeNew, -1, "set 100 705\nset 101 Teste\nclick 300\n");
  ASSERT_EQ(Boxes().size(), 2u) << Output();
  EXPECT_EQ(Boxes()[0].text, "Erro ao ler as opções do arquivo D01.DEN.");
  EXPECT_EQ(Boxes()[1].text, "Informe o tipo da rubrica.");
  EXPECT_EQ(RecordCount(), shippedCount_);
}

TEST_F(PayItemDialogTest, KindAndIncidencesAreRequired) {
  const std::pair<int, const char*> cases[] = {{102, "Informe o tipo da rubrica."},
                                               {109, "Informe a incidência de FGTS."},
                                               {110, "Informe a incidência de INSS."},
                                               {111, "Informe a incidência de IRRF."}};
  size_t shown = 0;
  for (const auto& [control, message] : cases) {
    Run(kModeNew, -1,
        "set 100 706\nset 101 Teste\nset " + std::to_string(control) + " \"\"\nclick 300\n");
    ASSERT_EQ(Boxes().size(), ++shown) << Output();
    EXPECT_EQ(Boxes().back().text, message);
    EXPECT_EQ(RecordCount(), shippedCount_) << control;
  }
}

TEST_F(PayItemDialogTest, ListLinesInCodeOrderFilteredByReference) {
  TestItem deleted{"703", "Apagada"};
  deleted.deleted = true;
  test::WriteRegister(kPayItemFile, {{"702", "Vale extra"},
                                     {"001", "Salário"},
                                     deleted,
                                     {"701", "SALARIO extra"},
                                     {"011", "Saldo de salário"}});
  const struct {
    const char* reference;
    std::vector<std::string> lines;
  } cases[] = {
      {"",
       {"001        Salário                                          1",
        "011        Saldo de salário                                 4",
        "701        SALARIO extra                                    3",
        "702        Vale extra                                       0"}},
      {"  sala ",  // anywhere in the description, case and accents ignored
       {"001        Salário                                          1",
        "011        Saldo de salário                                 4",
        "701        SALARIO extra                                    3"}},
      {"extra",
       {"701        SALARIO extra                                    3",
        "702        Vale extra                                       0"}},
      {"70",
       {"701        SALARIO extra                                    3",
        "702        Vale extra                                       0"}},
      {"apagada", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PayItemListLines(s_, c.reference), c.lines) << c.reference;
}

TEST_F(PayItemDialogTest, DeletesOnlyOperatorItemsOnceConfirmed) {
  test::WriteRegister(kPayItemFile, {{"001", "Salário"}, {"701", "Bônus"}});
  ui::Dialog& list = MakeDialog(
      "DIALOG LIST \"Cadastro\" 0 0 200 100\nLISTBOX 400 \"\" 0 0 200 80 FIXED\nLTEXT 150 \"2\" 0 "
      "90 20 8\nEND\n");
  for (const std::string& line : PayItemListLines(s_, "")) ui::AddItem(list, 400, line);

  s_.currentRecord = 0;
  EXPECT_FALSE(DeletePayItem(list, s_, 0));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kReservedDelete);

  s_.currentRecord = 1;
  backend_.QueueAnswer(ui::kAnswerNo);
  EXPECT_FALSE(DeletePayItem(list, s_, 1));
  backend_.QueueAnswer(ui::kAnswerYes);
  EXPECT_TRUE(DeletePayItem(list, s_, 1));
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[1].caption, "Confirmar Exclusão");
  EXPECT_EQ(Boxes()[1].text, "701 Bônus");
  EXPECT_EQ(ui::ItemCount(list, 400), 1);
  EXPECT_EQ(ui::GetText(list, 150), "1");
  EXPECT_EQ(ReadBytes(kPayItemFile).back(), '+');
  EXPECT_EQ(PayItemListLines(s_, "").size(), 1u);
}

TEST_F(PayItemDialogTest, TruncatedRegisterNeverFails) {
  std::ofstream(kPayItemFile, std::ios::binary)
      << RecordBytes({"701", "Bônus"}) << RecordBytes({"702", "Cortada"}).substr(0, 30);
  EXPECT_EQ(PayItemListLines(s_, "").size(), 1u);
  Run(kModeOpen, 1, "click 2\n");
  Run(kModeOpen, 7, "");
  ui::Dialog& list = MakeDialog("DIALOG LIST \"x\" 0 0 10 10\nLISTBOX 400 \"\" 0 0 10 10\nEND\n");
  s_.currentRecord = 9;
  EXPECT_FALSE(DeletePayItem(list, s_, -1));
}

}  // namespace
}  // namespace tv
