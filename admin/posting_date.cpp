#include "admin/posting_date.h"

#include <cstdio>
#include <optional>
#include <string>

#include "admin/config_file.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

std::optional<long> DateBound(int field) {
  std::string text;
  if (!ReadConfigField(field, text)) return std::nullopt;
  Date d = ParseDate(text);
  if (!ValidDate(d)) return std::nullopt;
  return DayNumber(d);
}

std::optional<long> DayCount(int field) {
  std::string text;
  if (!ReadConfigField(field, text) || text.empty()) return std::nullopt;
  long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

Date AddDays(Date d, long days) {
  for (long i = 0; i < days; ++i) {
    Date next = NextDay(d);
    if (CompareDates(next, d) == 0) break;  // the calendar ends
    d = next;
  }
  return d;
}

bool Refuse(ui::Window* owner, int control, const std::string& text, const char* caption) {
  if (control != kPostingQuiet) ui::MessageBox(owner, text, caption, ui::kIconError);
  if (control >= 100 && owner && owner->IsDialog())
    static_cast<ui::Dialog*>(owner)->SetFocus(control);
  return false;
}

}  // namespace

bool CheckPostingDate(ui::Window* owner, int control, const Date& date, int maxDaysAhead) {
  if (!ValidDate(date))
    return Refuse(owner, control, "Informe a data do lançamento.", "Configuração");
  long day = DayNumber(date);
  long today = DayNumber(Today());

  std::optional<long> start = DateBound(kCfgStartDate);
  std::optional<long> end = DateBound(kCfgEndDate);
  if (auto before = DayCount(kCfgDaysBefore)) {
    long d = today - *before;
    if (!start || d > *start) start = d;
  }
  if (auto after = DayCount(kCfgDaysAfter)) {
    long d = today + *after;
    if (!end || d < *end) end = d;
  }
  if ((start && day < *start) || (end && day > *end))
    return Refuse(owner, control,
                  "Data do lançamento fora do período permitido no menu Acessórios - Configuração.",
                  "Configuração");

  if (maxDaysAhead >= 0 && day > today + maxDaysAhead) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Data do lançamento com mais de %d dias após a data atual, limitado em %s.",
                  maxDaysAhead, FormatDate(AddDays(Today(), maxDaysAhead)).c_str());
    return Refuse(owner, control, text, "Bloqueio de Segurança");
  }
  return true;
}

}  // namespace tv
