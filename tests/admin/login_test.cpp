// The login and the password change.
#include "admin/login_dialog.h"
#include "admin/password_dialog.h"
#include "platform/sys/file_attributes.h"
#include "tests/admin/user_fixture.h"

namespace tv {
namespace {

using test::FileBytes;

class LoginTest : public test::UsersTest {};

TEST_F(LoginTest, ListsActiveUsersUnderTheMaster) {
  AddStandardUsers();
  Script("show\nclick 2\n");
  EXPECT_LT(RunLogin(nullptr), 1);
  EXPECT_NE(Output().find("120 combo \"Master - 000\" current=0 "
                          "items=[Master - 000|Ana - 001|Caio - 004]"),
            std::string::npos)
      << Output();
}

TEST_F(LoginTest, PasswordsCompareExactly) {
  AddStandardUsers();
  Script(
      "choose 120 Ana\n"
      "set 121 ABC\n"
      "click 1\n"
      "expect \"A senha está incorreta.\"\n"
      "set 121 abc\n"
      "click 1\n");
  EXPECT_EQ(RunLogin(nullptr), 1001);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  EXPECT_EQ(Output(), "[Acesso] A senha está incorreta. -> ok\n");
}

// A password saved as "senha?" from "senha€" before such characters were
// refused: typing it as it was typed then still logs in, the Master too.
TEST_F(LoginTest, TypedPasswordComparedAsSavingConvertsIt) {
  AddUser("000", "Master", "senha€");
  AddUser("001", "Ana", "senha€");
  Script("set 121 senha€\nclick 1\n");
  EXPECT_EQ(RunLogin(nullptr), 1000);
  Script("choose 120 Ana\nset 121 senha€\nclick 1\n");
  EXPECT_EQ(RunLogin(nullptr), 1001);
  Script("set 121 senha\nclick 1\nclick 2\n");
  EXPECT_LT(RunLogin(nullptr), 1);
  EXPECT_EQ(Output(), "[Acesso] A senha está incorreta. -> ok\n");
}

TEST_F(LoginTest, RefusalsKeepTheDialogOpen) {
  AddStandardUsers();
  std::string broken = test::UserRecordBytes("007", "Gil", "g");
  broken.replace(UserFieldOffset(kUserPassword), 32, std::string(32, 'Q'));
  test::PutFile(kUserFileName, FileBytes(kUserFileName) + broken);
  Script(
      "set 120 xx\n"  // no code in the text
      "click 1\n"
      "choose 120 Gil\n"
      "click 1\n"
      "choose 120 Caio\n"
      "set 121 \"\"\n"
      "click 1\n");
  EXPECT_EQ(RunLogin(nullptr), 1004);
  EXPECT_EQ(Output(),
            "[Acesso] Usuário não encontrado. -> ok\n"
            "[Acesso] Erro na leitura do arquivo.\\n\\nEntre com contato com o suporte técnico. "
            "-> ok\n");
}

TEST_F(LoginTest, FirstStartCreatesTheMaster) {
  Script("click 1\n");
  EXPECT_EQ(RunLogin(nullptr), 1000);
  EXPECT_EQ(FindUser(0)->record, 0);
  Script("click 2\n");
  EXPECT_EQ(RunLogin(nullptr), 0);
}

TEST_F(LoginTest, ScriptedLoginPicksTheUserByCode) {
  AddStandardUsers();
  backend_.SetLogin("BOXPASUS1", FillLogin);
  Script("login 1 wrong\nlogin 001 abc\n");
  EXPECT_EQ(RunLogin(nullptr), 1001);
  EXPECT_EQ(Output(), "[Acesso] A senha está incorreta. -> ok\n");
  // An inactive user is not in the list and cannot log in.
  Script("login 002 Xy\nclick 2\n");
  EXPECT_LT(RunLogin(nullptr), 1);
  EXPECT_EQ(LastBoxText(), "Usuário não encontrado.");
}

TEST_F(LoginTest, PasswordChange) {
  AddStandardUsers();
  std::string before = FileBytes(kUserFileName);
  Script(
      "expect-control 120 \"Ana - 001\"\n"
      "set 121 abd\n"
      "set 122 novo\n"
      "click 1\n"
      "set 121 abc\n"
      "click 1\n");
  EXPECT_EQ(RunPasswordDialog(nullptr, 1), 1);
  EXPECT_EQ(Output(), "[Acesso] A senha está incorreta. -> ok\n");
  EXPECT_EQ(ReadUserPassword(1), "novo");
  // Only the 32 password bytes of Ana's record changed.
  std::string after = FileBytes(kUserFileName);
  size_t at = 1000 + UserFieldOffset(kUserPassword);
  EXPECT_EQ(after.substr(0, at) + after.substr(at + 32),
            before.substr(0, at) + before.substr(at + 32));
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();

  // The Master changes his own password the same way; a character the
  // password cannot keep is refused before anything is written.
  Script(
      "expect-control 120 \"Master - 000\"\n"
      "set 122 m€\n"
      "click 1\n"
      "set 122 m\n"
      "click 1\n");
  EXPECT_EQ(RunPasswordDialog(nullptr, 0), 1);
  EXPECT_EQ(LastBoxText(),
            "A senha não pode conter o caractere \"€\".\nUse letras, algarismos e os sinais "
            "comuns do teclado.");
  EXPECT_EQ(ReadUserPassword(0), "m");
}

}  // namespace
}  // namespace tv
