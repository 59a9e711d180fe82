// BOX608 "Dias úteis".
#include "payroll/working_days_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "payroll/competence_updown.h"
#include "payroll/employer_calendar.h"
#include "payroll/holiday_register.h"
#include "payroll/working_days.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"

namespace tv {
namespace {

constexpr int kWorkingDays = 104;
constexpr int kNonWorkingDays = 105;
constexpr int kMunicipality = 106;

// The municipality whose holidays count, as the employer record names it.
std::string MunicipalityText(const EmployerCalendar& calendar) {
  if (calendar.municipalityName.empty()) return "";
  std::string text = calendar.municipalityName + " - " + calendar.uf;
  if (calendar.municipality == 0) text += " (fora da tabela de municípios)";
  return text;
}

class WorkingDaysDialog {
 public:
  explicit WorkingDaysDialog(const Session& s)
      : start_(StartingCompetence(s)),
        calendar_(ReadEmployerCalendar(s.selectedEmployer.empty() ? -1 : s.selectedRecord)) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      holidays_ = ReadHolidayRegister();
      ui::SetText(d, kMunicipality, MunicipalityText(calendar_));
      competence_.Init(d, start_);
      Show(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetenceEdit || e.id == kCompetenceUpDown) {
      if (competence_.Handle(d, e)) Show(d);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == ui::kIdOk) {  // Enter: show the competence typed
      ui::CommitFocusedControl(d);
      return true;
    }
    return false;
  }

 private:
  void Show(ui::Dialog& d) {
    const WorkingDayCount count = CountWorkingDays(competence_.Competence(), calendar_.dsrOption,
                                                   holidays_, calendar_.municipality);
    ui::SetText(d, kWorkingDays, std::to_string(count.working));
    ui::SetText(d, kNonWorkingDays, std::to_string(count.nonWorking));
  }

  const Date start_;
  const EmployerCalendar calendar_;
  std::vector<RegisteredHoliday> holidays_;
  CompetenceUpDown competence_;
};

}  // namespace

ui::DialogProc WorkingDaysProcedure(const Session& s) {
  auto dialog = std::make_shared<WorkingDaysDialog>(s);
  return [dialog](ui::Dialog& d, const ui::Event& e) { return dialog->Handle(d, e); };
}

}  // namespace tv
