#pragma once
// The totals of a payroll sheet per accounting group, as the hidden list of
// the payroll sheet window holds them: one line per group code, "%-4s%.2lf"
// with the code as "%03d" ("540 150.00"), only totals above zero.
#include <string>
#include <vector>

namespace tv {

constexpr int kAccountingList = 401;

// Adds the amount to the line of the code: the old line is removed and the
// new total appended, when it is above zero.
void AddToAccountingList(std::vector<std::string>& lines, int groupCode, double amount);

// The group code (the first three characters) and the total (from the fifth)
// of a line.
int AccountingLineCode(const std::string& line);
double AccountingLineTotal(const std::string& line);

}  // namespace tv
