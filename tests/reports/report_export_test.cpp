/*
 * Tests how a ReportTable is shown and exported: fixed-width text lines, CSV text, and the .xlsx
 * and .csv files written to the output folder. Sample supplies one table with text, date, integer
 * and number columns. Its cells include a semicolon, quotes, an empty date, a negative count and a
 * number wider than its column. The file tests read the spreadsheet back through python3 and
 * openpyxl, and check that the temporary ".part" file is gone once a write succeeds.
 */
#include "reports/report_export.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/sys/folder.h"
#include "store/data_folder.h"
#include "tests/payroll/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using C = CellType;

// Each column is given as its title, its width in characters and its cell type.
ReportTable Sample() {
  return {{{"Código", 6, C::Text},
           {"Nome", 12, C::Text},
           {"Admissão", 10, C::Date},
           {"Dias", 4, C::Integer},
           {"Salário", 12, C::Number}},
          {{"00001", "ANA; \"BIA\"", "03/02/2025", "12", "1.518,00"},
           {"00002", "JOÃO", "", "-3", "12.345.678,90"}}};
}

TEST(ReportTableTest, LinesPadTextLeftAndNumbersRight) {
  const ReportTable t = Sample();
  // Each title is padded to its column width and followed by one space, so "Código" takes 6 + 1
  // characters.
  EXPECT_EQ(TableHeading(t), "Código Nome         Admissão   Dias Salário     ");
  // A number wider than its column is shown whole.
  EXPECT_EQ(TableLine(t, t.rows[1]), "00002  JOÃO                      -3 12.345.678,90");
  EXPECT_EQ(TableLine(t, t.rows[0]), "00001  ANA; \"BIA\"   03/02/2025   12     1.518,00");
}

TEST(ReportTableTest, CsvUsesSemicolonsAndDecimalCommas) {
  // The expected CSV starts with the UTF-8 byte order mark and ends each line with CRLF. A field
  // holding ";" or a quote is quoted, with its inner quotes doubled, and numbers lose their
  // thousands dots: 1.518,00 becomes 1518,00.
  EXPECT_EQ(ReportCsvText(Sample()),
            "\xEF\xBB\xBF"
            "Código;Nome;Admissão;Dias;Salário\r\n"
            "00001;\"ANA; \"\"BIA\"\"\";03/02/2025;12;1518,00\r\n"
            "00002;JOÃO;;-3;12345678,90\r\n");
}

class ReportFilesTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Points the product root at the test folder, and the report files are written beneath it.
    SetProductRoot(Folder());
  }
};

// What python3-openpyxl reads back: each cell's Python type and value.
std::string ReadBack(const std::string& path) {
  // The Python script prints each row as "type:value" cells joined by "|". Its stderr is merged
  // into the output, so a failure to load shows up in the comparison.
  const std::string command =
      "/usr/bin/python3 -c \"import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active\n"
      "for row in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in row))\" '" +
      path + "' 2>&1";
  std::string out;
  // If popen fails, the empty result makes the comparison in the test fail.
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

TEST_F(ReportFilesTest, SpreadsheetKeepsNumbersAndDatesTyped) {
  const std::string path = WriteReportXlsx(nullptr, Sample(), "Relação");
  ASSERT_EQ(path, OutputFolder() + "/Relação.xlsx");
  EXPECT_EQ(LastBoxText(), "Arquivo " + path + " gerado.");
  // Text cells stay strings, dates become datetimes and an empty date becomes None. Numbers become
  // int or float, so 1.518,00 is stored as 1518 and 12.345.678,90 as 12345678.9.
  EXPECT_EQ(ReadBack(path),
            "str:Código|str:Nome|str:Admissão|str:Dias|str:Salário\n"
            "str:00001|str:ANA; \"BIA\"|datetime:2025-02-03 00:00:00|int:12|int:1518\n"
            "str:00002|str:JOÃO|NoneType:None|int:-3|float:12345678.9\n");
  EXPECT_EQ(test::FileBytes(path + ".part"), "");
}

TEST_F(ReportFilesTest, CsvIsWrittenWholeOrNotAtAll) {
  const std::string path = WriteReportCsv(nullptr, Sample(), "Relação");
  EXPECT_EQ(test::FileBytes(path), ReportCsvText(Sample()));
  // A folder where the temporary file goes: the old file stays.
  test::WriteFileBytes(path, "old");
  ASSERT_TRUE(sys::MakeFolder(path + ".part"));
  EXPECT_EQ(WriteReportCsv(nullptr, Sample(), "Relação"), "");
  EXPECT_EQ(LastBoxText(), "Erro ao criar o arquivo.");
  EXPECT_EQ(test::FileBytes(path), "old");
}

}  // namespace
}  // namespace tv
