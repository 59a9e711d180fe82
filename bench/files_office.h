#pragma once
// The office of the file benchmarks (SEFIP, RAIS, DIRF): employers with
// their workers, each worker with a final receipt in every competence given
// and one in ten with a leave in May 2025, written into the current folder.
#include <vector>

#include "text/dates.h"

namespace bench {

void WriteFilesOffice(int employers, int workersEach, const std::vector<tv::Date>& competences);

}  // namespace bench
