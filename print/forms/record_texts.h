#pragma once
// Texts the printed forms take from the registers.
#include <initializer_list>
#include <string>
#include <vector>

namespace tv {

// The name and address fields that employer and worker records keep at the
// same numbers.
enum PartyAddressField : int {
  kPartyCode = 0,
  kPartyName = 1,
  kPartyStreet = 3,
  kPartyNumber = 4,
  kPartyComplement = 5,
  kPartyDistrict = 7,
  kPartyCep = 8,
  kPartyCity = 9,
  kPartyState = 10,
};

// The non-empty parts joined by `separator`.
std::string JoinNonEmpty(std::initializer_list<std::string> parts, const char* separator);

// The employer key (the first 10 characters of the code, trailing spaces
// removed) of employer record n.
std::string EmployerKeyOf(long record);

}  // namespace tv
