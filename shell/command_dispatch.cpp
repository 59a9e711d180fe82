#include "shell/command_dispatch.h"

#include "admin/access.h"
#include "admin/config_dialog.h"
#include "admin/permissions.h"
#include "admin/users_dialog.h"
#include "print/printer_info.h"
#include "shell/about_dialog.h"
#include "shell/command_table.h"
#include "shell/dialog_table.h"
#include "shell/help.h"
#include "shell/list_dialog.h"
#include "shell/not_built.h"
#include "shell/shell.h"
#include "store/data_folder.h"

namespace tv {
namespace {

std::string WorkFileOf(const CommandEntry& e, const Session& s) {
  if (std::string(e.workFile) == kYearlyHealthFile) return YearFileName(63, s.workingDate.year);
  return e.workFile;
}

}  // namespace

void DispatchCommand(Shell& shell, int command) {
  ui::MainWindow& w = shell.window();
  const CommandEntry* e = FindCommand(command);
  if (!e) {
    ShowNotBuilt(&w);
    return;
  }
  Session& s = shell.session();
  s.dialogMode = e->mode ? e->mode : command;
  s.registerKind = (command == 393 || command == 394) ? 1 : e->kind;
  s.workFile = WorkFileOf(*e, s);
  s.currentRecord = -1;
  switch (e->action) {
    case CommandAction::List:
      RunListDialog(shell, e->tpl, e->title);
      break;
    case CommandAction::Dialog:
      if (!s.workFile.empty() && s.dialogMode == kModeNew) OpenByFile(shell, &w);
      else if (RunDialogByTemplate(e->tpl, &w, s) < 0) ShowNotBuilt(&w);
      break;
    case CommandAction::Forms:  // the dialogs of the forms and electronic files
    case CommandAction::Files:  // come with their subsystems; the session is set
      ShowNotBuilt(&w);
      break;
    case CommandAction::Users:
      RunUsersDialog(&w, s.currentUser);
      break;
    case CommandAction::Backup:
      if (!Authorized(&w, s.currentUser, kGroupConfigBackup, kOpFull, true)) break;
      switch (RunDialogByTemplate(e->tpl, &w, s)) {
        case -1:
          ShowNotBuilt(&w);
          break;
        case 1:  // data were restored
          s.currentUser = 0;
          shell.RestoreSelection(0);
          break;
      }
      break;
    case CommandAction::Config:
      RunConfigDialog(&w, s.currentUser, [](ui::Window* owner) { ShowPrinterInfo(owner); });
      break;
    case CommandAction::Help:
      OpenHelp(&w);
      break;
    case CommandAction::About:
      RunAboutDialog(&w);
      break;
    case CommandAction::Exit:
      w.Destroy(0);
      break;
  }
}

}  // namespace tv
