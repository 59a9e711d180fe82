#include "payroll/competence_updown.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "text/control_forms.h"

namespace tv {
namespace {

constexpr int kFirstMonth = kMinEntryYear * 12;
constexpr int kLastMonth = kMaxEntryYear * 12 + 11;

int MonthCount(const Date& d) { return d.year * 12 + d.month - 1; }

Date FromMonthCount(int count) {
  count = std::clamp(count, kFirstMonth, kLastMonth);
  return Date{1, count % 12 + 1, count / 12};
}

}  // namespace

Date StartingCompetence(const Session& s) {
  return s.workingDate.Empty() ? Today() : s.workingDate;
}

void CompetenceUpDown::Init(ui::Dialog& d, const Date& start) {
  ui::SetRange(d, kCompetenceUpDown, kFirstMonth, kLastMonth);
  Show(d, FromMonthCount(MonthCount({1, std::clamp(start.month, 1, 12), start.year})));
}

bool CompetenceUpDown::Handle(ui::Dialog& d, const ui::Event& e) {
  if (e.message != ui::Message::Command) return false;
  Date next;
  if (e.id == kCompetenceEdit && e.notify == ui::Notify::LostFocus) {
    next = ReadCompetenceControl(d, kCompetenceEdit, false);
    if (next.Empty()) next = competence_;
  } else if (e.id == kCompetenceUpDown && e.notify == ui::Notify::Scrolled) {
    const int step = ui::GetPosition(d, kCompetenceUpDown) - MonthCount(competence_);
    Date from = ReadCompetenceControl(d, kCompetenceEdit, false);
    if (from.Empty()) from = competence_;
    next = FromMonthCount(MonthCount(from) + step);
  } else {
    return false;
  }
  const bool changed = CompareCompetences(next, competence_) != 0;
  Show(d, next);
  return changed;
}

void CompetenceUpDown::Show(ui::Dialog& d, const Date& competence) {
  competence_ = competence;
  ui::SetText(d, kCompetenceEdit, FormatCompetence(competence));
  ui::SetPosition(d, kCompetenceUpDown, MonthCount(competence));
}

}  // namespace tv
