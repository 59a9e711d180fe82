#include "store/record_data.h"

#include <map>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_write.h"

namespace tv {
namespace {

void Show(ui::Window* owner, const char* text, const char* caption) {
  ui::MessageBox(owner, text, caption, ui::kIconError);
}

// The record each dialog read or saved last, with its bytes: a later save
// of the dialog over that record goes on only while the file still holds
// them, so that what another workstation saved in the meantime (a field the
// dialog only carries, say) is not written over.
struct OpenedRecord {
  std::string path;
  long n = -1;
  std::string bytes;
};
constexpr size_t kOpenedRecordsKept = 1000;  // dialogs open at once are far fewer
std::map<const ui::Dialog*, OpenedRecord>& OpenedRecords() {
  static std::map<const ui::Dialog*, OpenedRecord> opened;
  if (opened.size() > kOpenedRecordsKept) opened.clear();  // long closed dialogs
  return opened;
}

// The bytes the dialog read of record n of the file, null when it read
// another record last.
const std::string* OpenedBytes(const ui::Dialog& d, const std::string& path, long n) {
  const auto it = OpenedRecords().find(&d);
  return it != OpenedRecords().end() && it->second.path == path && it->second.n == n
             ? &it->second.bytes
             : nullptr;
}

// Rewrites record n with `bytes` inside the writer gate, when it still
// holds `opened`.
bool RewriteOpened(ui::Dialog& owner, const std::string& path, int L, long n,
                   const std::string& opened, const std::string& text) {
  std::string now;
  sys::File file = OpenRecordInGate(path, L, n, now);
  if (!file) return false;
  if (now != opened) {
    Show(&owner, kChangedElsewhereText, "SaveData");
    return false;
  }
  return RewriteInGate(&owner, file, L, n, text, "SaveData", "Erro ao escrever no arquivo.");
}

}  // namespace

bool ReadData(ui::Dialog& owner, const std::string& path, int L, FieldWidths widths, long n) {
  if (n < 0) {
    Show(&owner, "Erro ao posicionar arquivo.", "ReadData");
    return false;
  }
  if (IsDeleted(path, n, L)) {
    Show(&owner, "Este item já foi excluído.", "ReadData");
    return false;
  }
  int maxWidth = 0;
  std::string buffer;
  if (!CheckReg(&owner, L, widths, maxWidth) ||
      !AllocateBuffer(&owner, static_cast<size_t>(maxWidth) + 1, buffer, "ReadData")) {
    return false;
  }
  sys::File file = OpenForRead(path);
  if (!file) return false;
  int64_t at = static_cast<int64_t>(n) * L;
  if (file.Size() <= at || !file.Seek(at)) {
    Show(&owner, "Erro ao posicionar arquivo.", "ReadData");
    return false;
  }
  // A field cut off by a torn last record reads as empty, not as what the
  // control showed before.
  for (int i = 0; i < widths.count; ++i) {
    size_t width = static_cast<size_t>(widths[i]);
    bool whole = file.Read(buffer.data(), width) == width;
    ui::SetText(owner, kFirstFieldControl + i, whole ? FieldText(buffer.data(), width) : "");
  }
  std::string bytes(static_cast<size_t>(L), ' ');
  if (file.Seek(at)) file.Read(bytes.data(), bytes.size());
  OpenedRecords()[&owner] = {path, n, bytes};
  return true;
}

bool SaveData(ui::Dialog& owner, const std::string& path, int L, FieldWidths widths, long& n,
              int mode, int reuse) {
  if (mode != 1 && IsDeleted(path, n, L)) {
    Show(&owner, "Este item já foi excluído.", "SaveData");
    owner.End(0);
    return false;
  }
  int maxWidth = 0;
  std::string record;
  if (!CheckReg(&owner, L, widths, maxWidth) ||
      !AllocateBuffer(&owner, static_cast<size_t>(L), record, "SaveData")) {
    return false;
  }
  record.clear();
  for (int i = 0; i < widths.count; ++i) {
    size_t width = static_cast<size_t>(widths[i]);
    ui::AppendLeftIn(record, ui::GetText(owner, kFirstFieldControl + i, width), width);
  }
  const std::string* opened = mode != 1 ? OpenedBytes(owner, path, n) : nullptr;
  const bool saved = opened ? RewriteOpened(owner, path, L, n, *opened, record)
                            : WriteRecord(&owner, path, L, n, mode, reuse, record, "SaveData",
                                          "Erro ao escrever no arquivo.");
  if (saved) OpenedRecords()[&owner] = {path, n, CleanFieldText(record)};
  return saved;
}

bool ReadField(ui::Window* owner, sys::File* file, long n, std::string& text, int fieldIndex,
               int controlId, const std::string& path, int L, FieldWidths widths) {
  text.clear();
  if (n < 0 || fieldIndex < 0 || fieldIndex >= widths.count || widths[fieldIndex] < 0) return false;
  sys::File own;
  if (!file) {
    own = OpenForRead(path);
    file = &own;
  }
  size_t width = static_cast<size_t>(widths[fieldIndex]);
  std::string buffer(width, '\0');
  if (!*file || !file->Seek(static_cast<int64_t>(n) * L + widths.OffsetOf(fieldIndex)) ||
      file->Read(buffer.data(), width) != width) {
    return false;
  }
  text = FieldText(buffer.data(), width);
  if (controlId != 0 && owner && owner->IsDialog()) {
    ui::SetText(static_cast<ui::Dialog&>(*owner), controlId, text);
  }
  return true;
}

}  // namespace tv
