#pragma once
// One run of the installer: the mode from the command line, the file work,
// the shortcuts and the closing message.
#include <string>

#include "installer/xdg_places.h"

namespace tv::installer {

// Everything a run reads from the machine, gathered before it starts.
struct InstallSetting {
  std::string currentFolder;     // where the installer was started
  std::string productFolder;     // <home>/Tavu/Tirvano
  std::string userName;          // empty when the system does not give it
  std::string installedData;     // the package's shipped files, empty when not installed
  std::string installedProgram;  // the package's program beside the installer, or empty
  ShortcutPlaces places;
};

// The setting of this process: its current folder, the operator's home and
// name, the environment, and the folders of an installed package
// (<prefix>/share/tirvano and <prefix>/bin/tv0 beside <prefix>/bin/installer).
InstallSetting SettingOfThisProcess();

// The mode of the command line: its leading integer; a missing or
// non-numeric argument counts as 0.
int ModeOf(int argc, const char* const* argv);

struct ClosingMessage {
  std::string caption;
  std::string text;
};

// Mode 0 installs into the product folder (created when missing), mode 1
// into the current folder; 2 or more is an update and a negative mode does
// nothing but report.
ClosingMessage RunInstall(int mode, const InstallSetting& setting);

}  // namespace tv::installer
