// The DIRF record tables and the rules of the header and declarant records.
#include "efiles/dirf/dirf_records.h"

#include <gtest/gtest.h>

#include "efiles/dirf/dirf_writer.h"

namespace tv {
namespace {

TEST(DirfRecordsTest, LinesAreTheRecordNameAndEveryFieldClosedByABar) {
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
  for (const auto& c : cases) EXPECT_EQ(CheckDelimitedText(DirfRecords(), c.text), c.fault);
}

TEST(DirfRecordsTest, AmountsInWholeCentsAndEmptyWhenNotAboveZero) {
  struct {
    double amount;
    const char* text;
  } cases[] = {{0, ""},          {-10, ""},       {0.004, ""}, {0.01, "1"}, {1234.56, "123456"},
               {2000, "200000"}, {93.745, "9375"}};
  for (const auto& c : cases) EXPECT_EQ(DirfCents(c.amount), c.text) << c.amount;
}

TEST(DirfRecordsTest, LayoutIdentifierByYearAndDeclarantNature) {
  EXPECT_EQ(DirfLayoutId(2024), "R6GP3ZA");
  EXPECT_EQ(DirfLayoutId(2023), "B3VH8RQ");
  EXPECT_EQ(DirfLayoutId(2022), "ARNZRXP");
  EXPECT_EQ(DirfLayoutId(2021), "XJFSFHB");
  EXPECT_EQ(DirfLayoutId(2025), "");
  struct {
    int legalNature, nature;
  } cases[] = {{101, 1}, {125, 1}, {103, 2}, {199, 2}, {200, 4}, {203, 4}, {206, 0}, {0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(DirfDeclarantNature(c.legalNature), c.nature) << c.legalNature;
}

}  // namespace
}  // namespace tv
