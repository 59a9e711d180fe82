#pragma once
// The generator of the month's receipts, without any window: for every
// worker of the chosen employers it opens the stored receipt (or a new
// one), applies what the operator asked for, recalculates and saves.
#include <functional>
#include <string>
#include <vector>

#include "payroll/generator/import_file.h"
#include "payroll/receipt/save_receipt.h"
#include "platform/ui/window.h"

namespace tv {

// "Gerad&o:" (control 106): what becomes of a receipt already stored.
enum ExistingReceipts : int {
  kSkipExisting = 0,     // a stored receipt with more than advances is left alone
  kKeepExisting = 1,     // its entries are kept and recalculated
  kDiscardExisting = 2,  // its entries and base salary give way to the worker's
};

// "&Conteúdo:" (control 107).
enum ReceiptContent : int {
  kFinalContent = 0,
  kAdvanceContent = 1,
  kThirteenthAdvanceContent = 3,
};

struct EmployerChoice {
  long record = -1;
  std::string key;
};

struct GeneratorInput {
  Date competence;
  Date paymentDate;  // for receipts without one
  std::vector<EmployerChoice> employers;
  int existing = kSkipExisting;
  int content = kFinalContent;
  int item = 0;               // an item to enter on every receipt, 0 none
  std::string itemReference;  // for 350: the percentage of the advance
  std::vector<ImportLine> imports;
  std::string importPath;  // the entries file the lines come from, for messages
  CompetenceLimitCheck competenceLimit = nullptr;
};

struct GeneratorResult {
  int generated = 0;
  int skipped = 0;  // stored receipts left alone under kSkipExisting
  int failed = 0;  // receipts not written: write errors and bad data
  bool interrupted = false;  // Esc stopped the run between two workers
  bool refused = false;      // a check before the run refused it: nothing was written
  std::vector<std::string> problems;  // what was wrong with the receipts not written
};

// Called before each worker with the workers done and the total; false
// stops the run (between two workers, never inside a receipt).
using GeneratorProgress = std::function<bool(int done, int total)>;

// The receipt type of a content.
int ContentReceiptType(int content);

// The payment date proposed for the competence and content: the 5th of the
// next month for a final receipt, otherwise the last day allowed.
Date ProposedPaymentDate(const Date& competence, int content);

// Checks the competence limits and the payment date, loads the receipts of
// the year and the year before once (refused after a message when a receipt
// file is damaged: nothing is written) and the worker registers the
// calculation reads (dependants, alimony, loans, leaves), then for each
// worker of the employers, live, admitted by the end of the competence and
// not gone before it (an import line for a worker not among them refuses
// the run after a message naming its line): the stored receipt of the key or a new one, the rule
// of `existing`, the fixed pay items (final receipts), the chosen item, the
// thirteenth-salary entries, the carried negative net and rounding, the
// import lines of the worker (amount 0 removes the item), the
// recalculation and the save. A stored receipt naming a pay item that no
// longer exists and a worker without base salary are not written: counted
// as failed, with the reason in `problems`.
GeneratorResult GenerateReceipts(ui::Window* owner, const GeneratorInput& in,
                                 const GeneratorProgress& progress);

// "Recibos gerados: %d", then "\n\nRecibos pulados por já estarem gerados:
// %d" when some were skipped and "\n\nRecibos com erro para gravar: %d" when
// some failed.
std::string GeneratorSummary(const GeneratorResult& result);

}  // namespace tv
