#pragma once
// The salary increase: a worker's new base salary and its fixed pay items
// computed again on it, written back into the worker record.
#include "payroll/generator/worker_roster.h"
#include "payroll/receipt/receipt_model.h"
#include "payroll/receipt/worker_registers.h"
#include "platform/ui/window.h"

namespace tv {

// new = max(current x (1 + percent / 100), floor), rounded to cents (half
// away from zero, Round2). A negative percentage lowers the salary; the
// floor still holds.
double IncreasedSalary(double current, double percent, double floor);

// Writes `salary` as the base salary of the worker (field 114) and the
// worker's fixed pay items computed again on it (field 115) over worker
// record `worker.record`, in one write, for the calculation context of the
// employer record and competence, with the pay items and worker registers
// the run read once. False after "Erro ao abrir arquivo de
// trabalhadores." (caption "Aumento de Salário") when the worker file cannot
// be opened or written.
bool WriteIncreasedSalary(ui::Window* owner, long employer, const WorkerRow& worker,
                          const Date& competence, double salary, const PayItemCatalog& items,
                          const WorkerRegisters& registers);

}  // namespace tv
