/*
 * Keeps one total line per accounting group in a list of strings. AddToAccountingList merges an
 * amount into the group's line, found by its "%03d" code prefix, and the two readers turn a line
 * back into a code and a total.
 */
#include "efiles/accounting_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/numbers.h"

namespace tv {
namespace {

std::string CodeText(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", code);
  return text;
}

}  // namespace

void AddToAccountingList(std::vector<std::string>& lines, int groupCode, double amount) {
  const std::string code = CodeText(groupCode);
  auto old = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    // The code must be followed by a space or end the line, so code 100 does not match a line
    // "1000 5.00".
    return l.compare(0, code.size(), code) == 0 && (l.size() == code.size() || l[code.size()] == ' ');
  });
  if (old != lines.end()) {
    amount += AccountingLineTotal(*old);
    lines.erase(old);
  }
  // The sum is rounded to cents before the test. The old line is already erased, so a total that
  // falls to zero or below leaves no line for the group.
  amount = std::round(amount * 100) / 100;
  if (amount <= 0) return;
  char line[64];
  std::snprintf(line, sizeof line, "%-4s%.2lf", code.c_str(), amount);
  lines.push_back(line);
}

int AccountingLineCode(const std::string& line) {
  return static_cast<int>(LeadingInteger(line.substr(0, 3)));
}

double AccountingLineTotal(const std::string& line) {
  return line.size() > 4 ? std::strtod(line.c_str() + 4, nullptr) : 0;
}

}  // namespace tv
