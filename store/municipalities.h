#pragma once
// The built-in municipality table: every Brazilian municipality with its
// 7-digit IBGE code, name (UTF-8, with accents) and state (UF). The table is
// compiled into the program from resources/data/municipios.tsv; the operator's
// own additions live in the municipality register "F06.DAT".
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct Municipality {
  int code = 0;           // IBGE code, 7 digits
  std::string_view uf;    // state, two upper-case letters
  std::string_view name;  // UTF-8
};

// The whole table, ordered by code.
const std::vector<Municipality>& BuiltInMunicipalities();

// The municipality with this IBGE code, or nullptr.
const Municipality* FindMunicipality(int code);

// The municipality of this name in this state, or nullptr. Case, accents,
// spaces and punctuation are ignored: ("sao paulo", "sp") finds 3550308 and
// ("olho d agua", "PB") finds Olho d'Água.
const Municipality* FindMunicipality(std::string_view name, std::string_view uf);

// The municipalities of one state (case ignored), ordered by name as
// MunicipalityKey orders them; empty for an unknown state.
std::vector<const Municipality*> MunicipalitiesOfState(std::string_view uf);

// The search key of a name: its letters without accents (as StripAccents
// removes them) in upper case and its digits; spaces, hyphens, apostrophes and
// other punctuation are left out.
std::string MunicipalityKey(std::string_view name);

}  // namespace tv
