#pragma once
// The checks of the entry dialog, where one pay item is entered on a
// receipt, vacation or termination (caption "Lançamento").
#include <string>

#include "platform/ui/window.h"

namespace tv {

struct EntryInput {
  int code = 0;
  std::string unitName;   // UnitName of the item for the worker
  std::string reference;  // as normalised
  double amount = 0;
  double baseSalary = 0;  // of the document: the month's salary (MonthSalary)
};

// In this order: an item that takes a reference, has a unit name and no
// reference: "Informe a referência."; item 001 with reference "1" and a unit
// other than "mês": "Para esta rubrica a referência deve ser 1 mês."; item
// 001 in "mês" whose amount differs from the base salary: "O valor deve ser
// igual o salário base."; an amount not above zero: "O valor deve ser maior
// que zero.". False after the message.
bool CheckEntryInput(ui::Window* owner, const EntryInput& input);

// The reference as the entry dialog shows it when its edit is left: for the
// operator and loan codes (633, 676) a positive integer; in the hours unit
// a text with ":" as hours and minutes; otherwise a number below 1000 with
// two decimals and one of 1000 or more as an integer. Zero, a negative value
// and anything that cannot be read give the empty text. The result fits the
// six characters of a reference: decimals are dropped one by one, and hours
// and minutes become decimal hours, when the text would be longer.
std::string NormaliseReference(int code, const std::string& unitName, const std::string& typed);

}  // namespace tv
