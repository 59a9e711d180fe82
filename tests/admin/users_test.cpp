#include "admin/users.h"

#include "admin/access.h"
#include "admin/config_file.h"
#include "admin/permissions.h"
#include "admin/reset.h"
#include "platform/sys/file_attributes.h"
#include "tests/admin/user_fixture.h"

namespace tv {
namespace {

using test::FileBytes;
using test::PutFile;
using test::UserRecordBytes;

class UserFileTest : public test::UsersTest {};

std::string MasterRecord() {
  return PadField("000", 11) + PadField("Master", 40) + PadField(ScramblePassword(""), 949);
}

TEST_F(UserFileTest, MasterIsCreatedAsRecordZero) {
  EXPECT_TRUE(EnsureMasterUser());
  EXPECT_EQ(FileBytes(kUserFileName), MasterRecord());
  EXPECT_TRUE(EnsureMasterUser());  // already there: nothing changes
  EXPECT_EQ(FileBytes(kUserFileName), MasterRecord());

  // Users without a Master: the first record moves to the end.
  std::string ana = UserRecordBytes("001", "Ana", "abc");
  std::string bia = UserRecordBytes("002", "Bia", "Xy");
  PutFile(kUserFileName, ana + bia);
  EXPECT_TRUE(EnsureMasterUser());
  EXPECT_EQ(FileBytes(kUserFileName), MasterRecord() + bia + ana);
  EXPECT_EQ(FindUser(1)->record, 2);
  EXPECT_EQ(Output(), "");
}

TEST_F(UserFileTest, FindsLiveUsersByCode) {
  AddStandardUsers();
  std::string gone = UserRecordBytes("005", "Dora", "");
  gone.back() = '+';
  PutFile(kUserFileName, FileBytes(kUserFileName) + gone);
  auto bia = FindUser(2);
  ASSERT_TRUE(bia);
  EXPECT_EQ(bia->record, 2);
  EXPECT_EQ(bia->name, "Bia");
  EXPECT_EQ(FindUser(0)->name, "Master");
  EXPECT_FALSE(FindUser(5));
  EXPECT_FALSE(FindUser(-1));
  EXPECT_FALSE(FindUserOrSay(nullptr, 3));
  EXPECT_EQ(Output(), "[Usuário] Usuário não encontrado. -> ok\n");

  std::vector<UserEntry> users = ListUsers();
  ASSERT_EQ(users.size(), 4u);
  EXPECT_EQ(users[2].name, "Bia");
  EXPECT_FALSE(users[2].active);
  EXPECT_TRUE(users[3].active);
}

TEST_F(UserFileTest, MasterLikeNames) {
  struct Case {
    int code;
    const char* name;
    bool master;
  };
  const Case cases[] = {{0, "Ana", true},
                        {5, "Master", true},
                        {5, "master 2", true},
                        {5, "Administrador", true},
                        {5, " ADMINISTRADOR", true},
                        {5, "Admin", false},
                        {5, "Ana Master", false},
                        {5, "", false}};
  for (const Case& c : cases) EXPECT_EQ(IsMasterUser(c.code, c.name), c.master) << c.name;
}

TEST_F(UserFileTest, SelectionKeptPerUser) {
  AddStandardUsers();
  std::string code = "00012";
  EXPECT_TRUE(UserSelection(4, 1, code));
  EXPECT_EQ(FieldOf(3, kUserSelection), "00012     ");
  EXPECT_EQ(FileBytes(kUserFileName).substr(3 * 1000 + 502, 10), "00012     ");
  std::string text;
  EXPECT_TRUE(UserSelection(4, 0, text));
  EXPECT_EQ(text, "00012");
  EXPECT_TRUE(UserSelection(1, 0, text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(Output(), "");

  EXPECT_FALSE(UserSelection(9, 0, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(UserSelection(9, 1, code));
  EXPECT_EQ(Output(), "[Selecionar] Erro ao gravar a seleção. -> ok\n");
}

TEST_F(UserFileTest, AuthorizationByGroupAndOperation) {
  AddUser("000", "Master", "");
  std::string perms(100, ' ');
  perms[22] = 'z';
  perms[28] = '*';
  AddUser("001", "Ana", "", '0', perms);
  AddUser("002", "Bia", "", '0', "");  // permission string all blank
  struct Case {
    int user, group, operation;
    bool granted;
  };
  const Case cases[] = {
      {0, 22, kOpFull, true},  {0, 99, 9, true},        {0, 150, kOpFull, true},
      {1, 22, kOpFull, false}, {1, 22, 9, true},        {1, 28, kOpOpen, true},
      {1, 28, kOpNew, true},   {1, 28, kOpFull, false}, {1, 5, kOpFull, true},
      {2, 22, kOpFull, true},  {2, 28, kOpFull, true},  {2, 100, kOpFull, false},
      {2, -1, kOpFull, false}, {7, 22, 9, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Authorized(nullptr, c.user, c.group, c.operation, false), c.granted)
        << c.user << " " << c.group << " " << c.operation;
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(Authorized(nullptr, 1, 22, kOpFull, true));
  EXPECT_EQ(Output(), "[Usuário] Usuário não possui autorização. -> ok\n");

  // The Master passes also without a user file; nobody else does.
  sys::Remove(kUserFileName);
  EXPECT_TRUE(Authorized(nullptr, 0, 22, kOpFull, false));
  EXPECT_FALSE(Authorized(nullptr, 2, 22, kOpFull, false));
}

TEST_F(UserFileTest, BrokenUserFilesNeverCrash) {
  const std::string files[] = {
      std::string(500, 'x'),                                // truncated
      test::Garbage(3500, 11),                              // oversized garbage
      std::string(2000, '+'),                               // everything deleted
      UserRecordBytes("001", "Ana", "abc").substr(0, 999),  // one byte short
      test::Garbage(1000, 5) + UserRecordBytes("003", "Rui", "r"),
  };
  for (const std::string& bytes : files) {
    PutFile(kUserFileName, bytes);
    EXPECT_FALSE(FindUser(1)) << bytes.size();
    EXPECT_FALSE(Authorized(nullptr, 1, 22, kOpFull, false));
    EXPECT_FALSE(ReadUserPassword(0));
    ListUsers();
    std::string text;
    UserSelection(1, 0, text);
    EXPECT_TRUE(EnsureMasterUser());
    auto master = FindUser(0);
    ASSERT_TRUE(master) << bytes.size();
    EXPECT_EQ(master->record, 0);
    EXPECT_EQ(ReadUserPassword(0), "");
  }
  // The garbage first record was kept at the end, the user after it too.
  EXPECT_EQ(FindUser(3)->name, "Rui");
  EXPECT_EQ(ReadUserPassword(FindUser(3)->record), "r");
}

TEST_F(UserFileTest, ResetMarkerRestoresMasterAndDefaults) {
  EXPECT_FALSE(ResetIfAsked());
  EXPECT_FALSE(sys::Exists(kConfigFileName));

  PutFile(kResetMarkerName, "");
  PutFile(kConfigFileName, std::string(kConfigSize, '3'));
  AddUser("001", "Ana", "abc");
  EXPECT_TRUE(ResetIfAsked());
  EXPECT_FALSE(sys::Exists(kResetMarkerName));
  EXPECT_EQ(FileBytes(kConfigFileName), DefaultConfigRecord());
  EXPECT_EQ(FindUser(0)->record, 0);
  EXPECT_EQ(FindUser(1)->record, 1);
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace tv
