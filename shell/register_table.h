#pragma once
// What the shell knows of each work file: the register dialog that opens
// its records, the lines its list shows and how a record is deleted from
// the list. Entries without a function do nothing for that step.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/list_lines.h"
#include "store/session.h"

namespace tv {

struct RegisterHandlers {
  const char* workFile;
  // The register dialog, for a new record (dialog mode 1) or the session's
  // current record (mode 2).
  void (*open)(ui::Window* owner, Session& s);
  // The lines of the list dialog, each carrying its record number at the
  // column of `listKind`; `reference` is what the operator typed to search.
  std::vector<std::string> (*lines)(const Session& s, const std::string& reference);
  // Deletes the session's current record, chosen at `lineIndex` of list 400
  // of the list dialog, updating the list; false when refused.
  bool (*remove)(ui::Dialog& list, Session& s, int lineIndex);
  ui::ListKind listKind;
  // The headings and widths of the visible columns of its lines when they
  // differ from the list template's ("Código" 11, "Descrição" 49).
  std::vector<ui::ListColumn> columns = {};
  // The register kind the row answers for in a file of several kinds; -1 any.
  int kind = -1;
};

// The handlers of a work file and register kind (the yearly health files
// answer for kYearlyHealthFile), or nullptr when the shell does not know
// the file.
const RegisterHandlers* FindRegister(const std::string& workFile, int kind);

}  // namespace tv
