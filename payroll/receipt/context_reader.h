#pragma once
// Fills a calculation context from the registers: the employer and worker
// records, the worker's dependants and leaves, and the payroll settings.
#include "payroll/receipt/calculation_context.h"

namespace tv {

// The context of `kind` for worker record `worker` of employer record
// `employer` in the competence. Fields that cannot be read stay empty. The
// worker's dependants, alimony, loans and leaves come from `registers` when
// given (a run over many workers, which keeps them alive while it lasts),
// else from the register files.
CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind, const WorkerRegisters* registers = nullptr);

}  // namespace tv
