#pragma once
// The bank salary-credit remittance as plain data, its lines and its file.
// The file is written beside its destination under "NAME.part", read back
// by the declared layouts and renamed only when whole.
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

// The employer's account in the bank register.
struct RemittanceBank {
  int number = 0;  // field 5
  std::string name, agreement, agency, accountOperation, account, accountDigit;
};

// One worker's credit.
struct RemittanceCredit {
  std::string worker, name, agency, accountOperation, account, accountDigit;
  long long cents = 0;
};

struct Remittance {
  RemittanceBank bank;
  std::string employerName;
  Date generated, creditDate;
  long number = 0;   // the remittance number, already advanced
  int movement = 0;  // the movement code of every detail
  std::vector<RemittanceCredit> credits;  // the chosen lines; zero amounts are left out
};

// An amount in cents as the windows show it ("1.500,75").
std::string CentsText(long long cents);

struct Refusal {
  std::string text, caption;
};

// The lines of the file without their CR LF: header, one detail for each
// credit above zero, trailer. False with the refusal when an account or a
// check digit does not fit the bank's layout.
bool RemittanceLines(const Remittance& r, std::vector<std::string>& lines, Refusal& refusal);

// "Remessa%03d.%ld%s.%ld.rem": bank number, account, its check digit and the
// remittance number.
std::string RemittanceFileName(const Remittance& r);

// What a remittance file holds, read by the declared layouts.
struct RemittanceContents {
  long number = 0;
  std::vector<RemittanceCredit> credits;  // worker, name and cents of each detail
  long long total = 0;
};

// Reads a remittance of `bank`: every line 150 characters and CR LF, a
// header, details, and a trailer whose count (details + 2) and total agree.
bool ReadRemittance(const std::string& path, int bank, RemittanceContents& contents);

// Writes the remittance into `folder`: the lines, then the file read back,
// then the older "Remessa*" files of the folder removed and the new one
// renamed into place. Shows the refusal or "Erro ao abrir o arquivo
// remessa." and returns "" when it stops; the file's path otherwise.
std::string WriteRemittanceFile(ui::Window* owner, const std::string& folder,
                                const Remittance& r);

}  // namespace tv
