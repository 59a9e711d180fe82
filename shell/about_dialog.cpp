#include "shell/about_dialog.h"

#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "shell/ghostscript.h"

namespace tv {

void RunAboutDialog(ui::Window* owner) {
  ui::DialogBox("BOXCM2ABO", owner, [](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      ui::SetText(d, 101, "Versão 6.89");
      ui::SetText(d, 102, "Pasta de dados: " + sys::CurrentFolder());
      std::string gs = GhostscriptVersion();
      ui::SetText(d, 103, "Ghostscript: " + (gs.empty() ? std::string("não encontrado") : gs));
      return true;
    }
    if (e.message == ui::Message::Command && e.id == ui::kIdOk) {
      d.End(e.id);
      return true;
    }
    return false;
  });
}

}  // namespace tv
