#include "store/record_file.h"

#include <cerrno>
#include <new>

#include "platform/sys/bounded_wait.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/message_box.h"
#include "store/compaction.h"
#include "store/wait_cursor.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int64_t kWarnSize = 512000000;
constexpr int64_t kLimitSize = 2000000000;

constexpr char kOpenError[] =
    "Erro ao abrir o arquivo.\nO compartilhamento de arquivos no servidor precisa ter permissão "
    "para gravação.";

// The read-only attribute of a path already resolved.
void ClearReadOnlyOf(const std::string& real) {
  if (sys::IsReadOnly(real)) sys::ClearReadOnly(real);
}

void Fopen3Error(const std::string& text) {
  ui::MessageBox(nullptr, text, "fopen3", ui::kIconError);
}

void SayBusy() {
  ui::MessageBox(nullptr, "Sistema ocupado, tente novamente.", "FileBusy", ui::kIconWarning);
}

// The first deleted place at or after record `start`, in a file that is free
// at this moment; the file comes back positioned there, inside its writer
// gate, or closed when there is none. `busy` tells that the gate stayed shut
// (the user has been told).
sys::File ReuseDeletedPlace(const std::string& real, int L, long start, long& n, bool& busy) {
  ClearReadOnlyOf(real);
  sys::File file = sys::File::OpenForUpdate(real);
  if (!file) return {};
  busy = !EnterWriterGate(file);
  if (busy) return {};
  int64_t size = file.Size();
  for (long k = start; size >= 0 && (static_cast<int64_t>(k) + 1) * L <= size; ++k) {
    if (IsDeleted(file, k, L) && file.Seek(static_cast<int64_t>(k) * L)) {
      n = k;
      return file;
    }
  }
  return {};
}

// FileBusy of a path already resolved.
bool BusyResolved(const std::string& real, int mode) {
  WaitCursor wait;
  // A missing file is held by nobody.
  if (sys::RetryUntil(sys::kBusyWaitMs, [&] { return !sys::HeldByWriter(real); })) return false;
  if (mode == 1) SayBusy();
  return mode != 2;
}

// False after the 2 GB refusal or a "No" to the 512 MB question.
bool SizeAllowsAppend(const std::string& real) {
  int64_t size = sys::FileSize(real);
  std::string shown = FormatNumber(static_cast<double>(size), 0);
  if (size > kLimitSize) {
    Fopen3Error("O arquivo ultrapassou o limite permitido (2 GB).\nTamanho: " + shown + " bytes");
    return false;
  }
  if (size > kWarnSize) {
    int answer = ui::MessageBox(nullptr,
                                "O arquivo já possui mais de 512 MB.\nTamanho: " + shown +
                                    " bytes\n\nAvise o suporte técnico.\n\nDeseja continuar?",
                                "fopen3", ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
    return answer == ui::kAnswerYes;
  }
  return true;
}

sys::File AppendRecord(const std::string& real, int L, long& n) {
  n = -1;
  BusyResolved(real, 2);
  ClearReadOnlyOf(real);
  sys::File file = sys::File::OpenForAppend(real);
  if (!file) {
    Fopen3Error(kOpenError);
    return {};
  }
  if (!EnterWriterGate(file)) return {};
  int64_t size = -1;
  if (file.Seek(0, sys::SeekFrom::End)) size = file.Tell();
  if (size < 0) {
    Fopen3Error("Erro ao conferir posições dos registros.");
    return {};
  }
  if (size % L != 0) {
    // A torn last record is completed with spaces: it stays a blank, live
    // record and the new one follows it.
    file.Write(std::string(static_cast<size_t>(L - size % L), ' '));
    n = static_cast<long>(size / L + 1);
  } else {
    n = static_cast<long>(size / L);
  }
  return file;
}

sys::File RewriteRecord(const std::string& real, int L, long n) {
  ClearReadOnlyOf(real);
  sys::File file = sys::File::OpenForUpdate(real);
  if (!file) {
    Fopen3Error(sys::Exists(real) ? kOpenError : "Arquivo inexistente.");
    return {};
  }
  int64_t size = file.Size();
  int64_t at = static_cast<int64_t>(n) * L;
  if (n < 0 || size <= at || !file.Seek(at)) {
    file.Close();
    Fopen3Error("Erro ao posicionar arquivo.");
    return {};
  }
  return file;
}

}  // namespace

int64_t FieldWidths::OffsetOf(int field) const {
  int64_t offset = 0;
  for (int i = 0; i < field && i < count; ++i) offset += widths[i];
  return offset;
}

sys::File OpenForRead(const std::string& path) {
  std::string real = sys::ResolveCase(path);
  FinishInterruptedCompaction(real);
  return sys::File::OpenForRead(real);
}

sys::File OpenForUpdate(const std::string& path) {
  std::string real = sys::ResolveCase(path);
  ClearReadOnlyOf(real);
  FinishInterruptedCompaction(real);
  return sys::File::OpenForUpdate(real);
}

sys::File OpenForAppend(const std::string& path) {
  std::string real = sys::ResolveCase(path);
  ClearReadOnlyOf(real);
  FinishInterruptedCompaction(real);
  return sys::File::OpenForAppend(real);
}

sys::File OpenTruncate(const std::string& path) {
  std::string real = sys::ResolveCase(path);
  ClearReadOnlyOf(real);
  FinishInterruptedCompaction(real);
  return sys::File::OpenTruncate(real);
}

void MakeWritable(const std::string& path) { ClearReadOnlyOf(sys::ResolveCase(path)); }

bool FileBusy(const std::string& path, int mode) {
  return BusyResolved(sys::ResolveCase(path), mode);
}

bool EnterWriterGate(sys::File& file) {
  if (file.EnterWriterGate()) return true;
  if (file.Error() == EWOULDBLOCK) SayBusy();
  file.Close();
  return false;
}

bool CheckReg(ui::Window* owner, int L, FieldWidths widths, int& maxWidth) {
  int64_t sum = 0;
  bool negative = false;
  maxWidth = 0;
  for (int i = 0; i < widths.count; ++i) {
    sum += widths[i];
    negative = negative || widths[i] < 0;
    if (widths[i] > maxWidth) maxWidth = widths[i];
  }
  if (negative || (L != 0 && sum != L)) {
    ui::MessageBox(owner, "Erro nas posições do arquivo.", "CheckReg", ui::kIconError);
    return false;
  }
  return true;
}

bool IsDeleted(sys::File& file, long n, int L) {
  if (!file || n < 0 || L <= 0) return false;
  char mark = 0;
  return file.Seek((static_cast<int64_t>(n) + 1) * L - 1) && file.Read(&mark, 1) == 1 &&
         mark == kDeletedMark;
}

bool IsDeleted(const std::string& path, long n, int L) {
  sys::File file = OpenForRead(path);
  return IsDeleted(file, n, L);
}

bool AllocateBuffer(ui::Window* owner, size_t size, std::string& buffer, const char* caption) {
  try {
    buffer.assign(size, '\0');
    return true;
  } catch (const std::bad_alloc&) {
    ui::MessageBox(owner, "Memória insuficiente.", caption, ui::kIconError);
    return false;
  }
}

sys::File fopen3(const std::string& path, int L, long& n, int mode, int reuse) {
  if (L <= 0) {
    Fopen3Error("Erro ao posicionar arquivo.");
    return {};
  }
  std::string real = sys::ResolveCase(path);
  FinishInterruptedCompaction(real);
  if (mode != 1) return RewriteRecord(real, L, n);
  if (reuse >= 1 && !BusyResolved(real, 0)) {
    long start = reuse == 2 && n > 0 ? n + 1 : 0;
    bool busy = false;
    if (sys::File file = ReuseDeletedPlace(real, L, start, n, busy)) return file;
    if (busy) return {};
  }
  if (!SizeAllowsAppend(real)) return {};
  return AppendRecord(real, L, n);
}

}  // namespace tv
