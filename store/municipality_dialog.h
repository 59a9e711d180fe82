#pragma once
// BOX152 "Cadastro de Município": the municipality register as the shell
// opens it from its list. Only municipalities that neither the built-in
// table nor the register already has can be saved.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// Dialog mode 1: a new municipality; mode 2: the one of record
// s.currentRecord. A save sets s.currentRecord to the record written.
void OpenMunicipalityDialog(ui::Window* owner, Session& s);

// The list dialog's lines, "%-11s%-49s%ld" (code, "name - UF", record number
// at column 60), of the live records whose code or name begins with
// `reference` (case and accents ignored), ordered by name and state.
std::vector<std::string> MunicipalityListLines(const Session& s, const std::string& reference);

// Deletes the municipality of record s.currentRecord, shown at `lineIndex`
// of list 400 of the list dialog: once confirmed, the record is marked
// deleted, its line removed and the count in control 150 updated.
bool DeleteMunicipality(ui::Dialog& list, Session& s, int lineIndex);

}  // namespace tv
