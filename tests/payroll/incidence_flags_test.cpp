#include "payroll/incidence_flags.h"

#include <gtest/gtest.h>

#include "tests/payroll/competence.h"

namespace tv {
namespace {

using test::Competence;

TEST(IncidenceFlags, InssBasesByCodIncCpAndCompetence) {
  const struct {
    const char* cp;
    int year, month;
    char employer, worker;
  } cases[] = {
      {"11", 2025, 6, '1', '1'},  {"13", 2025, 6, '1', '0'},  {"15", 2025, 6, '0', '1'},
      {"12", 2025, 6, '2', '2'},  {"14", 2025, 6, '2', '0'},  {"16", 2025, 6, '0', '2'},
      {"80", 2025, 6, '3', '3'},  {"00", 2025, 6, '0', '0'},  {"31", 2025, 6, '0', '0'},
      {"21", 2020, 10, '1', '1'}, {"21", 2020, 11, '0', '1'}, {"22", 2020, 10, '2', '2'},
      {"22", 2020, 11, '0', '2'}, {"25", 2020, 10, '1', '0'}, {"25", 2020, 11, '0', '0'},
      {"26", 2019, 13, '2', '0'}, {"26", 2020, 13, '0', '0'}, {"", 2025, 6, '0', '0'},
      {"x9", 2025, 6, '0', '0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "codIncCP " << c.cp << " in " << c.month << "/" << c.year);
    IncidenceSource source;
    source.code = 700;
    source.codIncCp = c.cp;
    const IncidenceFlags f = DeriveIncidenceFlags(source, Competence(c.year, c.month));
    EXPECT_EQ(f.inssEmployer, c.employer);
    EXPECT_EQ(f.inssWorker, c.worker);
  }
}

TEST(IncidenceFlags, NoticeEntersBothInssBasesUpTo052016) {
  const struct {
    int code, year, month;
    char flag;
  } cases[] = {{405, 2016, 5, '1'}, {405, 2010, 1, '1'}, {405, 2016, 6, '0'}, {406, 2016, 5, '0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " in " << c.month << "/" << c.year);
    IncidenceSource source;
    source.code = c.code;
    source.codIncCp = "00";
    const IncidenceFlags f = DeriveIncidenceFlags(source, Competence(c.year, c.month));
    EXPECT_EQ(f.inssEmployer, c.flag);
    EXPECT_EQ(f.inssWorker, c.flag);
  }
}

TEST(IncidenceFlags, FgtsIrrfAndCopiedFlags) {
  const struct {
    const char* fgts;
    const char* irrf;
    char fgtsFlag, irrfFlag;
  } cases[] = {{"11", "11", '1', '1'}, {"12", "42", '2', '2'}, {"21", "53", 'R', '3'},
               {"31", "14", '0', '4'}, {"00", "54", '0', '4'}, {"00", "67", '0', 'Z'},
               {"00", "72", '0', 'A'}, {"00", "73", '0', 'A'}, {"00", "74", '0', 'B'},
               {"00", "75", '0', 'C'}, {"00", "78", '0', 'D'}, {"00", "79", '0', 'E'},
               {"00", "9", '0', '0'},  {"00", "31", '0', '0'}, {"", "", '0', '0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "FGTS " << c.fgts << " IRRF " << c.irrf);
    IncidenceSource source{30, "1", c.fgts, "11", c.irrf, "1", "2"};
    const IncidenceFlags f = DeriveIncidenceFlags(source, Competence(2025, 6));
    EXPECT_EQ(f.fgts, c.fgtsFlag);
    EXPECT_EQ(f.irrf, c.irrfFlag);
    EXPECT_EQ(f.unit, '1');
    EXPECT_EQ(f.dsr, '1');
    EXPECT_EQ(f.variable, '2');
  }
  EXPECT_EQ(DeriveIncidenceFlags({}, Competence(2025, 6)), IncidenceFlags{});
}

}  // namespace
}  // namespace tv
