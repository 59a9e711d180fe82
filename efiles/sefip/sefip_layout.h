#pragma once
// The records of SEFIP.RE, the file the government's SEFIP program imports
// ("Sefip.re" for the monthly declaration, "Grrf.re" for the termination
// deposit), declared as tables of the published layout 8.4: lines of 360
// characters ending in "*". docs/SEFIP_CAGED.md lists the same fields.
#include <vector>

#include "efiles/layout/fixed_layout.h"

namespace tv {

constexpr int kSefipLineLength = 360;

extern const RecordLayout kSefipHeader;        // 00, SEFIP mode
extern const RecordLayout kGrrfHeader;         // 00, GRRF mode
extern const RecordLayout kSefipCompany;       // 10, SEFIP mode
extern const RecordLayout kGrrfCompany;        // 10, GRRF mode
extern const RecordLayout kSefipCompanyExtra;  // 12
extern const RecordLayout kSefipWorker;        // 30
extern const RecordLayout kGrrfWorker;         // 40: the fields of 30
extern const RecordLayout kSefipMovement;      // 32
extern const RecordLayout kSefipTrailer;       // 90

// The records of each mode, for LayoutFile and the tests' reader.
const std::vector<const RecordLayout*>& SefipLayouts();
const std::vector<const RecordLayout*>& GrrfLayouts();

}  // namespace tv
