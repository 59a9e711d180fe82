#include "platform/ui/list_lines.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"

namespace tv::ui {

int RecordNumberColumn(ListKind kind) {
  switch (kind) {
    case ListKind::Register: return 60;
    case ListKind::WorkerReport: return 87;
    case ListKind::EmployerReport: return 104;
    case ListKind::ByKind: return 82;
    case ListKind::Yearly: return 70;
    case ListKind::Mode69: return 104;
    case ListKind::Workers: return 112;
  }
  return 60;
}

int YearColumn(ListKind kind) {
  if (kind == ListKind::Yearly) return 66;
  if (kind == ListKind::Mode69) return 100;
  return -1;
}

std::string RegisterListLine(const std::string& code, const std::string& text, long record) {
  // Room for the columns, a few two-byte letters and the number: a list
  // holds many lines, and a line much larger than its text costs memory.
  constexpr size_t kRoom = kRegisterCodeColumns + kRegisterTextColumns + 12;
  std::string line;
  line.reserve(kRoom);
  AppendLeftIn(line, code, kRegisterCodeColumns);
  AppendLeftIn(line, text, kRegisterTextColumns);
  AppendRecordNumber(line, record);
  return line;
}

void AppendRecordNumber(std::string& line, long record) {
  char number[20];
  line.append(number, std::to_chars(number, number + sizeof number, record).ptr);
}

int AddLine(Dialog& d, int list, const std::string& text) { return InsertLine(d, list, text, -1); }

int InsertLine(Dialog& d, int list, const std::string& text, int index) {
  int at = index < 0 ? AddItem(d, list, text) : InsertItem(d, list, index, text);
  if (at < 0) MessageBox(&d, "Erro ao incluir a string na listbox.", "LB_ERR", kIconError);
  return at;
}

int DeleteLine(Dialog& d, int list, int index) {
  int left = DeleteItem(d, list, index);
  if (left < 0) MessageBox(&d, "Erro ao excluir a string da listbox.", "LB_ERR", kIconError);
  return left;
}

int ChosenLine(Dialog& d, int list) {
  int index = -1;
  const Control* c = d.Find(list);
  if (c && !c->items.empty()) {
    if (c->HasFlag(kMultiSel)) {
      // The line with the caret when it is chosen, else the first chosen one.
      if (IsChosen(d, list, c->current)) index = c->current;
      for (int i = 0; index < 0 && i < static_cast<int>(c->items.size()); ++i)
        if (IsChosen(d, list, i)) index = i;
    } else {
      index = c->current;
    }
  }
  if (index < 0) MessageBox(&d, "Nenhuma correspondência", "Seleção", kIconWarning);
  return index;
}

void ReplaceChosenLine(Dialog& d, int list, const std::string& text, int mode) {
  int index = ChosenLine(d, list);
  if (index < 0) return;
  DeleteItem(d, list, index);
  int at = (mode == 1 || mode == 3) ? InsertLine(d, list, text, index) : AddLine(d, list, text);
  if (at < 0) return;
  if (mode >= 2) SetChosen(d, list, -1, false);
  if (mode >= 2) SetChosen(d, list, at, true);
  SetCurrentItem(d, list, at);
}

void SelectLine(Dialog& d, int list, int index) {
  SetCurrentItem(d, list, index);
  if (const Control* c = d.Find(list); c && c->HasFlag(kMultiSel)) SetChosen(d, list, index, true);
}

void SelectAll(Dialog& d, int list) { SetChosen(d, list, -1, true); }

std::string NumberedLine(int number, int digits, const std::string& text) {
  long largest = 1;
  for (int i = 0; i < digits; ++i) largest *= 10;
  --largest;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*ld ", digits, number > largest ? largest : static_cast<long>(number));
  return buf + text;
}

bool RenumberLines(Dialog& d, int list, int offset, int columnOffset, int digits) {
  Show(d, list, false);
  CurrentBackend().SetCursor(Cursor::Wait);
  bool ok = true;
  int count = ItemCount(d, list);
  for (int i = 0; i < count; ++i) {
    std::string line = ItemText(d, list, i);
    std::string rest = Utf8Length(line) > static_cast<size_t>(offset)
                           ? line.substr(Utf8Prefix(line, offset).size())
                           : std::string();
    if (Utf8Length(rest) > 145) {
      MessageBox(&d, "Erro no tamanho da string.", "ClearLB1", kIconError);
      ok = false;
      break;
    }
    std::string head = Utf8Prefix(line, columnOffset);
    DeleteItem(d, list, i);
    InsertItem(d, list, i, head + NumberedLine(i + 1, digits, rest));
  }
  Show(d, list, true);
  CurrentBackend().SetCursor(Cursor::Arrow);
  return ok;
}

long RecordNumberAt(const std::string& line, int column) {
  if (column < 0 || Utf8Length(line) <= static_cast<size_t>(column)) return -1;
  std::string tail = line.substr(Utf8Prefix(line, column).size());
  char* end = nullptr;
  long n = std::strtol(tail.c_str(), &end, 10);
  return end == tail.c_str() ? -1 : n;
}

long LineRecordNumber(Dialog& d, int index, int* year, ListKind kind, int list) {
  if (year) *year = 0;
  if (index < 0) return -1;
  std::string line = ItemText(d, list, index);
  int yearColumn = YearColumn(kind);
  if (year && yearColumn >= 0) {
    std::string y = Utf8Prefix(line.substr(std::min(line.size(), Utf8Prefix(line, yearColumn).size())), 4);
    *year = std::atoi(y.c_str());
  }
  return RecordNumberAt(line, RecordNumberColumn(kind));
}

}  // namespace tv::ui
