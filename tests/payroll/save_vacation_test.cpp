/*
 * Tests saving and deleting vacations through SaveVacation and DeleteVacation on a payroll folder
 * with one worker. The fixture writes worker 00001, and Draft builds a valid 20-day vacation from
 * 20/01/2025 with 10 days of abono, which each test changes. A full save stores the vacation
 * record, moves the worker's vacation start a year on, and spreads the vacation days into each
 * month's final receipt; ReceiptAmount reads those receipts back. Questions are answered by
 * replies queued on backend_ before the call, and LastBoxText holds the last message shown.
 * Further tests cover the date and rest-day rules, record lengths with accented text, and refusal
 * when another workstation changed the vacation.
 */
#include "payroll/vacation/save_vacation.h"

#include <gtest/gtest.h>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/stored_entries.h"
#include "payroll/vacation/vacation_deadlines.h"
#include "payroll/vacation/vacation_file.h"
#include "payroll/vacation/vacation_pay.h"
#include "payroll/vacation/worker_field_write.h"
#include "platform/sys/folder.h"
#include "registers/worker_register.h"
#include "tests/payroll/entry_builder.h"
#include "tests/payroll/payroll_folder.h"
#include "tests/registers/record_builder.h"

namespace tv {
namespace {

// Handed to the save as nextNumber, so a new vacation gets number 7, which the tests read back.
long NumberSeven() { return 7; }

class SaveVacationTest : public test::PayrollFolderTest {
 protected:
  void SetUp() override {
    PayrollFolderTest::SetUp();
    // Base salary 3.000,00 and no fixed entries; the vacation numbering is set right after.
    WriteWorker("3.000,00", "");
    options_.nextNumber = NumberSeven;
  }

  // Worker 00001, admitted on 01/01/2024, paid by the month; `baseAmount` and
  // `fixedEntries` are the fields of the fixed entry block.
  static void WriteWorker(const std::string& baseAmount, const std::string& fixedEntries) {
    // The record is written alone, so it is record 0, which the field reads and writes below use.
    // Its vacation start, 01/01/2024, matches the draft's acquisition period, which a full save
    // moves on to 01/01/2025.
    test::WriteFileBytes(
        kWorkerFile, test::BuildRecord(WorkerRegister(), {{kWorkerCode, "00001"},
                                                          {kWorkerEmployer, "00001"},
                                                          {kWorkerAdmissionDate, "01/01/2024"},
                                                          {kWorkerVacationStart, "01/01/2024"},
                                                          {81, "101"},
                                                          {kWorkerSalaryType, "1"},
                                                          {kWorkerBaseSalary, baseAmount},
                                                          {kWorkerFixedEntries, fixedEntries}}));
  }

  // 20 days from Monday 20/01/2025 and 10 of abono for the year 2024.
  VacationDraft Draft(const Date& start = Date{20, 1, 2025}, int days = 20, int abono = 10) {
    VacationDraft d;
    d.target = {0, 0, "00001", &items_};
    VacationRecord& v = d.vacation;
    v.acquisitionStart = Date{1, 1, 2024};
    v.acquisitionEnd = Date{31, 12, 2024};
    v.start = start;
    // The end is counted inclusively: 20 days from 20/01/2025 end on 08/02/2025. An empty start or
    // zero days leaves the end empty.
    if (days > 0 && !start.Empty()) v.end = DateAfter(start, days - 1);
    v.abonoDays = abono;
    // Two days before the start, 18/01/2025 for the default, the latest day the CLT art. 145 check
    // accepts without asking.
    v.paymentDate = start.Empty() ? Date{} : DateAfter(start, -2);
    // 20 days plus 10 of abono make the 30 entitled, so the default draft is not partial.
    d.entitledDays = 30;
    d.document.items = &items_;
    // The calculation context is read for the first day of the start's month, and the vacation pay
    // is then entered on a 3000 base.
    d.document.context =
        ReadCalculationContext(0, 0, Date{1, start.month, start.year}, kVacationCalculation);
    EnterVacationPay(d.document, 3000, start, days, abono);
    return d;
  }

  // Steps one day at a time, so month and year ends are left to NextDay and PreviousDay; a
  // negative count goes back.
  static Date DateAfter(const Date& d, int days) {
    Date r = d;
    for (; days > 0; --days) r = NextDay(r);
    for (; days < 0; ++days) r = PreviousDay(r);
    return r;
  }

  std::string WorkerVacationStart() {
    std::string text;
    // Reads the field as text from worker record 0.
    ReadWorkerField(nullptr, nullptr, 0, text, kWorkerVacationStart, 0);
    return text;
  }

  double ReceiptAmount(int month, int code) { return ReceiptAmount(Date{1, month, 2025}, code); }

  // Returns the first entry with that code on worker 00001's final receipt, or 0 when the receipt
  // is missing, unreadable or lacks the code.
  double ReceiptAmount(const Date& competence, int code) {
    StoredReceipt r;
    bool found = false;
    ReadReceipt(nullptr, competence, "00001", kFinalReceipt, r, found);
    for (const ReceiptEntry& e : r.entries)
      if (e.code == code) return e.amount;
    return 0;
  }

  VacationSaveOptions options_;
};

TEST_F(SaveVacationTest, SavesAdvancesThePeriodAndSpreadsIntoTwoReceipts) {
  VacationDraft d = Draft();
  // At 3000 over a 30-day month the vacation pays 100 a day, so 12 days give 1200 and 8 give 800.
  const VacationSaveResult r = SaveVacation(nullptr, d, options_);
  EXPECT_EQ(r.outcome, VacationSaveOutcome::kSaved) << Output();
  EXPECT_EQ(LastBoxText(),
            "Férias salvas com sucesso.\n\n2 recibos de salário atualizados com os dias de férias "
            "no mês.");
  EXPECT_EQ(WorkerVacationStart(), "01/01/2025");
  const std::vector<StoredVacation> saved = ReadWorkerVacations("00001", 2024, 2026);
  ASSERT_EQ(saved.size(), 1u);
  // The number comes from NumberSeven.
  EXPECT_EQ(saved[0].vacation.number, 7);
  EXPECT_EQ(saved[0].vacation.end, (Date{8, 2, 2025}));
  EXPECT_EQ(saved[0].vacation.abonoDays, 10);
  // 12 of the 20 days in January, 8 in February.
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 356), 1200);
  EXPECT_DOUBLE_EQ(ReceiptAmount(2, 356), 800);
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 357), 400);
  EXPECT_GT(ReceiptAmount(1, 684), 0);
  // The INSS the vacation withheld (509) is not withheld again as 502.
  EXPECT_GT(ReceiptAmount(1, 509), 0);
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 502), 0);
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 996), 0);

  // Deleting takes the days out and puts the period back.
  backend_.QueueAnswer(ui::kAnswerYes);
  // The yes queued above answers the delete question; Date{1, 1, 2024} is the period start the
  // worker record gets back.
  ASSERT_TRUE(DeleteVacation(nullptr, saved[0], d.document, d.target, Date{1, 1, 2024}));
  EXPECT_EQ(LastBoxText(), "2 recibos de salário atualizados excluindo os dias de férias no mês.");
  EXPECT_EQ(WorkerVacationStart(), "01/01/2024");
  EXPECT_TRUE(ReadWorkerVacations("00001", 2024, 2026).empty());
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 356), 0);
  EXPECT_DOUBLE_EQ(ReceiptAmount(2, 684), 0);
}

TEST_F(SaveVacationTest, EditingMovesTheVacationToItsNewMonths) {
  VacationDraft d = Draft();
  ASSERT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kSaved);
  VacationDraft moved = Draft(Date{10, 3, 2025});
  // Copying `existing` from the saved draft makes the second save replace that vacation, so one
  // record stays, still number 7.
  moved.existing = d.existing;
  ASSERT_EQ(SaveVacation(nullptr, moved, options_).outcome, VacationSaveOutcome::kSaved);
  EXPECT_EQ(LastBoxText(),
            "Férias salvas com sucesso.\n\n1 recibo de salário atualizado com os dias de férias "
            "no mês.");
  // 20 days from 10/03 fall inside March, so only March's receipt carries them (2000) while
  // January and February lose theirs, hence one receipt in the message.
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 356), 0);
  EXPECT_DOUBLE_EQ(ReceiptAmount(2, 684), 0);
  EXPECT_DOUBLE_EQ(ReceiptAmount(3, 356), 2000);
  const std::vector<StoredVacation> saved = ReadWorkerVacations("00001", 2024, 2026);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].vacation.number, 7);
  EXPECT_EQ(saved[0].vacation.start, (Date{10, 3, 2025}));
}

// A month's salary pays only the days the vacation leaves in it, on the
// 30-day month, and gets them back when the vacation is deleted.
//   30 days from Sunday 07/12/2025 at 3000,00: 25 days of December, 5 of
//   January. December (31 days, stored before with the whole 001) keeps 6
//   worked days, 3000,00 x 6 / 30 = 600,00; January (started from the fixed
//   items) 31 - 5 = 26 days, 3000,00 x 26 / 30 = 2600,00; the vacation pays
//   its 30 days once, 356 = 2500,00 + 500,00.
//   30 days from Monday 01/09/2025 take September whole: no salary item.
TEST_F(SaveVacationTest, TheMonthsSalaryPaysOnlyTheDaysOffVacation) {
  // The first 619 bytes of a stored block holding item 1 at 3000: its first 18 bytes go to the
  // base salary field and the rest to the fixed entries, so a month with no receipt starts from
  // item 1.
  const std::string block =
      WriteEntries({3000, {test::StoredEntry(kEarning, 1, "1", 3000)}}).substr(0, 619);
  WriteWorker(block.substr(0, 18), block.substr(18));
  struct Month {
    Date month;
    double salary, vacation;
  };
  const struct {
    Date start;
    bool sunday;
    std::vector<Month> months;
  } cases[] = {
      {Date{7, 12, 2025},
       true,
       {{{1, 12, 2025}, 600.00, 2500.00}, {{1, 1, 2026}, 2600.00, 500.00}}},
      {Date{1, 9, 2025}, false, {{{1, 9, 2025}, 0, 3000.00}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatDate(c.start));
    StoredReceipt stored;
    stored.workerKey = "00001";
    stored.baseSalary = 3000;
    stored.entries = {test::StoredEntry(kEarning, 1, "1", 3000)};
    // Only the first month gets a stored receipt with the whole salary item; January 2026 has none
    // and is built from the worker's fixed items.
    ASSERT_TRUE(WriteReceipt(nullptr, c.months.front().month, stored));

    // Abono 0 with 30 days still makes the 30 entitled, so no partial question is asked.
    VacationDraft d = Draft(c.start, 30, 0);
    // 07/12/2025 is a Sunday, so the save asks about starting on a rest day; the queued yes lets
    // it go on.
    if (c.sunday) backend_.QueueAnswer(ui::kAnswerYes);
    ASSERT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kSaved) << Output();
    for (const Month& m : c.months) {
      SCOPED_TRACE(m.month.month);
      EXPECT_DOUBLE_EQ(ReceiptAmount(m.month, 1), m.salary);
      EXPECT_DOUBLE_EQ(ReceiptAmount(m.month, 356), m.vacation);
    }

    // The vacation is deleted at the end of each case, so the next case again finds only its own.
    const std::vector<StoredVacation> saved = ReadWorkerVacations("00001", 2025, 2025);
    ASSERT_EQ(saved.size(), 1u);
    backend_.QueueAnswer(ui::kAnswerYes);
    ASSERT_TRUE(DeleteVacation(nullptr, saved[0], d.document, d.target, Date{1, 1, 2024}));
    // Deleting gives each month its whole 3000 back, the month built from fixed items too.
    for (const Month& m : c.months) {
      SCOPED_TRACE(m.month.month);
      EXPECT_DOUBLE_EQ(ReceiptAmount(m.month, 1), 3000.00);
      EXPECT_DOUBLE_EQ(ReceiptAmount(m.month, 356), 0);
    }
  }
}

TEST_F(SaveVacationTest, AReceiptThatCannotBeWrittenLeavesTheRestSaved) {
  // A folder at February's receipt path makes that receipt's write fail.
  ASSERT_TRUE(sys::MakeFolder(ReceiptFileName(Date{1, 2, 2025})));  // a folder, not a file
  VacationDraft d = Draft();
  const VacationSaveResult r = SaveVacation(nullptr, d, options_);
  // The vacation still counts as saved: one receipt is reported and January carries its 1200; only
  // February's update is missing.
  EXPECT_EQ(r.outcome, VacationSaveOutcome::kSaved);
  EXPECT_EQ(r.receipts, 1);
  EXPECT_EQ(LastBoxText(),
            "Férias salvas com sucesso.\n\n1 recibo de salário atualizado com os dias de férias "
            "no mês.");
  EXPECT_EQ(ReadWorkerVacations("00001", 2025, 2025).size(), 1u);
  EXPECT_DOUBLE_EQ(ReceiptAmount(1, 356), 1200);
}

TEST_F(SaveVacationTest, ChecksInOrder) {
  const struct {
    const char* name;
    void (*change)(VacationDraft&);
    bool asks;  // a question, answered no
    const char* message;
  } cases[] = {
      {"no worker", [](VacationDraft& d) { d.target.workerRecord = -1; }, false,
       "O código do trabalhador não foi encontrado."},
      {"reversed period",
       [](VacationDraft& d) {
         // The acquisition end falls before its 01/01/2024 start.
         d.vacation.acquisitionEnd = Date{1, 1, 2023};
       },
       false, "Período aquisitivo inválido."},
      {"no concession", [](VacationDraft& d) { d.vacation.end = Date{}; }, false,
       "Informe as datas de início e final da concessão."},
      {"before the period ends",
       [](VacationDraft& d) {
         // The default start, 20/01/2025, falls before this end.
         d.vacation.acquisitionEnd = Date{31, 1, 2025};
       },
       true, "A concessão inicia antes de acabar o período aquisitivo.\n\nConfirma?"},
      {"partial", [](VacationDraft& d) { d.vacation.abonoDays = 0; }, true,
       "Dias de férias mais abono pecuniário não completam o total.\n\nSerão férias parciais, "
       "sem adiantar o período aquisitivo.\n\nConfirma?"},
      {"above 30", [](VacationDraft& d) { d.vacation.abonoDays = 11; }, false,
       "Dias de férias mais abono pecuniário não podem ultrapassar 30 dias."},
      {"payment too early",
       [](VacationDraft& d) {
         // 11 days before the 20/01 start; the earliest allowed is 10/01.
         d.vacation.paymentDate = Date{9, 1, 2025};
       },
       false, "A data do pagamento deve ser de 10 dias antes até o início da concessão."},
      {"paid later than two days before the start",
       [](VacationDraft& d) {
         // One day after 18/01, the second day before the start.
         d.vacation.paymentDate = Date{19, 1, 2025};
       },
       true,
       "CLT art. 145:\n\nO pagamento das férias deve ser feito até 18/01/2025, 2 dias antes do "
       "início.\n\nConfirma assim mesmo?"},
      {"past the concession period",
       [](VacationDraft& d) {
         // An acquisition period ending 31/12/2023 has its concession period end on 31/12/2024,
         // before the draft's 08/02/2025 end.
         d.vacation.acquisitionStart = Date{1, 1, 2023};
         d.vacation.acquisitionEnd = Date{31, 12, 2023};
       },
       true,
       "CLT art. 137:\n\nO período concessivo terminou em 31/12/2024.\n\nAs férias concedidas "
       "depois dele são devidas em dobro.\n\nConfirma assim mesmo?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The queued answer is taken by the question the case raises.
    if (c.asks) backend_.QueueAnswer(ui::kAnswerNo);
    VacationDraft d = Draft();
    c.change(d);
    EXPECT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kRefused);
    EXPECT_EQ(LastBoxText(), c.message);
    EXPECT_TRUE(ReadWorkerVacations("00001", 2024, 2026).empty());
  }
}

// The legal deadlines are warnings: confirmed, the vacation is saved.
TEST_F(SaveVacationTest, LatePaymentAndAPastConcessionPeriodSaveWhenConfirmed) {
  VacationDraft d = Draft();
  d.vacation.acquisitionStart = Date{1, 1, 2023};
  d.vacation.acquisitionEnd = Date{31, 12, 2023};
  // 20/01 is the start itself, inside the ten-day window but after 18/01. This question and the
  // one for the past concession period each ask, so two yes answers are queued.
  d.vacation.paymentDate = Date{20, 1, 2025};
  backend_.QueueAnswer(ui::kAnswerYes);
  backend_.QueueAnswer(ui::kAnswerYes);
  EXPECT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kSaved) << Output();
  EXPECT_EQ(ReadWorkerVacations("00001", 2024, 2026).size(), 1u);
  // The concession period is the twelve months after the acquisition
  // period; a concession ending on its last day is in time.
  EXPECT_EQ(ConcessionPeriodEnd(Date{29, 2, 2024}), (Date{28, 2, 2025}));
  // From the leap day, twelve months land on 28/02/2025, the last day of that February.
  VacationRecord v;
  v.acquisitionEnd = Date{31, 12, 2024};
  v.end = Date{31, 12, 2025};
  // With an acquisition end of 31/12/2024 the concession period ends on 31/12/2025: a vacation
  // ending that day is not double, one ending a day later is.
  EXPECT_FALSE(DueInDouble(v));
  v.end = Date{1, 1, 2026};
  EXPECT_TRUE(DueInDouble(v));
}

TEST_F(SaveVacationTest, StartNearARestDayAsksFirst) {
  // Saturday 19/04/2025 precedes Easter Sunday and Tiradentes on Monday.
  EXPECT_EQ(RestDayNearStart(Date{18, 4, 2025}, {}, 0), (Date{18, 4, 2025}));  // Good Friday
  // Monday 14/04: the two following days are ordinary, so no rest day is returned.
  EXPECT_EQ(RestDayNearStart(Date{14, 4, 2025}, {}, 0), Date{});
  // Friday 17/01: the Sunday two days later is returned.
  EXPECT_EQ(RestDayNearStart(Date{17, 1, 2025}, {}, 0), (Date{19, 1, 2025}));  // Sunday
  // The list entry puts a rest day on 25 January: it is three days after 22/01, out of reach, but
  // two days after 23/01, so it is returned.
  EXPECT_EQ(RestDayNearStart(Date{22, 1, 2025}, {{25, 1, 0, 0}}, 0), Date{});
  EXPECT_EQ(RestDayNearStart(Date{23, 1, 2025}, {{25, 1, 0, 0}}, 0), (Date{25, 1, 2025}));
  backend_.QueueAnswer(ui::kAnswerNo);
  // A start on Friday 17/01/2025 raises the CLT art 134 question, and the queued no refuses the
  // save.
  VacationDraft d = Draft(Date{17, 1, 2025});
  EXPECT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kRefused);
  EXPECT_EQ(LastBoxText(),
            "CLT art 134 par 3:\n\nÉ vedado o início das férias no período de 2 dias que antecede "
            "feriado ou dia de DSR.\n\nConfirma assim mesmo?");
}

TEST_F(SaveVacationTest, ANewVacationWithoutDaysOnlyMovesThePeriod) {
  // No start and no days leave no end and no payment date. With its entries cleared, the save only
  // moves the worker's period start to 01/01/2025.
  VacationDraft d = Draft(Date{}, 0, 0);
  d.document.entries.clear();
  EXPECT_EQ(SaveVacation(nullptr, d, options_).outcome, VacationSaveOutcome::kPeriodAdvanced);
  EXPECT_EQ(LastBoxText(), "Período aquisitivo atualizado.");
  EXPECT_EQ(WorkerVacationStart(), "01/01/2025");
  // VacationSavedText forms the save message for a count of receipts; a count of 1 gives the
  // singular wording.
  EXPECT_EQ(VacationSavedText(1),
            "Férias salvas com sucesso.\n\n1 recibo de salário atualizado "
            "com os dias de férias no mês.");
}

// Accented text reaches the vacation and worker records one byte a
// character: every record keeps its length and the one after it its place.
TEST_F(SaveVacationTest, AccentedTextKeepsTheRecordLengths) {
  StoredVacation stored;
  stored.vacation = Draft().vacation;
  stored.vacation.workerKey = "00001";
  stored.vacation.entries = {ReceiptEntry{}, ReceiptEntry{}};
  stored.vacation.entries[0].code = 356;
  stored.vacation.entries[0].reference = "Açú";
  stored.vacation.entries[0].amount = 10;
  stored.vacation.entries[1].code = 150;
  stored.vacation.entries[1].reference = "çãõé";
  stored.vacation.entries[1].amount = 5;
  ASSERT_TRUE(WriteVacation(nullptr, stored));
  StoredVacation second = stored;
  // Record -1 makes the second write add a new record, so the file holds two records of fixed
  // length.
  second.record = -1;
  ASSERT_TRUE(WriteVacation(nullptr, second));
  // Were an accented character to take more than one byte, the size would grow and the second
  // record would be read from the wrong place.
  EXPECT_EQ(test::FileBytes(VacationFileName(2025)).size(), 2u * kVacationRecordLength);
  const std::vector<StoredVacation> read = ReadWorkerVacations("00001", 2025, 2025);
  ASSERT_EQ(read.size(), 2u);
  ASSERT_EQ(read[1].vacation.entries.size(), 2u);
  EXPECT_EQ(read[1].vacation.entries[0].reference, "Açú");
  EXPECT_EQ(read[1].vacation.entries[1].reference, "çãõé");

  // Eight accented characters take eight bytes, padded with two spaces to the field's ten.
  ASSERT_TRUE(WriteWorkerField(nullptr, 0, kWorkerNoticeDate, "ÁÉÍÓÚçãõ"));
  const std::string worker = test::FileBytes(kWorkerFile);
  // The single worker record keeps its length after the field write.
  ASSERT_EQ(worker.size(), static_cast<size_t>(kWorkerRecordLength));
  EXPECT_EQ(worker.substr(WorkerRegister().fields[kWorkerNoticeDate].offset, 10),
            "\xC1\xC9\xCD\xD3\xDA\xE7\xE3\xF5  ");
  EXPECT_EQ(Output(), "");
}

// A vacation opened on this workstation and changed on another before it is
// saved here: the other workstation's record stays, and the operator is told.
TEST_F(SaveVacationTest, VacationChangedElsewhereIsNotWrittenOver) {
  StoredVacation stored;
  stored.vacation = Draft().vacation;
  stored.vacation.workerKey = "00001";
  ASSERT_TRUE(WriteVacation(nullptr, stored));
  // The vacation as this workstation opened it.
  const VacationRecord opened = stored.vacation;
  StoredVacation elsewhere = stored;
  elsewhere.vacation.abonoDays = 0;
  // Another workstation writes the same vacation with abono 0.
  ASSERT_TRUE(WriteVacation(nullptr, elsewhere));
  const std::string kept = test::FileBytes(VacationFileName(2025));

  stored.vacation.absences = 3;
  // Given the opened record, the write finds that the file no longer matches it because abono
  // differs. Nothing is written and the operator is told.
  EXPECT_FALSE(WriteVacation(nullptr, stored, &opened));
  EXPECT_EQ(test::FileBytes(VacationFileName(2025)), kept);
  EXPECT_EQ(LastBoxText(),
            "Estas férias foram alteradas em outra estação.\n\nAbra-as novamente e repita a "
            "operação.");
  // Once the opened record matches what the file holds, the write goes through.
  EXPECT_TRUE(WriteVacation(nullptr, stored, &elsewhere.vacation));
}

}  // namespace
}  // namespace tv
