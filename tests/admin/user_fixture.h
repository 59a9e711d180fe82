#pragma once
// A working folder with a user file written byte by byte, and the compiled-in
// dialog templates.
#include <string>

#include "admin/password_scrambler.h"
#include "admin/users.h"
#include "resources/resources.h"
#include "store/field_text.h"
#include "tests/admin/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

// One record of the user file; the fields this system does not use hold
// text of another version, so that tests see them kept.
// `permissions` starts at group 0.
inline std::string UserRecordBytes(const std::string& code, const std::string& name,
                                   const std::string& password, char situation = '0',
                                   const std::string& permissions = "",
                                   const std::string& selection = "") {
  const std::string values[kUserFieldCount] = {code,
                                               name,
                                               ScramblePassword(password),
                                               "outro sistema",
                                               "reservado",
                                               "abc",
                                               "",
                                               "x",
                                               std::string(1, situation),
                                               "nove",
                                               "dez",
                                               selection,
                                               permissions,
                                               "treze",
                                               "catorze",
                                               ""};
  std::string record;
  for (int i = 0; i < kUserFieldCount; ++i)
    record += PadField(CleanFieldText(values[i]), UserFieldWidths()[i]);
  return record;
}

class UsersTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }
  template <typename... Args>
  void AddUser(const Args&... args) {
    PutFile(kUserFileName, FileBytes(kUserFileName) + UserRecordBytes(args...));
  }
  // Master, Ana (001, "abc"), Bia (002, inactive, "Xy"), Caio (004, "").
  void AddStandardUsers() {
    AddUser("000", "Master", "");
    AddUser("001", "Ana", "abc");
    AddUser("002", "Bia", "Xy", '1');
    AddUser("004", "Caio", "");
  }
  std::string Record(long n) {
    return FileBytes(kUserFileName).substr(n * kUserRecordSize, kUserRecordSize);
  }
  std::string FieldOf(long n, int field) {
    return Record(n).substr(UserFieldOffset(field), UserFieldWidths()[field]);
  }
};

}  // namespace tv::test
