#pragma once
// The tables of the register reports: employers, the selected employer's
// workers, the vacation forecast, the fixed-term contracts and birthdays.
#include "reports/report_table.h"
#include "store/session.h"

namespace tv {

ReportTable EmployerTable(const Session& s);
ReportTable WorkerTable(const Session& s);
// Active workers: the acquisition period under way (worker field 96, or the
// last anniversary of the admission), its end and the deadline to grant it
// (twelve months after the end).
ReportTable VacationForecastTable(const Session& s);
// Active workers whose contract has an end date (field 77), by that date,
// with the days left from the working date.
ReportTable FixedTermTable(const Session& s);
// Workers born in the working month, by day.
ReportTable BirthdayTable(const Session& s);

}  // namespace tv
