#pragma once
// BOX801 "Configuração": the payroll settings record, opened whatever the
// list chose (the program keeps one settings record).
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

void OpenSettingsDialog(ui::Window* owner, Session& s);

}  // namespace tv
