#pragma once
// The employer block of the employer reports, from an employer record.
#include "print/report_window.h"

namespace tv {

ReportEmployer ReadReportEmployer(long employerRecord);

}  // namespace tv
