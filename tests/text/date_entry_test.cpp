#include "text/date_entry.h"

#include <gtest/gtest.h>

#include "tests/text/date_printer.h"

namespace tv {
namespace {

const Date kToday{17, 6, 2025};

TEST(CompleteTypedDate, CompletesFromToday) {
  struct Case {
    const char* typed;
    Date date;
  };
  const Case cases[] = {
      {"5", {5, 6, 2025}},
      {"5/3", {5, 3, 2025}},
      {"050324", {5, 3, 2024}},
      {"20240305", {5, 3, 2024}},
      {"05/03/2024", {5, 3, 2024}},
      {"5.3.24", {5, 3, 2024}},
      {"5-3-1999", {5, 3, 1999}},
      {"0503", {5, 3, 2025}},
      {"31/12/2100", {31, 12, 2100}},
      {"31062024", {}},  // not YYYYMMDD: day 31, month 06, year 2024 -> 31/06 invalid
      {"01062024", {1, 6, 2024}},
      {"29/02/1900", {}},
      {"29/02/2000", {29, 2, 2000}},
      {"31/12/2101", {}},
      {"31", {}},  // 31 June
      {"", {}},
      {"/5", {}},
      {"ab", {}},
      {"5/13", {}},
      {"20241305", {}},  // month 13 in YYYYMMDD form is refused by its own rule
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteTypedDate(c.typed, kToday), c.date) << c.typed;
}

TEST(CompleteTypedCompetence, MonthAndYear) {
  struct Case {
    const char* typed;
    bool allow13;
    Date competence;
  };
  const Case cases[] = {
      {"03/2024", false, {1, 3, 2024}},
      {"3/2024", false, {1, 3, 2024}},
      {"032024", false, {1, 3, 2024}},
      {"3", false, {1, 3, 2025}},
      {"12", false, {1, 12, 2025}},
      {"13/2024", false, {}},
      {"13/2024", true, {1, 13, 2024}},
      {"14/2024", true, {}},
      {"03/24", false, {}},  // a two-digit year is not completed
      {"0/2024", false, {}},
      {"", false, {}},
      {"x3/2024", false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompleteTypedCompetence(c.typed, c.allow13, 2025), c.competence) << c.typed;
}

TEST(CompleteTypedTime, HoursMinutesSeconds) {
  struct Case {
    const char* typed;
    bool allow99, withSeconds;
    const char* shown;  // "" when refused
  };
  const Case cases[] = {
      {"5", false, false, "05:00"},        {"5:3", false, false, "05:03"},
      {"0530", false, false, "05:30"},     {"05:30", false, false, "05:30"},
      {"23:59", false, false, "23:59"},    {"24:00", false, false, ""},
      {"24:00", true, false, "24:00"},     {"99:59", true, false, "99:59"},
      {"12:60", false, false, ""},         {"12:30:45", false, true, "12:30:45"},
      {"123045", false, true, "12:30:45"}, {"12:30:60", false, true, ""},
      {"12:30:60", false, false, "12:30"}, {"", false, false, ""},
      {":30", false, false, ""},           {"530", false, false, ""},  // 53 hours
  };
  for (const Case& c : cases) {
    std::optional<Time> t = CompleteTypedTime(c.typed, c.allow99, c.withSeconds);
    EXPECT_EQ(t ? FormatTime(*t, c.withSeconds) : "", c.shown) << c.typed;
  }
}

TEST(CompleteTypedDuration, WholeHoursAndMinutes) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"8", "8"},      {"8:30", "8:30"},  {"8:5", "8:05"},   {"120:15", "120:15"}, {"8:60", "8"},
      {":45", "0:45"}, {"1:2:3", "1:03"}, {"-5:30", "0:30"}, {"0", "0"},           {"", "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatDuration(CompleteTypedDuration(c.typed)), c.shown) << c.typed;
}

}  // namespace
}  // namespace tv
