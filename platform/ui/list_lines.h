#pragma once
// List boxes whose lines are fixed-column text carrying a record number
// after the visible columns, and the helpers every list dialog shares.
#include <string>

#include "platform/ui/dialog.h"

namespace tv::ui {

// Kinds of list, told apart by where their lines carry the record number.
enum class ListKind {
  Register,        // ordinary register lists ("%-11s%-49s%ld"): number at 60
  WorkerReport,    // worker lists of modes 117 and 217: number at 87
  EmployerReport,  // employer report list (mode 110): number at 104
  ByKind,          // lists whose register kind is 4 or more: number at 82
  Yearly,          // yearly health files, granted vacations: number at 70, year at 66
  Mode69,          // lists of mode 69: number at 104, year at 100
  Workers,         // the worker register's list (code, name, CPF, admission,
                   // job title, situation): number at 112
};

int RecordNumberColumn(ListKind kind);
int YearColumn(ListKind kind);  // -1 when the lines carry no year

// The line of an ordinary register list: a code in 11 columns, a text in 49
// and the record number from column 60 ("%-11s%-49s%ld", in characters).
constexpr size_t kRegisterCodeColumns = 11, kRegisterTextColumns = 49;
std::string RegisterListLine(const std::string& code, const std::string& text, long record);
void AppendRecordNumber(std::string& line, long record);

int AddLine(Dialog& d, int list, const std::string& text);
int InsertLine(Dialog& d, int list, const std::string& text, int index);
int DeleteLine(Dialog& d, int list, int index);  // lines left, -1 on failure
// The chosen line; -1 (after "Nenhuma correspondência") when none.
int ChosenLine(Dialog& d, int list);
// Modes 0 and 2 add the new text at the end, 1 and 3 at the same place; 2
// and 3 leave only the new line chosen in the multiple-choice list.
void ReplaceChosenLine(Dialog& d, int list, const std::string& text, int mode);
void SelectLine(Dialog& d, int list, int index);
void SelectAll(Dialog& d, int list);
// Rewrites every line from `offset` with a fresh sequence number of `digits`
// digits at `columnOffset`. False after "Erro no tamanho da string.".
bool RenumberLines(Dialog& d, int list, int offset, int columnOffset, int digits);
// "%0nd %s": a sequence number that stops growing at n nines.
std::string NumberedLine(int number, int digits, const std::string& text);
// Record number (-1 when index is -1 or the line has none) and, when the
// kind has one, the year of a line of list `list` (the list dialog's is 400).
long LineRecordNumber(Dialog& d, int index, int* year, ListKind kind, int list = 400);
// The number written at a column of a line's text.
long RecordNumberAt(const std::string& line, int column);

}  // namespace tv::ui
