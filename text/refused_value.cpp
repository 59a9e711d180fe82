#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

void RefuseTypedValue(ui::Dialog& d, int id, const std::string& typed, const std::string& reason) {
  const ui::Control* c = d.Find(id);
  if (!c) return;
  if (d.Focus() == id && c->allSelected && c->text == typed) return;  // shown already
  if (d.Focus() == ui::kIdCancel) return;  // leaving for "&Fechar": its question comes next
  ui::SetText(d, id, typed);
  const std::string field = ui::LabelOf(d, id);
  ui::MessageBox(&d, reason, field.empty() ? d.caption : field, ui::kIconWarning);
  d.SetFocus(id);
  ui::SelectAllText(d, id);
}

bool AcceptTypedAmount(ui::Dialog& d, int id) {
  const std::string typed = ui::GetText(d, id);
  if (Trim(typed).empty() || IsAmountText(typed)) return true;
  RefuseTypedValue(d, id, typed, "Valor inválido.");
  return false;
}

}  // namespace tv
