#pragma once
// The lines of a register's list: "%-11s%-49s%ld", the code and the name of
// each live record and its record number from column 60.
#include <string>
#include <vector>

#include "registers/register_def.h"

namespace tv {

// The records of the owner `ownerKey` (with its kind prefix; ignored for a
// register without owner) whose code or name holds `reference`
// (case and accents ignored; an empty reference takes them all). In a
// register with a kind field only the records of `kind` count.
std::vector<std::string> RegisterListLines(const RegisterDef& def, const std::string& ownerKey,
                                           const std::string& reference, int kind = 0);

}  // namespace tv
