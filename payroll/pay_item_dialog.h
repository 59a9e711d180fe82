#pragma once
// BOX601 "Cadastro de Rubrica": the pay item register as the shell opens it
// from its list. Codes 700 to 849 are the operator's: only they can be
// created, changed and deleted; every other code is reserved.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// Dialog mode 1: a new item; mode 2: the item of record s.currentRecord.
void OpenPayItemDialog(ui::Window* owner, Session& s);

// The list dialog's lines, "%-11s%-49s%ld" (code, description, record
// number at column 60), of the live items whose code or description begins
// with `reference` (case and accents ignored), in code order.
std::vector<std::string> PayItemListLines(const Session& s, const std::string& reference);

// Deletes the item of record s.currentRecord, shown at `lineIndex` of list
// 400 of the list dialog: a reserved code is refused; otherwise, once
// confirmed, the record is marked deleted and its line removed.
bool DeletePayItem(ui::Dialog& list, Session& s, int lineIndex);

}  // namespace tv
