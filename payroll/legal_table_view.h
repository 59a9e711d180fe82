#pragma once
// What the table dialogs show for one competence: the row's values (controls
// 110 on) and whether they come from the override file, the only case in which
// the operator may edit and save them.
#include <vector>

#include "text/dates.h"

namespace tv {

enum class LegalTable { kMinimumWage, kFamilyAllowance, kInss, kIrrfMonthly, kIrrfPlr };

struct LegalTableView {
  std::vector<double> values;
  bool fromOverride = false;
};

// The minimum wage shows 0,00 for competences up to 06/1994 (before the Real).
LegalTableView ViewLegalTable(LegalTable table, const Date& competence);

}  // namespace tv
