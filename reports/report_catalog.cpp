/*
 * Maps menu commands to declared reports through a fixed table. FindReport searches it in order
 * and returns a pointer into the static array, or null when no entry matches.
 */
#include "reports/report_catalog.h"

#include "reports/exam_report.h"
#include "reports/family_allowance_reports.h"
#include "reports/register_reports.h"
#include "reports/thirteenth_report.h"

namespace tv {
namespace {

// Commands 116 and 217 share WorkerTable under the same title. Because FindReport returns the
// first match, a command listed twice would only ever reach its first entry.
const ReportDef kReports[] = {
    {110, "Relação de Empregadores", false, EmployerTable},
    {116, "Relação de Trabalhadores", true, WorkerTable},
    {211, "13º Salário", true, ThirteenthTable},
    {212, "Previsão de Férias", true, VacationForecastTable},
    {213, "Exames Médicos a Vencer", true, ExamDueTable},
    {214, "Contratos por Prazo Determinado", true, FixedTermTable},
    {216, "Aniversariantes do Mês", true, BirthdayTable},
    {217, "Relação de Trabalhadores", true, WorkerTable},
    {242, "Termo de Responsabilidade", true, FamilyResponsibilityTable},
    {244, "Ficha de Salário Família", true, FamilyRecordTable},
};

}  // namespace

const ReportDef* FindReport(int command) {
  for (const ReportDef& r : kReports)
    if (r.command == command) return &r;
  return nullptr;
}

}  // namespace tv
