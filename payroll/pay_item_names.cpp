#include "payroll/pay_item_names.h"

#include "payroll/pay_item_codes.h"
#include "payroll/salary_unit.h"

namespace tv {
namespace {

struct Name {
  int value;
  const char* text;
};

template <size_t N>
std::string Lookup(const Name (&table)[N], int value, const char* otherwise) {
  for (const Name& row : table)
    if (row.value == value) return row.text;
  return otherwise;
}

constexpr Name kUnits[] = {
    {'1', "horas"}, {'2', "dias"}, {'3', "meses"}, {'4', "quant"}, {'5', "%"}};
constexpr Name kSalaryUnits[] = {
    {kUnsetSalary, "mês"},      {kMonthlySalary, "mês"}, {kFortnightlySalary, "quinzenas"},
    {kWeeklySalary, "semanas"}, {kDailySalary, "dias"},  {kHourlySalary, "horas"},
    {kTaskSalary, "tarefas"}};
constexpr Name kBases[] = {{1, "Salário mínimo"},  {10, "Salário base"}, {23, "Sal + Ins + Per"},
                           {30, "Remuneração"},    {35, "Líquido (PA)"}, {46, "Média 6 meses"},
                           {50, "Média 12 meses"}, {53, "13º salário"},  {57, "Férias"},
                           {80, "Fixo"},           {95, "Automático"}};

}  // namespace

std::string UnitName(int code, char unit, int salaryUnit) {
  if (code == kHealthPlanItem) return "código da operadora";
  if (code == kLoanItem) return "código do empréstimo";
  if (code == kSalaryItem && unit == '4') return Lookup(kSalaryUnits, salaryUnit, "quant");
  return Lookup(kUnits, unit, "");
}

std::string BaseSelectorName(int baseSelector) { return Lookup(kBases, baseSelector, ""); }

}  // namespace tv
