#pragma once
// The fields that every record naming a party (an employer, a sector or
// lotação, a union or supplier, the person responsible) keeps at the same
// field numbers and offsets, so that one reader finds its name, address and
// inscriptions in any of them.
#include <vector>

#include "registers/register_def.h"

namespace tv {

// Fields 0 to 10: code, name, contact (labelled `contactLabel`), street,
// number, complement, the municipality code (hidden), district, CEP,
// municipality and state, ending at offset 232. Code and name show in every
// group, the others in `group`.
std::vector<FieldDef> PartyNameAndAddress(const char* contactLabel, int group);

}  // namespace tv
