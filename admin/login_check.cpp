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
  if (PasswordAsStored(ui::GetText(d, kLoginPassword, kScrambledLength)) != *stored) {
    ui::MessageBox(&d, "A senha está incorreta.", kCaption, ui::kIconError);
    return std::nullopt;
  }
  return user;
}

bool PasswordCanBeSaved(ui::Dialog& d, int control, const char* caption) {
  std::string c = UnstorablePasswordChar(ui::GetText(d, control, kScrambledLength));
  if (c.empty()) return true;
  ui::MessageBox(&d,
                 "A senha não pode conter o caractere \"" + c +
                     "\".\nUse letras, algarismos e os sinais comuns do teclado.",
                 caption, ui::kIconError);
  d.SetFocus(control);
  return false;
}

}  // namespace tv
