#pragma once
// The holiday register "F17R1.DAT": state and municipal holidays that the
// operator keeps, beside the national ones of HolidayKind. Records of 49
// bytes: day (2), month (2), year (4, blank for a holiday of every year),
// IBGE municipality code (7, blank for every municipality), 33 characters no
// calculation reads, and the deletion mark.
#include <optional>
#include <string_view>
#include <vector>

#include "text/dates.h"

namespace tv {

constexpr char kHolidayRegisterFile[] = "F17R1.DAT";
constexpr int kHolidayRecordLength = 49;
constexpr int kHolidayFieldWidths[] = {2, 2, 4, 7, 33, 1};

struct RegisteredHoliday {
  int day = 0;
  int month = 0;
  int year = 0;          // 0: every year
  int municipality = 0;  // 0: every municipality
};

// The holiday of one record; nothing for a deleted or short record.
std::optional<RegisteredHoliday> ParseHolidayRecord(std::string_view record);

// A live record of the register with its record number.
struct HolidayRecord {
  long number = -1;
  RegisteredHoliday holiday;
};

// The live records of the register in file order; none when there is no
// register.
std::vector<HolidayRecord> ReadHolidayRecords();
std::vector<RegisteredHoliday> ReadHolidayRegister();

// True when a record falls on the date's day and month, in its year or every
// year, in the municipality (IBGE code) or every municipality.
bool IsRegisteredHoliday(const std::vector<RegisteredHoliday>& holidays, const Date& date,
                         int municipality);

}  // namespace tv
