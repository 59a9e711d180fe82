#pragma once
// Finding records by key: a sequential scan, no index. Keys compare without
// regard to case and accents (JOSÉ matches jose), position by position over
// the key's width, against live records only.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/dialog.h"

namespace tv {

// One part of a key: its value, the offset of its field in the record and
// its width. A width of 0 leaves the part out (the first part always counts).
struct KeyPart {
  std::string value;
  int offset = 0;
  int width = 0;
};

// Scans records 0, 1, 2, ... for a live record matching the parts (the first
// part's width is cut to 50, the others' to 10; values are padded with
// spaces to their widths). mode 1 takes the first match; any other mode the
// first match whose number is not `exclude` (a duplicate of the record being
// edited). Sets n when found.
bool FindRecord(sys::File& file, int L, long exclude, int mode, const KeyPart& key1,
                const KeyPart& key2, const KeyPart& key3, long& n);

// Opens the file and finds the first live record whose field at `offset`
// holds `key`. A key that is empty, all spaces or longer than the field finds
// nothing.
bool FindByKey(const std::string& path, int L, long& n, const std::string& key, int offset,
               int width);

// Where a register dialog holds the parts of its code: control, offset and
// width of each part (width 0: unused).
struct KeyControl {
  int control = 0;
  int offset = 0;
  int width = 0;
};
struct KeySpec {
  KeyControl parts[3];
};

// The uniqueness test run before saving: true ("refuse") when the code is
// empty, the file stays busy, or another live record already holds it.
bool CheckCode(ui::Dialog& owner, const std::string& path, int L, long currentRecord, int mode,
               const KeySpec& spec);

}  // namespace tv
