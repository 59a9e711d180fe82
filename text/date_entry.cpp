#include "text/date_entry.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// One part of a typed date or time: one or two digits at `pos` (0 when
// there is none), then one separator skipped when present.
int TakePart(const std::string& text, size_t& pos) {
  auto digitAt = [&](size_t i) { return i < text.size() && IsDigitChar(text[i]); };
  if (!digitAt(pos)) return 0;
  int value = text[pos++] - '0';
  if (digitAt(pos)) value = value * 10 + (text[pos++] - '0');
  if (pos < text.size() && !digitAt(pos)) ++pos;
  return value;
}

// "YYYYMMDD" as "DD/MM/YYYY" when it reads as such, else the text unchanged.
std::string ReorderCompactDate(const std::string& text) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), IsDigitChar)) return text;
  if (text.substr(0, 2) < "20" || text.substr(2, 2) < "13" || text.substr(4, 2) > "12" ||
      text.substr(6, 2) > "31")
    return text;
  return text.substr(6, 2) + '/' + text.substr(4, 2) + '/' + text.substr(0, 4);
}

int Year(long long value) { return static_cast<int>(std::clamp(value, -99999LL, 99999LL)); }

}  // namespace

Date CompleteTypedDate(const std::string& typed, const Date& today) {
  std::string text = ReorderCompactDate(ui::Utf8Prefix(typed, 10));
  if (text.empty() || !IsDigitChar(text[0])) return {};
  size_t pos = 0;
  int day = TakePart(text, pos);
  int month = TakePart(text, pos);
  int year = Year(LeadingInteger(std::string_view(text).substr(pos)));

  Date d = today;
  d.day = day;
  if (month > 0) d.month = month;
  if (year > 0) d.year = year <= 99 ? year + 2000 : year;
  return ValidDate(d) ? d : Date{};
}

Date CompleteTypedCompetence(const std::string& typed, bool allow13, int currentYear) {
  std::string text = ui::Utf8Prefix(typed, 7);
  int month = 0, year = currentYear;
  if (ui::Utf8Length(text) > 2) {
    size_t pos = 0;
    month = TakePart(text, pos);
    year = Year(LeadingInteger(std::string_view(text).substr(pos)));
  } else {
    month = static_cast<int>(LeadingInteger(text));
  }
  bool valid =
      month >= 1 && month <= (allow13 ? 13 : 12) && year >= kMinEntryYear && year <= kMaxEntryYear;
  return valid ? Date{1, month, year} : Date{};
}

std::optional<Time> CompleteTypedTime(const std::string& typed, bool allow99Hours,
                                      bool withSeconds) {
  std::string text = ui::Utf8Prefix(typed, 8);
  if (text.empty() || !IsDigitChar(text[0])) return std::nullopt;
  size_t pos = 0;
  Time t;
  t.hour = TakePart(text, pos);
  t.minute = TakePart(text, pos);
  if (withSeconds) t.second = TakePart(text, pos);
  if (t.hour > (allow99Hours ? 99 : 23) || t.minute >= 60 || t.second >= 60) return std::nullopt;
  return t;
}

Time CompleteTypedDuration(const std::string& typed) {
  std::string text = ui::Utf8Prefix(typed, 6);
  Time t;
  t.hour = static_cast<int>(std::clamp(LeadingInteger(text), 0LL, 999999LL));
  size_t colon = text.rfind(':');
  if (colon != std::string::npos) {
    long long minutes = LeadingInteger(std::string_view(text).substr(colon + 1));
    if (minutes >= 1 && minutes <= 59) t.minute = static_cast<int>(minutes);
  }
  return t;
}

std::string FormatDuration(const Time& t) {
  std::string text = std::to_string(t.hour);
  if (t.minute > 0) {
    text += ':';
    if (t.minute < 10) text += '0';
    text += std::to_string(t.minute);
  }
  return text;
}

}  // namespace tv
