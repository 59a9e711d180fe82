/*
 * Turns accounting list lines into a bookkeeping text in which each line becomes an I200 entry
 * followed by a debit and a credit I250 line of the same amount, with the account pair and history
 * looked up by the line's code, and writes it as Contabil.txt in the current folder.
 * WriteAccountingExport then tells the user the outcome in a message box and returns the path, or
 * an empty string when the file could not be written.
 */
#include "efiles/accounting_export.h"

#include <cstdarg>
#include <cstdio>

#include "efiles/accounting_list.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/wait_cursor.h"
#include "store/whole_file.h"

namespace tv {
namespace {

constexpr const char* kFileName = "Contabil.txt";
// A competence month of 13 stands for the thirteenth salary.
constexpr int kThirteenth = 13;

struct GroupRow {
  int code;
  AccountingGroup group;
};

// Looked up linearly by code; a code not listed falls back to kOtherGroup, and 317 and 321 share
// one group.
const GroupRow kGroups[] = {
    {1, {"SALÁRIOS", "3.1.7.20.02", "2.1.1.01.01"}},
    {265, {"ESTAGIÁRIOS", "3.1.7.20.03", "2.1.1.01.01"}},
    {300, {"PRÓ-LABORE", "3.1.7.20.01", "2.1.1.01.01"}},
    {317, {"AUTÔNOMOS", "3.1.7.20.03", "2.1.1.01.01"}},
    {321, {"AUTÔNOMOS", "3.1.7.20.03", "2.1.1.01.01"}},
    {360, {"FÉRIAS", "3.1.7.20.11", "2.1.1.01.01"}},
    {405, {"RESCISÕES FUNCIONÁRIOS", "3.1.7.20.12", "2.1.1.01.01"}},
    {500, {"INSS TRABALHADORES", "3.1.7.20.20", "2.1.1.01.20"}},
    {540, {"IRRF FOLHA", "3.1.7.20.21", "2.1.1.01.21"}},
    {560, {"PENSÃO ALIMENTÍCIA", "3.1.7.20.39", "2.1.1.01.39"}},
    {580, {"SINDICATOS", "3.1.7.20.39", "2.1.1.01.39"}},
    {628, {"VALE TRANSPORTE", "3.1.7.20.39", "2.1.1.01.39"}},
    {633, {"ASSISTÊNCIA SAÚDE", "3.1.7.20.39", "2.1.1.01.39"}},
    {655, {"CONVÊNIOS FOLHA", "3.1.7.20.39", "2.1.1.01.39"}},
    {676, {"EMPRÉSTIMO CONSIGNADO", "3.1.7.20.39", "2.1.1.01.39"}},
    {920, {"INSS PATRONAL", "3.1.7.21.20", "2.1.1.01.20"}},
    {930, {"FGTS", "3.1.7.21.30", "2.1.1.01.30"}},
    {935, {"PIS FOLHA", "3.1.7.21.35", "2.1.1.01.35"}},
};
constexpr AccountingGroup kOtherGroup{"OUTRAS DESPESAS COM FOLHA", "3.1.7.21.99", "2.1.1.01.99"};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // vsnprintf truncates anything past 511 characters.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string EntryLine(const char* account, double total, const char* side, int month,
                      const char* history) {
  return Format("|I250|%s||%.2lf|%s|%02d||%s||\r\n", account, total, side, month, history);
}

}  // namespace

AccountingGroup AccountingGroupOf(int code) {
  for (const GroupRow& row : kGroups)
    if (row.code == code) return row.group;
  return kOtherGroup;
}

Date AccountingEntryDate(const Date& competence) {
  // Month 13 is dated 20 December of its year; other months get the day DaysInMonth returns, the
  // month's last.
  if (competence.month == kThirteenth) return {20, 12, competence.year};
  return {DaysInMonth(competence.year, competence.month), competence.month, competence.year};
}

std::string AccountingExportText(const std::vector<std::string>& lines, const Date& competence) {
  const Date date = AccountingEntryDate(competence);
  std::string text;
  // Entries are numbered from 1 in the order of the lines.
  int n = 0;
  for (const std::string& line : lines) {
    const double total = AccountingLineTotal(line);
    const AccountingGroup g = AccountingGroupOf(AccountingLineCode(line));
    const std::string history = ui::Utf8ToLatin1(g.history);
    // The date goes out as ddmmyyyy with no separators, so competence 13/2025 gives 20122025.
    text += Format("|I200|%d|%02d%02d%04d|%.2lf|N||\r\n", ++n, date.day, date.month, date.year,
                   total);
    // Debit and credit carry the same total, so each entry balances.
    text += EntryLine(g.debit, total, "D", competence.month, history.c_str());
    text += EntryLine(g.credit, total, "C", competence.month, history.c_str());
  }
  return text;
}

std::string WriteAccountingExport(ui::Window* owner, const std::vector<std::string>& lines,
                                  const Date& competence) {
  const std::string path = sys::CurrentFolder() + "/" + kFileName;
  bool written;
  {
    // The wait cursor is scoped so it ends before any message box appears.
    WaitCursor wait;
    written = WriteWholeFile(path, AccountingExportText(lines, competence));
  }
  if (!written) {
    ui::MessageBox(owner, Format("Não foi possível abrir o arquivo %s.", path.c_str()),
                   "Contabilidade", ui::kIconError);
    return "";
  }
  // An empty list still writes the file and returns its path; only the message differs.
  if (lines.empty())
    ui::MessageBox(owner, "Nenhum lançamento no arquivo.", "Tirvano", ui::kIconError);
  else
    ui::MessageBox(owner, Format("Arquivo %s gerado.", path.c_str()), "Tirvano",
                   ui::kIconInformation);
  return path;
}

}  // namespace tv
