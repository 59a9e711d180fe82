/*
 * Runs the two label dialogs and builds the list lines they show. Each dialog fills its list on
 * Init from the employer or worker register and lets the user choose lines. The print button
 * passes the chosen lines to the label-sheet printers, which cut them back into texts by character
 * position. A worker list with no employer selected gives an error and closes the dialog at Init;
 * the configuration button is shared by both dialogs.
 */
#include "print/forms/label_windows.h"

#include <algorithm>

#include "admin/label_sheet_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "print/forms/label_sheet.h"
#include "print/forms/record_texts.h"
#include "print/report_window.h"
#include "registers/employer_register.h"
#include "registers/job_title_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/control_forms.h"
#include "text/dates.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kList = 400;
constexpr int kCopies = 104;
constexpr int kCompetence = 102;
constexpr int kPrint = 330;
constexpr int kConfiguration = 331;

constexpr int kWorkerAdmission = 68;

// Cut and padded by characters, not bytes, so each field fills exactly `width` characters of the
// line even with accented text.
std::string Column(const std::string& text, size_t width) {
  return PadRight(CutCharacters(text, width), width);
}

std::string AddressLine(const RegisterDef& def, const RecordView& r) {
  std::string city = r.Field(def, kPartyCity), state = r.Field(def, kPartyState);
  // Street, number and complement are joined by spaces with empty parts skipped; the city gets " -
  // state" only when the state is filled.
  return AddressLabelLine(r.Field(def, kPartyName), r.Field(def, kPartyCode),
                          JoinNonEmpty({r.Field(def, kPartyStreet), r.Field(def, kPartyNumber),
                                        r.Field(def, kPartyComplement)},
                                       " "),
                          r.Field(def, kPartyDistrict), state.empty() ? city : city + " - " + state,
                          r.Field(def, kPartyCep));
}

// Calls `visit` for the live workers of the employer.
template <typename Visit>
void ForEachWorkerOf(const std::string& employerKey, Visit visit) {
  const RegisterDef& w = WorkerRegister();
  ForEachRecord(w, [&](const RecordView& r) {
    // Compares the trimmed first kEmployerKeyWidth characters; `visit`'s result is ignored and the
    // walk always goes on.
    if (TrimRight(r.Field(w, kWorkerEmployer).substr(0, kEmployerKeyWidth)) == employerKey)
      visit(r);
    return true;
  });
}

std::vector<std::string> ChosenLines(const ui::Dialog& d) {
  std::vector<std::string> lines;
  // Chosen items, in list order.
  for (int i = 0, n = ui::ItemCount(d, kList); i < n; ++i)
    if (ui::IsChosen(d, kList, i)) lines.push_back(ui::ItemText(d, kList, i));
  return lines;
}

bool NeedsEmployer(ui::Dialog& d, const Session& s) {
  if (!s.selectedEmployer.empty()) return false;
  ui::MessageBox(&d, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
  // Ends the dialog with 0; returning true tells the Init handler to stop filling the list.
  d.End(0);
  return true;
}

// The chosen lines, or empty after "Nenhum item selecionado.".
std::vector<std::string> LinesToPrint(ui::Dialog& d) {
  std::vector<std::string> lines = ChosenLines(d);
  if (lines.empty()) ui::MessageBox(&d, "Nenhum item selecionado.", "Etiquetas", ui::kIconWarning);
  return lines;
}

// "C&onfiguração": the sheet geometry.
bool HandleCommonButtons(ui::Dialog& d, const ui::Event& e) {
  if (e.message == ui::Message::Command && e.id == kConfiguration &&
      e.notify == ui::Notify::Clicked) {
    RunLabelSheetDialog(&d);
    return true;
  }
  return false;
}

}  // namespace

std::string AddressLabelLine(const std::string& name, const std::string& code,
                             const std::string& street, const std::string& district,
                             const std::string& cityState, const std::string& cep) {
  // Widths 40 + 1 + 11 + 40 + 1 + 40 + 1 + 30 + 1 put street at 52, district at 93, city at 134
  // and CEP at 165; no space follows the code.
  return Column(name, 40) + " " + Column(code, 11) + Column(street, 40) + " " +
         Column(district, 40) + " " + Column(cityState, 30) + " " + cep;
}

std::string TimeCardLabelLine(const std::string& name, const std::string& jobTitle,
                              const std::string& admission, const std::string& employerKey) {
  // Widths 40 + 1 + 30 + 1 + 40 plus 5 spaces put the key at character 117; an empty admission
  // leaves that column blank.
  return Column(name, 40) + " " + Column(jobTitle, 30) + " " +
         Column(admission.empty() ? "" : "Admissão: " + admission, 40) + std::string(5, ' ') +
         employerKey;
}

long RunAddressLabelWindow(ui::Window* owner, Session& s) {
  // Mode 108 lists every employer; any other mode lists the selected employer's workers.
  const bool employers = s.dialogMode == kEmployerAddressLabels;
  return ui::DialogBox("BOXET1", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (!employers && NeedsEmployer(d, s)) return true;
      const RegisterDef& def = employers ? EmployerRegister() : WorkerRegister();
      auto add = [&](const RecordView& r) { ui::AddItem(d, kList, AddressLine(def, r)); };
      if (employers)
        ForEachRecord(def, [&](const RecordView& r) { return add(r), true; });
      else
        ForEachWorkerOf(EmployerKeyOf(s.selectedRecord), add);
      return true;
    }
    if (HandleCommonButtons(d, e)) return true;
    if (e.message == ui::Message::Command && e.id == kPrint && e.notify == ui::Notify::Clicked) {
      long long copies = LeadingInteger(ui::GetText(d, kCopies));
      // A count of 0 or below is shown back as "1" and prints 1 copy; 1500 prints 999.
      if (copies < 1) ui::SetText(d, kCopies, "1");
      std::vector<std::string> lines = LinesToPrint(d);
      if (!lines.empty())
        PrintAddressLabels(&d, lines, copies < 1 ? 1 : static_cast<int>(std::min(copies, 999LL)));
      return true;
    }
    return false;
  });
}

long RunTimeCardLabelWindow(ui::Window* owner, Session& s) {
  return ui::DialogBox("BOXET2", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (NeedsEmployer(d, s)) return true;
      // The competence starts at the session's working date.
      ui::SetText(d, kCompetence, FormatCompetence(s.workingDate));
      const std::string key = EmployerKeyOf(s.selectedRecord);
      const RegisterDef& w = WorkerRegister();
      std::vector<std::string> names, titles, admissions;
      ForEachWorkerOf(key, [&](const RecordView& r) {
        names.push_back(r.Field(w, kWorkerName));
        titles.push_back(r.Field(w, kWorkerJobTitle));
        admissions.push_back(r.Field(w, kWorkerAdmission));
      });
      // Titles are turned into names in one call for the employer, then read by the same index as
      // names and admissions.
      titles = JobTitleNames(key, titles);
      for (size_t i = 0; i < names.size(); ++i)
        ui::AddItem(d, kList, TimeCardLabelLine(names[i], titles[i], admissions[i], key));
      return true;
    }
    if (HandleCommonButtons(d, e)) return true;
    if (e.message == ui::Message::Command && e.id == kCompetence &&
        e.notify == ui::Notify::LostFocus) {
      ReadCompetenceControl(d, kCompetence, false);
      return true;
    }
    if (e.message == ui::Message::Command && e.id == kPrint && e.notify == ui::Notify::Clicked) {
      Date competence = ReadCompetenceControl(d, kCompetence, false);
      // The competence is checked before the chosen lines are read.
      if (competence.Empty()) {
        ui::MessageBox(&d, "Informe a competência.", "Etiquetas", ui::kIconWarning);
        return true;
      }
      std::vector<std::string> lines = LinesToPrint(d);
      // The competence is passed formatted, as it appears on each label.
      if (!lines.empty()) PrintTimeCardLabels(&d, lines, FormatCompetence(competence));
      return true;
    }
    return false;
  });
}

}  // namespace tv
