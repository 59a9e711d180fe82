#pragma once
// BOX411, the CAGED dialog (command 411): the competence, the check boxes
// 191 to 193 and the movements of the competence to choose.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

long RunCagedDialog(ui::Window* owner, Session& s);

}  // namespace tv
