// BOXPASUS2 "Alteração de Senha".
#include "admin/password_dialog.h"

#include "admin/login_check.h"
#include "platform/ui/controls.h"

namespace tv {
namespace {

constexpr int kNewPassword = 122;

}  // namespace

int RunPasswordDialog(ui::Window* owner, int currentUser) {
  auto proc = [currentUser](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      FillUserCombo(d, currentUser);
      return true;
    }
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    if (e.id == ui::kIdOk) {
      auto user = CheckLogin(d);
      if (user && PasswordCanBeSaved(d, kNewPassword, "Acesso") &&
          WriteUserPassword(&d, user->record, ui::GetText(d, kNewPassword, kScrambledLength)))
        d.End(1);
      return true;
    }
    return false;
  };
  return static_cast<int>(ui::DialogBox("BOXPASUS2", owner, proc));
}

}  // namespace tv
