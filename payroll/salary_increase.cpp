#include "payroll/salary_increase.h"

#include <algorithm>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt_opening.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "registers/worker_register.h"
#include "store/record_write.h"
#include "text/numbers.h"

namespace tv {
namespace {

// The record's bytes from the base salary up to, not including, its
// terminator.
constexpr size_t kBlockWithoutTerminator = kEntryBlockLength - 1;
constexpr char kCaption[] = "Aumento de Salário";

bool WorkerFileError(ui::Window* owner) {
  ui::MessageBox(owner, "Erro ao abrir arquivo de trabalhadores.", kCaption, ui::kIconError);
  return false;
}

}  // namespace

double IncreasedSalary(double current, double percent, double floor) {
  return Round2(std::max(current * (1 + percent / 100), floor));
}

bool WriteIncreasedSalary(ui::Window* owner, long employer, const WorkerRow& worker,
                          const Date& competence, double salary, const PayItemCatalog& items,
                          const WorkerRegisters& registers) {
  ReceiptModel m;
  m.items = &items;
  // The fixed items are for a whole month: outside a document no day is
  // taken out for the admission, leaves or vacation of the competence.
  m.context =
      ReadCalculationContext(employer, worker.record, competence, kOutsideDocument, &registers);
  m.context.baseSalary = salary;

  // The record is read again inside the file's writer gate: the fixed pay
  // items as they are now are recomputed, and a base salary another
  // workstation changed since the list was read is not overwritten.
  std::string record;
  sys::File file = OpenRecordInGate(kWorkerFile, kWorkerRecordLength, worker.record, record);
  if (!file) return WorkerFileError(owner);
  const EntryBlock now =
      ReadEntries(ui::Latin1ToUtf8(record.substr(kWorkerEntryBlockOffset, kEntryBlockLength)), 0);
  if (now.baseAmount != worker.fixed.baseAmount) {
    ui::MessageBox(owner, kChangedElsewhereText, kCaption, ui::kIconError);
    return false;
  }
  AddFixedEntries(m, now.entries);
  std::string block = WriteEntries({salary, m.entries});
  block.pop_back();  // the record keeps its own terminator
  const std::string text =
      ui::Latin1ToUtf8(record.substr(0, kWorkerEntryBlockOffset)) + block +
      ui::Latin1ToUtf8(record.substr(kWorkerEntryBlockOffset + kBlockWithoutTerminator));
  return RewriteInGate(owner, file, kWorkerRecordLength, worker.record, text, kCaption,
                       "Erro ao abrir arquivo de trabalhadores.");
}

}  // namespace tv
