/*
 * Runs the BOX410 dialog shared by SEFIP and GRRF. Its one piece of state is the employer record
 * numbers, filled at Init in the order of the list lines. ReadRun turns the controls and the
 * chosen lines into a fresh SefipRun each time one is needed. Choosing a line recomputes the
 * totals of that employer, and leaving the competence field shows or clears the FGTS Digital note.
 * The check button reads the companies and opens the check window, and the generate button hands
 * the run to WriteSefipFile.
 */
#include "efiles/sefip/sefip_dialog.h"

#include <map>
#include <vector>

#include "efiles/sefip/sefip_check_window.h"
#include "efiles/sefip/sefip_writer.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "text/control_forms.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Control ids of the BOX410 dialog resource.
enum : int {
  kCompetence = 102,
  kCollectionCode = 106,
  kModality = 107,
  kWorkers = 133,
  kRemuneration = 134,
  kFamilyAllowance = 135,
  kMaternityPay = 136,
  kThirteenth = 137,
  kDeducted = 138,
  kFgtsDate = 140,
  kInssDate = 141,
  kNote = 151,
  kEmployers = 400,
  kGenerate = 300,
  kCheck = 302,
};

// FGTS is collected through FGTS Digital from this competence on
// (year * 100 + month); SEFIP stays for social security and rectifications.
constexpr int kFgtsDigitalFrom = 202403;

// A competence whose month is below 1 is reset to Date{}, and the callers go on only when the year
// is above zero. A modality outside 1 to 4 becomes 1, and month 13 then turns modality 1 into 2.
// Chosen lines map to records by index, and the loop stops at the shorter of the list and records.
SefipRun ReadRun(ui::Dialog& d, bool grrf, const std::vector<long>& records) {
  SefipRun run;
  run.grrf = grrf;
  run.competence = ParseCompetenceDate(1, ui::GetText(d, kCompetence));
  if (run.competence.month < 1) run.competence = Date{};
  run.collectionCode = static_cast<int>(LeadingInteger(ui::GetText(d, kCollectionCode)));
  run.modality = static_cast<int>(LeadingInteger(ui::GetText(d, kModality)));
  if (run.modality < 1 || run.modality > 4) run.modality = 1;
  if (run.modality < 2 && run.competence.month == 13) run.modality = 2;
  run.fgtsDate = DigitsOnly(ui::GetText(d, kFgtsDate), 8);
  run.inssDate = DigitsOnly(ui::GetText(d, kInssDate), 8);
  for (int i = 0; i < ui::ItemCount(d, kEmployers) && i < static_cast<int>(records.size()); ++i)
    if (ui::IsChosen(d, kEmployers, i)) run.employers.push_back(records[static_cast<size_t>(i)]);
  return run;
}

// Month 13 counts as 12, so 13/2023 gives 202312, below 202403, and shows no note, while 03/2024
// gives 202403 and shows it. A competence with no year never shows it.
void ShowNote(ui::Dialog& d, const Date& competence) {
  bool digital =
      competence.year > 0 &&
      competence.year * 100 + (competence.month > 12 ? 12 : competence.month) >= kFgtsDigitalFrom;
  ui::SetText(d, kNote,
              digital ? "A partir da competência 03/2024 o FGTS é recolhido pelo FGTS "
                        "Digital; o arquivo vale para a Previdência e para retificações."
                      : "");
}

// The counts and amounts of the employer under the cursor.
void ShowTotals(ui::Dialog& d, bool grrf, const std::vector<long>& records) {
  // The whole run is read, then narrowed to the employer under the cursor. With no cursor, no
  // competence year or a failed read, the totals stay default-constructed and are still written to
  // the fields.
  int current = ui::CurrentItem(d, kEmployers);
  SefipRun run = ReadRun(d, grrf, records);
  GfipTotals totals;
  if (current >= 0 && current < static_cast<int>(records.size()) && run.competence.year > 0) {
    run.employers = {records[static_cast<size_t>(current)]};
    std::vector<SefipCompany> companies;
    std::map<std::string, std::vector<WorkerData>> workers;
    if (ReadSefipCompanies(&d, run, companies, workers) && !companies.empty())
      totals = companies[0].totals;
  }
  ui::SetText(d, kWorkers, std::to_string(totals.workers));
  ui::SetText(d, kRemuneration, FormatNumber(totals.remuneration, 2));
  ui::SetText(d, kFamilyAllowance, FormatNumber(totals.familyAllowance, 2));
  ui::SetText(d, kMaternityPay, FormatNumber(totals.maternityPay, 2));
  ui::SetText(d, kThirteenth, FormatNumber(totals.thirteenth, 2));
  ui::SetText(d, kDeducted, FormatNumber(totals.deducted, 2));
}

}  // namespace

std::vector<long> FillEmployerList(ui::Dialog& d, int list) {
  std::vector<long> records;
  const RegisterDef& def = EmployerRegister();
  // Each record adds a line (code padded to 11, name to 41, then CPF/CNPJ) and its number at the
  // same index, so line i of the list is records[i].
  ForEachRecord(def, [&](const RecordView& r) {
    ui::AddItem(d, list,
                PadRight(r.Field(def, kEmployerCode), 11) +
                    PadRight(r.Field(def, kEmployerName), 41) + r.Field(def, kEmployerDocument));
    records.push_back(r.number);
    return true;
  });
  return records;
}

long RunSefipDialog(ui::Window* owner, Session& s) {
  // Both commands use the same dialog; they differ only in the caption and in the grrf flag of
  // each run.
  const bool grrf = s.dialogMode == kGrrfCommand;
  // Filled at Init and read by the later events through the lambda's reference capture.
  std::vector<long> records;
  return static_cast<long>(ui::DialogBox("BOX410", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (grrf) d.caption = "GRRF";
      // The default competence is day 1 of the session's working month, or of today when the
      // working date has no year.
      Date month = s.workingDate.year > 0 ? s.workingDate : Today();
      ui::SetText(d, kCompetence, FormatCompetence({1, month.month, month.year}));
      ui::SetText(d, kCollectionCode, "115");
      ui::SetText(d, kModality, "1");
      records = FillEmployerList(d, kEmployers);
      ShowNote(d, month);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // Re-reads the competence whenever its field loses focus, so the note follows what was typed.
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) {
      ShowNote(d, ReadCompetenceControl(d, kCompetence, true));
      return true;
    }
    if (e.id == kEmployers && e.notify == ui::Notify::SelChange) {
      ShowTotals(d, grrf, records);
      return true;
    }
    if (e.id == kCheck && e.notify == ui::Notify::Clicked) {
      SefipRun run = ReadRun(d, grrf, records);
      std::vector<SefipCompany> companies;
      std::map<std::string, std::vector<WorkerData>> workers;
      // The window opens only for a competence with a year and a successful company read;
      // otherwise the click shows nothing here.
      if (run.competence.year > 0 && ReadSefipCompanies(&d, run, companies, workers))
        RunSefipCheckWindow(&d, companies, run.competence);
      return true;
    }
    if (e.id == kGenerate && e.notify == ui::Notify::Clicked) {
      SefipResult result;
      // WriteSefipFile fills the result, which is not used further here.
      WriteSefipFile(&d, ReadRun(d, grrf, records), result);
      return true;
    }
    return false;
  }));
}

}  // namespace tv
