#include "store/compaction.h"

#include <cctype>
#include <cstdio>
#include <optional>

#include "platform/sys/crash_point.h"
#include "platform/sys/file_attributes.h"

namespace tv {
namespace {

constexpr char kIntentSuffix[] = ".JNL";
constexpr size_t kIntentSize = 40;  // L (10 digits), n (10), size before (20)

struct Intent {
  int L = 0;
  long n = 0;
  int64_t size = 0;  // of the file before the move
};

std::string IntentPath(const std::string& real) { return real + kIntentSuffix; }

std::string IntentBytes(const Intent& intent) {
  char text[kIntentSize + 1];
  std::snprintf(text, sizeof text, "%010d%010ld%020lld", intent.L, intent.n,
                static_cast<long long>(intent.size));
  return text;
}

// The intent as written, or none when it is torn or makes no sense (the
// move never began: the intent is complete on disk before it does).
std::optional<Intent> ReadIntent(const std::string& path) {
  sys::File f = sys::File::OpenForRead(path);
  std::string bytes(kIntentSize + 1, ' ');
  if (!f || f.Read(bytes.data(), bytes.size()) != kIntentSize) return std::nullopt;
  bytes.resize(kIntentSize);
  for (char c : bytes)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  Intent intent;
  intent.L = std::stoi(bytes.substr(0, 10));
  intent.n = std::stol(bytes.substr(10, 10));
  intent.size = std::stoll(bytes.substr(20));
  bool sane = intent.L > 0 && intent.size % intent.L == 0 &&
              (static_cast<int64_t>(intent.n) + 1) * intent.L < intent.size;
  return sane ? std::optional<Intent>(intent) : std::nullopt;
}

// Reads the last record of the file as the intent knew it.
bool ReadLast(sys::File& file, const Intent& intent, std::string& record) {
  record.resize(static_cast<size_t>(intent.L));
  file.DiscardReadAhead();
  return file.Seek(intent.size - intent.L) && file.Read(record.data(), record.size()) == record.size();
}

// The move and the cut; both may be done again after a stop.
bool MoveAndCut(sys::File& file, const Intent& intent, const std::string& last) {
  if (!file.Seek(static_cast<int64_t>(intent.n) * intent.L)) return false;
  file.Write(last);
  if (!file.Sync()) return false;
  sys::CrashPoint("compaction-moved");
  return file.Truncate(intent.size - intent.L);
}

}  // namespace

bool CompactRecords(sys::File& file, const std::string& real, long n, int L, std::string& record) {
  const int64_t size = file.Size();
  const int64_t at = static_cast<int64_t>(n) * L;
  if (n < 0 || L <= 0 || size < 0 || size % L != 0 || at >= size) return false;
  const Intent intent{L, n, size};
  if (at == size - L) return file.Truncate(at);  // the last record: one step
  if (!ReadLast(file, intent, record)) return false;
  const std::string intentPath = IntentPath(real);
  sys::File journal = sys::File::OpenTruncate(intentPath);
  journal.Write(IntentBytes(intent));
  if (!journal.Sync() || !journal.Close()) {
    sys::Remove(intentPath);
    return false;
  }
  sys::CrashPoint("compaction-intent");
  // A failure from here on keeps the intent: the next opener finishes.
  if (!MoveAndCut(file, intent, record)) return false;
  sys::CrashPoint("compaction-cut");
  sys::Remove(intentPath);
  return true;
}

void FinishInterruptedCompaction(const std::string& real) {
  const std::string intentPath = IntentPath(real);
  if (!sys::Exists(intentPath)) return;
  if (!sys::Exists(real)) {
    sys::Remove(intentPath);
    return;
  }
  // The writer that left the intent may still be at work: its gate keeps us
  // out until it has finished and removed the intent.
  sys::File file = sys::File::OpenForUpdate(real);
  if (!file || !file.EnterWriterGate()) return;  // left for the next opener
  std::optional<Intent> intent = ReadIntent(intentPath);
  if (intent && file.Size() == intent->size) {
    std::string last;
    if (!ReadLast(file, *intent, last) || !MoveAndCut(file, *intent, last)) return;
  }
  sys::Remove(intentPath);
}

}  // namespace tv
