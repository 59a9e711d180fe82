#pragma once
// The dialogs, lists and deletion of the yearly health and safety records
// (health_register.h) of the file of the session's working year. A
// certificate's dialog lists its exams and adds them ("&Exame", control
// 320); a condition's dialog lists its harmful agents and protective
// equipment and adds them ("&Agente", 320; "E&PI", 321); a listed child is
// opened or deleted from its parent. A condition that still has agents is
// not deleted.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "store/session.h"

namespace tv {

// The buttons that add a child: 320, and 321 for a condition's equipment.
constexpr int kHealthFirstChild = 320;
// The children of a saved certificate or condition, and their buttons.
constexpr int kHealthChildList = 340;
constexpr int kHealthOpenChild = 322;
constexpr int kHealthDeleteChild = 323;

// The dialog of the session's register kind on the session's work file.
void OpenHealthDialog(ui::Window* owner, Session& s);

// Lines of the selected employer's workers: worker key, date, a text of the
// kind, the year of the file at column 66 and the record number at 70.
std::vector<std::string> HealthLines(const Session& s, const std::string& reference);

// Confirms and marks the session's current record deleted; refuses a
// condition of work with agents.
bool DeleteHealthRecord(ui::Dialog& list, Session& s, int lineIndex);

// The year in a yearly file name "R63/F63YYYY.DAT".
int HealthFileYear(const std::string& file);

}  // namespace tv
