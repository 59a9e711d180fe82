#pragma once
// Fills a calculation context from the registers: the employer and worker
// records, the worker's dependants and leaves, and the payroll settings.
#include "payroll/receipt/calculation_context.h"

namespace tv {

// The context of `kind` for worker record `worker` of employer record
// `employer` in the competence. Fields that cannot be read stay empty.
CalculationContext ReadCalculationContext(long employer, long worker, const Date& competence,
                                          int kind);

}  // namespace tv
