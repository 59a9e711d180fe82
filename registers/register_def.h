#pragma once
// A register declared as data: its record file, the field table (offset,
// width, control, normaliser, label, group of the dialog), how its records
// point to their owner and how they are coded. One generic procedure
// (register_form.h) does what every register dialog shares; a register adds
// only its own rules.
#include <string>
#include <vector>

#include "registers/choice_lists.h"
#include "registers/register_choice.h"
#include "store/record_file.h"
#include "store/record_search.h"

namespace tv {

// How a field appears in its dialog.
enum class FieldControl {
  Edit,    // an edit control 100+i with its label
  Choice,  // a combo box 100+i: the field stores the leading characters of the option
  Hidden,  // a hidden control 100+i that carries the value through a read and a save
  None,    // no control: written as spaces (reserved)
};

// What is done to a field's text when its control loses the focus.
enum class Normaliser {
  None,
  Code5,        // five digits, zero-filled (0 or more than 99999 becomes 00001)
  NewCode5,     // Code5 for a new record only
  CPF,          // DDD.DDD.DDD-DD, emptied when the check digits fail
  CPFOrCNPJ,    // a CPF, else a CNPJ, else emptied
  CAEPF,        // XXX.XXX.XXX/XXX-XX
  CEP,          // DDDDD-DDD
  Date,         // DD/MM/YYYY, emptied when not a date
  PIS,          // ten digits, "-" and the check digit, emptied otherwise
  Digits,       // digits only
  WeeklyHours,  // HH:MM up to 99:59
  Amount2,      // an amount with two decimals, never negative ("1.500,00")
};

struct FieldDef {
  int offset;
  int width;
  FieldControl control;
  Normaliser normaliser;
  const char* label;  // as the record-format table names it; "" for hidden and reserved
  int group;          // the group of the dialog that shows it; 0: every group
  ChoiceList choices = ChoiceList::None;
  // A combo whose options are another register's records: only those are
  // accepted.
  RegisterChoice feed = RegisterChoice::None;
};

// A button that shows one group of fields and hides the others.
struct GroupButton {
  int button;
  int group;
};

// What a field of a new record holds before the operator types.
struct FieldDefault {
  int field;
  const char* text;
};

// A control that is not a field but belongs to one group of the dialog.
struct GroupControl {
  int control;
  int group;
};

struct RegisterDef {
  const char* file;
  int recordLength;
  std::vector<FieldDef> fields;  // field i is control 100+i
  int labelBase;                 // the label of field i is control labelBase+i
  KeySpec codeKey;               // what CheckCode looks at
  int codeField, nameField;      // the two columns of the list lines
  int ownerField;                // the field that holds the owner's key, -1 none
  int ownerOffset, ownerWidth;   // where records carry the owner key (with its kind prefix)
  int kindDigits;                // 0, or the width of the register kind that prefixes the key
  std::vector<GroupButton> groupButtons;
  std::vector<GroupControl> groupControls;
  std::vector<FieldDefault> defaults;
  // The field that holds the register kind of a file shared by several kinds
  // (one digit, the session's register kind in a new record); -1 none.
  int kindField = -1;

  // The width table, as store/ takes it.
  FieldWidths Widths() const;
  int FieldCount() const { return static_cast<int>(fields.size()); }
  int OffsetOf(int field) const { return fields[field].offset; }
  int WidthOf(int field) const { return fields[field].width; }

  mutable std::vector<int> widthCache = {};  // filled by Widths()
};

// Appends `count` reserved fields (no control, written as spaces) from the
// end of the last field up to `end`, of equal widths but the last, which
// takes what remains.
void AddReserved(std::vector<FieldDef>& fields, int count, int end);

// The key with which records point to an owner: the owner's key alone, or
// preceded by the register kind in `digits` characters ("%1d%s", "%3d%s").
std::string OwnerKey(int digits, int kind, const std::string& key);

}  // namespace tv
