#pragma once
// The records of Caged.m00, the monthly report of admissions and dismissals
// in the published layout "L2009": lines of 240 characters. Records A
// (declarer), B (establishment), C (movement) and Z (person responsible).
// docs/SEFIP_CAGED.md lists the same fields.
#include <vector>

#include "efiles/layout/fixed_layout.h"

namespace tv {

constexpr int kCagedLineLength = 240;

extern const RecordLayout kCagedDeclarer;       // A
extern const RecordLayout kCagedEstablishment;  // B
extern const RecordLayout kCagedMovement;       // C
extern const RecordLayout kCagedResponsible;    // Z

const std::vector<const RecordLayout*>& CagedLayouts();

}  // namespace tv
