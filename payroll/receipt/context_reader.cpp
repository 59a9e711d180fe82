/*
 * Builds a CalculationContext from fixed-width record text. The employer part is read once from
 * the employer record. The worker part is parsed from the worker record, and ContextOfWorker joins
 * both with the competence and the kind. ReadCalculationContext runs the whole chain from the
 * files for a single worker. Fields are sliced through RecordFields, so a short or missing record
 * yields empty fields rather than failing. The worker's dependants, alimony, loans and leaves then
 * come from a preloaded WorkerRegisters when one is given, otherwise from the register files, and
 * are narrowed to the competence.
 */
#include "payroll/receipt/context_reader.h"

#include <string>

#include "payroll/employer_calendar.h"
#include "payroll/receipt/dependant_counts.h"
#include "payroll/receipt/worker_registers.h"
#include "platform/ui/utf8.h"
#include "registers/employer_register.h"
#include "registers/settings_register.h"
#include "registers/worker_register.h"
#include "store/field_text.h"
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

// The fields of one record read before; those beyond its end are empty.
class RecordFields {
 public:
  // Only a reference to the record text is kept, so a RecordFields must not outlive the string it
  // was built on.
  RecordFields(const std::string& record, const RegisterDef& def)
      : record_(record), widths_(def.Widths()) {}

  std::string Text(int field) const {
    if (field < 0 || field >= widths_.count || widths_[field] < 0) return {};
    const size_t offset = static_cast<size_t>(widths_.OffsetOf(field));
    const size_t width = static_cast<size_t>(widths_[field]);
    // A record cut short by the end of the file gives empty text for any field that does not fit
    // whole, never a partial field.
    if (offset + width > record_.size()) return {};
    return FieldText(record_.data() + offset, width);
  }
  int Number(int field) const { return static_cast<int>(LeadingInteger(Text(field))); }
  Date DateOf(int field) const { return ParseDate(Text(field)); }

 private:
  const std::string& record_;
  FieldWidths widths_;
};

// Record n of a register's file in one read: shorter when the file ends
// inside it, empty when there is none.
std::string ReadRecord(const RegisterDef& def, long n) {
  // The buffer is sized to a full record before reading and then shrunk to the bytes actually
  // read.
  std::string record(static_cast<size_t>(def.recordLength), ' ');
  sys::File file = OpenForRead(def.file);
  // A negative record number, a file that will not open or a failed seek all return an empty
  // string, which RecordFields reads as all fields empty.
  if (n < 0 || !file || !file.Seek(static_cast<int64_t>(n) * def.recordLength)) return {};
  record.resize(file.Read(record.data(), record.size()));
  return record;
}

void SetDependantCounts(CalculationContext& c, const std::vector<Dependant>& dependants) {
  const DependantCounts counts = CountDependants(dependants, c.competence);
  c.children = counts.children;
  c.irrfDependants = counts.irrfDependants;
}

// The worker's dependants, alimony, loans and leaves from the registers read
// for the run.
void FillFromRegisters(CalculationContext& c, const WorkerRegisters& r) {
  // The run's lists cover every period, so alimony and loans are narrowed to the competence here,
  // while the dependant counting applies its own period check.
  SetDependantCounts(c, r.Dependants(c.workerKey));
  c.alimony = AlimonyInCompetence(r.Alimony(c.workerKey), c.competence);
  c.loans = LoansDueIn(r.Loans(c.workerKey), c.competence);
  // Month 13 has no calendar month to count leaves in, so c.leave keeps its default.
  if (c.competence.month != kThirteenthMonth)
    c.leave = r.Leaves(c.workerKey).Count(c.competence.year, c.competence.month);
}

// The same from the register files, each read for the worker.
void FillFromFiles(CalculationContext& c) {
  // Each reader scans its register file for this worker's key. ReadWorkerAlimony already keeps
  // only the records valid in the competence.
  SetDependantCounts(c, ReadWorkerDependants(c.workerKey));
  c.alimony = ReadWorkerAlimony(c.workerKey, c.competence);
  c.loans = ReadWorkerLoans(c.workerKey, c.competence);
  if (c.competence.month != kThirteenthMonth)
    c.leave = WorkerLeaveDays(c.workerKey, c.competence.year, c.competence.month);
}

}  // namespace

CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind, const WorkerRegisters* registers) {
  // Every call goes back to the employer and worker files and reads the automatic-calculations
  // setting afresh.
  return ContextOfWorker(ReadEmployerPart(employer), ReadWorkerRecord(worker),
                         AutomaticCalculations(), competence, kind, registers);
}

EmployerPart ReadEmployerPart(long employer) {
  const std::string record = ReadRecord(EmployerRegister(), employer);
  const RecordFields e(record, EmployerRegister());
  EmployerPart part;
  part.classTrib = e.Number(kEmployerTaxClass);
  part.fpas = e.Number(kEmployerFpas);
  part.roundingOption = e.Number(kEmployerRoundingOption);
  part.paymentOption = e.Number(kEmployerPaymentOption);
  // The DSR option and the municipality come from the employer calendar, which parses the whole
  // record rather than going through RecordFields.
  const EmployerCalendar calendar = EmployerCalendarOf(record);
  part.dsrOption = calendar.dsrOption;
  part.municipality = calendar.municipality;
  return part;
}

std::string ReadWorkerRecord(long worker) { return ReadRecord(WorkerRegister(), worker); }

CalculationContext ContextOfWorker(const EmployerPart& employer, const std::string& workerRecord,
                                   bool automatic, const Date& competence, int kind,
                                   const WorkerRegisters* registers) {
  CalculationContext c;
  c.kind = kind;
  c.competence = competence;
  c.automatic = automatic;
  c.classTrib = employer.classTrib;
  c.fpas = employer.fpas;
  c.roundingOption = employer.roundingOption;
  c.paymentOption = employer.paymentOption;
  c.dsrOption = employer.dsrOption;
  c.municipality = employer.municipality;

  const RecordFields w(workerRecord, WorkerRegister());
  const std::string code = w.Text(kWorkerCode);
  // The key is the code field cut to kWorkerKeyLength by ui::Utf8Prefix, with trailing spaces
  // removed.
  c.workerKey = TrimRight(ui::Utf8Prefix(code, kWorkerKeyLength));
  c.admission = w.DateOf(kWorkerAdmission);
  c.transfer = w.DateOf(kWorkerTransferDate);
  c.leaving = w.DateOf(kWorkerLeaving);
  c.acquisitionStart = w.DateOf(kWorkerAcquisitionStart);
  c.category = w.Number(kWorkerCategory);
  c.weeklyHours = w.Number(kWorkerWeeklyHours);
  c.salaryUnit = w.Number(kWorkerSalaryType);
  c.baseSalary = ParseAmount(w.Text(kWorkerBaseSalary), 2);
  // Without a worker key nothing ties the worker to dependant, loan or leave records. The counts,
  // alimony, loans, leave and the registers pointer therefore stay at their defaults.
  if (c.workerKey.empty()) return c;

  // The context keeps the pointer, so the WorkerRegisters must stay alive for as long as the
  // context is used.
  c.registers = registers;
  if (registers) FillFromRegisters(c, *registers);
  else FillFromFiles(c);
  return c;
}

}  // namespace tv
