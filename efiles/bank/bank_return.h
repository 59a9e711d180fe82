#pragma once
// The bank's return files: the 150-character return of the salary credits
// (its credit lines read by the declared layout), the 290-character DCN
// return, and the reconciliation of a return with the remittance of the
// same number.
#include <string>
#include <vector>

#include "efiles/bank/remittance.h"

namespace tv {

struct ReturnCreditLine {
  char kind = 'E';
  std::string worker, date, code, text;  // date YYYYMMDD as sent back
  long long cents = 0;
};

struct ReturnFile {
  long number = 0;  // the remittance number of the header, 0 when none
  std::vector<ReturnCreditLine> credits;
  long long total = 0;
};

enum class ReturnStatus { Read, NotFound, BadLine };

// Reads a return of 150-character lines (CR LF or LF). The first line of
// another length, with a byte outside printable ASCII or a credit line whose
// amount is not digits stops the reading with BadLine and its number in
// `badLine` (counted from 1).
ReturnStatus ReadReturn150(const std::string& path, ReturnFile& file, int& badLine);

// "%c%-2s%-26s%-26s%-10s%14s %c%-2s": kind, code, text, worker, date
// DD/MM/YYYY, amount with two decimals, kind and code again.
std::string ReturnListLine(const ReturnCreditLine& c);

// The meaning of a return code of the layout; "" for one it does not have.
std::string ReturnCodeMeaning(const std::string& code);

// One line per credit of the remittance: paid, refused (with the code and
// its meaning) or missing from the return; then the return's credits that
// the remittance does not have.
std::vector<std::string> ReconciliationLines(const RemittanceContents& sent,
                                             const ReturnFile& back);

// The remittance of `number` in `folder` ("Remessa*.N.rem"), read by its
// bank's layout. False when there is none or it cannot be read.
bool FindRemittance(const std::string& folder, long number, RemittanceContents& contents);

// The listed lines of a DCN return of 290-character lines:
// "%-5s%-41s%-12s%s" of code (46-49), name (54-93), PIS (266-276) and
// return value (277-280), for code "0195" or a return value not zero.
// False when the file cannot be opened.
bool ReadDcnReturn(const std::string& path, std::vector<std::string>& lines);

}  // namespace tv
