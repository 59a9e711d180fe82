#include "admin/counters.h"

#include <cstdio>
#include <vector>

#include "admin/field_bytes.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kKeyWidth = 10;
constexpr int kNumberAt = 2 * kKeyWidth;

void SayCountersError() {
  ui::MessageBox(nullptr, "Erro ao abrir ou posicionar arquivo de contadores.", "MacroCodeCad",
                 ui::kIconError);
}

// A key as it is compared with the record bytes.
std::string Folded(const std::string& key) { return FoldKey(FieldBytes(key, kKeyWidth)); }

long StoredNumber(const std::string& record) {
  long long n = LeadingInteger(record.substr(kNumberAt, kKeyWidth));
  return n >= 0 && n <= kMaxCounter ? static_cast<long>(n) : 0;
}

std::string NumberBytes(long n) {
  char text[16];
  std::snprintf(text, sizeof text, "%-10ld", n);
  return text;
}

// The whole records of the file, a torn last one left out.
std::vector<std::string> ReadRecords(sys::File& f) {
  std::vector<std::string> records;
  std::string record(kCounterRecordSize, ' ');
  f.Seek(0);
  while (f.Read(record.data(), record.size()) == record.size()) records.push_back(record);
  return records;
}

int FindPair(const std::vector<std::string>& records, const std::string& scope,
             const std::string& key) {
  std::string foldedScope = Folded(scope), foldedKey = Folded(key);
  for (size_t n = 0; n < records.size(); ++n)
    if (SameKey(records[n].data(), foldedScope) &&
        SameKey(records[n].data() + kKeyWidth, foldedKey))
      return static_cast<int>(n);
  return -1;
}

// The counters file open for writing, other writers kept out until it is
// closed; created when missing. Closed when another workstation keeps the
// writer gate longer than the bounded wait.
sys::File OpenForWriting() {
  if (!sys::Exists(sys::ResolveCase(kCountersFileName))) OpenForAppend(kCountersFileName).Close();
  sys::File f = OpenForUpdate(kCountersFileName);
  if (f && !f.EnterWriterGate()) f.Close();
  return f;
}

// Writes bytes at an offset of record n and closes the file. A new record
// goes after the last whole one, over a torn tail left by a broken write.
bool WriteAt(sys::File& f, size_t n, int offset, const std::string& bytes) {
  if (!f.Seek(static_cast<int64_t>(n) * kCounterRecordSize + offset)) return false;
  f.Write(bytes);
  return f.Close();
}

int Digits(int digits) { return digits >= 1 && digits <= 9 ? digits : 6; }

}  // namespace

long MacroCodeCad(const std::string& scope, const std::string& key, long number, int digits,
                  int mode) {
  if (mode == kCounterRead) {
    if (!sys::Exists(sys::ResolveCase(kCountersFileName))) return 0;
    sys::File f = OpenForRead(kCountersFileName);
    if (!f) {
      SayCountersError();
      return -1;
    }
    std::vector<std::string> records = ReadRecords(f);
    int n = FindPair(records, scope, key);
    return n < 0 ? 0 : StoredNumber(records[n]);
  }

  sys::File f = OpenForWriting();
  if (!f) {
    SayCountersError();
    return -1;
  }
  std::vector<std::string> records = ReadRecords(f);
  int n = FindPair(records, scope, key);
  long value = mode == kCounterNext
                   ? NextNumber(n < 0 ? 0 : StoredNumber(records[n]), Digits(digits))
                   : (number >= 0 && number <= kMaxCounter ? number : 0);
  bool ok =
      n >= 0
          ? WriteAt(f, n, kNumberAt, NumberBytes(value))
          : WriteAt(f, records.size(), 0,
                    FieldBytes(scope, kKeyWidth) + FieldBytes(key, kKeyWidth) + NumberBytes(value));
  if (!ok) {
    SayCountersError();
    return -1;
  }
  return value;
}

long ReadCounter(const std::string& scope, const std::string& key) {
  return MacroCodeCad(scope, key, 0, 0, kCounterRead);
}

long NextCounter(const std::string& scope, const std::string& key, int digits) {
  return MacroCodeCad(scope, key, 0, digits, kCounterNext);
}

long SetCounter(const std::string& scope, const std::string& key, long number) {
  return MacroCodeCad(scope, key, number, 0, kCounterSet);
}

long ProposeNextCode(ui::Dialog& d, int control, const std::string& scope, const std::string& key,
                     int digits, bool storeTyped) {
  digits = Digits(digits);
  if (storeTyped) {
    long typed = static_cast<long>(LeadingInteger(ui::GetText(d, control)));
    if (SetCounter(scope, key, typed) < 0) return -1;
  }
  long last = ReadCounter(scope, key);
  if (last < 0) return -1;
  long next = NextNumber(last, digits);
  char text[16];
  std::snprintf(text, sizeof text, "%0*ld", digits, next);
  ui::SetText(d, control, text);
  return next;
}

bool RenameCounterScope(const std::string& oldScope, const std::string& newScope) {
  if (!sys::Exists(sys::ResolveCase(kCountersFileName))) return true;
  sys::File f = OpenForWriting();
  if (!f) {
    SayCountersError();
    return false;
  }
  std::vector<std::string> records = ReadRecords(f);
  std::string bytes = FieldBytes(newScope, kKeyWidth);
  std::string folded = Folded(oldScope);
  bool ok = true;
  for (size_t n = 0; n < records.size() && ok; ++n) {
    if (!SameKey(records[n].data(), folded)) continue;
    ok = f.Seek(static_cast<int64_t>(n) * kCounterRecordSize);
    if (ok) f.Write(bytes);
  }
  if (!f.Close() || !ok) {
    SayCountersError();
    return false;
  }
  return true;
}

}  // namespace tv
