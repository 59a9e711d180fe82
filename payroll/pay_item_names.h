#pragma once
// The names the program shows beside a pay item: the unit of an entry's
// reference and the name of a base selector.
#include <string>

namespace tv {

// The unit shown next to an entry's reference: "horas", "dias", "meses",
// "quant", "%" or nothing by register unit; item 001 of unit "4" follows the
// worker's salary unit ("mês", "quinzenas", "semanas", "dias", "horas",
// "tarefas"); items 633 and 676 name what their reference holds.
std::string UnitName(int code, char unit, int salaryUnit);

// "Salário mínimo" (01), "Salário base" (10), ... "Automático" (95); empty
// for any other value.
std::string BaseSelectorName(int baseSelector);

}  // namespace tv
