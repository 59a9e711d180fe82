#pragma once
// "Contabil.txt": the accounting list of a payroll sheet as journal entries
// of the SPED ECD layout, one I200 entry with a debit and a credit I250 line
// per group, in the fixed chart of accounts of the groups. Layout:
// docs/RECORD_FORMATS.md "Contabil.txt".
#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

struct AccountingGroup {
  const char* history;
  const char* debit;
  const char* credit;
};

// The history and accounts of a group code ("OUTRAS DESPESAS COM FOLHA" for
// a code outside the table).
AccountingGroup AccountingGroupOf(int code);

// The entry date of a competence: the last day of its month, the 20th of
// December for month 13.
Date AccountingEntryDate(const Date& competence);

// The text of the file (single bytes, CR LF).
std::string AccountingExportText(const std::vector<std::string>& lines, const Date& competence);

// Writes "Contabil.txt" in the data folder through a temporary file renamed
// when whole, and tells the result: "Arquivo %s gerado.", or "Nenhum
// lançamento no arquivo." for an empty list (the empty file stays), or "Não
// foi possível abrir o arquivo %s." (caption "Contabilidade") when it cannot
// be written. Returns the path written, empty after a failure.
std::string WriteAccountingExport(ui::Window* owner, const std::vector<std::string>& lines,
                                  const Date& competence);

}  // namespace tv
