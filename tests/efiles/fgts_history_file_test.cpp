// Tavu.csv: the worker line by the employer's kind of inscription and the
// worker's category, the month lines from the window's list columns, and the
// months the window lists from the stored receipts.
#include "efiles/fgts_history_file.h"

#include <gtest/gtest.h>

#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {
namespace {

// Before a file is built, the fixture writes one employer record and one worker record as raw file
// bytes; the worker fields 18 and 81 are used by number as they stand.
class FgtsHistory : public HeadlessTest {
 protected:
  // employerDocument decides the second column of the worker line: a CNPJ gives its eight-digit
  // root, and a CPF gives all eleven digits. The category and the registration feed the last two
  // columns.
  void Write(const std::string& employerDocument, const std::string& category,
             const std::string& registration) {
    WriteFileBytes(kEmployerFile,
                   BuildRecord(EmployerRegister(),
                               {{kEmployerCode, "00001"}, {kEmployerDocument, employerDocument}}));
    WriteFileBytes(kWorkerFile, BuildRecord(WorkerRegister(), {{kWorkerCode, "00007"},
                                                               {18, "787.789.328-07"},
                                                               {kWorkerEmployer, "00001"},
                                                               {kWorkerAdmissionDate, "05/03/2021"},
                                                               {kWorkerRegistration, registration},
                                                               {81, category}}));
  }
};

TEST_F(FgtsHistory, WorkerLineByInscriptionAndCategory) {
  Write("11.222.333/0001-81", "101", "A;1");
  // Under a CNPJ with category 101, the line ends "A 1;": the semicolon inside the registration
  // becomes a space, so the column count holds, and the category column stays empty.
  EXPECT_EQ(BuildFgtsHistoryFile(0, {}), "1;11222333;78778932807;05-03-2021;A 1;\r\n");
  Write("787.789.328-07", "721", "");
  // Under a CPF employer with category 721 and no registration, the registration column is empty
  // and 721 fills the last column.
  EXPECT_EQ(BuildFgtsHistoryFile(0, {}), "1;78778932807;78778932807;05-03-2021;;721\r\n");
}

TEST_F(FgtsHistory, MonthLinesFromTheListColumns) {
  Write("11.222.333/0001-81", "101", "");
  // Each list line gives a month and two amounts. The expected lines put the first amount in the
  // fourth column and the second in the fifth, with decimal commas; category 101 appears in the
  // third column when either amount is non-zero, and S fills the last column when both are zero.
  const std::string file = BuildFgtsHistoryFile(
      0, {FgtsHistoryListLine({1, 1, 2024}, 0, 0), FgtsHistoryListLine({1, 12, 2023}, 0, 1518),
          FgtsHistoryListLine({1, 11, 2023}, 2500.5, 0)});
  // Skips the worker line and its CRLF, so only the month lines are compared.
  EXPECT_EQ(file.substr(file.find("\r\n") + 2),
            "2;01-2024;;;;S\r\n2;12-2023;101;;1518,00;\r\n2;11-2023;101;2500,50;;\r\n");
}

TEST_F(FgtsHistory, TheWindowListsTheMonthsBefore032024FromTheAdmission) {
  // An admission on 15/11/2023 with no end lists 11/2023 through 02/2024, four months. An end on
  // 10/12/2023 stops the list at 12/2023, and an admission in 03/2024 lists nothing.
  const std::vector<std::string> lines = FgtsHistoryLines("00007", {15, 11, 2023}, {});
  ASSERT_EQ(lines.size(), 4u);  // 11/2023 to 02/2024
  // A line holds the month, then two right-aligned amounts with decimal commas; both are 0,00 here
  // because no receipt is stored.
  EXPECT_EQ(lines[0], "11/2023            0,00            0,00");
  EXPECT_EQ(lines[3].substr(0, 7), "02/2024");
  EXPECT_EQ(FgtsHistoryLines("00007", {15, 11, 2023}, {10, 12, 2023}).size(), 2u);
  EXPECT_TRUE(FgtsHistoryLines("00007", {1, 3, 2024}, {}).empty());
}

TEST_F(FgtsHistory, TheFileIsWrittenWholeInTheDataFolder) {
  Write("11.222.333/0001-81", "101", "");
  // A true result means the whole file was written; its bytes are the worker line followed by the
  // month lines, each ending in CRLF.
  ASSERT_TRUE(WriteFgtsHistoryFile(nullptr, 0, {FgtsHistoryListLine({1, 1, 2024}, 0, 0)}));
  EXPECT_EQ(FileBytes(kFgtsHistoryFileName),
            "1;11222333;78778932807;05-03-2021;;\r\n2;01-2024;;;;S\r\n");
  // Success is reported through the output with an [FGTS] message.
  EXPECT_NE(Output().find("[FGTS] Arquivo Tavu.csv gerado com sucesso."), std::string::npos);
}

}  // namespace
}  // namespace tv::test
