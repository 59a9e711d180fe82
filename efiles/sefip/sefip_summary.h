#pragma once
// SomaGfip: the worker lines of a company for the worker records, built from
// the receipts stored for the competence (the receipt file read once for
// every company of the run) and the worker's leaves and leaving.
#include <string>
#include <vector>

#include "efiles/sefip/sefip_sources.h"
#include "payroll/receipt/receipt_history.h"
#include "payroll/receipt/receipt_model.h"
#include "text/dates.h"

namespace tv {

// A record 32 of the worker.
struct SefipMovement {
  std::string code;
  Date date;
};

// One worker as records 30/40 and 32 declare it.
struct GfipLine {
  const WorkerData* worker = nullptr;
  int category = 1;                // SEFIP category
  double remuneration = 0;         // FGTS base 1 of the final receipt
  double thirteenth = 0;           // FGTS base 2
  double deducted = 0;             // INSS withheld (500 to 509), for multiple links
  double inssBase = 0;             // employer INSS base 1
  double thirteenthBase = 0;       // employer INSS base 2
  double familyAllowance = 0;      // item 251
  double maternityPay = 0;         // item 234
  double maternityThirteenth = 0;  // item 343
  bool multipleLinks = false;      // the receipt brings another link's base (962/963)
  bool ownBase = false;            // a leave code of the competence asks for the base
  std::vector<SefipMovement> movements;
};

// The company's lines, sorted as the layout asks (PIS, admission, category):
// every worker of the company with a final receipt in the competence
// (month 13: the thirteenth-salary file) or a movement in it. Workers whose
// category SEFIP does not take are left out. `receipts` holds the
// competence's receipts; `items` gives the entries their incidences.
std::vector<GfipLine> SomaGfip(const std::vector<WorkerData>& workers,
                               const ReceiptHistory& receipts, const PayItemCatalog& items,
                               const Date& competence);

// The company totals the dialog shows for the selected company.
struct GfipTotals {
  long workers = 0;            // control 133
  double remuneration = 0;     // control 134: remuneration without thirteenth
  double familyAllowance = 0;  // control 135
  double maternityPay = 0;     // control 136
  double thirteenth = 0;       // control 137
  double deducted = 0;         // control 138
  double maternityThirteenth = 0;
};
GfipTotals SumGfip(const std::vector<GfipLine>& lines);

}  // namespace tv
