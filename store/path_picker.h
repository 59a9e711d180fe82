#pragma once
// The file or folder picker whose last choice is remembered per place in the
// remembered-paths file "F37.DAT" (record length 400: key of three words of
// 10 characters padded to 39, kind "1" folder / "0" file, path of 360).
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

enum PathFilter { kFilterAll = 0, kFilterZip = 1, kFilterImages = 2, kFilterMusic = 3 };

// Starts from the path remembered under the key, puts the chosen path into
// `control` and remembers it. False when cancelled, or after "Caminho muito
// grande." when the path does not fit the control's text limit.
bool ChooseFileOrFolder(ui::Dialog& owner, int control, const std::string& key1,
                        const std::string& key2, const std::string& key3, bool folderOnly,
                        int filterKind);

// Remembers `path` under the key, as a choice in the picker would.
void RememberPath(const std::string& key1, const std::string& key2, const std::string& key3,
                  const std::string& path, bool folderOnly);

// The path last chosen under the key; empty when none.
std::string RememberedPath(const std::string& key1, const std::string& key2,
                           const std::string& key3);

}  // namespace tv
