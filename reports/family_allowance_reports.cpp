/*
 * Builds both family-allowance forms from one pass over the dependant file. EntitledChildren
 * groups, by owner key, the children that the working month counts as entitled.
 * ForEachWorkerWithChildren then walks the selected employer's workers without a leaving date and
 * hands each worker that has such children, together with them, to the table builder.
 */
#include "reports/family_allowance_reports.h"

#include <map>

#include "payroll/competence_updown.h"
#include "payroll/family_allowance.h"
#include "payroll/receipt/dependant_counts.h"
#include "registers/dependant_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "reports/employer_workers.h"
#include "text/dates.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Field 81 of the worker register, "Categoria".
constexpr int kWorkerCategory = 81;

using C = CellType;

struct Child {
  std::string name;
  Date birth;
};

// The entitled children of every worker in the month, by the worker key as
// the dependant register carries it.
std::map<std::string, std::vector<Child>> EntitledChildren(const Date& month) {
  std::map<std::string, std::vector<Child>> children;
  const RegisterDef& def = DependantRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    if (DependantKindOf(r) != kDependantFamily) return true;
    const Dependant d = DependantOf(r);
    // Counts a one-dependant list, so children == 1 exactly when this dependant is entitled in the
    // month.
    if (CountDependants({d}, month).children == 1)
      children[RecordOwner(def, r)].push_back({r.Field(def, kDependantName), d.birth});
    return true;
  });
  return children;
}

// Each active worker of the selected employer that has entitled children in
// the working month, with them.
template <typename Visit>
void ForEachWorkerWithChildren(const Session& s, Visit visit) {
  const Date month = StartingCompetence(s);
  const auto children = EntitledChildren(month);
  const RegisterDef& def = WorkerRegister();
  ForEachEmployerWorker(s.selectedRecord, [&](const RecordView& r) {
    if (!ParseDate(r.Field(def, kWorkerLeavingDate)).Empty()) return;
    const auto found =
        children.find(OwnerFilter(DependantRegister(), r.Field(def, kWorkerCode)).Key());
    if (found != children.end()) visit(month, r, found->second);
  });
}

}  // namespace

ReportTable FamilyResponsibilityTable(const Session& s) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Trabalhador", 28, C::Text},
                 {"CPF", 14, C::Text},
                 {"Filho(a)", 24, C::Text},
                 {"Nascimento", 10, C::Date}},
                {}};
  const RegisterDef& def = WorkerRegister();
  // One row per child, so a worker with two entitled children gets two rows that repeat the
  // worker's columns.
  ForEachWorkerWithChildren(s, [&](const Date&, const RecordView& r, const auto& children) {
    for (const Child& c : children)
      t.rows.push_back({r.Field(def, kWorkerCode), r.Field(def, kWorkerName),
                        r.Field(def, kWorkerCpf), c.name, c.birth.Empty() ? "" : FormatDate(c.birth)});
  });
  return t;
}

ReportTable FamilyRecordTable(const Session& s) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 30, C::Text},
                 {"Admissão", 10, C::Date},
                 {"Salário", 10, C::Number},
                 {"Filhos", 6, C::Integer},
                 {"Cota", 8, C::Number},
                 {"Valor", 8, C::Number}},
                {}};
  const RegisterDef& def = WorkerRegister();
  ForEachWorkerWithChildren(s, [&](const Date& month, const RecordView& r, const auto& children) {
    FamilyAllowanceCase c;
    // The leading number of the 3-character category field.
    c.category = static_cast<int>(LeadingInteger(r.Field(def, kWorkerCategory)));
    c.remuneration = ParseAmount(r.Field(def, kWorkerBaseSalary), 2);
    // With one child, FamilyAllowance gives the quota for a single child. The row multiplies it by
    // the count, so a quota of 60.00 with 3 children gives 180.00.
    c.children = 1;
    const double quota = FamilyAllowance(month, c);
    const Date admission = ParseDate(r.Field(def, kWorkerAdmissionDate));
    t.rows.push_back({r.Field(def, kWorkerCode), r.Field(def, kWorkerName),
                      admission.Empty() ? "" : FormatDate(admission),
                      FormatNumber(c.remuneration, 2), std::to_string(children.size()),
                      FormatNumber(quota, 2), FormatNumber(quota * children.size(), 2)});
  });
  return t;
}

}  // namespace tv
