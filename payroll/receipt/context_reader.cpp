#include "payroll/receipt/context_reader.h"

#include <string>

#include "payroll/employer_calendar.h"
#include "payroll/receipt/dependant_counts.h"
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

}  // namespace

CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind) {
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

  const DependantCounts counts = CountDependants(ReadWorkerDependants(c.workerKey), competence);
  c.children = counts.children;
  c.irrfDependants = counts.irrfDependants;
  c.alimony = ReadWorkerAlimony(c.workerKey, competence);
  c.loans = ReadWorkerLoans(c.workerKey, competence);
  if (competence.month != kThirteenthMonth)
    c.leave = WorkerLeaveDays(c.workerKey, competence.year, competence.month);
  return c;
}

}  // namespace tv
