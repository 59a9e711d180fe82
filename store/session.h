#pragma once
// What stays for the whole run and what the shell tells a dialog before it
// opens it: the operator, the selected employer, the working date, and the
// dialog mode, register kind, work file and current record.
#include <string>

#include "text/dates.h"

namespace tv {

// Dialog modes of the register lists; other commands use their own number.
constexpr int kModeNew = 1;
constexpr int kModeOpen = 2;
constexpr int kModeDelete = 3;

struct Session {
  int currentUser = 0;           // the operator's number in the user file
  std::string selectedEmployer;  // code, at most 10 characters; empty when none
  long selectedRecord = -1;      // its record number in the employer file
  long currentRecord = -1;       // the record chosen in a list, -1 none
  int dialogMode = 0;
  int registerKind = 0;
  std::string workFile;
  Date workingDate;
  std::string lastSaved;  // the status area's line about the last record saved
};

// Sets the dialog mode for a nested dialog and puts the previous one back
// when it returns.
class DialogModeScope {
 public:
  DialogModeScope(Session& s, int mode) : session_(s), previous_(s.dialogMode) {
    s.dialogMode = mode;
  }
  ~DialogModeScope() { session_.dialogMode = previous_; }
  DialogModeScope(const DialogModeScope&) = delete;
  DialogModeScope& operator=(const DialogModeScope&) = delete;

 private:
  Session& session_;
  int previous_;
};

}  // namespace tv
