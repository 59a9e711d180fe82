#pragma once
// The standard dialogs (files, fonts, printers, colours) and the edit menus
// of the controls speak the program's language, Brazilian Portuguese.

namespace tv::qt {

// Makes Brazilian Portuguese the default locale and installs every Qt
// catalogue for it (package qt6-translations-l10n), then the few texts of
// the file dialog those catalogues lack.
void InstallPortuguese();

}  // namespace tv::qt
