#pragma once
// Dates, competences and times, their text forms and their arithmetic.
//
// A Date holds a day, a month and a year; month 13 stands for the
// thirteenth-salary competence and counts as December with 31 days. The empty
// date has year 0. A competence is a Date of which only month and year count.
// Times hold hours (up to 99 in durations), minutes, seconds and hundredths.
#include <string>

namespace tv {

struct Date {
  int day = 0;
  int month = 0;
  int year = 0;
  bool Empty() const { return year == 0; }
  bool operator==(const Date& o) const {
    return day == o.day && month == o.month && year == o.year;
  }
  bool operator!=(const Date& o) const { return !(*this == o); }
};

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

struct DateTime {
  Date date;
  Time time;
};

// Years accepted when a date or competence is typed.
constexpr int kMinEntryYear = 1000;
constexpr int kMaxEntryYear = 2100;

bool IsLeap(int year);
// 31 for months 1, 3, 5, 7, 8, 10, 12 and 13; 30 for 4, 6, 9, 11; February
// 28 or 29; any other month 0.
int DaysInMonth(int year, int month);
// Days since 31/12/0000 (01/01/0001 is day 1). A day or month below 1 counts
// as 1, a month above 12 as 12, a year below 1 as 1.
long DayNumber(const Date& d);
// 1 Sunday ... 7 Saturday.
int Weekday(const Date& d);
// "Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb" for 1 to 7; "" otherwise.
const char* WeekdayName(int weekday);
// Month 13 counts as 12; day 1 goes to the last day of the previous month,
// January to December of the year before (the year stays at 0 or above).
Date PreviousDay(const Date& d);
// The last day of a month goes to day 1 of the next; December (and 13) to
// January of the next year, the year staying at 9999 or below.
Date NextDay(const Date& d);
// -1, 0 or 1: by year, month and day.
int CompareDates(const Date& a, const Date& b);
// -1, 0 or 1: by year and month.
int CompareCompetences(const Date& a, const Date& b);
// -1, 0 or 1: by hour, minute, second and hundredths.
int CompareTimes(const Time& a, const Time& b);
// 1 <= day <= DaysInMonth, 1 <= month <= 12, kMinEntryYear <= year <= kMaxEntryYear.
bool ValidDate(const Date& d);

// "DD/MM/YYYY" without checks: the first 10 characters, day from characters
// 1-2, month 4-5, year 7-10. A shorter text gives the empty date.
Date ParseDate(const std::string& text);
// "MM/YYYY" without checks, with the given day. A text shorter than 7
// characters gives the empty date.
Date ParseCompetenceDate(int day, const std::string& text);
// "%02d/%02d/%04d"; a day outside 1-31, a month outside 1-13 or a year
// outside 1-9999 is written as 0; the empty date gives "".
std::string FormatDate(const Date& d);
// "%02d/%04d" with the same rules.
std::string FormatCompetence(const Date& d);

// "%02d:%02d" or "%02d:%02d:%02d".
std::string FormatTime(const Time& t, bool withSeconds = false);
int TimeToMinutes(const Time& t);  // hour * 60 + minute
Time MinutesToTime(int minutes);   // negative -> 00:00

// "DD/MM/YYYY HH:MM:SS" (the time from character 12 when character 14 is
// ":"), "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS" (the separators of
// the date optional); the first 19 characters count, missing parts are 0.
DateTime ParseDateTime(const std::string& text);
// FormatDate and FormatTime joined by a space.
std::string FormatDateTime(const Date& d, const Time& t, bool withSeconds = false);
// "YYYY-MM-DDTHH:MM:SS-03:00" with the local time-zone bias; biasMinutes
// counts as on Windows: the minutes to add to local time to reach UTC (+180
// in Brazil gives "-03:00"). A year of 0 or less gives "".
std::string FormatTimestamp(const Date& d, const Time& t);
std::string FormatTimestamp(const Date& d, const Time& t, int biasMinutes);

// The local date, as the platform clock gives it (a script may fix it).
Date Today();
// The local date and time.
DateTime Now();

}  // namespace tv
