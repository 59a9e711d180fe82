#pragma once
// The dialogs, lists and deletion of the registers of a worker's own
// records: dependants (BOX240A family allowance and IRRF, kind 0; BOX240B
// alimony, kind 1), temporary leaves (BOX259) and loans (BOX260). Each opens
// a new record of the selected employer's workers (dialog mode 1) or the
// session's current record (mode 2); the lists show the records of the
// selected employer's workers; a record is deleted with DeleteRecordOf
// (register_dialog.h).
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

void OpenDependantDialog(ui::Window* owner, Session& s);
std::vector<std::string> DependantLines(const Session& s, const std::string& reference);

void OpenLeaveDialog(ui::Window* owner, Session& s);
// Lines with the record number at column 82: worker, reason, note, start
// and end dates.
std::vector<std::string> LeaveLines(const Session& s, const std::string& reference);

void OpenLoanDialog(ui::Window* owner, Session& s);
std::vector<std::string> LoanLines(const Session& s, const std::string& reference);

}  // namespace tv
