#include "payroll/legal_table_view.h"

#include "payroll/family_allowance.h"
#include "payroll/inss_table.h"
#include "payroll/irrf_table.h"
#include "payroll/minimum_wage.h"
#include "payroll/table_values.h"

namespace tv {
namespace {

constexpr int kRealFrom = 199407;

template <class Row>
LegalTableView ViewOf(RowList<Row> rows, const Row& row, const Date& competence) {
  return {TableValues(row), rows.Find(MonthKey(competence)) == nullptr};
}

}  // namespace

LegalTableView ViewLegalTable(LegalTable table, const Date& competence) {
  switch (table) {
    case LegalTable::kMinimumWage:
      return {{MonthKey(competence) < kRealFrom ? 0.0 : MinimumWage(competence)}, false};
    case LegalTable::kFamilyAllowance:
      return ViewOf(FamilyAllowanceRows(), FamilyAllowanceRowFor(competence), competence);
    case LegalTable::kInss:
      return ViewOf(InssRows(), InssRowFor(competence), competence);
    case LegalTable::kIrrfMonthly:
      return ViewOf(IrrfMonthlyRows(), IrrfRowFor(competence, kIrrfMonthly), competence);
    case LegalTable::kIrrfPlr:
      break;
  }
  return ViewOf(IrrfMonthlyRows(), IrrfRowFor(competence, kIrrfPlr), competence);
}

}  // namespace tv
