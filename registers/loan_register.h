#pragma once
// The loan register "F03R0.DAT": 455-byte records of 16 fields, the loans
// and payroll-deductible credit (eConsignado) of workers, edited in BOX260.
// The worker key is the first 10 characters; field 1 is the loan's code,
// which the receipt shows as the reference of its instalment.
#include "registers/register_def.h"

namespace tv {

constexpr const char* kLoanFile = "F03R0.DAT";
constexpr int kLoanRecordLength = 455;

enum LoanField : int {
  kLoanWorker = 0,
  kLoanCode = 1,
  kLoanContract = 2,
  kLoanInstitution = 4,
  kLoanKindField = 5,
  kLoanFirstInstalment = 6,
  kLoanInstalments = 7,
  kLoanInstalment = 8,
  kLoanPercentage = 9,
  kLoanBalance = 10,
  kLoanSettled = 12,
};

const RegisterDef& LoanRegister();

}  // namespace tv
