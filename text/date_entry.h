#pragma once
// What the operator typed into a date, competence, time or duration control,
// completed and checked. The control forms (control_forms.h) apply these
// when a control loses the focus.
#include <optional>
#include <string>

#include "text/dates.h"

namespace tv {

// Up to 10 characters. "YYYYMMDD" (first two >= "20", then >= "13", <= "12",
// <= "31") is taken as such; otherwise day, month and year in that order,
// day and month of one or two digits, one separator after each optional.
// The month and the year default to today's, a year up to 99 gets 2000
// added. The empty date when the result is not ValidDate.
// "5" -> the 5th of today's month, "5/3" -> 05/03 of today's year,
// "050324" -> 05/03/2024.
Date CompleteTypedDate(const std::string& typed, const Date& today);

// Up to 7 characters: the month, then (with more than 2 characters) the
// year, or today's year when only the month is typed. Valid when the month
// is 1 to 12 (13 with allow13) and the year within the entry limits; the
// result has day 1, or is the empty date. A two-digit year is not completed.
Date CompleteTypedCompetence(const std::string& typed, bool allow13, int currentYear);

// Up to 8 characters: hours, minutes and (withSeconds) seconds of one or two
// digits, one separator between them optional. Valid with hours up to 23 (99
// with allow99Hours), minutes and seconds below 60; nothing otherwise.
std::optional<Time> CompleteTypedTime(const std::string& typed, bool allow99Hours,
                                      bool withSeconds);

// Up to 6 characters: the hours are the whole number typed (negative counts
// as 0), the minutes the number after the last ":" when it is 1 to 59.
Time CompleteTypedDuration(const std::string& typed);
// "%d", followed by ":%02d" when there are minutes.
std::string FormatDuration(const Time& t);

}  // namespace tv
