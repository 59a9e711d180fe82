#pragma once
// The date rules of the health and safety records: every record has the
// date of its exam, start or accident, kept in the yearly file of that date.
#include <string>

namespace tv {

struct HealthDates {
  int kind;                 // the record's kind (health_register.h)
  std::string date;         // as typed and normalised
  std::string stored;       // the date of the opened record, "" for a new one
  int fileYear;             // the year of the file the record is kept in
  std::string certificate;  // an exam's certificate date, "" otherwise
};

// Why the date cannot be saved, "" when it can: the date must be given, the
// year of a saved record's date stays, an exam falls in its certificate's
// year, and a new record is dated in the year of its file.
std::string HealthDateProblem(const HealthDates& d);

}  // namespace tv
