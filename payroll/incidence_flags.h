#pragma once
// The incidence flags of a pay item: one character each, derived from its
// register record when the item is looked up. They decide which bases of a
// receipt an entry enters.
#include <string>

#include "text/dates.h"

namespace tv {

struct IncidenceFlags {
  char unit = '0';          // register field 6, copied
  char fgts = '0';          // "1" monthly, "2" thirteenth salary, "R" termination FGTS base
  char inssEmployer = '0';  // "1" monthly, "2" thirteenth salary, "3" vacation
  char inssWorker = '0';    // "1" monthly, "2" thirteenth salary, "3" vacation
  char irrf = '0';          // "1" monthly ... "4" PLR, "Z" and "A" to "E" exempt kinds
  char dsr = '0';           // register field 13, copied
  char variable = '0';      // register field 14, copied

  bool operator==(const IncidenceFlags& o) const;
};

// The register fields the flags come from, as stored.
struct IncidenceSource {
  int code = 0;
  std::string unit, codIncFgts, codIncCp, codIncIrrf, dsr, variable;
};

// The flags of an item in a competence (month and year count): the
// maternity-pay codes 21, 22, 25, 26 enter the employer base only before
// 11/2020, and item 405 enters both INSS bases up to 05/2016.
IncidenceFlags DeriveIncidenceFlags(const IncidenceSource& source, const Date& competence);

}  // namespace tv
