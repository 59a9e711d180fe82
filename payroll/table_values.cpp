#include "payroll/table_values.h"

namespace tv {
namespace {

double At(const std::vector<double>& values, size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

std::vector<double> TableValues(const InssRow& row) {
  std::vector<double> values;
  for (const InssBracket& b : row.brackets) values.insert(values.end(), {b.limit, b.rate});
  return values;
}

std::vector<double> TableValues(const IrrfRow& row) {
  std::vector<double> values;
  for (const IrrfBracket& b : row.brackets) {
    values.insert(values.end(), {b.limit, b.rate, b.deduction});
  }
  values.push_back(row.perDependant);
  return values;
}

std::vector<double> TableValues(const FamilyAllowanceRow& row) {
  return {row.limit1, row.quota1, row.limit2, row.quota2, row.quotaNoLimit};
}

InssRow InssRowFromValues(const std::vector<double>& values) {
  InssRow row{};
  for (size_t i = 0; i < 4; ++i) row.brackets[i] = {At(values, 2 * i), At(values, 2 * i + 1)};
  return row;
}

IrrfRow IrrfRowFromValues(const std::vector<double>& values) {
  IrrfRow row{};
  for (size_t i = 0; i < 5; ++i) {
    row.brackets[i] = {At(values, 3 * i), At(values, 3 * i + 1), At(values, 3 * i + 2)};
  }
  row.perDependant = At(values, 15);
  return row;
}

FamilyAllowanceRow FamilyAllowanceRowFromValues(const std::vector<double>& values) {
  return {0, At(values, 0), At(values, 1), At(values, 2), At(values, 3), At(values, 4)};
}

}  // namespace tv
