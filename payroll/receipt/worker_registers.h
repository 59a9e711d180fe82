#pragma once
// The records of the worker registers a receipt's calculation reads — the
// dependants and alimony beneficiaries (F13R1.DAT), the loans (F03R0.DAT)
// and the leaves (F21R1.DAT) — read in one pass of each file and kept by
// worker, for a run over many workers: each worker then costs a look-up
// instead of a pass over every file.
#include <string>
#include <unordered_map>
#include <vector>

#include "registers/worker_leaves.h"
#include "payroll/receipt/alimony_records.h"
#include "payroll/receipt/dependant_counts.h"
#include "payroll/receipt/worker_loans.h"

namespace tv {

struct CalculationContext;

class WorkerRegisters {
 public:
  // Every live record of the registers; a missing file has none.
  static WorkerRegisters Read();

  // The worker's records in file order, as the one-worker readers find
  // them: family dependants (kind 0), alimony records of every period,
  // loan records, leaves (kind 100). Empty when there are none.
  const std::vector<Dependant>& Dependants(const std::string& workerKey) const;
  const std::vector<AlimonyRecord>& Alimony(const std::string& workerKey) const;
  const std::vector<LoanRecord>& Loans(const std::string& workerKey) const;
  const WorkerLeaves& Leaves(const std::string& workerKey) const;

 private:
  // By owner key as RecordOwner gives it.
  template <typename T>
  using ByOwner = std::unordered_map<std::string, T>;

  ByOwner<std::vector<Dependant>> dependants_;
  ByOwner<std::vector<AlimonyRecord>> alimony_;
  ByOwner<std::vector<LoanRecord>> loans_;
  ByOwner<WorkerLeaves> leaves_;
};

// The leaves of the context's worker: from the registers the run read
// (CalculationContext::registers), else from the leave register.
WorkerLeaves ContextLeaves(const CalculationContext& c);

}  // namespace tv
