#pragma once
// Compaction: the last record of a file moves into a freed place and the
// file is cut by one record. That changes two places, so before the move an
// intent file "<file>.JNL" (40 bytes: L, n and the size before, in decimal)
// names it, and it is removed once the file is cut. A workstation stopped in
// between leaves the intent behind; the next one that opens the file repeats
// the move and the cut, and every live record is there exactly once.
#include <string>

#include "platform/sys/file.h"

namespace tv {

// Moves the last record of `file` into place n and cuts the file by one
// record. The file is open for writing and inside its writer gate; `real` is
// its path on disk and `record` a buffer of L bytes. A file whose size is
// not a whole number of records, or with no record n, is left as it is.
bool CompactRecords(sys::File& file, const std::string& real, long n, int L, std::string& record);

// Finishes a compaction that a stopped workstation left half done. Costs one
// look for the intent file when there is none.
void FinishInterruptedCompaction(const std::string& real);

}  // namespace tv
