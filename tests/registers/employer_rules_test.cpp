// Employers of one company: the same-company test and the branches of a
// head office, with and without a competence.
#include "registers/employer_rules.h"

#include "registers/employer_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

TEST(SameCompany, ComparesCpfsWholeAndCnpjsByRoot) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // CNPJs match on their root even when the establishment part differs. CPFs must match in full, a
  // CPF never matches a CNPJ, and two empty strings do not match.
  const Case cases[] = {
      {"11.222.333/0001-81", "11.222.333/0002-62", true},  // branch of the head office
      {"11.222.333/0001-81", "11.222.333/0001-81", true},  // same establishment
      {"11.222.333/0001-81", "12.345.678/0001-95", false},
      {"123.456.789-09", "123.456.789-09", true},
      {"123.456.789-09", "111.444.777-35", false},
      {"123.456.789-09", "12.345.678/0001-95", false},  // a CPF is no CNPJ
      {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameCompany(c.a, c.b), c.same) << c.a << " / " << c.b;
}

class HasBranchesTest : public test::HeadlessTest {
 protected:
  // The employer file is replaced with one record per map of field number to text, in the order
  // given, so record indexes follow the list.
  void Write(std::initializer_list<std::map<int, std::string>> records) {
    std::string bytes;
    for (const auto& r : records) bytes += test::BuildRecord(EmployerRegister(), r);
    test::WriteFileBytes(kEmployerFile, bytes);
  }
};

TEST_F(HasBranchesTest, BranchesOfTheSameRootWhileActive) {
  // Record 1 has record 0's root and field 57 set to "1". Fields 24 and 27 give it the dates
  // 01/03/2025 and 31/05/2025. Record 2 has another root.
  Write({{{0, "00001"}, {16, "11.222.333/0001-81"}, {57, "0"}},
         {{0, "00002"},
          {16, "11.222.333/0002-62"},
          {57, "1"},
          {24, "01/03/2025"},
          {27, "31/05/2025"}},
         {{0, "00003"}, {16, "12.345.678/0001-95"}, {57, "0"}}});
  EXPECT_TRUE(HasBranches(0));
  EXPECT_FALSE(HasBranches(1)) << "a branch has none";
  EXPECT_FALSE(HasBranches(2));
  struct Case {
    Date competence;
    bool active;
  };
  // Dates are day, month, year. With a competence given, the branch counts only within the dates
  // of fields 24 and 27, inclusive. So March through May count, while February and June do not.
  const Case cases[] = {
      {{1, 2, 2025}, false}, {{1, 3, 2025}, true}, {{31, 5, 2025}, true}, {{1, 6, 2025}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(HasBranches(0, &c.competence), c.active)
        << c.competence.month << "/" << c.competence.year;
}

TEST_F(HasBranchesTest, DeletedBranchesDoNotCount) {
  Write({{{0, "00001"}, {16, "11.222.333/0001-81"}, {57, "0"}},
         {{0, "00002"}, {16, "11.222.333/0002-62"}, {57, "1"}, {70, "+"}}});
  EXPECT_FALSE(HasBranches(0));
}

}  // namespace
}  // namespace tv
