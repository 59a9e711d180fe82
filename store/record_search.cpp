#include "store/record_search.h"

#include <algorithm>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "store/record_file.h"
#include "store/wait_cursor.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kFirstPartMaxWidth = 50;
constexpr int kOtherPartMaxWidth = 10;
constexpr size_t kScanBlockBytes = 256 * 1024;

struct FoldedPart {
  size_t offset;
  std::string key;  // folded, exactly the part's width
};

// The parts as they are compared; false when a part lies outside the record
// so that nothing can match.
bool PrepareParts(int L, const KeyPart* parts[3], std::vector<FoldedPart>& out) {
  for (int i = 0; i < 3; ++i) {
    const KeyPart& p = *parts[i];
    if (i > 0 && p.width <= 0) continue;
    int width = std::min(std::max(p.width, 0), i == 0 ? kFirstPartMaxWidth : kOtherPartMaxWidth);
    if (p.offset < 0 || p.offset + width > L) return false;
    std::string bytes = CleanFieldText(ui::Utf8Prefix(p.value, static_cast<size_t>(width)));
    out.push_back({static_cast<size_t>(p.offset), FoldKey(PadField(bytes, width))});
  }
  return true;
}

void ShowCadastro(ui::Dialog& owner, const std::string& text) {
  ui::MessageBox(&owner, text, "Cadastro", ui::kIconError);
}

}  // namespace

bool FindRecord(sys::File& file, int L, long exclude, int mode, const KeyPart& key1,
                const KeyPart& key2, const KeyPart& key3, long& n) {
  const KeyPart* parts[3] = {&key1, &key2, &key3};
  std::vector<FoldedPart> folded;
  if (!file || L <= 0 || !PrepareParts(L, parts, folded) || !file.Seek(0)) return false;
  WaitCursor wait;
  size_t perBlock = std::max<size_t>(1, kScanBlockBytes / static_cast<size_t>(L));
  std::string block;
  if (!AllocateBuffer(nullptr, perBlock * static_cast<size_t>(L), block, "FindRecord"))
    return false;
  for (long first = 0;; first += static_cast<long>(perBlock)) {
    size_t got = file.Read(block.data(), block.size());
    size_t records = got / static_cast<size_t>(L);
    for (size_t r = 0; r < records; ++r) {
      const char* record = block.data() + r * static_cast<size_t>(L);
      if (record[L - 1] == kDeletedMark) continue;
      bool match = std::all_of(folded.begin(), folded.end(), [&](const FoldedPart& p) {
        return SameKey(record + p.offset, p.key);
      });
      long number = first + static_cast<long>(r);
      if (match && (mode == 1 || number != exclude)) {
        n = number;
        return true;
      }
    }
    if (got < block.size()) return false;
  }
}

bool FindByKey(const std::string& path, int L, long& n, const std::string& key, int offset,
               int width) {
  std::string trimmed = TrimRight(key);
  if (trimmed.empty() || ui::Utf8Length(trimmed) > static_cast<size_t>(std::max(width, 0))) {
    return false;
  }
  sys::File file = OpenForRead(path);
  return FindRecord(file, L, -1, 1, {trimmed, offset, width}, {}, {}, n);
}

bool CheckCode(ui::Dialog& owner, const std::string& path, int L, long currentRecord, int mode,
               const KeySpec& spec) {
  KeyPart parts[3];
  for (int i = 0; i < 3; ++i) {
    const KeyControl& k = spec.parts[i];
    parts[i].offset = k.offset;
    parts[i].width = k.width;
    if (i == 0 || k.width > 0) parts[i].value = ui::GetText(owner, k.control, i == 0 ? 20 : 10);
  }
  parts[0].value = TrimRight(parts[0].value);
  if (parts[0].value.empty()) {
    ShowCadastro(owner, "Código não informado.");
    return true;
  }
  if (FileBusy(path, 1)) return true;
  // Reading is enough to look for a duplicate; a missing file has none.
  sys::File file = OpenForRead(path);
  if (!file) return false;
  long found = -1;
  bool duplicate = FindRecord(file, L, currentRecord, mode, parts[0], parts[1], parts[2], found);
  file.Close();
  if (!duplicate) return false;
  int first = spec.parts[0].control;
  const ui::Control* c = owner.Find(first);
  bool limitedEdit = c && c->kind == ui::ControlKind::Edit && c->limit > 0;
  ShowCadastro(owner, limitedEdit ? "O código " + parts[0].value + " já está cadastrado."
                                  : "Código já cadastrado.");
  if (limitedEdit) owner.SetFocus(first);
  return true;
}

}  // namespace tv
