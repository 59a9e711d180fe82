#include "text/dates.h"

#include <algorithm>
#include <cstdio>

#include "platform/sys/clock.h"
#include "platform/ui/utf8.h"
#include "text/numbers.h"

namespace tv {
namespace {

int Sign(long difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// Written as 0 when outside [low, high].
int Within(int value, int low, int high) { return value >= low && value <= high ? value : 0; }

// The number in `length` characters from byte `start` (0 when absent).
int NumberAt(const std::string& text, size_t start, size_t length) {
  return start < text.size() ? static_cast<int>(LeadingInteger(text.substr(start, length))) : 0;
}

}  // namespace

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  // January to December, then the thirteenth-salary month.
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31};
  if (month < 1 || month > 13) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

long DayNumber(const Date& d) {
  long year = std::max(d.year, 1);
  int month = std::clamp(d.month, 1, 12);
  long days = std::max(d.day, 1);
  for (int m = 1; m < month; ++m) days += DaysInMonth(static_cast<int>(year), m);
  long before = year - 1;
  return days + before * 365 + before / 4 - before / 100 + before / 400;
}

int Weekday(const Date& d) { return static_cast<int>(DayNumber(d) % 7) + 1; }

const char* WeekdayName(int weekday) {
  static const char* const kNames[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
  return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

Date PreviousDay(const Date& d) {
  Date p = d;
  if (p.month == 13) p.month = 12;
  if (p.day > 1) {
    --p.day;
    return p;
  }
  if (p.month <= 1) {
    p.month = 12;
    p.year = std::max(p.year - 1, 0);
  } else {
    --p.month;
  }
  p.day = DaysInMonth(p.year, p.month);
  return p;
}

Date NextDay(const Date& d) {
  Date n = d;
  if (n.day < DaysInMonth(n.year, n.month)) {
    ++n.day;
    return n;
  }
  n.day = 1;
  if (n.month >= 12) {
    n.month = 1;
    n.year = std::min(n.year + 1, 9999);
  } else {
    ++n.month;
  }
  return n;
}

int CompareDates(const Date& a, const Date& b) {
  if (a.year != b.year) return Sign(a.year - b.year);
  if (a.month != b.month) return Sign(a.month - b.month);
  return Sign(a.day - b.day);
}

int CompareCompetences(const Date& a, const Date& b) {
  if (a.year != b.year) return Sign(a.year - b.year);
  return Sign(a.month - b.month);
}

bool ValidDate(const Date& d) {
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month) &&
         d.year >= kMinEntryYear && d.year <= kMaxEntryYear;
}

Date ParseDate(const std::string& text) {
  if (ui::Utf8Length(text) < 10) return {};
  std::string t = ui::Utf8Prefix(text, 10);
  return {NumberAt(t, 0, 2), NumberAt(t, 3, 2), NumberAt(t, 6, 4)};
}

Date ParseCompetenceDate(int day, const std::string& text) {
  if (ui::Utf8Length(text) < 7) return {};
  std::string t = ui::Utf8Prefix(text, 7);
  return {day, NumberAt(t, 0, 2), NumberAt(t, 3, 4)};
}

std::string FormatDate(const Date& d) {
  if (d.Empty()) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", Within(d.day, 1, 31), Within(d.month, 1, 13),
                Within(d.year, 1, 9999));
  return text;
}

std::string FormatCompetence(const Date& d) {
  if (d.Empty()) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%04d", Within(d.month, 1, 13), Within(d.year, 1, 9999));
  return text;
}

Date Today() {
  sys::DateTime now = sys::Now();
  return {now.day, now.month, now.year};
}

DateTime Now() {
  sys::DateTime now = sys::Now();
  return {{now.day, now.month, now.year}, {now.hour, now.minute, now.second, now.hundredths}};
}

}  // namespace tv
