/*
 * Runs the CAGED dialog. On open it puts the session's working month, or today's month, in the
 * competence field and lists that month's admissions, transfers in and terminations. Leaving the
 * competence field lists them again. The generate button builds a CagedRun from the typed
 * competence, the three check boxes and the chosen lines, and hands it to WriteCaged. One
 * MovementList lives as long as the dialog, so the chosen lines, which point into its worker map,
 * stay valid through the write.
 */
#include "efiles/caged/caged_dialog.h"

#include <map>
#include <string>
#include <vector>

#include "efiles/caged/caged_writer.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "text/control_forms.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

enum : int {
  kCompetence = 102,
  kFirstDeclaration = 191,
  kChangeDeclarer = 192,
  kChangeEstablishment = 193,
  kMovements = 400,
  kGenerate = 300,
};

// What the list shows and what its lines stand for.
struct MovementList {
  // The movements hold pointers into these vectors, so the map is only replaced together with the
  // movements, in FillMovements.
  std::map<std::string, std::vector<WorkerData>> workers;
  std::vector<EmployerData> employers;
  std::vector<CagedMovement> movements;
};

// Each line reads: the employer key padded to 11, the worker key padded to 11, the kind letter, a
// space and the name. For example, employer "12", worker "7", kind 'A' and name "ANA" give "12"
// plus 9 spaces, "7" plus 10 spaces, then "A ANA".
void FillMovements(ui::Dialog& d, const Date& competence, MovementList& list) {
  ui::ClearItems(d, kMovements);
  // The list is reset before the year test, so a competence with no year leaves neither old lines
  // nor old movements behind.
  list = MovementList{};
  if (competence.year <= 0) return;
  list.movements = CagedMovementsOf(competence, list.workers, list.employers);
  std::map<long, std::string> keyOf;
  // A movement whose employer record is not in the map gets an empty key, because operator[]
  // inserts one.
  for (const EmployerData& e : list.employers) keyOf[e.record] = e.key;
  for (const CagedMovement& m : list.movements)
    ui::AddItem(d, kMovements,
                PadRight(keyOf[m.employerRecord], 11) + PadRight(m.worker->key, 11) + m.kind + " " +
                    m.worker->name);
}

}  // namespace

long RunCagedDialog(ui::Window* owner, Session& s) {
  MovementList list;
  return static_cast<long>(ui::DialogBox("BOX411", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Date month = s.workingDate.year > 0 ? s.workingDate : Today();
      ui::SetText(d, kCompetence, FormatCompetence({1, month.month, month.year}));
      FillMovements(d, month, list);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) {
      // The list is rebuilt each time the field loses focus, so the lines always belong to the
      // competence shown.
      FillMovements(d, ReadCompetenceControl(d, kCompetence, false), list);
      return true;
    }
    if (e.id == kGenerate && e.notify == ui::Notify::Clicked) {
      CagedRun run;
      run.competence = ParseCompetenceDate(1, ui::GetText(d, kCompetence));
      // A competence whose month is not read is replaced by an empty Date before it reaches
      // WriteCaged.
      if (run.competence.month < 1) run.competence = Date{};
      run.firstDeclaration = ui::IsChecked(d, kFirstDeclaration);
      run.changeDeclarer = ui::IsChecked(d, kChangeDeclarer);
      run.changeEstablishment = ui::IsChecked(d, kChangeEstablishment);
      // Item i stands for movements[i], because FillMovements added the items in that order and
      // the list is not re-sorted here.
      for (int i = 0; i < static_cast<int>(list.movements.size()); ++i)
        if (ui::IsChosen(d, kMovements, i))
          run.chosen.push_back(list.movements[static_cast<size_t>(i)]);
      run.employers = list.employers;
      // This points at the dialog's own map, which lives until the dialog closes and so outlasts
      // the write.
      run.workers = &list.workers;
      CagedResult result;
      // WriteCaged shows its own success or error message, so the result is not read here and the
      // dialog stays open.
      WriteCaged(&d, run, result);
      return true;
    }
    return false;
  }));
}

}  // namespace tv
