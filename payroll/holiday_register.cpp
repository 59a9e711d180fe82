#include "payroll/holiday_register.h"

#include <algorithm>

#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

// A numeric field; blank (or not a number) gives 0.
int Field(std::string_view record, size_t offset, size_t width) {
  return static_cast<int>(LeadingInteger(record.substr(offset, width)));
}

}  // namespace

std::optional<RegisteredHoliday> ParseHolidayRecord(std::string_view record) {
  if (record.size() < kHolidayRecordLength || record[kHolidayRecordLength - 1] == kDeletedMark) {
    return std::nullopt;
  }
  return RegisteredHoliday{Field(record, 0, 2), Field(record, 2, 2), Field(record, 4, 4),
                           Field(record, 8, 7)};
}

std::vector<HolidayRecord> ReadHolidayRecords() {
  std::vector<HolidayRecord> records;
  sys::File file = OpenForRead(kHolidayRegisterFile);
  if (!file) return records;
  char record[kHolidayRecordLength];
  for (long n = 0; file.Read(record, sizeof record) == sizeof record; ++n) {
    if (auto holiday = ParseHolidayRecord({record, sizeof record}))
      records.push_back({n, *holiday});
  }
  return records;
}

std::vector<RegisteredHoliday> ReadHolidayRegister() {
  std::vector<RegisteredHoliday> holidays;
  for (const HolidayRecord& r : ReadHolidayRecords()) holidays.push_back(r.holiday);
  return holidays;
}

bool IsRegisteredHoliday(const std::vector<RegisteredHoliday>& holidays, const Date& date,
                         int municipality) {
  return std::any_of(holidays.begin(), holidays.end(), [&](const RegisteredHoliday& h) {
    return h.day == date.day && h.month == date.month && (h.year == 0 || h.year == date.year) &&
           (h.municipality == 0 || h.municipality == municipality);
  });
}

}  // namespace tv
