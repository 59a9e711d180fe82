#include "store/column_index.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "platform/sys/file.h"
#include "platform/sys/folder.h"
#include "store/record_file.h"

namespace tv {
namespace {

constexpr char kMagic[] = "TVX1";
int64_t gSettleNs = 2'000'000'000;

// True when `sidecar`'s own change time (the file server's clock, as the
// record file's) is at least the settle time after the record file's last
// change.
bool SettledAfter(const sys::FileStamp& sidecar, const sys::FileStamp& record) {
  return sidecar.modified >= 0 && sidecar.modified - record.changed >= gSettleNs &&
         sidecar.modified - record.modified >= gSettleNs;
}

}  // namespace

void SetIndexSettleTime(int64_t nanoseconds) { gSettleNs = nanoseconds; }

ColumnIndex::ColumnIndex(const std::string& path, int L, IndexedColumn column)
    : path_(sys::ResolveCase(path)), sidecar_(path_ + ".tvx"), L_(L), column_(column) {}

std::string ColumnIndex::Header() const {
  char text[256];
  std::snprintf(text, sizeof text,
                "%s %d %d %d %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %ld\n", kMagic, L_,
                column_.offset, column_.width, stamp_.size, stamp_.modified, stamp_.changed,
                stamp_.inode, count_);
  return text;
}

bool ColumnIndex::Live(long n) const {
  return n >= 0 && n < count_ && entries_[static_cast<size_t>(n) * EntryWidth()] != kDeletedMark;
}

const char* ColumnIndex::Column(long n) const {
  return entries_.data() + static_cast<size_t>(n) * EntryWidth() + 1;
}

bool ColumnIndex::Load() {
  count_ = 0;
  entries_.clear();
  if (L_ <= 0 || column_.width <= 0 || column_.offset < 0 || column_.offset + column_.width > L_)
    return false;
  stamp_ = sys::StampOf(path_);
  const sys::FileStamp sidecarStamp = sys::StampOf(sidecar_);
  if (stamp_.size < 0 || sidecarStamp.size < 0 || !SettledAfter(sidecarStamp, stamp_)) return false;
  count_ = static_cast<long>(stamp_.size / L_);
  const std::string expected = Header();
  const size_t total = expected.size() + static_cast<size_t>(count_) * EntryWidth();
  if (sidecarStamp.size != static_cast<int64_t>(total)) return Fail();
  sys::File file = sys::File::OpenForRead(sidecar_);
  std::string bytes(total, '\0');
  if (!file || file.Read(bytes.data(), total) != total ||
      bytes.compare(0, expected.size(), expected) != 0)
    return Fail();
  entries_ = bytes.substr(expected.size());
  return true;
}

bool ColumnIndex::Fail() {
  count_ = 0;
  entries_.clear();
  return false;
}

void ColumnIndex::Start() {
  stamp_ = sys::StampOf(path_);
  count_ = 0;
  entries_.clear();
}

void ColumnIndex::Note(const char* record) {
  entries_ += record[L_ - 1] == kDeletedMark ? kDeletedMark : ' ';
  entries_.append(record + column_.offset, static_cast<size_t>(column_.width));
  ++count_;
}

void ColumnIndex::Finish() {
  if (stamp_.size < 0 || L_ <= 0 || count_ != stamp_.size / L_ || sys::StampOf(path_) != stamp_)
    return;
  const std::string temp = sidecar_ + "." + std::to_string(::getpid()) + ".tmp";
  {
    sys::File file = sys::File::OpenTruncate(temp);
    if (!file) return;
    file.Write(Header());
    file.Write(entries_);
    if (!file.Close()) {
      sys::Remove(temp);
      return;
    }
  }
  if (!SettledAfter(sys::StampOf(temp), stamp_) || !sys::Rename(temp, sidecar_)) sys::Remove(temp);
}

}  // namespace tv
