#include "admin/login_check.h"

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr const char* kCaption = "Acesso";

}  // namespace

void FillUserCombo(ui::Dialog& d, int selectCode) {
  ui::ClearItems(d, kLoginUserCombo);
  ui::AddItem(d, kLoginUserCombo, UserLine("Master", kMasterCode));
  for (const UserEntry& u : ListUsers())
    if (u.active && u.code != kMasterCode)
      ui::AddItem(d, kLoginUserCombo, UserLine(u.name, u.code));
  int index = 0;
  for (int i = 0; i < ui::ItemCount(d, kLoginUserCombo); ++i)
    if (CodeOfUserLine(ui::ItemText(d, kLoginUserCombo, i)) == selectCode) index = i;
  ui::SetCurrentItem(d, kLoginUserCombo, index);
}

std::optional<UserRef> CheckLogin(ui::Dialog& d) {
  auto user = FindUser(CodeOfUserLine(ui::GetText(d, kLoginUserCombo)));
  if (!user) {
    ui::MessageBox(&d, "Usuário não encontrado.", kCaption, ui::kIconError);
    return std::nullopt;
  }
  auto stored = ReadUserPassword(user->record);
  if (!stored) {
    ui::MessageBox(&d, "Erro na leitura do arquivo.\n\nEntre com contato com o suporte técnico.",
                   kCaption, ui::kIconError);
    return std::nullopt;
  }
  if (ui::GetText(d, kLoginPassword, kScrambledLength) != *stored) {
    ui::MessageBox(&d, "A senha está incorreta.", kCaption, ui::kIconError);
    return std::nullopt;
  }
  return user;
}

}  // namespace tv
