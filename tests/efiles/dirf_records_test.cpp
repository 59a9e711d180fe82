// The DIRF record tables, the rules of the header and declarant records and
// the amounts table of a worker from stored receipts.
#include "efiles/dirf/dirf_records.h"

#include <gtest/gtest.h>

#include "efiles/dirf/dirf_amounts.h"
#include "efiles/dirf/dirf_writer.h"
#include "payroll/receipt_type_rules.h"
#include "tests/payroll/entry_builder.h"

namespace tv {
namespace {

TEST(DirfRecordsTest, LinesAreTheRecordNameAndEveryFieldClosedByABar) {
  // Accents are folded, letters are uppercased and a bar inside a value becomes a space, so
  // "José|Ñandu" becomes JOSE NANDU. DelimitedValues then reads back the fields without the record
  // name.
  std::string line = DelimitedLine(kDirfBeneficiary, {"52998224725", "José|Ñandu", "", "N", "N"});
  EXPECT_EQ(line, "BPFDEC|52998224725|JOSE NANDU||N|N|");
  EXPECT_EQ(DelimitedValues(line),
            (std::vector<std::string>{"52998224725", "JOSE NANDU", "", "N", "N"}));
  EXPECT_EQ(DelimitedLine(kDirfEnd, {}), "FIMDIRF|");

  struct {
    std::string text, fault;
  } cases[] = {
      {"FIMDIRF|\r\n", ""},
      {"IDREC|0561|\r\nFIMDIRF|\r\n", ""},
      {"FIMDIRF|", "Linha 1 sem o fim de linha CR LF."},
      {"IDREC|0561\r\n", "Linha 1: o registro IDREC deve ter 1 campos terminados por \"|\"."},
      {"FIMDIRF|\r\nXPTO|\r\n", "Linha 2: registro \"XPTO\" desconhecido."},
      {"RTRT|1|\r\n", "Linha 1: o registro RTRT deve ter 13 campos terminados por \"|\"."},
  };
  // An empty result means the text is accepted; otherwise the first fault is named with its line.
  // A last line lacking CR LF, a wrong field count for the record, and an unknown record name are
  // each refused.
  for (const auto& c : cases) EXPECT_EQ(CheckDelimitedText(DirfRecords(), c.text), c.fault);
}

TEST(DirfRecordsTest, AmountsInWholeCentsAndEmptyWhenNotAboveZero) {
  struct {
    double amount;
    const char* text;
  } cases[] = {{0, ""},          {-10, ""},       {0.004, ""}, {0.01, "1"}, {1234.56, "123456"},
               {2000, "200000"}, {93.745, "9375"}};
  // Amounts are rounded to whole cents, so 93.745 gives 9375. Any amount that is zero, negative,
  // or rounds to no cent (0.004) gives an empty field.
  for (const auto& c : cases) EXPECT_EQ(DirfCents(c.amount), c.text) << c.amount;
}

TEST(DirfRecordsTest, LayoutIdentifierByYearAndDeclarantNature) {
  // Each supported year has its own identifier, and a year outside the table (2025) gives an empty
  // one.
  EXPECT_EQ(DirfLayoutId(2024), "R6GP3ZA");
  EXPECT_EQ(DirfLayoutId(2023), "B3VH8RQ");
  EXPECT_EQ(DirfLayoutId(2022), "ARNZRXP");
  EXPECT_EQ(DirfLayoutId(2021), "XJFSFHB");
  EXPECT_EQ(DirfLayoutId(2025), "");
  struct {
    int legalNature, nature;
  } cases[] = {{101, 1}, {125, 1}, {103, 2}, {199, 2}, {200, 4}, {203, 4}, {206, 0}, {0, 0}};
  // Legal nature codes map as listed: 101 and 125 give 1, 103 and 199 give 2, 200 and 203 give 4,
  // and 206 and 0 give 0.
  for (const auto& c : cases)
    EXPECT_EQ(DirfDeclarantNature(c.legalNature), c.nature) << c.legalNature;
}

// Receipts of 2025 built here (the incidences of the items are not needed for
// the entries counted by code): March and a termination in August with the
// thirteenth's INSS and IRRF, month 13 of another year's style left out.
TEST(DirfAmountsTest, EntriesFillTheMonthAndTheThirteenthRows) {
  using test::StoredEntry;
  ReceiptHistory receipts;
  StoredReceipt march;
  march.workerKey = "00001";
  march.entries = {StoredEntry(kDeduction, 500, "", 157.23), StoredEntry(kDeduction, 540, "", 20),
                   StoredEntry(kDeduction, 560, "", 300), StoredEntry(kDeduction, 633, "12", 210)};
  receipts.Put({1, 3, 2025}, march);
  StoredReceipt august;
  august.workerKey = "00001";
  august.entries = {StoredEntry(kDeduction, 500, "", 100), StoredEntry(kDeduction, 501, "", 50),
                    StoredEntry(kDeduction, 541, "", 5), StoredEntry(kDeduction, 633, "12", 90),
                    StoredEntry(kDeduction, 633, "7", 40)};
  receipts.Put({1, 8, 2025}, august);
  // The same entries under another worker, and March of 2024, must both be ignored for worker
  // 00001 in 2025.
  StoredReceipt other = march;
  other.workerKey = "00002";
  receipts.Put({1, 3, 2025}, other);
  receipts.Put({1, 3, 2024}, march);

  // Rows are zero-based months, so row 2 is March and row 7 is August. Row 12 holds the
  // thirteenth. Code 500 goes to the month's social security and 501 to the thirteenth's. Likewise
  // 540 and 541 split the withholding, and 560 is alimony.
  DirfAmounts a = DirfAmountsOf("00001", receipts, {}, 2025);
  EXPECT_DOUBLE_EQ(a.value[2][kDirfSocialSecurity], 157.23);
  EXPECT_DOUBLE_EQ(a.value[7][kDirfSocialSecurity], 100);
  EXPECT_DOUBLE_EQ(a.value[12][kDirfSocialSecurity], 50);
  EXPECT_DOUBLE_EQ(a.value[2][kDirfWithheld], 20);
  EXPECT_DOUBLE_EQ(a.value[12][kDirfWithheld], 5);
  EXPECT_DOUBLE_EQ(a.value[2][kDirfAlimony], 300);
  EXPECT_TRUE(a.Any(kDirfAlimony));
  EXPECT_FALSE(a.Any(kDirfDependants));
  double inss = 0;
  for (const auto& row : a.value) inss += row[kDirfSocialSecurity];
  // 157.23 + 100 + 50 = 307.23 shows that March of 2024 and the other worker were left out.
  EXPECT_DOUBLE_EQ(inss, 307.23);
  // Code 633 is summed per its text across months: "12" gets 210 + 90 = 300 and "7" gets 40.
  EXPECT_EQ(a.healthPlans, (std::map<long, double>{{7, 40}, {12, 300}}));
}

}  // namespace
}  // namespace tv
