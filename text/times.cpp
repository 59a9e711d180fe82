#include <cstdio>
#include <cstdlib>

#include "platform/sys/system_info.h"
#include "platform/ui/utf8.h"
#include "text/dates.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

int Sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// The number of two characters from byte `start` (0 when absent).
int TwoDigitsAt(const std::string& text, size_t start) {
  return start < text.size() ? static_cast<int>(LeadingInteger(text.substr(start, 2))) : 0;
}

}  // namespace

int CompareTimes(const Time& a, const Time& b) {
  if (a.hour != b.hour) return Sign(a.hour - b.hour);
  if (a.minute != b.minute) return Sign(a.minute - b.minute);
  if (a.second != b.second) return Sign(a.second - b.second);
  return Sign(a.hundredths - b.hundredths);
}

std::string FormatTime(const Time& t, bool withSeconds) {
  char text[48];
  if (withSeconds)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

int TimeToMinutes(const Time& t) { return t.hour * 60 + t.minute; }

Time MinutesToTime(int minutes) {
  if (minutes < 0) minutes = 0;
  return {minutes / 60, minutes % 60};
}

DateTime ParseDateTime(const std::string& text) {
  std::string t = ui::Utf8Prefix(text, 19);
  auto at = [&](size_t i) { return i < t.size() ? t[i] : '\0'; };
  DateTime result;
  if (at(2) == '/' && at(5) == '/') {
    result.date = ParseDate(t);
    if (at(13) == ':') result.time = {TwoDigitsAt(t, 11), TwoDigitsAt(t, 14), TwoDigitsAt(t, 17)};
    return result;
  }
  size_t pos = 4;
  result.date.year = static_cast<int>(LeadingInteger(t.substr(0, 4)));
  if (!IsDigitChar(at(pos))) ++pos;
  result.date.month = TwoDigitsAt(t, pos);
  pos += 2;
  if (!IsDigitChar(at(pos))) ++pos;
  result.date.day = TwoDigitsAt(t, pos);
  result.time = {TwoDigitsAt(t, pos + 3), TwoDigitsAt(t, pos + 6), TwoDigitsAt(t, pos + 9)};
  return result;
}

std::string FormatDateTime(const Date& d, const Time& t, bool withSeconds) {
  return FormatDate(d) + ' ' + FormatTime(t, withSeconds);
}

std::string FormatTimestamp(const Date& d, const Time& t) {
  return FormatTimestamp(d, t, sys::TimeZoneBias());
}

std::string FormatTimestamp(const Date& d, const Time& t, int biasMinutes) {
  if (d.year <= 0) return "";
  int bias = std::abs(biasMinutes);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", d.year, d.month,
                d.day, t.hour, t.minute, t.second, biasMinutes <= 0 ? '+' : '-', bias / 60,
                bias % 60);
  return text;
}

}  // namespace tv
