#pragma once
// The payroll sheet of an employer: the stored final receipts of its workers
// in one competence or a range of competences, per worker with the entries
// and the net, the totals by pay item, the bases and the employer's charges.
#include <map>
#include <string>
#include <vector>

#include "payroll/receipt/receipt_bases.h"
#include "payroll/receipt/receipt_history.h"
#include "payroll/receipt/receipt_model.h"
#include "payroll/sheet/employer_charges.h"
#include "text/dates.h"

namespace tv {

struct SheetWorker {
  std::string key;
  std::string name;
  int category = 0;  // worker field 81
};

struct WorkerSheet {
  SheetWorker worker;
  Date competence;
  std::vector<ReceiptEntry> entries;  // descriptions and incidences from the catalog
  ReceiptTotals totals;
};

struct ItemTotal {
  int code = 0;
  int kind = kEarning;
  std::string description;
  int receipts = 0;  // how many receipts hold the item
  double amount = 0;
};

struct PayrollSheet {
  std::vector<WorkerSheet> receipts;  // by competence, then in the order of the workers
  std::map<int, ItemTotal> items;     // by pay item code
  double earnings = 0, deductions = 0, net = 0;
  ReceiptBases bases;  // the sums of the receipts' bases
  double fgtsBase = 0, inssWorkerBase = 0, irrfBase = 0;
  EmployerCharges charges;
};

// Builds the sheet from the final receipts the history holds for the
// workers in the competences (loaded by the caller).
PayrollSheet BuildPayrollSheet(const std::vector<SheetWorker>& workers,
                               const std::vector<Date>& competences,
                               const ReceiptHistory& history, const PayItemCatalog& catalog,
                               const ChargeSettings& settings);

}  // namespace tv
