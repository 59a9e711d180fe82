#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "text/control_forms.h"
#include "text/date_entry.h"

namespace tv {

Date ReadDateControl(ui::Dialog& d, int id) {
  Date date = CompleteTypedDate(ui::GetText(d, id, 10), Today());
  ui::SetText(d, id, FormatDate(date));
  return date;
}

Date ReadCompetenceControl(ui::Dialog& d, int id, bool allow13) {
  Date competence = CompleteTypedCompetence(ui::GetText(d, id, 7), allow13, Today().year);
  ui::SetText(d, id, FormatCompetence(competence));
  return competence;
}

std::optional<Time> ReadTimeControl(ui::Dialog& d, int id, bool allow99Hours, bool withSeconds) {
  std::optional<Time> t = CompleteTypedTime(ui::GetText(d, id, 8), allow99Hours, withSeconds);
  ui::SetText(d, id, t ? FormatTime(*t, withSeconds) : std::string());
  return t;
}

Time ReadDurationControl(ui::Dialog& d, int id) {
  Time t = CompleteTypedDuration(ui::GetText(d, id, 6));
  std::string text = FormatDuration(t);
  int limit = ui::GetLimit(d, id);
  if ((t.hour == 0 && t.minute == 0) ||
      (limit > 0 && ui::Utf8Length(text) > static_cast<size_t>(limit))) {
    ui::SetText(d, id, "");
    return {};
  }
  ui::SetText(d, id, text);
  return t;
}

}  // namespace tv
