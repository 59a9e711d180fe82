#pragma once
// BOX201 with its fixed pay items and "&Imprimir" (330), which prints the
// employment contract of the saved worker (form 311: "[B311A]", the
// section of the contract type and of the early-termination clause, and
// "[B311C]").
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// The chained contract sections of a worker record: contract type (field
// 76) and "1" when its notice option (field 45) is "2" (the fixed-term
// contract with the clause of art. 481), else "0".
void ContractChoice(long workerRecord, int& contractType, bool& clause);

// The shell's register table opens workers with this.
void OpenWorkerWithForms(ui::Window* owner, Session& s);

}  // namespace tv
