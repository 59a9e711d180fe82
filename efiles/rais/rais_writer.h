#pragma once
// WriteRaisFile: Rais.dec of the chosen employers for a base year, from the
// registers and the stored receipts of the year. The lines follow the tables
// of rais_layout.h; the file is written under a temporary name, read back
// and checked, and takes its name only when whole.
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

struct RaisRun {
  int year = 0;                 // base year; 0: refused
  std::string inscription;      // control 107: the declaration's inscription
  std::vector<long> employers;  // record numbers, in the list's order
  std::string folder = ".";
};

struct RaisResult {
  std::string path;
  long establishments = 0;
  long relationships = 0;
};

// The whole run; shows its refusals and, when the file is written, the
// summary. False when no file was written.
bool WriteRaisFile(ui::Window* owner, const RaisRun& run, RaisResult& result);

}  // namespace tv
