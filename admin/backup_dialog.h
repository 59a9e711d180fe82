#pragma once
// "Cópia de Segurança": writes the backup set of the working folder into a
// chosen folder, or restores the working folder from it.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// The dialog BOXCM2BAK for data folder 01 and the current user. Ends with 1
// when a restore ran (the main window then reloads its data), else 0.
long RunBackupDialog(ui::Window* owner, Session& s);

// At start-up, before anything reads the working folder: finishes a restore
// that a stopped program left half done (backup_swap.h) and says so
// (caption "Restaurar"). False when the program must not go on: the swap
// could not be finished, or another workstation is restoring right now.
bool FinishRestoreAtStart(ui::Window* owner);

}  // namespace tv
