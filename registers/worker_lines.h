#pragma once
// The lines of the worker list: code, name, CPF, admission date, job title
// and situation, the record number from column 112 (ui::ListKind::Workers).
#include <string>
#include <vector>

#include "platform/ui/list_lines.h"
#include "store/session.h"

namespace tv {

// The headings and widths of the columns of WorkerLines.
const std::vector<ui::ListColumn>& WorkerColumns();

// The workers of the selected employer whose code, name or CPF holds
// `reference` (case and accents ignored); none when no employer is selected.
std::vector<std::string> WorkerLines(const Session& s, const std::string& reference);

}  // namespace tv
