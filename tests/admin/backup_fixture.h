#pragma once
// A data folder "<scratch>/Tavu/Tirvano" under the product root
// "<scratch>/Tavu", the system temporary folder "<scratch>/tmp", the user
// file, and a view of whole folders for comparing them.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/data_folder.h"
#include "tests/admin/user_fixture.h"

namespace tv::test {

class BackupTest : public UsersTest {
 protected:
  void SetUp() override {
    UsersTest::SetUp();
    std::filesystem::create_directories(Folder() + "/Tavu/Tirvano");
    std::filesystem::create_directories(Folder() + "/tmp");
    ASSERT_EQ(::chdir((Folder() + "/Tavu/Tirvano").c_str()), 0);
    SetProductRoot(Folder() + "/Tavu");
    const char* tmp = ::getenv("TMPDIR");
    previousTmp_ = tmp ? tmp : "";
    ::setenv("TMPDIR", (Folder() + "/tmp").c_str(), 1);
    AddUser("000", "Master", "");
  }
  void TearDown() override {
    if (previousTmp_.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", previousTmp_.c_str(), 1);
    SetProductRoot("");
    UsersTest::TearDown();
  }

  // Writes a file below the data folder (relative) or anywhere (absolute).
  static void Put(const std::string& path, const std::string& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Every file below the folder with its bytes, one "name=bytes" line each.
  static std::string Tree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    if (!fs::exists(folder)) return "";
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      lines.push_back(fs::relative(e.path(), folder).string() + "=" +
                      std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }
  std::string Data() const { return Folder() + "/Tavu/Tirvano"; }

 private:
  std::string previousTmp_;
};

}  // namespace tv::test
