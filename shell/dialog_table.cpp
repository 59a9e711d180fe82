#include "shell/dialog_table.h"

#include "admin/backup_dialog.h"
#include "payroll/legal_table_dialog.h"
#include "registers/responsible_register.h"

namespace tv {
namespace {

struct TemplateDialog {
  const char* tpl;
  long (*run)(ui::Window* owner, Session& s);
};

const TemplateDialog kTemplateDialogs[] = {
    {"BOX602", RunLegalTableDialog}, {"BOX603", RunLegalTableDialog}, {"BOX604", RunLegalTableDialog},
    {"BOX605", RunLegalTableDialog}, {"BOX608", RunLegalTableDialog},
    {"BOXCM2BAK", RunBackupDialog},
    {"BOX143", RunResponsibleDialog},
};

}  // namespace

long RunDialogByTemplate(const std::string& tpl, ui::Window* owner, Session& s) {
  for (const TemplateDialog& t : kTemplateDialogs)
    if (tpl == t.tpl) return t.run(owner, s);
  return -1;
}

}  // namespace tv
