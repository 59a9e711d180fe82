#include "shell/dialog_table.h"

#include "payroll/legal_table_dialog.h"

namespace tv {
namespace {

struct TemplateDialog {
  const char* tpl;
  long (*run)(ui::Window* owner, Session& s);
};

struct CommandDialog {
  int command;
  long (*run)(ui::Window* owner, Session& s);
};

// Each subsystem adds its dialogs here as they are built.
const TemplateDialog kTemplateDialogs[] = {
    {"BOX602", RunLegalTableDialog}, {"BOX603", RunLegalTableDialog}, {"BOX604", RunLegalTableDialog},
    {"BOX605", RunLegalTableDialog}, {"BOX608", RunLegalTableDialog},
};

const CommandDialog kCommandDialogs[] = {
    {0, nullptr},
};

}  // namespace

long RunDialogByTemplate(const std::string& tpl, ui::Window* owner, Session& s) {
  for (const TemplateDialog& t : kTemplateDialogs)
    if (t.run && tpl == t.tpl) return t.run(owner, s);
  return -1;
}

void RunDispatchedDialog(int command, ui::Window* owner, Session& s) {
  for (const CommandDialog& c : kCommandDialogs)
    if (c.run && c.command == command) c.run(owner, s);
}

}  // namespace tv
