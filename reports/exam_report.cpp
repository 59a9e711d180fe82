/*
 * Builds the exam-due table in two passes. The first is a map from worker key to the latest
 * certificate in two yearly health files. The second gives one row per worker of the selected
 * employer without a leaving date, looked up in that map, with the rows finally ordered by due
 * date.
 */
#include "reports/exam_report.h"

#include <algorithm>
#include <map>

#include "payroll/competence_updown.h"
#include "payroll/vacation/date_steps.h"
#include "registers/health_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "reports/employer_workers.h"
#include "store/data_folder.h"
#include "text/dates.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// A field index into the health record, not into the worker register.
constexpr int kExamType = 5;  // of a certificate: the eSocial tpExameOcup
constexpr int kMonthsBetweenExams = 12;

struct Certificate {
  Date date;
  std::string type;
};

// The latest certificate of each worker in the health files of the years.
std::map<std::string, Certificate> LastCertificates(int year) {
  std::map<std::string, Certificate> last;
  // The earlier year is read first, so a certificate of the later year with the same date replaces
  // it.
  for (int y : {year - 1, year}) {
    const RegisterDef& def = HealthRegister(kHealthCertificate, YearFileName(63, y));
    ForEachRecord(def, [&](const RecordView& r) {
      if (LeadingInteger(r.Field(def, kHealthKindField)) != kHealthCertificate) return true;
      const Date date = ParseDate(r.Field(def, kHealthDate));
      Certificate& c = last[r.Field(def, kHealthWorker)];
      // operator[] adds an empty Certificate for the worker of every certificate, even when its
      // date is invalid, and ties (>= 0) go to the record read later. ExamDueTable therefore tests
      // the date as well as the key.
      if (ValidDate(date) && CompareDates(date, c.date) >= 0) c = {date, r.Field(def, kExamType)};
      return true;
    });
  }
  return last;
}

const char* ExamTypeName(const std::string& type) {
  switch (LeadingInteger(type)) {
    case 0: return "Admissional";
    case 1: return "Periódico";
    case 2: return "Retorno";
    case 3: return "Mudança função";
    case 4: return "Monitoração";
    default: return "";
  }
}

}  // namespace

ReportTable ExamDueTable(const Session& s) {
  using C = CellType;
  ReportTable t{{{"Código", 6, C::Text},
                 {"Nome", 30, C::Text},
                 {"Último ASO", 10, C::Date},
                 {"Tipo", 14, C::Text},
                 {"Vencimento", 10, C::Date},
                 {"Situação", 8, C::Text}},
                {}};
  const Date today = StartingCompetence(s);
  const auto certificates = LastCertificates(today.year);
  const RegisterDef& def = WorkerRegister();
  ForEachEmployerWorker(s.selectedRecord, [&](const RecordView& r) {
    if (!ParseDate(r.Field(def, kWorkerLeavingDate)).Empty()) return;
    // Looked up by the first 10 characters of the code, which are the worker key, right-trimmed.
    const std::string key = TrimRight(r.Field(def, kWorkerCode).substr(0, 10));
    auto c = certificates.find(key);
    const bool onFile = c != certificates.end() && !c->second.date.Empty();
    // For example, a certificate of 10/03/2023 falls due on 10/03/2024, so against a working
    // competence of 01/04/2024 the row shows "Vencido". With no certificate the admission date is
    // the due date, so a worker admitted before the competence without one shows as overdue.
    const Date due = onFile ? ShiftMonths(c->second.date, kMonthsBetweenExams)
                            : ParseDate(r.Field(def, kWorkerAdmissionDate));
    t.rows.push_back({r.Field(def, kWorkerCode), r.Field(def, kWorkerName),
                      onFile ? FormatDate(c->second.date) : "",
                      onFile ? ExamTypeName(c->second.type) : "Sem ASO",
                      ValidDate(due) ? FormatDate(due) : "",
                      ValidDate(due) && CompareDates(due, today) < 0 ? "Vencido" : ""});
  });
  // The sort is stable, so workers with the same due date keep their file order.
  std::stable_sort(t.rows.begin(), t.rows.end(), [](const auto& a, const auto& b) {
    return CompareDates(ParseDate(a[4]), ParseDate(b[4])) < 0;
  });
  return t;
}

}  // namespace tv
