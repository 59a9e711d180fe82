/*
 * Runs the DIRF dialog. On init it shows the working date's year, or today's when no working date
 * is set, and fills the employer list, keeping the record number of each row. The generate button
 * reads the year and the chosen row into a DirfRun and passes it to WriteDirfFile, which shows its
 * own messages; the dialog stays open afterwards.
 */
#include "efiles/dirf/dirf_dialog.h"

#include <vector>

#include "efiles/dirf/dirf_writer.h"
#include "efiles/sefip/sefip_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

enum : int { kYear = 102, kEmployers = 400, kGenerate = 300 };

DirfRun ReadRun(ui::Dialog& d, const std::vector<long>& records) {
  DirfRun run;
  std::string year = DigitsOnly(ui::GetText(d, kYear));
  // Any year that is not exactly four digits becomes 0, which WriteDirfFile refuses.
  run.year = year.size() == 4 ? static_cast<int>(LeadingInteger(year)) : 0;
  int current = ui::CurrentItem(d, kEmployers);
  // With no row chosen, or a row outside the list, the employer stays -1 and WriteDirfFile refuses
  // it.
  if (current >= 0 && current < static_cast<int>(records.size()))
    run.employer = records[static_cast<size_t>(current)];
  return run;
}

}  // namespace

long RunDirfDialog(ui::Window* owner, Session& s) {
  std::vector<long> records;
  return static_cast<long>(ui::DialogBox("BOX414", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Date today = s.workingDate.year > 0 ? s.workingDate : Today();
      ui::SetText(d, kYear, std::to_string(today.year));
      // Row i of the list holds the record number records[i]; the lambda captures by reference, so
      // ReadRun sees the filled vector.
      records = FillEmployerList(d, kEmployers);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kGenerate && e.notify == ui::Notify::Clicked) {
      DirfResult result;
      WriteDirfFile(&d, ReadRun(d, records), result);
      return true;
    }
    return false;
  }));
}

}  // namespace tv
