#pragma once
// The worker's acquisition periods as the vacation records use them: the
// days already granted for a period and the start of the next one (worker
// field 96).
#include <string>

#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

// The days (vacation plus abono) of the worker's vacations for the
// acquisition period that starts on `acquisitionStart`, in the files of
// the admission year to the year after `currentYear`; the vacation
// `exceptYear`/`exceptRecord` (the one being edited) left out.
int GrantedDays(const std::string& workerKey, const Date& acquisitionStart, int admissionYear,
                int currentYear, int exceptYear = 0, long exceptRecord = -1);

// The worker's next acquisition start becomes the day after
// `acquisitionEnd`, unless the stored one is already later.
bool AdvanceAcquisitionPeriod(ui::Window* owner, long workerRecord, const Date& acquisitionEnd);

// After a deletion: the next acquisition start becomes the day after the
// latest acquisition end among the worker's remaining vacations (the files
// of the current year back to the admission year), or the admission date
// when none remains.
bool RescanAcquisitionPeriod(ui::Window* owner, long workerRecord, const std::string& workerKey,
                             const Date& admission, int currentYear);

}  // namespace tv
