/*
 * Opens the single settings record in BOX801, in open mode when FindSettingsRecord finds it and in
 * new mode otherwise. Check box 197 mirrors field 14 both ways: at Init it is checked unless the
 * field reads "0", and before a save it writes "1" or "0".
 */
#include "registers/settings_dialog.h"

#include "platform/ui/controls.h"
#include "registers/register_form.h"
#include "registers/settings_register.h"

namespace tv {
namespace {

constexpr int kAutomaticBox = 197;

}  // namespace

void OpenSettingsDialog(ui::Window* owner, Session& s) {
  const long n = FindSettingsRecord();
  DialogModeScope mode(s, n >= 0 ? kModeOpen : kModeNew);
  s.currentRecord = n;
  RegisterForm form(SettingsRegister(), s);
  // The check box stands for field 14: "1" on, anything else off.
  auto store = [&](ui::Dialog& d) {
    form.SetText(d, kSettingsAutomatic, ui::IsChecked(d, kAutomaticBox) ? "1" : "0");
    return true;
  };
  ui::DialogBox("BOX801", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (form.Init(d)) ui::SetChecked(d, kAutomaticBox, form.Text(d, kSettingsAutomatic) != "0");
      return true;
    }
    return HandleRegisterEvent(form, d, e, store);
  });
}

}  // namespace tv
