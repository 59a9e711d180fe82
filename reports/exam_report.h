#pragma once
// The medical exams due (command 213): for each active worker of the
// selected employer, the last occupational health certificate (ASO) of the
// health files of the working year and the year before, and the date the
// periodic exam falls due — twelve months after it, the shortest interval
// of NR-7 (7.5.8); with no certificate on file, the admission date.
#include "reports/report_table.h"
#include "store/session.h"

namespace tv {

ReportTable ExamDueTable(const Session& s);

}  // namespace tv
