#pragma once
// Bringing a worker's receipt into a model: the calculation context from the
// registers, then the stored receipt of the worker, competence and type, or
// a new one with the worker's fixed pay items. The receipt dialog and the
// generator open receipts the same way.
#include <string>
#include <vector>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/window.h"

namespace tv {

struct OpenedReceipt {
  bool stored = false;  // the file held a receipt of the key
  int unknownItem = 0;  // the first code of the stored receipt missing from the catalog
};

// Fills m (its catalog and history stay) for worker record `worker` of
// employer record `employer`: the context, and the stored receipt of the
// key, read from m.history when it holds the competence, else from the
// receipt file. False after a message when the file cannot be read.
// `registers`: as ReadCalculationContext takes them.
bool OpenReceipt(ui::Window* owner, ReceiptModel& m, long employer, long worker,
                 const Date& competence, int type, OpenedReceipt& opened,
                 const WorkerRegisters* registers = nullptr);
// The same over a context made before (a run builds it from what it read
// once).
bool OpenReceipt(ui::Window* owner, ReceiptModel& m, CalculationContext context, int type,
                 OpenedReceipt& opened);

// Adds fixed pay items to the model: each amount is computed again from the
// item, its reference and the model's base salary; an item whose
// calculation gives nothing (a typed amount, a unit without calculation)
// keeps its stored amount. A month-13 receipt holds the thirteenth salary
// alone, taxed apart from the month's pay (RIR/2018 art. 700): of the fixed
// items it takes only those month 13 allows, and the INSS base taxed
// elsewhere in the month (962) as the one of the thirteenth salary (963).
void AddFixedEntries(ReceiptModel& m, const std::vector<ReceiptEntry>& fixed);

// The first code of the entries that the catalog does not hold; 0 when
// every one is there.
int UnknownPayItem(const PayItemCatalog& items, const std::vector<ReceiptEntry>& entries);

// "O recibo do trabalhador %s tem a rubrica %03d, que não existe no
// cadastro de rubricas."
std::string UnknownPayItemText(const std::string& workerKey, int code);

}  // namespace tv
