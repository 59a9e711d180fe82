#pragma once
// Fills a calculation context from the registers: the employer and worker
// records, the worker's dependants and leaves, and the payroll settings.
#include <string>

#include "payroll/receipt/calculation_context.h"

namespace tv {

// The context of `kind` for worker record `worker` of employer record
// `employer` in the competence. Fields that cannot be read stay empty. The
// worker's dependants, alimony, loans and leaves come from `registers` when
// given (a run over many workers, which keeps them alive while it lasts),
// else from the register files.
CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind, const WorkerRegisters* registers = nullptr);

// The part of a context that is the same for every worker of an employer.
struct EmployerPart {
  int classTrib = 0, fpas = 0, roundingOption = 0, paymentOption = 0;
  int dsrOption = 0, municipality = 0;
};

// Record n of the employer file: one read; all empty when it is missing.
EmployerPart ReadEmployerPart(long employer);
// Record n of the worker file in one read; shorter or empty as the file ends.
std::string ReadWorkerRecord(long worker);

// A context from what a run read before: the employer's part, the whole
// worker record and the setting "Cálculos trabalhistas automáticos". The
// same as ReadCalculationContext over the files those came from.
CalculationContext ContextOfWorker(const EmployerPart& employer, const std::string& workerRecord,
                                   bool automatic, const Date& competence, int kind,
                                   const WorkerRegisters* registers = nullptr);

}  // namespace tv
