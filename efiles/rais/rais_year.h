#pragma once
// The employment relationships of a base year for the RAIS file: every
// worker of an employer employed at any day of the year, with the monthly
// remunerations and the thirteenth salary taken from the stored receipts of
// the year (each month's receipt file read once for the whole run), the
// leaves and the termination inside the year.
#include <string>
#include <vector>

#include "efiles/sefip/sefip_sources.h"
#include "payroll/receipt/receipt_history.h"
#include "payroll/receipt/receipt_model.h"
#include "text/dates.h"

namespace tv {

// A leave as record 2 declares it: the RAIS reason and the days inside the
// year.
struct RaisLeave {
  std::string reason;  // RAIS code, two digits
  Date start, end;     // cut to the base year
};

struct RaisRelationship {
  const WorkerData* worker = nullptr;
  double months[12] = {};        // FGTS base 1 of the final receipt of each month
  double thirteenthAdvance = 0;  // FGTS base 2 of the thirteenth-advance receipt
  int advanceMonth = 0;
  double thirteenthFinal = 0;  // FGTS base 2 of month 13 or of the termination receipt
  int finalMonth = 0;
  std::string leavingCause;       // RAIS code, empty when the worker stays
  std::vector<RaisLeave> leaves;  // at most three, in date order
  int leaveDays = 0;
};

// The competences a RAIS run reads: months 1 to 13 of the year.
std::vector<Date> RaisCompetences(int year);

// True when the worker was employed at some day of the year.
bool EmployedInYear(const WorkerData& w, int year);

// The relationships of the year of an employer's workers, in their order.
// `receipts` holds the competences of RaisCompetences(year).
std::vector<RaisRelationship> RelationshipsOfYear(const std::vector<WorkerData>& workers,
                                                  const ReceiptHistory& receipts,
                                                  const PayItemCatalog& items, int year);

// The RAIS termination cause of an eSocial Tabela 19 reason.
std::string RaisLeavingCause(const std::string& reason);
// The RAIS leave reason of an eSocial Tabela 18 reason; empty when RAIS does
// not declare it.
std::string RaisLeaveReason(const std::string& reason);

}  // namespace tv
