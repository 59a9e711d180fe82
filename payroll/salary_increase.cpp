#include "payroll/salary_increase.h"

#include <algorithm>

#include "payroll/receipt/context_reader.h"
#include "payroll/receipt_opening.h"
#include "platform/ui/message_box.h"
#include "registers/worker_register.h"
#include "store/record_file.h"
#include "text/numbers.h"

namespace tv {
namespace {

// The record's bytes from the base salary up to, not including, its
// terminator.
constexpr size_t kBlockWithoutTerminator = kEntryBlockLength - 1;

bool WorkerFileError(ui::Window* owner) {
  ui::MessageBox(owner, "Erro ao abrir arquivo de trabalhadores.", "Aumento de Salário",
                 ui::kIconError);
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
  AddFixedEntries(m, worker.fixed.entries);

  std::string record(kWorkerRecordLength, ' ');
  {
    sys::File in = OpenForRead(kWorkerFile);
    if (!in || !in.Seek(static_cast<int64_t>(worker.record) * kWorkerRecordLength) ||
        in.Read(record.data(), record.size()) != record.size())
      return WorkerFileError(owner);
  }
  record.replace(kWorkerEntryBlockOffset, kBlockWithoutTerminator,
                 WriteEntries({salary, m.entries}).substr(0, kBlockWithoutTerminator));
  long n = worker.record;
  sys::File out = fopen3(kWorkerFile, kWorkerRecordLength, n, 0, 0);
  if (!out) return WorkerFileError(owner);
  out.Write(record);
  return out.Close() || WorkerFileError(owner);
}

}  // namespace tv
