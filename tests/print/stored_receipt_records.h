#pragma once
// Worker records and stored receipts for the tests that print the receipts
// of a competence.
#include <string>

#include "payroll/receipt/receipt_file.h"
#include "registers/worker_register.h"
#include "tests/registers/record_builder.h"

namespace tv::test {

inline std::string WorkerOf(const char* code, const char* name, const char* employer) {
  return BuildRecord(WorkerRegister(),
                     {{kWorkerCode, code}, {kWorkerName, name}, {kWorkerEmployer, employer}});
}

// A receipt record of the worker and type with one entry, item 001 of 1000.
inline std::string ReceiptOf(const char* worker, int type = 0) {
  StoredReceipt r;
  r.workerKey = worker;
  r.type = type;
  r.entries.push_back({});
  r.entries.back().code = 1;
  r.entries.back().amount = 1000;
  return ReceiptRecord(r);
}

}  // namespace tv::test
