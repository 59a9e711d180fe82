#pragma once
// The entries of a receipt, vacation or termination while it is edited: the
// lines of a list box, printf "%c%03d %-31s%6s%14s%3s%d":
//
//   col 0      kind: "+" earning, "-" deduction, "A" informative, "B" informative deductor
//   col 1-3    code
//   col 5-35   description (30 characters read back)
//   col 36-41  reference, right-justified (the six characters a stored entry
//              holds, so that "183:20" keeps its minutes)
//   col 42-55  amount, two decimals, comma separator, right-justified
//   col 59-    base selector
//
// An entry whose amount is zero or negative is never listed; at most 24
// entries can be saved.
#include <string>
#include <vector>

#include "payroll/receipt_entry.h"
#include "platform/ui/dialog.h"

namespace tv {

// AddEntry's kind argument: take the kind the register gives the item.
constexpr int kRegisterKind = -1;

std::string EntryLine(const ReceiptEntry& entry);
// Kind, code, description, reference, amount and base selector of a line.
ReceiptEntry ParseEntryLine(const std::string& line);

// Removes the line of the code (for 676: of the code and reference) and,
// when the amount is above zero, adds the new line, with the description
// (and, for kRegisterKind, the kind) of the item in list 412 of the dialog.
// An amount above what a stored entry holds is refused with a message.
// True when a line was added.
bool AddEntry(ui::Dialog& d, int list, int kind, int code, const std::string& reference,
              double amount, int baseSelector);
// Removes the first line of the code (every line for 676).
void RemoveEntry(ui::Dialog& d, int list, int code);
// The amount of the first line of the code; 0 when there is none.
double EntryAmount(const ui::Dialog& d, int list, int code);
// The entries of the list, in list order.
std::vector<ReceiptEntry> ListEntries(const ui::Dialog& d, int list);

// True while the list holds at most 24 lines; otherwise "O limite de
// lançamentos é de 24 rubricas." (caption "TestFileVD").
bool CheckEntryLimit(ui::Dialog& d, int list);

// The "Excluir" button of an entry list: removes the current line, or says
// "Clique em uma rubrica e depois em Excluir." (caption "Excluir") when none
// is chosen. True when a line was removed (the caller recalculates).
bool DeleteChosenEntry(ui::Dialog& d, int list);

}  // namespace tv
