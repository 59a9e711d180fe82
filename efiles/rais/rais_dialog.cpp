/*
 * Runs the BOXRAIS dialog. On opening it sets the base year from the session's working date (or
 * today), the inscription from the declarer record, and the employer list, keeping the record ids
 * in row order. Each button rebuilds the run from the controls, so edits made after opening take
 * effect. Check reads the year's data and shows the listing, while Generate writes the file.
 */
#include "efiles/rais/rais_dialog.h"

#include <vector>

#include "efiles/rais/rais_check.h"
#include "efiles/rais/rais_writer.h"
#include "efiles/sefip/sefip_dialog.h"
#include "efiles/sefip/sefip_sources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

enum : int { kYear = 102, kInscription = 107, kEmployers = 400, kGenerate = 300, kCheck = 302 };

RaisRun ReadRun(ui::Dialog& d, const std::vector<long>& records) {
  RaisRun run;
  std::string year = DigitsOnly(ui::GetText(d, kYear));
  // Only a four-digit year counts: "20 24" becomes digits "2024", which is 2024. Anything else
  // gives 0, and the check button then does nothing.
  run.year = year.size() == 4 ? static_cast<int>(LeadingInteger(year)) : 0;
  run.inscription = ui::GetText(d, kInscription);
  // Rows beyond the record list are skipped, so the index never passes the end of records.
  for (int i = 0; i < ui::ItemCount(d, kEmployers) && i < static_cast<int>(records.size()); ++i)
    if (ui::IsChosen(d, kEmployers, i)) run.employers.push_back(records[static_cast<size_t>(i)]);
  return run;
}

}  // namespace

long RunRaisDialog(ui::Window* owner, Session& s) {
  std::vector<long> records;
  return static_cast<long>(ui::DialogBox("BOXRAIS", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      // A working date with year 0 or less falls back to today's year.
      Date today = s.workingDate.year > 0 ? s.workingDate : Today();
      ui::SetText(d, kYear, std::to_string(today.year));
      DeclarerData declarer;
      if (ReadDeclarer(declarer)) ui::SetText(d, kInscription, declarer.cpfCnpj);
      // The returned ids are in the same order as the rows, which ReadRun relies on.
      records = FillEmployerList(d, kEmployers);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCheck && e.notify == ui::Notify::Clicked) {
      RaisRun run = ReadRun(d, records);
      RaisYear data;
      if (run.year > 0 && ReadRaisYear(&d, run, data)) RunRaisCheckWindow(&d, data, run.year);
      return true;
    }
    if (e.id == kGenerate && e.notify == ui::Notify::Clicked) {
      RaisResult result;
      WriteRaisFile(&d, ReadRun(d, records), result);
      return true;
    }
    return false;
  }));
}

}  // namespace tv
