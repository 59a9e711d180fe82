/*
 * Reads the dependant, loan and leave registers once each and groups their records by owner key,
 * so a run over many workers answers each worker with map look-ups. Lookups for a worker without
 * records return a shared empty value. ContextLeaves prefers the run's registers and otherwise
 * reads the worker's leaves directly.
 */
#include "payroll/receipt/worker_registers.h"

#include "payroll/receipt/calculation_context.h"
#include "registers/dependant_register.h"
#include "registers/leave_register.h"
#include "registers/loan_register.h"

namespace tv {
namespace {

template <typename T>
const T& Find(const std::unordered_map<std::string, T>& map, const RegisterDef& def,
              const std::string& ownerKey) {
  // A static empty value, so the returned reference stays valid after the call.
  static const T kNone{};
  // The key is built through OwnerFilter so it matches the form RecordOwner stored.
  const auto it = map.find(OwnerFilter(def, ownerKey).Key());
  return it == map.end() ? kNone : it->second;
}

}  // namespace

WorkerRegisters WorkerRegisters::Read() {
  WorkerRegisters r;
  const RegisterDef& dependants = DependantRegister();
  ForEachRecord(dependants, [&](const RecordView& v) {
    const int kind = DependantKindOf(v);
    // Dependant records of any other kind are dropped.
    if (kind == kDependantFamily) r.dependants_[RecordOwner(dependants, v)].push_back(DependantOf(v));
    if (kind == kDependantAlimony) r.alimony_[RecordOwner(dependants, v)].push_back(AlimonyOf(v));
    return true;
  });
  const RegisterDef& loans = LoanRegister();
  ForEachRecord(loans, [&](const RecordView& v) {
    r.loans_[RecordOwner(loans, v)].push_back(LoanOf(v));
    return true;
  });
  const RegisterDef& leaves = LeaveRegister();
  ForEachRecord(leaves, [&](const RecordView& v) {
    r.leaves_[RecordOwner(leaves, v)].Add(v);
    return true;
  });
  return r;
}

const std::vector<Dependant>& WorkerRegisters::Dependants(const std::string& workerKey) const {
  return Find(dependants_, DependantRegister(), workerKey);
}

const std::vector<AlimonyRecord>& WorkerRegisters::Alimony(const std::string& workerKey) const {
  return Find(alimony_, DependantRegister(), workerKey);
}

const std::vector<LoanRecord>& WorkerRegisters::Loans(const std::string& workerKey) const {
  return Find(loans_, LoanRegister(), workerKey);
}

const WorkerLeaves& WorkerRegisters::Leaves(const std::string& workerKey) const {
  // Leaves are looked up under the key OwnerKey builds from 3, kLeaveKind and the worker key, not
  // under the plain worker key.
  return Find(leaves_, LeaveRegister(), OwnerKey(3, kLeaveKind, workerKey));
}

WorkerLeaves ContextLeaves(const CalculationContext& c) {
  // Returns a copy in both cases.
  return c.registers ? c.registers->Leaves(c.workerKey) : WorkerLeaves::Read(c.workerKey);
}

}  // namespace tv
