#pragma once
// Records of the registers a receipt's calculation reads for one worker —
// dependants, alimony beneficiaries, leaves and loans — for fixtures and
// benchmarks.
#include <string>

#include "payroll/stored_entries.h"
#include "registers/dependant_register.h"
#include "registers/leave_register.h"
#include "registers/loan_register.h"
#include "registers/worker_register.h"
#include "tests/registers/record_builder.h"

namespace tv::test {

// A live worker of `employer` admitted on `admission`, paid monthly, whose
// one fixed pay item is the salary (item 001).
inline std::string SalariedWorkerRecord(const std::string& code, const std::string& employer,
                                        double salary, const std::string& admission) {
  constexpr int kAdmission = 68;
  ReceiptEntry salaryItem;
  salaryItem.code = 1;
  salaryItem.reference = "1";
  salaryItem.amount = salary;
  const std::string block = WriteEntries({salary, {salaryItem}}).substr(0, 619);
  return BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                        {kWorkerName, "TRABALHADOR " + code},
                                        {kWorkerEmployer, employer},
                                        {kAdmission, admission},
                                        {kWorkerSalaryType, "1"},
                                        {kWorkerBaseSalary, block.substr(0, 18)},
                                        {kWorkerFixedEntries, block.substr(18)}});
}

// A family dependant (kind 0) born on `birth`, counted for the family
// allowance and IRRF as the flags say; `ageRule` as field 7.
inline std::string FamilyDependantRecord(const std::string& worker, const std::string& birth,
                                         bool familyAllowance, bool irrf,
                                         const std::string& ageRule = "0") {
  return BuildRecord(DependantRegister(), {{kDependantKind, "0"},
                                           {kDependantCode, "00001"},
                                           {kDependantBirth, birth},
                                           {kDependantAgeRule, ageRule},
                                           {kDependantFamilyAllowance, familyAllowance ? "1" : "0"},
                                           {kDependantIrrf, irrf ? "1" : "0"},
                                           {kDependantWorker, worker}});
}

// An alimony beneficiary (kind 1): `percentage` of the net of the monthly
// pay, valid until `until` (empty: no limit).
inline std::string AlimonyBeneficiaryRecord(const std::string& worker,
                                            const std::string& percentage,
                                            const std::string& until = "") {
  return BuildRecord(DependantRegister(), {{kDependantKind, "1"},
                                           {kDependantCode, "00002"},
                                           {kDependantUntil, until},
                                           {kDependantPercentage, percentage},
                                           {kDependantBase, "35"},
                                           {24, "1"},
                                           {kDependantWorker, worker}});
}

// A temporary leave (kind 100); `end` empty: without end.
inline std::string LeaveRecord(const std::string& worker, const std::string& reason,
                               const std::string& start, const std::string& end) {
  return BuildRecord(LeaveRegister(), {{kLeaveKindField, "100"},
                                       {kLeaveWorker, worker},
                                       {kLeaveNumber, "000001"},
                                       {kLeaveReason, reason},
                                       {kLeaveStart, start},
                                       {kLeaveEnd, end}});
}

// A payroll loan of `instalments` instalments of `instalment` from `first`.
inline std::string PayrollLoanRecord(const std::string& worker, const std::string& code,
                                   const std::string& first, const std::string& instalments,
                                   const std::string& instalment) {
  return BuildRecord(LoanRegister(), {{kLoanWorker, worker},
                                      {kLoanCode, code},
                                      {kLoanFirstInstalment, first},
                                      {kLoanInstalments, instalments},
                                      {kLoanInstalment, instalment},
                                      {kLoanPercentage, "35,00"},
                                      {kLoanBalance, "5.000,00"}});
}

}  // namespace tv::test
