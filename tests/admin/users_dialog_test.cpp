// The users list and the user register.
#include "admin/users_dialog.h"

#include "tests/admin/user_fixture.h"

namespace tv {
namespace {

using test::FileBytes;

class UsersDialogTest : public test::UsersTest {};

TEST_F(UsersDialogTest, ListShowsInactiveUsersToo) {
  AddStandardUsers();
  Script("show\nclick 2\n");
  RunUsersDialog(nullptr, 0);
  EXPECT_NE(Output().find("120 list \"\" current=0 "
                          "items=[Master - 000|Ana - 001|Bia - 002|Caio - 004]"),
            std::string::npos)
      << Output();
}

TEST_F(UsersDialogTest, MasterLikeUsersCannotBeOpenedOrDeleted) {
  AddStandardUsers();
  AddUser("007", "Administrador Geral", "");
  Script(
      "click 301\n"
      "choose 120 Administrador\n"
      "dblclick 120\n"
      "click 332\n"
      "click 2\n");
  RunUsersDialog(nullptr, 0);
  EXPECT_EQ(Output(),
            "[Usuário] O usuário Master (000) não pode ser alterado. -> ok\n"
            "[Usuário] O usuário Master (000) não pode ser alterado. -> ok\n"
            "[Usuário] O usuário Master (000) não pode ser alterado. -> ok\n");
}

TEST_F(UsersDialogTest, DeleteAsksFirst) {
  AddStandardUsers();
  Script(
      "choose 120 Bia\n"
      "answer no\n"
      "click 332\n"
      "answer yes\n"
      "click 332\n"
      "show\n"
      "click 2\n");
  RunUsersDialog(nullptr, 0);
  EXPECT_FALSE(FindUser(2));
  EXPECT_EQ(FindUser(4)->record, 2);  // the last record took the freed place
  EXPECT_NE(Output().find("[Usuário] Confirmar exclusão? -> no\n"
                          "[Usuário] Confirmar exclusão? -> yes\n"),
            std::string::npos);
  EXPECT_NE(Output().find("items=[Master - 000|Ana - 001|Caio - 004]"), std::string::npos);
}

TEST_F(UsersDialogTest, GroupUsersGuardsTheButtons) {
  AddUser("000", "Master", "");
  std::string perms(100, ' ');
  perms[28] = '*';  // new and open, not delete
  AddUser("001", "Ana", "abc", '0', perms);
  perms[28] = 'z';
  AddUser("002", "Bia", "", '0', perms);
  Script(
      "choose 120 Ana\n"
      "click 332\n"
      "click 301\n"
      "click 2\n"  // closes the register
      "click 330\n"
      "click 2\n"
      "click 2\n");
  RunUsersDialog(nullptr, 1);
  EXPECT_EQ(Output(), "[Usuário] Usuário não possui autorização. -> ok\n");
  EXPECT_EQ(backend_.Opened(), (std::vector<std::string>{"BOXPASOPE", "BOXPASUSU", "BOXPASUSU"}));

  Script("click 330\nclick 301\nclick 332\nclick 2\n");
  RunUsersDialog(nullptr, 2);
  EXPECT_EQ(Boxes().size(), 4u);
  EXPECT_EQ(backend_.Opened().size(), 4u);
}

TEST_F(UsersDialogTest, NewUserWithHisRights) {
  AddStandardUsers();
  Script(
      "click 330\n"
      "expect-control 100 005\n"
      "expect-control 108 \"0 - Ativo\"\n"
      "expect-control 130 \"Config/Backup        0     22\"\n"
      "expect-control 231 Config/Backup:\n"
      "set 101 Duda\n"
      "set 150 pw\n"
      "choose 131 9\n"
      "expect-control 130 \"Config/Backup        9     22\"\n"
      "choose 130 Usu\n"
      "expect-control 231 Usuário:\n"
      "expect-control 131 \"0 - Tudo\"\n"
      "click 1\n"
      "click 2\n");
  RunUsersDialog(nullptr, 4);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  auto duda = FindUser(5);
  ASSERT_TRUE(duda);
  EXPECT_EQ(duda->name, "Duda");
  EXPECT_EQ(ReadUserPassword(duda->record), "pw");
  EXPECT_EQ(FieldOf(duda->record, kUserSavedBy), "004");
  EXPECT_EQ(FieldOf(duda->record, kUserSituation), "0");
  std::string perms(100, ' ');
  perms[22] = 'z';
  EXPECT_EQ(FieldOf(duda->record, kUserPermissions), perms);
  EXPECT_EQ(Record(duda->record).back(), ' ');
  EXPECT_EQ(Output(), "");
}

TEST_F(UsersDialogTest, SavingRefusesBadCodesAndNames) {
  AddStandardUsers();
  Script(
      "click 330\n"
      "set 101 \"Administrador 2\"\n"
      "click 1\n"
      "set 101 \"master\"\n"
      "click 1\n"
      "set 101 \"  \"\n"
      "click 1\n"
      "set 101 Eva\n"
      "set 150 x€\n"
      "click 1\n"
      "set 150 x\n"
      "set 100 300\n"
      "click 1\n"
      "set 100 0\n"
      "click 1\n"
      "set 100 1\n"
      "click 1\n"
      "click 2\n"
      "click 2\n");
  RunUsersDialog(nullptr, 0);
  EXPECT_EQ(Output(),
            "[Usuário] Este nome de usuário não pode ser criado. -> ok\n"
            "[Usuário] Este nome de usuário não pode ser criado. -> ok\n"
            "[Usuário] Este nome de usuário não pode ser criado. -> ok\n"
            "[Usuário] A senha não pode conter o caractere \"€\".\\nUse letras, algarismos e os "
            "sinais comuns do teclado. -> ok\n"
            "[Usuário] O código deve estar entre 001 e 299. -> ok\n"
            "[Usuário] O código deve estar entre 001 e 299. -> ok\n"
            "[Cadastro] O código 001 já está cadastrado. -> ok\n");
  EXPECT_EQ(FindUser(1)->name, "Ana");
  EXPECT_EQ(ListUsers().size(), 4u);
}

TEST_F(UsersDialogTest, OpenedUserKeepsWhatTheDialogDoesNotShow) {
  AddUser("000", "Master", "");
  std::string perms(100, ' ');
  perms[22] = 'z';
  perms[28] = 'M';  // 45: shown as the stricter "9 - Nenhum"
  perms[50] = '*';  // a group of another product
  AddUser("001", "Ana", "abc", '1', perms, "00042");
  std::string before = Record(1);
  Script(
      "choose 120 Ana\n"
      "click 301\n"
      "expect-control 150 abc\n"
      "expect-control 108 \"1 - Inativo\"\n"
      "expect-control 130 \"Config/Backup        9     22\"\n"
      "choose 130 Usu\n"
      "expect-control 130 \"Usuário              9     28\"\n"
      "set 101 \"Ana Maria\"\n"
      "click 1\n"
      "click 2\n");
  RunUsersDialog(nullptr, 0);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  std::string after = Record(1);
  EXPECT_EQ(FieldOf(1, kUserName), PadField("Ana Maria", 40));
  EXPECT_EQ(FieldOf(1, kUserSavedBy), "000");
  std::string expected(100, ' ');
  expected[22] = 'z';
  expected[28] = 'z';
  EXPECT_EQ(FieldOf(1, kUserPermissions), expected);
  for (int field : {2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15})
    EXPECT_EQ(after.substr(UserFieldOffset(field), UserFieldWidths()[field]),
              before.substr(UserFieldOffset(field), UserFieldWidths()[field]))
        << field;
}

TEST_F(UsersDialogTest, NewUserInAFileWithoutMaster) {
  AddUser("001", "Ana", "abc");
  Script("click 330\nset 101 Rui\nclick 1\nclick 2\n");
  RunUsersDialog(nullptr, 1);
  EXPECT_EQ(FindUser(0)->record, 0);
  EXPECT_EQ(FindUser(1)->name, "Ana");
  EXPECT_EQ(FindUser(2)->name, "Rui");
}

}  // namespace
}  // namespace tv
