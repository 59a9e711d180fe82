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
#include "store/compaction.h"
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

constexpr char kMovedMeanwhile[] =
    "Este item foi alterado ou excluído em outra estação. Atualize a lista e tente novamente.";

// The folded form of a key as record bytes hold it.
std::string RecordKey(const std::string& key, int width) {
  return FoldKey(PadField(CleanFieldText(ui::Utf8Prefix(key, width)), static_cast<size_t>(width)));
}

// Inside the writer gate: record n is live and still holds the key the user
// chose. Otherwise tells the user.
bool StillChosen(ui::Window* owner, sys::File& file, long n, int L, const ChosenKey& chosen,
                 const char* caption) {
  if (chosen.width <= 0) return true;
  std::string record(static_cast<size_t>(L), ' ');
  file.DiscardReadAhead();
  bool same = n >= 0 && chosen.offset >= 0 && chosen.offset + chosen.width <= L &&
              file.Seek(static_cast<int64_t>(n) * L) &&
              file.Read(record.data(), record.size()) == record.size() &&
              record.back() != kDeletedMark &&
              SameKey(record.data() + chosen.offset, RecordKey(chosen.value, chosen.width));
  if (!same) ui::MessageBox(owner, kMovedMeanwhile, caption, ui::kIconWarning);
  return same;
}

}  // namespace

bool DelItem2A(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
               int countId, const ChosenKey& chosen) {
  sys::File file = OpenForUpdate(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "DelItem2A");
    return false;
  }
  if (!EnterWriterGate(file) || !StillChosen(owner, file, n, L, chosen, "DelItem2A")) return false;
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
              int countId, int numberColumn, const std::string& tag, const ChosenKey& chosen) {
  WaitCursor wait;
  if (FileBusy(path, 1)) return false;
  sys::File file = OpenForUpdate(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "DelItem1");
    return false;
  }
  std::string record;
  if (L > 0 && !AllocateBuffer(owner, static_cast<size_t>(L), record, "DelItem1")) return false;
  if (L > 0 && (!EnterWriterGate(file) || !StillChosen(owner, file, n, L, chosen, "DelItem1"))) {
    return false;
  }
  long lastNumber = -1;
  bool ok = L > 0;
  if (ok) {
    lastNumber = static_cast<long>(file.Size() / L) - 1;
    ok = CompactRecords(file, sys::ResolveCase(path), n, L, record);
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
  const std::string real = sys::ResolveCase(path);
  if (!sys::Exists(real)) return 0;
  // One pass inside the writer gate: no other workstation moves a record
  // between the look at its key and its deletion.
  sys::File file = OpenForUpdate(path);
  if (!file) {
    ShowError(owner, "Erro ao abrir arquivo.", "Excluir");
    return 0;
  }
  std::string folded = RecordKey(key, width);
  std::string record, moved;
  if (!AllocateBuffer(owner, static_cast<size_t>(L), record, "DeleteByKey") ||
      !AllocateBuffer(owner, static_cast<size_t>(L), moved, "DelItem1") || !EnterWriterGate(file)) {
    return 0;
  }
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
      ++n;
    } else if (!CompactRecords(file, real, n, L, moved)) {
      ShowError(owner, "Erro ao excluir o item.", "DelItem1");
      break;
    }
    // After a compaction the former last record stands at n: look at n again.
    ++count;
    file.DiscardReadAhead();
  }
  file.Close();
  LetPaintsThrough(owner);
  return count;
}

}  // namespace tv
