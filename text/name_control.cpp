#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/control_forms.h"
#include "text/text_helpers.h"

namespace tv {

bool RequireName(ui::Dialog& d, int id) {
  if (!Trim(ui::GetText(d, id, 40)).empty()) return true;
  ui::MessageBox(&d, "É obrigatório informar o nome.", "Cadastro", ui::kMbOk | ui::kIconError);
  d.SetFocus(id);
  return false;
}

}  // namespace tv
