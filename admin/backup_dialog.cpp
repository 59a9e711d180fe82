#include "admin/backup_dialog.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "admin/access.h"
#include "admin/backup_contents.h"
#include "admin/backup_set.h"
#include "admin/backup_swap.h"
#include "admin/backup_zip.h"
#include "admin/permissions.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/data_folder.h"
#include "store/path_picker.h"
#include "text/dates.h"

namespace tv {
namespace {

constexpr char kCaption[] = "Cópia de Segurança";
constexpr char kFolderKey[] = "COPSEG";  // the folder last used, in F37.DAT
constexpr int kFolderControl = 100;
constexpr int kRestoreRadio = 111;
constexpr int kBrowseButton = 300;
constexpr int kWrittenControl = 150;  // the archive last written
constexpr int kDefaultDataFolder = 1;
constexpr size_t kMaxTempFolder = 185;  // characters

void Show(ui::Window* owner, const std::string& text, const char* caption, unsigned icon) {
  ui::MessageBox(owner, text, caption, icon);
}

bool HasFullRights(ui::Window* owner, int user) {
  for (int group = 0; group < kGroupCount; ++group) {
    if (!Authorized(owner, user, group, kOpFull, false)) return false;
  }
  return true;
}

// "Confirma a restauração da cópia feita em DD/MM/YYYY às HH:MM?"
bool ConfirmRestore(ui::Window* owner, const std::string& zipPath) {
  std::time_t seconds = static_cast<std::time_t>(sys::ModifiedTime(zipPath) / 1000000000);
  std::tm local = *std::localtime(&seconds);
  std::string date = FormatDate({local.tm_mday, local.tm_mon + 1, local.tm_year + 1900});
  std::string time = FormatTime({local.tm_hour, local.tm_min, 0, 0});
  std::string text =
      "Este comando apaga os dados atuais e restaura o backup.\n\nConfirma a restauração da "
      "cópia feita em " + date + " às " + time + "?";
  return ui::MessageBox(owner, text, "Restaurar", ui::kMbYesNo | ui::kIconQuestion |
                                                      ui::kDefButton2) == ui::kAnswerYes;
}

bool Save(ui::Dialog& d, const std::string& working, const std::string& folder) {
  ui::SetText(d, kWrittenControl, "");
  if (SaveBackupSet(&d, 0, working, folder, kDefaultDataFolder)) {
    Show(&d, "Backup gravado com sucesso.", "Gravar", ui::kIconInformation);
    ui::SetText(d, kWrittenControl,
                "Arquivo gravado: " + BackupZipPath(AbsolutePath(working, folder), kDefaultDataFolder));
    return true;
  }
  Show(&d, "Erro ao gravar o backup.", "Gravar", ui::kIconError);
  return false;
}

void Restore(ui::Dialog& d, const std::string& working, const std::string& folder) {
  std::string temp = sys::TempFolder();
  if (temp.empty() || ui::Utf8Length(temp) > kMaxTempFolder) {
    return Show(&d, "Erro ao ler o diretório temporário do Windows.", "Restaurar", ui::kIconError);
  }
  switch (RestoreBackupSet(&d, 0, working, folder, temp, kDefaultDataFolder)) {
    case RestoreOutcome::Restored:
      return Show(&d, "Backup restaurado com sucesso.", "Restaurar", ui::kIconInformation);
    case RestoreOutcome::Busy:  // "Sistema ocupado" was said
      return;
    case RestoreOutcome::ProtectionFailed:
      return Show(&d, "Erro ao gravar a proteção.", "Restaurar", ui::kIconError);
    case RestoreOutcome::RolledBack:
      return Show(&d, "Erro ao restaurar o backup.\nO original foi mantido.", "Restaurar",
                  ui::kIconError);
    case RestoreOutcome::RollBackFailed:
      return Show(&d, "Erro ao restaurar o backup.\nErro ao recuperar o original.", "Restaurar",
                  ui::kIconError);
  }
}

// Steps of the OK button that refuse the folder: an empty one, the
// program's own root, or (for a restore) a folder without a backup set.
bool FolderAccepted(ui::Dialog& d, const std::string& working, const std::string& folder,
                    bool restore) {
  if (folder.empty()) {
    Show(&d, "Informe a pasta.", kCaption, ui::kIconError);
    return false;
  }
  if (!IsBackupFolderAllowed(working, folder, ProductRoot())) {
    Show(&d, "A pasta não pode ser a raiz do programa.\n\nEscolha outra pasta.", kCaption,
         ui::kIconError);
    return false;
  }
  std::string zipPath = BackupZipPath(folder, kDefaultDataFolder);
  if (restore && !sys::Exists(zipPath)) {
    Show(&d, "O arquivo " + zipPath + " não existe.", kCaption, ui::kIconError);
    return false;
  }
  return true;
}

// The OK button. True when a restore was asked for and the question shown.
bool BackupAction(ui::Dialog& d, int user) {
  const bool restore = ui::IsChecked(d, kRestoreRadio);
  std::string folder = ui::GetText(d, kFolderControl);
  std::string working = sys::CurrentFolder();
  if (working.empty()) {
    Show(&d, "Erro ao ler o diretório atual.", restore ? "Restaurar" : "Gravar", ui::kIconError);
    return false;
  }
  if (!FolderAccepted(d, working, folder, restore)) return false;
  if (!restore) {
    // The folder written to is offered next time (remembered after the
    // backup, so that the backup does not depend on it; a refused backup
    // leaves the data folder as it was).
    if (Save(d, working, folder)) RememberPath(kFolderKey, "", "", AbsolutePath(working, folder), true);
    return false;
  }
  if (!HasFullRights(&d, user)) {
    Show(&d, "O usuário precisa ter permissão total em todos os acessos.", "Restaurar",
         ui::kIconError);
    return false;
  }
  std::string zipPath = BackupZipPath(folder, kDefaultDataFolder);
  if (ConfirmRestore(&d, zipPath) && CheckBackupContents(&d, zipPath, working) &&
      CheckZip(&d, zipPath)) {
    Restore(d, working, folder);
  }
  return true;
}

}  // namespace

bool FinishRestoreAtStart(ui::Window* owner) {
  const std::string working = sys::CurrentFolder();
  const char* caption = "Restaurar";
  switch (FinishInterruptedRestore(working)) {
    case InterruptedRestore::None:
      return true;
    case InterruptedRestore::Completed:
      Show(owner, "A restauração do backup, interrompida antes, foi concluída.", caption,
           ui::kIconInformation);
      return true;
    case InterruptedRestore::TurnedBack:
      Show(owner, "A restauração do backup, interrompida antes, foi desfeita.\nO original foi "
                  "mantido.", caption, ui::kIconInformation);
      return true;
    case InterruptedRestore::Failed:
      Show(owner, "A restauração do backup, interrompida antes, não pôde ser concluída.\n"
                  "Os arquivos estão em " + working + ", " + RestoreStagingFolder(working) +
                  " e " + FormerDataFolder(working) + ".", caption, ui::kIconError);
      return false;
    case InterruptedRestore::Busy:
      Show(owner, "Uma restauração de backup está em andamento nesta pasta.\nTente novamente "
                  "mais tarde.", caption, ui::kIconWarning);
      return false;
  }
  return false;
}

long RunBackupDialog(ui::Window* owner, Session& s) {
  bool restoreRan = false;
  return ui::DialogBox("BOXCM2BAK", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      ui::SetChecked(d, 110, true);
      ui::SetText(d, kFolderControl, RememberedPath(kFolderKey, "", ""));
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == 2) {
      d.End(restoreRan ? 1 : 0);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == kBrowseButton) {
      ChooseFileOrFolder(d, kFolderControl, kFolderKey, "", "", true, kFilterAll);
      return true;
    }
    if (e.id == 1) {
      if (BackupAction(d, s.currentUser)) restoreRan = true;
      return true;
    }
    return false;
  });
}

}  // namespace tv
