#pragma once
// The standard dialogs (files, fonts, printers, colours) and the edit menus
// of the controls speak the program's language, Brazilian Portuguese.

namespace tv::qt {

// Before the application is made: dates that Qt writes in the system's
// locale (the file dialog's "Data de modificação") are Brazilian too, unless
// LC_ALL says otherwise.
void PreparePortugueseDates();

// Makes Brazilian Portuguese the default locale and installs every Qt
// catalogue for it (package qt6-translations-l10n), then the few texts of
// the file dialog those catalogues lack.
void InstallPortuguese();

}  // namespace tv::qt
