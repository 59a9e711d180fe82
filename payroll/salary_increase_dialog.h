#pragma once
// BOX210 "Aumento de Salário" (command 210): the selected employer's
// workers with their current and new base salary ("Salário atual",
// "Salário novo") from a percentage ("Pe&rcentual:") and a floor ("Pis&o
// R$:"); "&Aumentar" writes the new salaries of the chosen lines with their
// fixed pay items computed again, then "Aumentado salário de %d
// trabalhadores.". Workers of the variable salary unit, whose base salary
// stays 0, and workers gone before the working month are not listed.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kIncreasePercent = 102;
constexpr int kIncreaseFloor = 103;
constexpr int kIncreaseCompute = 104;
constexpr int kIncreaseList = 400;
constexpr int kIncreaseCount = 150;
constexpr int kIncreaseApply = 300;

long RunSalaryIncreaseDialog(ui::Window* owner, Session& s);

}  // namespace tv
