#pragma once
// The eSocial dialogs: BOX416OP (menu "&eSocial"), the table events
// BOX416T1 (generated and sent), the schema check of a lot file ("Validar")
// and the transmission report.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// BOX416OP for the selected employer.
long RunEsocialDialog(ui::Window* owner, Session& s);

// BOX416T1: the table events of the selected employer into lot files of the
// workstation's XML folder.
long RunTableEventsDialog(ui::Window* owner, Session& s);

// Asks for a lot file (starting in the workstation's XML folder) and shows
// the result of its schema check: "O arquivo está de acordo com os schemas
// do eSocial." or its errors with their line numbers (caption "Validar").
void ValidateLotFile(ui::Window* owner);

}  // namespace tv
