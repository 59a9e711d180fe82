#include "payroll/employer_calendar.h"

#include "store/field_text.h"
#include "store/municipalities.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr char kEmployerFile[] = "F00R0.DAT";
constexpr int kEmployerLength = 1000;

struct FieldAt {
  size_t offset, width;
};
constexpr FieldAt kMunicipality{200, 30};
constexpr FieldAt kUf{230, 2};
constexpr FieldAt kDsrOption{649, 1};

std::string Text(const std::string& record, FieldAt f) {
  return FieldText(record.data() + f.offset, f.width);
}

}  // namespace

EmployerCalendar ReadEmployerCalendar(long n) {
  sys::File file = OpenForRead(kEmployerFile);
  std::string record(kEmployerLength, ' ');
  if (n < 0 || !file || !file.Seek(static_cast<int64_t>(n) * kEmployerLength) ||
      file.Read(record.data(), kEmployerLength) != kEmployerLength)
    return {};
  return EmployerCalendarOf(record);
}

EmployerCalendar EmployerCalendarOf(const std::string& record) {
  EmployerCalendar calendar;
  if (record.size() != kEmployerLength || record.back() == kDeletedMark) return calendar;
  calendar.municipalityName = Text(record, kMunicipality);
  calendar.uf = Text(record, kUf);
  calendar.dsrOption = static_cast<int>(LeadingInteger(Text(record, kDsrOption)));
  if (const Municipality* m = FindMunicipality(calendar.municipalityName, calendar.uf))
    calendar.municipality = m->code;
  return calendar;
}

}  // namespace tv
