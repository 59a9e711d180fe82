/*
 * Maps eSocial register codes to SEFIP codes. SefipCategory looks the category up in a table, and
 * SefipLeaveCodes and SefipLeavingCode choose movement codes by reason or cause number.
 * SefipCodeNeedsBase compares the competence, as year * 100 + month, with fixed starting months.
 * Each text code is read with atoi, so text that is not a number counts as 0.
 */
#include "efiles/sefip/sefip_codes.h"

#include <cstdlib>
#include <map>

namespace tv {

namespace {

constexpr int kDomesticCategory = 6;

// Competences from which a rule of the SEFIP 8.4 manual applies
// (year * 100 + month).
constexpr int kShortLeaveCodesFrom = 202011;  // O3 and P3 with their own base
constexpr int kMaternityBaseFrom = 201508;    // Q codes: the employer base of days worked

// Example: 11/2020 gives 202011, which compares directly with the constants above.
int Month(const Date& d) { return d.year * 100 + d.month; }

}  // namespace

int SefipCategory(const std::string& esocialCategory) {
  static const std::map<int, int> table = {
      {101, 1},  {102, 1},  {103, 7},  {104, 6},  {105, 4},  {106, 1},  {107, 1},
      {108, 1},  {111, 1},  {201, 2},  {202, 2},  {301, 1},  {401, 1},  {410, 1},
      {701, 13}, {711, 15}, {712, 15}, {721, 11}, {722, 5},  {723, 11}, {731, 17},
      {734, 17}, {738, 17}, {741, 13}, {751, 13}, {761, 13}, {771, 13}, {781, 13},
      {901, 0},  {902, 0},  {903, 0},  {904, 0},  {905, 0},  {906, 0}};
  // An unknown code, and non-numeric text read as 0, fall back to category 1; "104" gives 6, the
  // domestic category.
  int code = std::atoi(esocialCategory.c_str());
  auto it = table.find(code);
  return it == table.end() ? 1 : it->second;
}

bool SefipNotEmployed(int category) {
  return (category >= 13 && category <= 18) || (category >= 22 && category <= 25);
}

SefipLeaveMovement SefipLeaveCodes(const std::string& reason, long days) {
  int r = std::atoi(reason.c_str());
  // The 15-day limit is inclusive: reason 1 with 15 days gives O3/Z6, with 16 days O1/Z2.
  bool shortLeave = days <= 15;
  if (r == 1) return shortLeave ? SefipLeaveMovement{"O3", "Z6"} : SefipLeaveMovement{"O1", "Z2"};
  if (r == 3) return shortLeave ? SefipLeaveMovement{"P3", "Z5"} : SefipLeaveMovement{"P1", "Z5"};
  // Checked before the switch, and every code of this map ends with Z1.
  static const std::map<int, const char*> maternity = {
      {17, "Q1"}, {33, "Q1"}, {35, "Q1"}, {18, "Q2"}, {19, "Q3"}, {20, "Q4"}, {43, "Q4"}};
  auto q = maternity.find(r);
  if (q != maternity.end()) return {q->second, "Z1"};
  switch (r) {
    case 29:
      return {"R", "Z4"};
    case 6:
      // U3 is declared with no return code.
      return {"U3", ""};
    case 24:
    case 28:
      return {"W", "Z5"};
    case 5:
    case 21:
    case 22:
    case 27:
    case 30:
    case 37:
    case 41:
      return {"X", "Z5"};
    case 10:
    case 15:
    case 16:
    case 23:
      return {};  // paid leave and vacation: no movement
    default:
      return {"Y", "Z5"};
  }
}

bool SefipCodeNeedsBase(const std::string& code, const Date& competence) {
  // "O3" in 10/2020 (202010) needs no base, but in 11/2020 it does; a Q code in 07/2015 does not,
  // but in 08/2015 it does. Any other code gives false.
  if (code == "O3" || code == "P3") return Month(competence) >= kShortLeaveCodesFrom;
  return !code.empty() && code[0] == 'Q' && Month(competence) >= kMaternityBaseFrom;
}

std::string SefipLeavingCode(const std::string& cause, int category) {
  switch (std::atoi(cause.c_str())) {
    case 1:
      return "H";
    case 2:
    case 3:
    case 14:
    case 17:
      // Only for these causes does the domestic category 6 get I4 instead of I1; an empty cause
      // reads as 0 and falls to "L".
      return category == kDomesticCategory ? "I4" : "I1";
    case 5:
      return "I2";
    case 6:
      return "I3";
    case 4:
    case 7:
      return "J";
    case 10:
      return "S2";
    case 11:
    case 12:
      return "N2";
    case 18:
      return "U1";
    case 33:
      return "I5";
    default:
      return "L";
  }
}

}  // namespace tv
