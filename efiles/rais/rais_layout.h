#pragma once
// The records of the RAIS file (Rais.dec) as field tables: 0 the declaring
// responsible party, 1 an establishment, 2 an employment relationship of the
// base year, 9 the closing counts. Every record is 584 characters and opens
// with the sequence over all records, an inscription, a prefix and the
// record type at position 23. The same tables are the page docs/RAIS.md.
#include <vector>

#include "efiles/layout/fixed_layout.h"

namespace tv {

extern const RecordLayout kRaisResponsible;    // record 0
extern const RecordLayout kRaisEstablishment;  // record 1
extern const RecordLayout kRaisRelationship;   // record 2
extern const RecordLayout kRaisClosing;        // record 9

// The four records, for the check of the written file.
const std::vector<const RecordLayout*>& RaisLayouts();

// Record 2 keeps twelve monthly remunerations ("remuneracao_01" ...) and
// three leave periods ("afastamento_1_motivo" ...): the field names of one.
std::string RaisMonthField(int month);
std::string RaisLeaveField(int period, const char* part);  // "motivo", "inicio", "fim"

}  // namespace tv
