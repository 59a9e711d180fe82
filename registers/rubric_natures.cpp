/*
 * Looks up a pay-item nature in a TAB-separated table compiled in as text, reading it line by line
 * and checking each matching row's validity months against the month asked.
 */
#include "registers/rubric_natures.h"

#include <string_view>

namespace tv {

extern const std::string_view kTableRubricNatures;

namespace {

// "2024-04-30" -> 202404; an empty date gives `open`.
int MonthKey(std::string_view date, int open) {
  // A date shorter than seven characters, such as an empty end date, gives the open bound: 0 for a
  // start date and 999999 for an end date.
  if (date.size() < 7) return open;
  int year = 0, month = 0;
  for (char c : date.substr(0, 4)) year = year * 10 + (c - '0');
  for (char c : date.substr(5, 2)) month = month * 10 + (c - '0');
  return year * 100 + month;
}

// The column `index` of a TAB-separated line, empty when it has fewer.
std::string_view Column(std::string_view line, size_t index) {
  for (; index > 0; --index) {
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return {};
    line.remove_prefix(tab + 1);
  }
  return line.substr(0, line.find('\t'));
}

}  // namespace

bool NatureInForce(const std::string& nature, int yearMonth) {
  constexpr size_t kCode = 0, kValidFrom = 3, kValidTo = 4;
  std::string_view table = kTableRubricNatures;
  table.remove_prefix(table.find('\n') + 1);  // the header
  while (!table.empty()) {
    size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    // A last line without a newline consumes the rest of the table.
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    // The CR of a CRLF line is removed so the last column compares cleanly.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Column(line, kCode) != nature) continue;
    // Both bounds are inclusive: a row from 2024-01 to 2025-12 holds for 202401 and for 202512. A
    // row that does not hold lets the loop try the nature's other rows.
    if (MonthKey(Column(line, kValidFrom), 0) <= yearMonth &&
        yearMonth <= MonthKey(Column(line, kValidTo), 999999))
      return true;
  }
  return false;
}

}  // namespace tv
