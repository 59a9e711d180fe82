#pragma once
// What the worker events of an employer read from the registers: the
// employer's tables (envelope, transmitter and processes), its workers,
// their leaves (leave register, kind 100), the vacations of a year's
// vacation file, and the terminations (worker record and the final receipt
// of the leaving month).
#include <string>
#include <vector>

#include "efiles/leave_event.h"
#include "efiles/termination_event.h"
#include "efiles/table_event_sources.h"

namespace tv {

struct WorkerEventSources {
  EmployerTables tables;
  std::vector<EventWorker> workers;
  // The S-2230 events on offer: each leave's start, the end of a leave that
  // has one, and the vacations of the year, in that order.
  std::vector<LeaveEventData> leaves;
  // The workers with a leaving date and a cause.
  std::vector<TerminationEventData> terminations;
};

// Reads the worker events of the employer in record `employerRecord` of
// the employer register, with the vacations of the file of `vacationYear`;
// false when that record cannot be read.
bool ReadWorkerEventSources(long employerRecord, int vacationYear, WorkerEventSources& out);

}  // namespace tv
