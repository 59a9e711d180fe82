#include "shell/not_built.h"

#include "platform/ui/message_box.h"

namespace tv {

void ShowNotBuilt(ui::Window* owner) {
  ui::MessageBox(owner, kNotBuiltText, "Tirvano", ui::kIconInformation);
}

}  // namespace tv
