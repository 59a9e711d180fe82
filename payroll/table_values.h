#pragma once
// A table row as the flat list of values that the table dialogs show (controls
// 110 on) and the override files hold:
//   INSS             8: limit and rate of brackets 1 to 4
//   IRRF            16: limit, rate and deduction of brackets 1 to 5, then the
//                       deduction per dependant
//   family allowance 5: limit 1, quota 1, limit 2, quota 2, quota without limit
// Missing values read as 0; extra ones are ignored.
#include <cstddef>
#include <vector>

#include "payroll/legal_table_rows.h"

namespace tv {

constexpr size_t kInssValueCount = 8;
constexpr size_t kIrrfValueCount = 16;
constexpr size_t kFamilyAllowanceValueCount = 5;

std::vector<double> TableValues(const InssRow& row);
std::vector<double> TableValues(const IrrfRow& row);
std::vector<double> TableValues(const FamilyAllowanceRow& row);

// The rows carry `from` 0: they stand for whatever competence asked for them.
InssRow InssRowFromValues(const std::vector<double>& values);
IrrfRow IrrfRowFromValues(const std::vector<double>& values);
FamilyAllowanceRow FamilyAllowanceRowFromValues(const std::vector<double>& values);

}  // namespace tv
