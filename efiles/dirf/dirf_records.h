#pragma once
// The records of the DIRF file (Dirf.txt) as tables: each record is its
// name and its fields in order, written "NAME|field|field|...|" and CR LF.
// The writer builds a line from the table and the tests and the read-back
// check take it apart by the same table; docs/RAIS_DIRF.md lists them.
#include <string>
#include <vector>

namespace tv {

struct DelimitedField {
  const char* name;
  const char* source;  // where the value comes from
};

struct DelimitedRecord {
  const char* name;  // "DIRF", "RESPO", ...
  std::vector<DelimitedField> fields;
};

extern const DelimitedRecord kDirfHeader, kDirfResponsible, kDirfPersonDeclarant,
    kDirfCompanyDeclarant, kDirfReceiptCode, kDirfBeneficiary, kDirfHealthPlans,
    kDirfHealthOperator, kDirfHealthHolder, kDirfEnd;

// The value records: RTRT, RTPO, RTDP, RTPA, RTDS, RTIRF, RIDAC, RIIRP, RIAP,
// each with the thirteen amounts January to December and the thirteenth.
const std::vector<DelimitedRecord>& DirfValueRecords();
// Every record, for the check of the written file.
const std::vector<const DelimitedRecord*>& DirfRecords();

// "NAME|v1|...|vn|" of the record; the values follow its fields one to one
// (a different count is a programming fault). Texts are written upper case
// without accents (AlphaText); '|' in a value becomes a space.
std::string DelimitedLine(const DelimitedRecord& record, const std::vector<std::string>& values);

// The values of a line after the record name; empty when it does not end
// with '|'.
std::vector<std::string> DelimitedValues(const std::string& line);

// Checks every CR LF line of the text: a known record name, its number of
// fields and the closing '|'. "" when all hold, else the line and fault.
std::string CheckDelimitedText(const std::vector<const DelimitedRecord*>& records,
                               const std::string& text);

// An amount as DIRF writes it: whole cents, empty when it rounds to no cent
// or less.
std::string DirfCents(double amount);

}  // namespace tv
