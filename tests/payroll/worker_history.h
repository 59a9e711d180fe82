#pragma once
// A worker's receipt model with stored receipts of earlier months and leave
// records, for the tests of the averages and the thirteenth salary.
#include <map>
#include <string>
#include <vector>

#include "payroll/entry_list.h"
#include "payroll/receipt/receipt_model.h"
#include "tests/payroll/competence.h"
#include "tests/payroll/file_bytes.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/payroll/payroll_folder.h"
#include "tests/payroll/worker_register_records.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

constexpr const char* kWorker = "00001";

struct Stored {
  int code;
  double amount;
  std::string reference = "";
};

// A leave record of the worker.
inline std::string Leave(const std::string& reason, const std::string& start,
                         const std::string& end) {
  return LeaveRecord(kWorker, reason, start, end);
}

class WorkerHistoryTest : public ShippedItemsTest {
 protected:

  // A final receipt of a monthly worker admitted before 2024, paid 3000,00.
  ReceiptModel Model(const Date& competence, std::vector<Stored> entries = {}) {
    ReceiptModel m;
    m.items = &items_;
    m.history = &history_;
    m.context.competence = competence;
    m.context.workerKey = kWorker;
    m.context.category = 101;
    m.context.admission = Date{2, 1, 2023};
    m.context.baseSalary = 3000.00;
    for (const Stored& e : entries) AddEntry(m, kRegisterKind, e.code, e.reference, e.amount, 0);
    return m;
  }

  // Files the worker's receipt of the competence; deductions are 600 and
  // the 6xx codes.
  void Store(const Date& competence, const std::vector<Stored>& entries, int type = kFinalReceipt) {
    StoredReceipt r;
    r.workerKey = kWorker;
    r.type = type;
    for (const Stored& s : entries) {
      ReceiptEntry e;
      e.code = s.code;
      e.kind = s.code >= 600 && s.code < 700 ? kDeduction : kEarning;
      e.amount = s.amount;
      e.reference = s.reference;
      r.entries.push_back(e);
    }
    history_.Put(competence, r);
  }

  ReceiptHistory history_;
};

}  // namespace tv::test
