#include "payroll/receipt/context_reader.h"

#include <string>

#include "payroll/employer_calendar.h"
#include "payroll/receipt/dependant_counts.h"
#include "payroll/receipt/worker_registers.h"
#include "platform/ui/utf8.h"
#include "registers/employer_register.h"
#include "registers/settings_register.h"
#include "registers/worker_register.h"
#include "store/record_file.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// Employer and worker fields the calculation reads beyond the named ones.
constexpr int kEmployerRoundingOption = 42;
constexpr int kEmployerFpas = 47;
constexpr int kEmployerPaymentOption = 51;
constexpr int kWorkerAdmission = 68;
constexpr int kWorkerCategory = 81;
constexpr int kWorkerWeeklyHours = 89;
constexpr int kWorkerLeaving = 100;
constexpr int kWorkerAcquisitionStart = 96;
constexpr size_t kWorkerKeyLength = 10;

// ReadEmployerField or ReadWorkerField.
using FieldReader = bool (*)(ui::Window*, sys::File*, long, std::string&, int, int);

// The fields of one record, through one open file.
class RecordFields {
 public:
  RecordFields(const char* file, FieldReader read, long n)
      : file_(OpenForRead(file)), read_(read), n_(n) {}

  std::string Text(int field) {
    std::string text;
    if (file_ && n_ >= 0) read_(nullptr, &file_, n_, text, field, 0);
    return text;
  }
  int Number(int field) { return static_cast<int>(LeadingInteger(Text(field))); }
  Date DateOf(int field) { return ParseDate(Text(field)); }

 private:
  sys::File file_;
  FieldReader read_;
  long n_;
};

void SetDependantCounts(CalculationContext& c, const std::vector<Dependant>& dependants) {
  const DependantCounts counts = CountDependants(dependants, c.competence);
  c.children = counts.children;
  c.irrfDependants = counts.irrfDependants;
}

// The worker's dependants, alimony, loans and leaves from the registers read
// for the run.
void FillFromRegisters(CalculationContext& c, const WorkerRegisters& r) {
  SetDependantCounts(c, r.Dependants(c.workerKey));
  c.alimony = AlimonyInCompetence(r.Alimony(c.workerKey), c.competence);
  c.loans = LoansDueIn(r.Loans(c.workerKey), c.competence);
  if (c.competence.month != kThirteenthMonth)
    c.leave = r.Leaves(c.workerKey).Count(c.competence.year, c.competence.month);
}

// The same from the register files, each read for the worker.
void FillFromFiles(CalculationContext& c) {
  SetDependantCounts(c, ReadWorkerDependants(c.workerKey));
  c.alimony = ReadWorkerAlimony(c.workerKey, c.competence);
  c.loans = ReadWorkerLoans(c.workerKey, c.competence);
  if (c.competence.month != kThirteenthMonth)
    c.leave = WorkerLeaveDays(c.workerKey, c.competence.year, c.competence.month);
}

}  // namespace

CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind, const WorkerRegisters* registers) {
  CalculationContext c;
  c.kind = kind;
  c.competence = competence;
  c.automatic = AutomaticCalculations();

  RecordFields e(kEmployerFile, ReadEmployerField, employer);
  c.classTrib = e.Number(kEmployerTaxClass);
  c.fpas = e.Number(kEmployerFpas);
  c.roundingOption = e.Number(kEmployerRoundingOption);
  c.paymentOption = e.Number(kEmployerPaymentOption);
  const EmployerCalendar calendar = ReadEmployerCalendar(employer);
  c.dsrOption = calendar.dsrOption;
  c.municipality = calendar.municipality;

  RecordFields w(kWorkerFile, ReadWorkerField, worker);
  const std::string code = w.Text(kWorkerCode);
  c.workerKey = TrimRight(ui::Utf8Prefix(code, kWorkerKeyLength));
  c.admission = w.DateOf(kWorkerAdmission);
  c.transfer = w.DateOf(kWorkerTransferDate);
  c.leaving = w.DateOf(kWorkerLeaving);
  c.acquisitionStart = w.DateOf(kWorkerAcquisitionStart);
  c.category = w.Number(kWorkerCategory);
  c.weeklyHours = w.Number(kWorkerWeeklyHours);
  c.salaryUnit = w.Number(kWorkerSalaryType);
  c.baseSalary = ParseAmount(w.Text(kWorkerBaseSalary), 2);
  if (c.workerKey.empty()) return c;

  c.registers = registers;
  if (registers) FillFromRegisters(c, *registers);
  else FillFromFiles(c);
  return c;
}

}  // namespace tv
