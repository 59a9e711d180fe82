// BOXPASOPE "Usuários".
#include "admin/users_dialog.h"

#include "admin/access.h"
#include "admin/password_dialog.h"
#include "admin/permissions.h"
#include "admin/user_register_dialog.h"
#include "admin/users.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr int kList = 120;
constexpr int kNew = 330;
constexpr int kOpen = 301;
constexpr int kDelete = 332;
constexpr int kPassword = 305;
constexpr const char* kCaption = "Usuário";

void Fill(ui::Dialog& d) {
  ui::ClearItems(d, kList);
  ui::AddItem(d, kList, UserLine("Master", kMasterCode));
  for (const UserEntry& u : ListUsers())
    if (u.code != kMasterCode) ui::AddItem(d, kList, UserLine(u.name, u.code));
  ui::SetCurrentItem(d, kList, 0);
}

// The user of the chosen line, when it may be changed.
std::optional<UserRef> ChosenUser(ui::Dialog& d) {
  int line = ui::CurrentItem(d, kList);
  if (line < 0) {
    ui::MessageBox(&d, "Nenhuma Correspondência", "Seleção", ui::kIconWarning);
    return std::nullopt;
  }
  auto user = FindUserOrSay(&d, CodeOfUserLine(ui::ItemText(d, kList, line)));
  if (user && IsMasterUser(user->code, user->name)) {
    ui::MessageBox(&d, "O usuário Master (000) não pode ser alterado.", kCaption, ui::kIconError);
    return std::nullopt;
  }
  return user;
}

void Delete(ui::Dialog& d, const UserRef& user) {
  if (ui::MessageBox(&d, "Confirmar exclusão?", kCaption,
                     ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2) != ui::kAnswerYes)
    return;
  if (DeleteUser(&d, user)) Fill(d);
}

}  // namespace

void RunUsersDialog(ui::Window* owner, int currentUser) {
  auto proc = [currentUser](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Fill(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    int id = e.id;
    if (id == kList && e.notify == ui::Notify::DoubleClicked)
      id = kOpen;
    else if (e.notify != ui::Notify::Clicked)
      return false;
    switch (id) {
      case kNew:
        if (Authorized(&d, currentUser, kGroupUsers, kOpNew, true) &&
            RunUserRegister(&d, currentUser, -1) == 1)
          Fill(d);
        return true;
      case kOpen:
        if (!Authorized(&d, currentUser, kGroupUsers, kOpOpen, true)) return true;
        if (auto user = ChosenUser(d); user && RunUserRegister(&d, currentUser, user->record) == 1)
          Fill(d);
        return true;
      case kDelete:
        if (!Authorized(&d, currentUser, kGroupUsers, kOpFull, true)) return true;
        if (auto user = ChosenUser(d)) Delete(d, *user);
        return true;
      case kPassword:
        RunPasswordDialog(&d, currentUser);
        return true;
    }
    return false;
  };
  ui::DialogBox("BOXPASOPE", owner, proc);
}

}  // namespace tv
