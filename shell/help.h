#pragma once
// The user manual and the WhatsApp link.
#include <string>

#include "platform/ui/window.h"

namespace tv {

// The manual shipped with the program (resources/shipped_files.h); Linux
// desktops open HTML where Windows opened compiled help.
constexpr const char* kHelpFile = "Tv0.html";

// Copies the manual and its pictures into the temporary folder (replacing
// an older copy) and opens the copy with the desktop, at the element whose
// id is `section` (a dialog's template name) when one is given; without a
// temporary folder it opens the manual in place. Without a program for it
// the manual is shown in a window of the program. Failure: "Erro ao abrir a
// ajuda." (caption "Ajuda").
void OpenHelp(ui::Window* owner, const std::string& section = "");

// The click-to-chat address of a phone number (its digits, with the
// country code 55 put in front of a national number).
std::string WhatsAppAddress(const std::string& phone);
// Opens the chat with the desktop's browser, or hands the address to the
// Chrome browser when `chrome` is set.
void OpenWhatsApp(ui::Window* owner, const std::string& phone, bool chrome);

}  // namespace tv
