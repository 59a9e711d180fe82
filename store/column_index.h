#pragma once
// A sidecar cache beside a record file, "<file>.tvx": for each record its
// deletion mark and one column (the owner key of a register), so that the
// records of one owner are found by reading the sidecar and those records
// alone instead of the whole file. The record file keeps its layout and
// stays the only truth: the sidecar holds the stamp of the file it was built
// from (size, both change times, inode) and is used only while the file
// still has that stamp; anything else (missing, torn, another version,
// another file) is ignored and the sidecar is built again from the next
// whole scan. Layout in docs/RECORD_FORMATS.md, "Column index".
#include <cstdint>
#include <string>

#include "platform/sys/file_attributes.h"

namespace tv {

struct IndexedColumn {
  int offset = 0;
  int width = 0;
};

class ColumnIndex {
 public:
  ColumnIndex(const std::string& path, int L, IndexedColumn column);

  // True when the sidecar describes the record file as it is now; then
  // Count, Live and Column tell its records.
  bool Load();
  long Count() const { return count_; }
  bool Live(long n) const;
  const char* Column(long n) const;  // the column's `width` bytes as stored

  // Building from a scan of the whole file: Start takes the file's stamp,
  // Note is called with every whole record in order, Finish writes the
  // sidecar (through a temporary name) when the file kept its stamp, every
  // record was noted and the file had been still for the settle time.
  void Start();
  void Note(const char* record);
  void Finish();

 private:
  std::string Header() const;
  bool Fail();  // forgets what was loaded
  size_t EntryWidth() const { return 1 + static_cast<size_t>(column_.width); }

  std::string path_;     // the record file as found on disk
  std::string sidecar_;  // path_ + ".tvx"
  int L_;
  IndexedColumn column_;
  sys::FileStamp stamp_;
  long count_ = 0;
  std::string entries_;  // count_ entries: the mark byte, then the column
};

// How long a record file must have been still before its sidecar is
// written or trusted (2 s, above the coarsest change times of file
// servers); tests set 0.
void SetIndexSettleTime(int64_t nanoseconds);

}  // namespace tv
