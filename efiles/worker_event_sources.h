#pragma once
// What the worker events of an employer read from the registers: the
// employer's tables (envelope, transmitter and processes), its workers,
// their leaves (leave register, kind 100), the vacations of a year's
// vacation file, and the terminations (worker record and the final receipt
// of the leaving month).
#include <string>
#include <vector>

#include "efiles/admission_event.h"
#include "efiles/exposure_event.h"
#include "efiles/health_event.h"
#include "efiles/leave_event.h"
#include "efiles/payroll_event.h"
#include "efiles/table_event_sources.h"
#include "efiles/termination_event.h"
#include "efiles/toxicological_event.h"
#include "efiles/tsv_event.h"

namespace tv {

struct WorkerEventSources {
  EmployerTables tables;
  std::vector<EventWorker> workers;
  // The S-2200 on offer: every employee (category class 0) without a
  // leaving date, as the register of what was sent is not read yet.
  std::vector<AdmissionEventData> admissions;
  // S-2205 and S-2206 are offered for the same employees, on the clerk's
  // choice, with their data as the records hold them and this date of
  // change (the day the sources were read).
  std::string changeDate;
  // The workers without employment link (category classes 1 to 3): S-2300
  // and, on the clerk's choice, S-2306 for those without a leaving date,
  // S-2399 for those with one.
  std::vector<TsvEventData> tsvWorkers;
  // The S-2230 events on offer: each leave's start, the end of a leave that
  // has one, and the vacations of the year, in that order.
  std::vector<LeaveEventData> leaves;
  // The occupational health certificates (S-2220) of the year's health
  // file, the year of the vacations.
  std::vector<HealthCertificateData> certificates;
  // The working conditions (S-2240) of the same file.
  std::vector<ExposureEventData> exposures;
  // The toxicological exams (S-2221) of the same file.
  std::vector<ToxicologicalExamData> toxicologicalExams;
  // The employees (category class 0) with a leaving date and a cause.
  std::vector<TerminationEventData> terminations;
};

// Reads the worker events of the employer in record `employerRecord` of
// the employer register, with the vacations of the file of `vacationYear`;
// false when that record cannot be read.
bool ReadWorkerEventSources(long employerRecord, int vacationYear, WorkerEventSources& out);

// What the payroll events (group 3) of a competence read: the employer's
// tables and, per worker of the employer with a receipt of the competence
// or a payment in it, his receipts and payments.
struct PayrollEventSources {
  EmployerTables tables;
  std::vector<PayrollEventData> workers;
};

// The receipts of the competence (month 13: the thirteenth salary) and the
// payments made in it: receipts of the month before, of the month and, in
// December, of the thirteenth salary whose payment date falls in the
// month. False when the employer record cannot be read.
bool ReadPayrollEventSources(ui::Window* owner, long employerRecord, const Date& competence,
                             PayrollEventSources& out);

}  // namespace tv
