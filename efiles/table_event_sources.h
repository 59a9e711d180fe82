#pragma once
// What the table events of an employer read from the registers: the
// employer record (S-1000, S-1005, and S-1020 when it has no lotação), the
// responsible person (who transmits), the exemption certificate, the
// processes (S-1070 and the process groups of the others), the lotações
// tributárias (S-1020) and the pay items (S-1010).
#include <string>
#include <vector>

#include "efiles/employer_event.h"
#include "efiles/employer_process.h"
#include "efiles/establishment_event.h"
#include "efiles/lotation_event.h"
#include "efiles/pay_item_event.h"

namespace tv {

struct EmployerTables {
  EventEmployer employer;
  Transmitter transmitter;
  EmployerEventData employerData;
  EstablishmentEventData establishment;
  std::vector<EmployerProcess> processes;    // the employer's own and its workers'
  std::vector<LotationEventData> lotations;  // or the employer itself as "00001"
  std::vector<PayItemEventData> payItems;
};

// Reads the tables of the employer in record `employerRecord` of the
// employer register; false when that record cannot be read.
bool ReadEmployerTables(long employerRecord, EmployerTables& out);

}  // namespace tv
