#pragma once
// BOX607 "Cadastro de Feriado": the holiday register "F17R1.DAT" as the shell
// opens it from its list (command 607). Record field i is control 100+i: day,
// month, year (blank: every year), IBGE municipality code (blank: every
// municipality), the unread field and the deletion mark.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// Dialog mode 1: a new holiday; mode 2: the holiday of record s.currentRecord.
void OpenHolidayDialog(ui::Window* owner, Session& s);

// The list dialog's lines, "%-11s%-49s%ld": the date ("DD/MM" or
// "DD/MM/YYYY"), the municipality ("Todos os municípios" when blank) and the
// record number at column 60, of the live holidays whose date or
// municipality begins with `reference`, in calendar order.
std::vector<std::string> HolidayListLines(const Session& s, const std::string& reference);

// Deletes the holiday of record s.currentRecord, shown at `lineIndex` of
// list 400 of the list dialog: once confirmed, the record is marked deleted
// and its line removed.
bool DeleteHoliday(ui::Dialog& list, Session& s, int lineIndex);

}  // namespace tv
