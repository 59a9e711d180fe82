// BOX260: loans and payroll-deductible credit.
#include "registers/loan_register.h"
#include "registers/worker_owned.h"
#include "registers/worker_registers.h"
#include "text/numbers.h"

namespace tv {
namespace {

bool CheckLoan(RegisterForm& form, ui::Dialog& d) {
  // An instalment that parses to zero or less is refused.
  if (ParseNumber(form.Text(d, kLoanInstalment)) <= 0)
    return RefuseField(form, d, "Informe o valor da parcela.", kLoanInstalment);
  // Only values above 100 are refused here: 100 passes and 100.01 does not.
  if (ParseNumber(form.Text(d, kLoanPercentage)) > 100)
    return RefuseField(form, d, "O percentual deve ser de 0 a 100.", kLoanPercentage);
  return true;
}

}  // namespace

void OpenLoanDialog(ui::Window* owner, Session& s) {
  OpenWorkerOwned(owner, s, LoanRegister(), "BOX260", kLoanWorker, CheckLoan);
}

std::vector<std::string> LoanLines(const Session& s, const std::string& reference) {
  // Each line shows the institution and the loan code of one of the worker's loans.
  return WorkerOwnedLines(LoanRegister(), kLoanWorker, s, reference,
                          {{kLoanInstitution, 43}, {kLoanCode, 6}});
}

}  // namespace tv
