/*
 * Builds the register reports as ReportTables. Each row is a vector of display strings, in the
 * column order declared at the top of each function. The employer table walks every employer
 * record. The worker tables go through ForEachWorker, which hands each record to the visitor as a
 * function from field number to text, so the same lambdas read any worker. Dates are parsed and
 * re-formatted through DateText, so an empty date stays an empty cell. The vacation, fixed-term
 * and birthday tables skip workers with a leaving date and then sort by a date or day column.
 */
#include "reports/register_reports.h"

#include <algorithm>

#include "payroll/competence_updown.h"
#include "payroll/vacation/date_steps.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "reports/employer_workers.h"
#include "text/dates.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kWorkerBirth = 29;
constexpr int kWorkerCategory = 81;

using C = CellType;

// An empty date gives an empty cell rather than a formatted empty date.
std::string DateText(const Date& d) { return d.Empty() ? "" : FormatDate(d); }

// The selected employer's workers, each as a function of a field number.
template <typename Visit>
void ForEachWorker(const Session& s, Visit visit) {
  const RegisterDef& def = WorkerRegister();
  ForEachEmployerWorker(s.selectedRecord, [&](const RecordView& r) {
    visit([&](int field) { return r.Field(def, field); });
  });
}

template <typename Field>
bool Active(Field f) {
  // A worker counts as active only while the leaving-date field parses to an empty date.
  return ParseDate(f(kWorkerLeavingDate)).Empty();
}

// The acquisition period under way: the one the worker record names, or
// else the anniversary of the admission that last came by `today`.
Date AcquisitionStart(const Date& recorded, const Date& admission, const Date& today) {
  // A valid recorded start wins. When the admission is not valid either, the recorded value is
  // returned unchanged, and the caller drops the row if it is not valid.
  if (ValidDate(recorded) || !ValidDate(admission)) return recorded;
  Date start = admission;
  while (CompareDates(ShiftMonths(start, 12), today) <= 0) start = ShiftMonths(start, 12);
  return start;
}

// Rows sorted by the date in column `column`.
void SortByDate(ReportTable& t, size_t column) {
  // stable_sort keeps register order among rows with equal dates.
  std::stable_sort(t.rows.begin(), t.rows.end(), [&](const auto& a, const auto& b) {
    return CompareDates(ParseDate(a[column]), ParseDate(b[column])) < 0;
  });
}

}  // namespace

ReportTable EmployerTable(const Session&) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 35, C::Text},
                 {"CPF/CNPJ", 18, C::Text},
                 {"Município", 26, C::Text},
                 {"Início", 10, C::Date}},
                {}};
  const RegisterDef& def = EmployerRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    // The state is appended after " - " only when it is present. For example, city Campinas and
    // state SP give "Campinas - SP".
    const std::string city = r.Field(def, kEmployerCity), state = r.Field(def, kEmployerState);
    t.rows.push_back({r.Field(def, kEmployerCode), r.Field(def, kEmployerName),
                      r.Field(def, kEmployerDocument), state.empty() ? city : city + " - " + state,
                      DateText(ParseDate(r.Field(def, kEmployerStart)))});
    return true;
  });
  return t;
}

ReportTable WorkerTable(const Session& s) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 33, C::Text},
                 {"CPF", 14, C::Text},
                 {"Admissão", 10, C::Date},
                 {"Cat.", 4, C::Integer},
                 {"Salário", 10, C::Number}},
                {}};
  ForEachWorker(s, [&](auto f) {
    t.rows.push_back({f(kWorkerCode), f(kWorkerName), f(kWorkerCpf),
                      DateText(ParseDate(f(kWorkerAdmissionDate))), f(kWorkerCategory),
                      FormatNumber(ParseAmount(f(kWorkerBaseSalary), 2), 2)});
  });
  return t;
}

ReportTable VacationForecastTable(const Session& s) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 33, C::Text},
                 {"Admissão", 10, C::Date},
                 {"Aquisitivo", 10, C::Date},
                 {"Até", 10, C::Date},
                 {"Conceder até", 12, C::Date}},
                {}};
  // Anniversaries and deadlines are counted against the session's starting competence, not the
  // clock.
  const Date today = StartingCompetence(s);
  ForEachWorker(s, [&](auto f) {
    const Date start = AcquisitionStart(ParseDate(f(kWorkerVacationStart)),
                                        ParseDate(f(kWorkerAdmissionDate)), today);
    // A row is dropped when the worker has left or when no valid acquisition start results.
    if (!Active(f) || !ValidDate(start)) return;
    // For a start of 10/03/2023, the period ends 09/03/2024 and must be granted by 09/03/2025, one
    // day short of 24 months.
    const Date end = AddDays(ShiftMonths(start, 12), -1);
    const Date deadline = AddDays(ShiftMonths(start, 24), -1);
    t.rows.push_back({f(kWorkerCode), f(kWorkerName), DateText(ParseDate(f(kWorkerAdmissionDate))),
                      DateText(start), DateText(end), DateText(deadline)});
  });
  // Column 5 is the grant deadline, so the earliest deadlines come first.
  SortByDate(t, 5);
  return t;
}

ReportTable FixedTermTable(const Session& s) {
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 40, C::Text},
                 {"Admissão", 10, C::Date},
                 {"Término", 10, C::Date},
                 {"Dias", 6, C::Integer}},
                {}};
  const Date today = StartingCompetence(s);
  ForEachWorker(s, [&](auto f) {
    const Date end = ParseDate(f(kWorkerContractEnd));
    // Only active workers with a valid contract end are listed.
    if (!Active(f) || !ValidDate(end)) return;
    t.rows.push_back({f(kWorkerCode), f(kWorkerName), DateText(ParseDate(f(kWorkerAdmissionDate))),
                      DateText(end), std::to_string(DaysBetween(today, end))});
  });
  // Column 3 is the contract end, so the nearest ends come first.
  SortByDate(t, 3);
  return t;
}

ReportTable BirthdayTable(const Session& s) {
  ReportTable t{{{"Dia", 4, C::Integer},
                 {"Código", 6, C::Text},
                 {"Nome", 40, C::Text},
                 {"Nascimento", 10, C::Date},
                 {"Idade", 5, C::Integer}},
                {}};
  const Date month = StartingCompetence(s);
  ForEachWorker(s, [&](auto f) {
    const Date birth = ParseDate(f(kWorkerBirth));
    // Only the month is compared, not the year, so every worker born in that month of any year is
    // listed.
    if (!Active(f) || !ValidDate(birth) || birth.month != month.month) return;
    t.rows.push_back({std::to_string(birth.day), f(kWorkerCode), f(kWorkerName), DateText(birth),
                      std::to_string(month.year - birth.year)});
  });
  // Rows are ordered by the day in column 0, and stable_sort keeps register order among workers
  // born on the same day.
  std::stable_sort(t.rows.begin(), t.rows.end(), [](const auto& a, const auto& b) {
    return LeadingInteger(a[0]) < LeadingInteger(b[0]);
  });
  return t;
}

}  // namespace tv
