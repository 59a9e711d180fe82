// The lists of a worker's own records show the records of the selected
// employer's workers, of the session's register kind; the settings turn the
// automatic calculations off only when they say so.
#include "registers/worker_owned.h"

#include <gtest/gtest.h>

#include "registers/dependant_register.h"
#include "registers/settings_register.h"
#include "registers/worker_register.h"
#include "registers/worker_registers.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

// Before each test the fixture writes three workers and four dependants into the test folder and
// selects employer 00001. Workers 00001 and 00003 carry 00001 in field 66, the same value as the
// selected employer, so only their dependants are expected in the lists.
class WorkerOwnedTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const RegisterDef& w = WorkerRegister();
    test::WriteFileBytes(kWorkerFile,
                         test::BuildRecord(w, {{0, "00001"}, {1, "ANA"}, {66, "00001"}}) +
                             test::BuildRecord(w, {{0, "00002"}, {1, "BIA"}, {66, "00002"}}) +
                             test::BuildRecord(w, {{0, "00003"}, {1, "CAU"}, {66, "00001"}}));
    const RegisterDef& d = DependantRegister();
    // Builds one dependant record. In these lists, kind "0" shows under the default register kind
    // and kind "1" under kDependantAlimony.
    auto dependant = [&](const char* kind, const char* code, const char* name, const char* worker) {
      return test::BuildRecord(d, {{kDependantKind, kind},
                                   {kDependantCode, code},
                                   {kDependantName, name},
                                   {kDependantWorker, worker}});
    };
    // The records sit at positions 0 to 3: JOAO and MARIA of worker 00001, PEDRO of worker 00002
    // and LUIZA of worker 00003.
    test::WriteFileBytes(kDependantFile, dependant("0", "00001", "JOAO", "00001") +
                                             dependant("1", "00001", "MARIA", "00001") +
                                             dependant("0", "00001", "PEDRO", "00002") +
                                             dependant("0", "00002", "LUIZA", "00003"));
    s_.selectedEmployer = "00001";
  }
  Session s_;
};

// JOAO and LUIZA are listed, and PEDRO is left out because his worker carries 00002. From column
// 60 each line ends with the record's position in the dependant file, so JOAO ends in "0" and
// LUIZA in "3". The first column holds the worker code, padded to 11 characters.
TEST_F(WorkerOwnedTest, LinesOfTheSelectedEmployersWorkersAndKind) {
  const std::vector<std::string> family = DependantLines(s_, "");
  ASSERT_EQ(family.size(), 2u);
  EXPECT_EQ(family[0].substr(0, 15), "00001      JOAO");
  EXPECT_EQ(family[0].substr(60), "0");
  EXPECT_EQ(family[1].substr(0, 16), "00003      LUIZA");
  EXPECT_EQ(family[1].substr(60), "3");
  // Under the alimony kind only MARIA remains, the record at position 1.
  s_.registerKind = kDependantAlimony;
  const std::vector<std::string> alimony = DependantLines(s_, "");
  ASSERT_EQ(alimony.size(), 1u);
  EXPECT_EQ(alimony[0].substr(60), "1");
  s_.registerKind = kDependantFamily;
  // The lowercase filter "lu" still finds LUIZA. The filter "00003" finds her through her worker's
  // code, because her own code is 00002.
  EXPECT_EQ(DependantLines(s_, "lu").size(), 1u);
  EXPECT_EQ(DependantLines(s_, "00003").size(), 1u);
  // Without a selected employer nothing is listed, not even the dependants of workers who carry an
  // empty field 66.
  s_.selectedEmployer.clear();
  EXPECT_TRUE(DependantLines(s_, "").empty());
}

// Three cases are checked. With no settings file the calculations are on. A settings record that
// lacks the automatic field keeps them on. Only an explicit "0" in that field turns them off.
TEST_F(WorkerOwnedTest, AutomaticCalculationsAreOnUnlessTurnedOff) {
  EXPECT_TRUE(AutomaticCalculations());
  const RegisterDef& def = SettingsRegister();
  test::WriteFileBytes(kSettingsFile, test::BuildRecord(def, {{kSettingsCode, "01"}}));
  EXPECT_TRUE(AutomaticCalculations());
  test::WriteFileBytes(kSettingsFile,
                       test::BuildRecord(def, {{kSettingsCode, "01"}, {kSettingsAutomatic, "0"}}));
  EXPECT_FALSE(AutomaticCalculations());
}

}  // namespace
}  // namespace tv
