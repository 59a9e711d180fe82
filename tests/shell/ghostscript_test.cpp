// Ghostscript is found on the search path, wherever it is installed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "shell/ghostscript.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {
namespace {

// The test overwrites the process-wide PATH. The fixture saves it in SetUp and restores it in
// TearDown so that later tests search the usual folders.
class Ghostscript : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const char* path = std::getenv("PATH");
    saved_ = path ? path : "";
  }
  void TearDown() override {
    setenv("PATH", saved_.c_str(), 1);
    HeadlessTest::TearDown();
  }
  std::string saved_;
};

// With no gs in any of the three folders the search fails and clears the stale result. After that,
// the folder named gs in the first path entry is skipped, and the file in the second entry is
// found.
TEST_F(Ghostscript, TheFirstFolderOfThePathHoldingGsWins) {
  std::string empty = Folder() + "/empty", first = Folder() + "/first",
              second = Folder() + "/second";
  for (const std::string& f : {empty, first, second}) ASSERT_EQ(mkdir(f.c_str(), 0755), 0);
  setenv("PATH", (empty + ":" + first + ":" + second).c_str(), 1);
  std::string found = "stale";
  EXPECT_FALSE(FindGhostscript(found, false));
  EXPECT_EQ(found, "");

  std::ofstream(second + "/gs") << "#!/bin/sh\n";
  ASSERT_EQ(mkdir((first + "/gs").c_str(), 0755), 0);  // a folder named gs is not the program
  EXPECT_TRUE(FindGhostscript(found, false));
  EXPECT_EQ(found, second + "/gs");
}

}  // namespace
}  // namespace tv::test
