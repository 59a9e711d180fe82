#include "store/record_delete.h"

#include <algorithm>
#include <new>

#include "platform/sys/file.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/wait_cursor.h"

namespace tv {
namespace {

ui::Dialog* AsDialog(ui::Window* w) {
  return w && w->IsDialog() ? static_cast<ui::Dialog*>(w) : nullptr;
}

void ShowError(ui::Window* owner, const char* text, const char* caption) {
  ui::MessageBox(owner, text, caption, ui::kIconError);
}

// After a line is gone: the count of lines left, the nearest line chosen and
// the focus on the list.
void AfterLineRemoved(ui::Dialog& d, int listId, int listIndex, int countId) {
  int left = ui::ItemCount(d, listId);
  if (countId > 0) ui::SetText(d, countId, std::to_string(left));
  if (left > 0) ui::SelectLine(d, listId, std::min(left - 1, listIndex));
  d.SetFocus(listId);
}

// The line that showed record `oldNumber` now shows `newNumber`.
void RenumberLine(ui::Dialog& d, int listId, int numberColumn, const std::string& tag,
                  long oldNumber, long newNumber) {
  for (int i = 0, count = ui::ItemCount(d, listId); i < count; ++i) {
    std::string line = ui::ItemText(d, listId, i);
    if (ui::RecordNumberAt(line, numberColumn) != oldNumber) continue;
    if (numberColumn >= 5 && !tag.empty()) {
      std::string atTag = line.substr(ui::Utf8Prefix(line, numberColumn - 4).size());
      if (atTag.compare(0, tag.size(), tag) != 0) continue;
    }
    std::string renumbered = ui::Utf8Prefix(line, numberColumn) + std::to_string(newNumber);
    ui::DeleteLine(d, listId, i);
    ui::InsertLine(d, listId, renumbered, i);
    return;
  }
}

// Moves the last record into place n, through `record` (L bytes), and cuts
// the file by one record. A file whose size is not a whole number of records
// is left as it is.
bool Compact(sys::File& file, long n, int L, std::string& record) {
  int64_t size = file.Size();
  int64_t at = static_cast<int64_t>(n) * L;
  if (n < 0 || size < 0 || size % L != 0 || at >= size) return false;
  int64_t last = size - L;
  if (at != last) {
    if (!file.Seek(last) || file.Read(record.data(), record.size()) != record.size()) return false;
    if (!file.Seek(at)) return false;
    file.Write(record);
    if (!file.Flush()) return false;
  }
  return file.Truncate(last);
}

}  // namespace

bool DelItem2A(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
               int countId) {
  sys::File file = OpenForUpdate(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "DelItem2A");
    return false;
  }
  int64_t markAt = (static_cast<int64_t>(n) + 1) * L - 1;
  bool ok = n >= 0 && L > 0 && markAt < file.Size() && file.Seek(markAt);
  if (ok) {
    file.Write(&kDeletedMark, 1);
    ok = file.Close();
  }
  if (!ok) {
    ShowError(owner, "Erro ao excluir o item.", "DelItem2A");
    return false;
  }
  ui::Dialog* d = AsDialog(owner);
  if (d && listId > 0 && listIndex >= 0) {
    ui::DeleteLine(*d, listId, listIndex);
    AfterLineRemoved(*d, listId, listIndex, countId);
  }
  return true;
}

bool DelItem1(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
              int countId, int numberColumn, const std::string& tag) {
  WaitCursor wait;
  if (FileBusy(path, 1)) return false;
  sys::File file = OpenForUpdate(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "DelItem1");
    return false;
  }
  std::string record;
  if (L > 0 && !AllocateBuffer(owner, static_cast<size_t>(L), record, "DelItem1")) return false;
  long lastNumber = -1;
  bool ok = L > 0 && file.EnterWriterGate();
  if (ok) {
    lastNumber = static_cast<long>(file.Size() / L) - 1;
    ok = Compact(file, n, L, record);
  }
  ok = file.Close() && ok;
  if (!ok) {
    ShowError(owner, "Erro ao excluir o item.", "DelItem1");
    return false;
  }
  ui::Dialog* d = AsDialog(owner);
  if (!d || listId < 1) return true;
  if (listIndex >= 0) ui::DeleteLine(*d, listId, listIndex);
  if (numberColumn >= 0 && lastNumber != n) {
    try {
      RenumberLine(*d, listId, numberColumn, tag, lastNumber, n);
    } catch (const std::bad_alloc&) {
      ui::MessageBox(owner,
                     "O item foi excluído, mas a memória é insuficiente para atualizar a tela.",
                     "DelItem1", ui::kIconWarning);
    }
  }
  AfterLineRemoved(*d, listId, listIndex, countId);
  return true;
}

int DeleteByKey(ui::Window* owner, const std::string& key, const std::string& path, int L,
                int offset, int width, bool markOnly) {
  if (key.empty() || L <= 0 || width < 3 || width > 24 || offset < 0 || offset + width > L) {
    return 0;
  }
  if (!sys::Exists(sys::ResolveCase(path))) return 0;
  sys::File file = markOnly ? OpenForUpdate(path) : OpenForRead(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "Excluir");
    return 0;
  }
  std::string folded = FoldKey(PadField(CleanFieldText(ui::Utf8Prefix(key, width)), width));
  std::string record;
  if (!AllocateBuffer(owner, static_cast<size_t>(L), record, "DeleteByKey")) return 0;
  int count = 0;
  for (long n = 0; file.Seek(static_cast<int64_t>(n) * L) &&
                   file.Read(record.data(), record.size()) == record.size();) {
    bool live = record.back() != kDeletedMark;
    if (!live || !SameKey(record.data() + offset, folded)) {
      ++n;
      continue;
    }
    if (markOnly) {
      file.Seek((static_cast<int64_t>(n) + 1) * L - 1);
      file.Write(&kDeletedMark, 1);
      if (!file.Flush()) break;
      ++count;
      ++n;
    } else {
      if (!DelItem1(owner, path, n, L, 0, -1, 0, -1, "")) break;
      ++count;
      // The former last record now stands at n: look at n again.
      file.DiscardReadAhead();
    }
  }
  file.Close();
  LetPaintsThrough(owner);
  return count;
}

}  // namespace tv
