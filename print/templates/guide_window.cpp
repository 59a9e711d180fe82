#include "print/templates/guide_window.h"

#include <cstdio>
#include <string>

#include "payroll/guide_amounts.h"
#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "print/templates/template_form.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kCompetence = 102, kCode = 103, kDue = 104;
constexpr int kPrincipal = 110, kOthers = 111, kFine = 112, kTotal = 113;
constexpr int kGuideName = 120, kPeriodEnd = 121, kCopies = 130, kPrint = 310;

struct Guide {
  int command;
  const char* code;
  int dueDay;  // of the month after the competence
  const char* name;
  const char* document;
};

const Guide kGuides[] = {
    {400, "2100", 20, "Previdência Social", "GPS"},
    {401, "8301", 25, "PIS sobre a folha de salários", "DARF PIS"},
    {402, "0561", 20, "IRRF sobre rendimentos do trabalho assalariado", "DARF IRRF"},
};

const Guide& GuideOf(int command) {
  for (const Guide& g : kGuides)
    if (g.command == command) return g;
  return kGuides[0];
}

class GuideWindow {
 public:
  explicit GuideWindow(Session& s) : s_(s), guide_(GuideOf(s.dialogMode)) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      if (s_.selectedEmployer.empty()) {
        ui::MessageBox(&d, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
        d.End(0);
        return true;
      }
      ui::SetText(d, kCode, guide_.code);
      ui::SetText(d, kGuideName, guide_.name);
      ui::SetText(d, kCompetence, FormatCompetence(s_.workingDate));
      ReadAmounts(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.id == kCompetence && e.notify == ui::Notify::LostFocus) {
      ReadAmounts(d);
      return true;
    }
    if ((e.id == kPrincipal || e.id == kOthers || e.id == kFine) &&
        e.notify == ui::Notify::LostFocus) {
      ReadAmountControlFixed(d, e.id, 2);
      ShowTotal(d);
      return true;
    }
    if (e.id == kPrint && e.notify == ui::Notify::Clicked) {
      ui::CommitFocusedControl(d);
      Print(d);
      return true;
    }
    return false;
  }

 private:
  void ReadAmounts(ui::Dialog& d) {
    const Date competence = ReadCompetenceControl(d, kCompetence, true);
    double principal = 0;
    if (!competence.Empty()) {
      const GuideAmounts a = ReadGuideAmounts(s_.selectedEmployer, competence);
      principal = guide_.command == 400   ? a.workersInss
                  : guide_.command == 401 ? PayrollPis(a.remuneration)
                                          : a.irrf;
      const int month = competence.month > 12 ? 12 : competence.month;
      const int next = competence.year * 12 + month;  // the month after, counted from 0
      char due[16];
      std::snprintf(due, sizeof due, "%02d/%02d/%04d", guide_.dueDay, next % 12 + 1, next / 12);
      ui::SetText(d, kDue, due);
      ui::SetText(d, kPeriodEnd,
                  FormatDate({DaysInMonth(competence.year, month), month, competence.year}));
    }
    ui::SetText(d, kPrincipal, FormatNumber(principal, 2));
    ShowTotal(d);
  }

  double Total(const ui::Dialog& d) const {
    double total = 0;
    for (int id : {kPrincipal, kOthers, kFine}) total += ParseAmount(ui::GetText(d, id), 2);
    return Round2(total);
  }

  void ShowTotal(ui::Dialog& d) { ui::SetText(d, kTotal, FormatNumber(Total(d), 2)); }

  void Print(ui::Dialog& d) {
    const Date competence = ParseCompetenceDate(1, ui::GetText(d, kCompetence));
    TemplateForm f;
    f.formId = guide_.command;
    f.employerRecord = s_.selectedRecord;
    f.copies = ReadIntControl(d, kCopies);
    f.guideValue = Total(d);
    f.competenceMonth = competence.month;
    char month[16];
    std::snprintf(month, sizeof month, " %02d-%04d", competence.month, competence.year);
    f.documentName = guide_.document + std::string(month);
    f.windowText = [&d](int control) {
      return ui::HasControl(d, control) ? ui::GetText(d, control) : std::string();
    };
    PrintTemplateForm(&d, f);
  }

  Session& s_;
  const Guide& guide_;
};

}  // namespace

long RunGuideWindow(ui::Window* owner, Session& s) {
  GuideWindow window(s);
  return ui::DialogBox("BOX400", owner, [&window](ui::Dialog& d, const ui::Event& e) {
    return window.Handle(d, e);
  });
}

}  // namespace tv
