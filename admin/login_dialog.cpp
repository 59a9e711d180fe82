// BOXPASUS1 "Permissão".
#include "admin/login_dialog.h"

#include "admin/login_check.h"
#include "platform/ui/controls.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kLoginLevel = 1;

bool Proc(ui::Dialog& d, const ui::Event& e) {
  if (e.message == ui::Message::Init) {
    FillUserCombo(d, kMasterCode);
    // The operator types first where nothing is chosen for him yet: the
    // password once a user is preselected.
    if (ui::CurrentItem(d, kLoginUserCombo) >= 0) d.SetFocus(kLoginPassword);
    return true;
  }
  if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
  if (e.id == ui::kIdOk) {
    if (auto user = CheckLogin(d)) d.End(kLoginLevel * 1000 + user->code);
    return true;
  }
  return false;
}

}  // namespace

int RunLogin(ui::Window* owner) {
  if (!FindUser(kMasterCode)) EnsureMasterUser(owner);
  return static_cast<int>(ui::DialogBox("BOXPASUS1", owner, Proc));
}

void FillLogin(ui::Dialog& d, const std::string& code, const std::string& password) {
  int wanted = CodeOfUserLine(" - " + ZeroFillLeft(code, 3));  // "5" finds "005"
  int index = -1;
  for (int i = 0; i < ui::ItemCount(d, kLoginUserCombo) && index < 0; ++i)
    if (CodeOfUserLine(ui::ItemText(d, kLoginUserCombo, i)) == wanted) index = i;
  if (index >= 0)
    ui::SetCurrentItem(d, kLoginUserCombo, index);
  else
    ui::SetText(d, kLoginUserCombo, code);
  ui::SetText(d, kLoginPassword, password);
  d.Command(ui::kIdOk);
}

}  // namespace tv
