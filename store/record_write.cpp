#include "store/record_write.h"

#include "platform/ui/message_box.h"
#include "store/field_text.h"
#include "store/record_file.h"

namespace tv {
namespace {

bool Written(ui::Window* owner, sys::File& file, const std::string& bytes, const char* caption,
             const std::string& failText) {
  // One write of the whole record: a rewrite touches exactly its L bytes and
  // an append lands whole after the records of other workstations.
  file.Write(bytes);
  if (file.Close()) return true;
  ui::MessageBox(owner, failText, caption, ui::kIconError);
  return false;
}

}  // namespace

bool RecordBytes(ui::Window* owner, const std::string& text, int L, const char* caption,
                 std::string& bytes) {
  bytes = CleanFieldText(text);
  // fopen3 refuses a length of 0 or less with its own message.
  if (L <= 0 || bytes.size() == static_cast<size_t>(L)) return true;
  ui::MessageBox(owner,
                 "Erro ao escrever no arquivo: o registro tem " + std::to_string(bytes.size()) +
                     " bytes em vez de " + std::to_string(L) + ".\n\nNada foi gravado.",
                 caption, ui::kIconError);
  return false;
}

bool WriteRecord(ui::Window* owner, const std::string& path, int L, long& n, int mode, int reuse,
                 const std::string& text, const char* caption, const std::string& failText) {
  std::string bytes;
  if (!RecordBytes(owner, text, L, caption, bytes)) return false;
  sys::File file = fopen3(path, L, n, mode, reuse);
  return file && Written(owner, file, bytes, caption, failText);
}

sys::File OpenRecordInGate(const std::string& path, int L, long n, std::string& bytes) {
  long at = n;
  sys::File file = fopen3(path, L, at, 0, 0);
  if (!file || !EnterWriterGate(file)) return {};
  bytes.assign(static_cast<size_t>(L), ' ');
  // Read after entering the gate: what another workstation wrote before is
  // seen, and nobody writes until this file is closed. A torn last record
  // reads as far as it goes, completed with spaces.
  file.DiscardReadAhead();
  if (!file.Seek(static_cast<int64_t>(n) * L)) {
    ui::MessageBox(nullptr, "Erro ao posicionar arquivo.", "fopen3", ui::kIconError);
    return {};
  }
  file.Read(bytes.data(), bytes.size());
  return file;
}

bool RewriteInGate(ui::Window* owner, sys::File& file, int L, long n, const std::string& text,
                   const char* caption, const std::string& failText) {
  std::string bytes;
  if (!RecordBytes(owner, text, L, caption, bytes)) return false;
  if (!file.Seek(static_cast<int64_t>(n) * L)) {
    ui::MessageBox(owner, failText, caption, ui::kIconError);
    return false;
  }
  return Written(owner, file, bytes, caption, failText);
}

}  // namespace tv
