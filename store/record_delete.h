#pragma once
// Deleting records: by mark (the record keeps its place until reused) or by
// compaction (the last record moves into the freed place and the file
// shrinks by one record). A list of the owner dialog that shows the file's
// records is kept in step when its id is given.
#include <string>

#include "platform/ui/window.h"

namespace tv {

// The key of the record the user chose to delete: the bytes of the field at
// `offset` (`width` bytes) compared as keys are. Record numbers move when
// another workstation compacts the file, so a delete by number checks,
// inside the file's writer gate, that record n still holds this key; when it
// does not, "Este item foi alterado ou excluído em outra estação. Atualize a
// lista e tente novamente." and nothing is deleted. No key (width 0): no
// check.
struct ChosenKey {
  std::string value;
  int offset = 0;
  int width = 0;
};

// Marks record n deleted. When the owner is a dialog, listId > 0 and
// listIndex >= 0, removes that line, shows the lines left in countId (when
// > 0), reselects the nearest line and focuses the list.
bool DelItem2A(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
               int countId, const ChosenKey& chosen = {});

// Removes record n by compaction (store/compaction.h: safe against a stop
// at any point). The list's lines carry record numbers at numberColumn (when
// >= 0): the line that showed the former last record is renumbered n; with
// numberColumn >= 5 and a tag, only a line whose text at numberColumn-4
// begins with the tag.
bool DelItem1(ui::Window* owner, const std::string& path, long n, int L, int listId, int listIndex,
              int countId, int numberColumn, const std::string& tag,
              const ChosenKey& chosen = {});

// Deletes every live record whose field at `offset` equals `key` (3 <= width
// <= 24): by mark with markOnly, else by compaction, all inside the file's
// writer gate. Returns the count.
int DeleteByKey(ui::Window* owner, const std::string& key, const std::string& path, int L,
                int offset, int width, bool markOnly);

}  // namespace tv
