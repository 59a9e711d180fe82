#pragma once
// The language of `tv0 --script FILE`: one action per line, "#" starts a
// comment, texts with spaces in double quotes.
//
//   today DD/MM/YYYY    login CODE [PASSWORD]    command ID
//   set ID TEXT         leave ID                 choose ID TEXT
//   check ID            uncheck ID               click ID        dblclick ID
//   answer yes|no|ok|cancel                      pick PATH
//   expect TEXT         expect-control ID TEXT   expect-file PATH
//   show
#include <string>
#include <vector>

#include "platform/ui/resource_words.h"

namespace tv::ui {

struct ScriptAction {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  int Id() const { return std::stoi(args.at(0)); }  // valid after ParseScript
  // The date of a "today" line; false when it is not a calendar date.
  bool Date(int& day, int& month, int& year) const;
};

// Checks every line: unknown actions, wrong argument counts, ids that are not
// numbers, answers that are not yes/no/ok/cancel and dates that are not in the
// calendar are errors.
bool ParseScript(const std::string& text, std::vector<ScriptAction>& out, LineError& error);

}  // namespace tv::ui
