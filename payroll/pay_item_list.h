#pragma once
// The pay items as the receipt, vacation and termination dialogs hold them:
// the hidden list 412 with one line per register item, and the pay item
// combo of the entry dialog.
//
// Line of list 412, printf "%-4s%-30s%c%c%-2s%-2s%-2s%-2s%c%c%-4s%-6s%-3s%s":
// code, description, kind, unit, base selector, codIncFGTS, codIncCP,
// codIncIRRF, DSR flag, variable flag, natRubr, termination line, field 18,
// multiplier. Look-ups of an item by code read this list.
#include <string>

#include "payroll/pay_item_register.h"
#include "payroll/receipt_entry.h"
#include "platform/ui/dialog.h"
#include "text/dates.h"

namespace tv {

constexpr int kPayItemListId = 412;

// What the entry dialog offers in its pay item combo (purpose 1).
struct EntryOffer {
  int combo = 0;            // the combo box to fill
  bool deductions = false;  // kinds 2 and 4 instead of 1 and 3
  bool thirteenth = false;  // competence month 13: only the thirteenth-salary items
  bool vacation = false;    // the vacation dialog: only the vacation items
};

std::string PayItemListLine(const PayItemRecord& item);
// The register fields a list 412 line holds (record number -1).
PayItemRecord ParsePayItemListLine(const std::string& line);

// Purpose 0 fills list 412 with the live items of the register; purpose 1
// fills offer.combo with "%-3s - %s" (code and description) of the items
// offered for entry: never the inactive ones, only the kinds asked for, and
// the month-13 or vacation items when asked. False when the dialog has no
// list 412 (purpose 0, after "A listbox 412 não foi encontrada.").
bool LoadPayItemList(ui::Dialog& d, int purpose, const EntryOffer& offer = {});

// The list 412 line of `code`, as register fields. False when the code is
// not in the list, or the dialog has no list 412 ("A listbox 412 não foi
// encontrada.", caption "GetTabRub").
bool FindPayItem(ui::Dialog& d, int code, PayItemRecord& item);

// The part of GetPayItem that needs no dialog: fills the entry from the
// register record `item` of `code`.
void FillEntryFromItem(const PayItemRecord& item, int code, const Date& competence,
                       ReceiptEntry& entry, int mode);
// What GetPayItem does for a missing code: empties those fields.
void ClearItemFields(ReceiptEntry& entry);

// Fills the entry's description, multiplier, natRubr, termination line,
// field 18 and incidence flags (for the competence) from list 412; mode 1
// also sets the kind and the base selector, mode 0 sets the base selector
// only when none (1 or more) is set. Returns 0 and clears those fields (all
// flags "0") when the code is missing; the code, kind, reference and amount
// stay.
int GetPayItem(ui::Dialog& d, int code, const Date& competence, ReceiptEntry& entry, int mode);

}  // namespace tv
