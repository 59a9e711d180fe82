/*
 * Tests saving a payroll receipt and checking its payment date. A table of cases runs
 * PaymentDateProblem, which returns the exact message shown or an empty string when the date is
 * allowed. The SaveReceiptTest fixture builds a valid March 2025 final receipt, which each test
 * spoils or extends before calling SaveReceipt. Stored reads the file back to tell whether
 * anything was written. Captured boxes are compared as one line each. The last test uses the
 * receipt's snapshot to show a save refused when another workstation wrote the receipt after it
 * was opened.
 */
#include "payroll/receipt/save_receipt.h"

#include <gtest/gtest.h>

#include "payroll/receipt/payment_date.h"
#include "payroll/receipt/receipt_file.h"
#include "store/data_folder.h"
#include "tests/payroll/competence.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::Competence;

// One row of the payment-date table: `problem` is the exact message PaymentDateProblem must
// return, empty when the date is allowed, and `vacationStart` stays empty except in the vacation
// rows.
struct PaymentCase {
  const char* name;
  Date competence;
  int type;
  Date date;
  const char* problem;
  Date vacationStart = {};
};

// Each range is probed at its edge. For the March final receipt the window is 01/03 to 10/04, so
// 10/04 passes and 11/04 fails. With a vacation starting 17/03 the earliest day is 07/03, ten days
// before, so 06/03 fails. A missing date is refused only for competences after 2018.
const PaymentCase kPaymentCases[] = {
    {"final, last allowed day", Competence(2025, 3), kFinalReceipt, {10, 4, 2025}, ""},
    {"final, too late", Competence(2025, 3), kFinalReceipt, {11, 4, 2025},
     "A data do pagamento deve ser de 01/03/2025 a 10/04/2025."},
    {"final of December", Competence(2025, 12), kFinalReceipt, {10, 1, 2026}, ""},
    {"advance on the 14th", Competence(2025, 3), kSalaryAdvanceReceipt, {14, 3, 2025},
     "A data do pagamento deve ser de 15/03/2025 a 20/03/2025."},
    {"advance on the 20th", Competence(2025, 3), kSalaryAdvanceReceipt, {20, 3, 2025}, ""},
    {"thirteenth advance in November", Competence(2025, 11), kThirteenthAdvanceReceipt,
     {1, 12, 2025}, "A data do pagamento deve ser de 11/11/2025 a 30/11/2025."},
    {"thirteenth advance in June", Competence(2025, 6), kThirteenthAdvanceReceipt,
     {10, 7, 2025}, ""},
    {"month 13", Competence(2025, 13), kFinalReceipt, {21, 12, 2025},
     "A data do pagamento deve ser de 01/12/2025 a 20/12/2025."},
    {"no date after 2018", Competence(2019, 1), kFinalReceipt, {}, "Informe a data do pagamento."},
    {"no date up to 2018", Competence(2018, 12), kFinalReceipt, {}, ""},
    {"vacation 10 days before", Competence(2025, 3), kFinalReceipt, {7, 3, 2025}, "",
     {17, 3, 2025}},
    {"vacation 11 days before", Competence(2025, 3), kFinalReceipt, {6, 3, 2025},
     "A data do pagamento deve ser de 10 dias antes até o início da concessão.", {17, 3, 2025}},
};

TEST(PaymentDate, AllowedRanges) {
  for (const PaymentCase& c : kPaymentCases) {
    SCOPED_TRACE(c.name);
    PaymentDateInput in;
    in.competence = c.competence;
    in.type = c.type;
    in.date = c.date;
    in.vacationStart = c.vacationStart;
    EXPECT_EQ(PaymentDateProblem(in), c.problem);
  }
}

// Passed as the competence limit check, it fails every competence after showing its own box, so
// the case using it ends with kCompetenceLimit and the box titled Configuração.
bool RefuseEveryCompetence(ui::Window* owner, const Date&) {
  ui::MessageBox(owner, "fora do período", "Configuração", ui::kIconError);
  return false;
}

class SaveReceiptTest : public test::HeadlessTest {
 protected:
  // Payment on 05/04/2025 is inside the 01/03 to 10/04 window of a March final receipt, and the
  // single earning, item 1, carries the base salary.
  void SetUp() override {
    HeadlessTest::SetUp();
    MakePeriodFolders();
    m_.context.workerKey = "00007";
    m_.context.competence = Competence(2025, 3);
    m_.context.baseSalary = 1518;
    m_.paymentDate = {5, 4, 2025};
    AddEntry(m_, kEarning, 1, "30", 1518, 0);
  }
  // True only when the read succeeds and finds a receipt for the model's competence, worker and
  // type; a read error counts as not stored.
  bool Stored() {
    StoredReceipt r;
    bool found = false;
    return ReadReceipt(nullptr, m_.context.competence, "00007", m_.type, r, found) && found;
  }
  ReceiptModel m_;
};

TEST_F(SaveReceiptTest, SavesAndAnnounces) {
  EXPECT_EQ(SaveReceipt(nullptr, m_, {}), SaveOutcome::kSaved);
  // Captured boxes come out as "[title] text -> ok".
  EXPECT_EQ(Output(), "[Recibo] Recibo 03/2025 salvo com sucesso. -> ok\n");
  EXPECT_TRUE(Stored());
  // SaveReceipt fills the model's totals as it saves, so earnings equal the single 1518 item.
  EXPECT_DOUBLE_EQ(m_.totals.earnings, 1518);
}

// Each check in its turn refuses with its message and writes nothing.
TEST_F(SaveReceiptTest, ChecksInOrderWriteNothing) {
  struct Case {
    const char* name;
    void (*spoil)(ReceiptModel&);
    CompetenceLimitCheck limit;
    SaveOutcome outcome;
    const char* box;
  };
  // The first three cases keep the refusing limit check, yet the first two report their own
  // outcome, so the worker and competence checks come before it. The third also clears the date
  // and still gets kCompetenceLimit, so the limit check comes before the payment date. Later cases
  // pass nullptr so no limit check refuses.
  const Case cases[] = {
      {"no worker", [](ReceiptModel& m) { m.context.workerKey.clear(); }, RefuseEveryCompetence,
       SaveOutcome::kNoWorker, "[Recibo] O código do trabalhador não foi encontrado."},
      {"no competence", [](ReceiptModel& m) { m.context.competence = {}; },
       RefuseEveryCompetence, SaveOutcome::kNoCompetence, "[Recibo] Informe a competência."},
      {"competence limits", [](ReceiptModel& m) { m.paymentDate = {}; }, RefuseEveryCompetence,
       SaveOutcome::kCompetenceLimit, "[Configuração] fora do período"},
      {"payment date", [](ReceiptModel& m) { m.paymentDate = {}; }, nullptr,
       SaveOutcome::kPaymentDate, "[Pagamento] Informe a data do pagamento."},
      {"type rules",
       [](ReceiptModel& m) {
         // 15/03 is inside the advance window of 15 to 20 March, so the date passes and the
         // refusal comes from item 1, an earning, on an advance receipt.
         m.type = kSalaryAdvanceReceipt;
         m.paymentDate = {15, 3, 2025};
       },
       nullptr, SaveOutcome::kReceiptType,
       "[Recibo] Este recibo só pode ter adiantamento de salário, IRRF e provisão empréstimo."},
      {"25 entries",
       [](ReceiptModel& m) {
         // Twenty-four more entries on top of the fixture's one make 25, one past the limit.
         for (int code = 700; code < 724; ++code) AddEntry(m, kEarning, code, "", 1, 0);
       },
       nullptr, SaveOutcome::kEntryLimit, "[TestFileVD] O limite de lançamentos é de 24 rubricas."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears captured output so each case sees only its own box.
    out_.str("");
    // Works on a copy, so every case starts from the fixture model.
    ReceiptModel m = m_;
    c.spoil(m);
    EXPECT_EQ(SaveReceipt(nullptr, m, {c.limit}), c.outcome);
    EXPECT_EQ(Output(), std::string(c.box) + " -> ok\n");
    EXPECT_FALSE(Stored());
  }
}

TEST_F(SaveReceiptTest, TwentyFourEntriesAndAnEmptyListWithoutDateAreSaved) {
  // 23 added to the fixture's one give exactly 24, the limit, which saves.
  for (int code = 700; code < 723; ++code) AddEntry(m_, kEarning, code, "", 1, 0);
  ASSERT_EQ(m_.entries.size(), 24u);
  EXPECT_EQ(SaveReceipt(nullptr, m_, {nullptr, true, false}), SaveOutcome::kSaved);
  m_.entries.clear();
  // An empty entry list saves even without a payment date, though a 2025 receipt with entries
  // would be refused for it.
  m_.paymentDate = {};
  EXPECT_EQ(SaveReceipt(nullptr, m_, {nullptr, true, false}), SaveOutcome::kSaved);
  EXPECT_EQ(Output(), "");
}

// The dialog's receipt was opened when the file had none; another
// workstation saved one meanwhile: the save is refused and that receipt
// stays. Saved again after opening it afresh, it goes; and a second save of
// its own receipt is no change.
TEST_F(SaveReceiptTest, ReceiptSavedElsewhereSinceItWasOpenedIsRefused) {
  // The snapshot records that no receipt existed when the dialog opened.
  m_.snapshot = ReceiptSnapshot(nullptr);
  // Built from the same model but with another base salary, so the read below shows whose record
  // the file holds.
  StoredReceipt elsewhere = StoredFromModel(m_);
  elsewhere.baseSalary = 2000;
  ASSERT_TRUE(WriteReceipt(nullptr, m_.context.competence, elsewhere));
  SaveReceiptOptions quiet;
  quiet.announce = false;
  EXPECT_EQ(SaveReceipt(nullptr, m_, quiet), SaveOutcome::kChangedElsewhere);
  EXPECT_EQ(Output(),
            "[Recibo] Este recibo foi alterado em outra estação.\\n\\nAbra-o novamente e repita a "
            "operação. -> ok\n");
  StoredReceipt r;
  bool found = false;
  ASSERT_TRUE(ReadReceipt(nullptr, m_.context.competence, "00007", kFinalReceipt, r, found));
  EXPECT_DOUBLE_EQ(r.baseSalary, 2000);

  // Reopening: the snapshot now matches the stored receipt, so the save goes through.
  m_.snapshot = ReceiptSnapshot(&r);
  EXPECT_EQ(SaveReceipt(nullptr, m_, quiet), SaveOutcome::kSaved);
  // The repeat also returns kSaved, so a receipt this model wrote itself does not count as
  // changed.
  EXPECT_EQ(SaveReceipt(nullptr, m_, quiet), SaveOutcome::kSaved);
  ASSERT_TRUE(ReadReceipt(nullptr, m_.context.competence, "00007", kFinalReceipt, r, found));
  EXPECT_DOUBLE_EQ(r.baseSalary, 1518);
}

}  // namespace
}  // namespace tv
