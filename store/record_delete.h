#pragma once
// Deleting records: by mark (the record keeps its place until reused) or by
// compaction (the last record moves into the freed place and the file
// shrinks by one record). A list of the owner dialog that shows the file's
// records is kept in step when its id is given.
#include <string>

#include "platform/ui/window.h"

namespace tv {

// Marks record n deleted. When the owner is a dialog, listId > 0 and
// listIndex >= 0, removes that line, shows the lines left in countId (when
// > 0), reselects the nearest line and focuses the list.
bool DelItem2A(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
               int countId);

// Removes record n by compaction. The list's lines carry record numbers at
// numberColumn (when >= 0): the line that showed the former last record is
// renumbered n; with numberColumn >= 5 and a tag, only a line whose text at
// numberColumn-4 begins with the tag.
bool DelItem1(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
              int countId, int numberColumn, const std::string& tag);

// Deletes every live record whose field at `offset` equals `key` (3 <= width
// <= 24): by mark with markOnly, else by compaction. Returns the count.
int DeleteByKey(ui::Window* owner, const std::string& key, const std::string& path, int L,
                int offset, int width, bool markOnly);

}  // namespace tv
