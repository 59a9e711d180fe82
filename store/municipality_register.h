#pragma once
// The municipality register "F06.DAT": the municipalities the operator adds
// because the built-in table (store/municipalities.h) lacks them, say one
// created after this version of the program. Records of 220 bytes, five
// fields; field i is shown in control 100+i of BOX152.
//
//   #  offset  width  content
//   0     0      7    IBGE code, 7 digits
//   1     7     60    name (the dialog takes 40 characters)
//   2    67      2    state (UF), upper case
//   3    69    150    reserved, blank
//   4   219      1    deletion mark
//
// The look-ups the employer and worker dialogs use go to the built-in table
// first and to the register only for what the table lacks.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

constexpr char kMunicipalityFile[] = "F06.DAT";
constexpr int kMunicipalityRecordLength = 220;

enum MunicipalityField : int {
  kMunicipalityCodeField = 0,
  kMunicipalityNameField = 1,
  kMunicipalityStateField = 2,
  kMunicipalityReservedField = 3,
  kMunicipalityDeletionMarkField = 4,
  kMunicipalityFieldCount = 5,
};

constexpr int kMunicipalityWidths[kMunicipalityFieldCount] = {7, 60, 2, 150, 1};
constexpr int kMunicipalityCodeDigits = 7;
constexpr int kMunicipalityNameLimit = 40;  // what the dialog accepts

// One live record of the register, as text (UTF-8, trailing spaces removed).
struct RegisteredMunicipality {
  long number = -1;  // record number in the file
  std::string code;  // as stored; not necessarily 7 digits in a damaged file
  std::string name;
  std::string uf;
};

// The live records in file order; none when there is no register. A torn
// last record is left out.
std::vector<RegisteredMunicipality> ReadMunicipalityRegister();

// The IBGE code of a text of exactly 7 digits, else 0.
int MunicipalityCode(std::string_view text);

// A municipality from either source.
struct KnownMunicipality {
  int code = 0;
  std::string name;  // UTF-8
  std::string uf;
  bool registered = false;  // from "F06.DAT" rather than the built-in table
};

// By IBGE code: the built-in table, else the first live record of the
// register with that code.
std::optional<KnownMunicipality> FindMunicipalityOrRegistered(int code);

// By name and state, ignoring case, accents, spaces and punctuation as
// MunicipalityKey does: the built-in table, else the register (whose record
// must hold a valid code).
std::optional<KnownMunicipality> FindMunicipalityOrRegistered(std::string_view name,
                                                              std::string_view uf);

}  // namespace tv
