#pragma once
// Output paths of generated files (exports, electronic files, PDF, CSV): the
// folder typed by the operator in a control of the generating dialog, or the
// default output folder.
#include <string>

#include "platform/ui/window.h"

namespace tv {

constexpr size_t kMaxTypedFolder = 100;  // characters

// The path "<folder>/<name>": the folder is the text of `control` when its
// id is greater than 1, the alternative output folder for 1, the output
// folder for 0; a missing folder is created with its parents. An empty
// folder gives an empty path. False after "Caminho muito grande.".
bool GetFileName(ui::Window* owner, int control, std::string& path, const std::string& name);

// Deletes the files whose names begin with `prefix` in the folder of
// `control` (id > 0) or in the output folder. False after "Máscara do
// arquivo muito grande." or "Caminho muito grande.", or with no folder.
bool DelFileName(ui::Window* owner, int control, const std::string& prefix);

}  // namespace tv
