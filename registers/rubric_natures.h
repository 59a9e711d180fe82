#pragma once
// Tabela 03 of eSocial, the natures of pay items (natRubr), with the months
// each is in force. A nature may have several rows, one per validity period
// (1800 changed its wording on 01/2026); a row without an end is still in
// force. The table is compiled in from resources/data/esocial.
#include <string>

namespace tv {

// True when the four-digit nature is a code of Tabela 03 in force in the
// month `yearMonth` (YYYYMM); false for a code the table does not know.
bool NatureInForce(const std::string& nature, int yearMonth);

}  // namespace tv
