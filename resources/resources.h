#pragma once
// The resources compiled into the program: dialog templates, the menu, the
// accelerator table and small data files, each kept as the text of its file.
#include <string>

namespace tv::resources {

// Makes every compiled-in dialog template known to the dialog model.
void RegisterDialogs();
// The text of a compiled-in resource file by its name ("MENU1.mnu"), or
// the empty text when there is none.
std::string Text(const std::string& name);

}  // namespace tv::resources
