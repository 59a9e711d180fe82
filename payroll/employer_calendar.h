#pragma once
// What the day counts take from an employer record ("F00R0.DAT"): the
// municipality, whose registered holidays count, and the DSR reflex option,
// which moves the period to the 21st of the previous month.
#include <string>

namespace tv {

struct EmployerCalendar {
  int municipality = 0;          // IBGE code; 0 when not found in the municipality table
  std::string municipalityName;  // as the employer record holds it (field 9)
  std::string uf;                // field 10
  int dsrOption = 0;             // field 41
};

// The employer of record n; all empty when there is none or it is deleted.
// The IBGE code is the one of the municipality table for the record's
// municipality name and state.
EmployerCalendar ReadEmployerCalendar(long n);
// The same from an employer record read before (its 1000 bytes; anything
// shorter counts as no employer).
EmployerCalendar EmployerCalendarOf(const std::string& record);

}  // namespace tv
