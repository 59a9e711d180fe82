/*
 * Runs the BOX420 payroll sheet window, whose PayrollSheetWindow receives every dialog event. It
 * turns the competence range and the all-employers box into lists of months and employers. It
 * reads their sheets into the visible list and, for a single employer, the accounting lines into
 * the hidden list. Print, HTML, the accounting export and the chart read back what Load left in
 * months_ and the two lists, so Load must run before them. A failed load clears months_.
 */
#include "reports/payroll_sheet_window.h"

#include <string>
#include <vector>

#include "efiles/accounting_export.h"
#include "efiles/accounting_list.h"
#include "efiles/esocial_dialog_parts.h"
#include "efiles/sheet_accounting.h"
#include "payroll/competence_updown.h"
#include "payroll/sheet/sheet_sources.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "print/forms/competence_receipts.h"
#include "print/forms/record_texts.h"
#include "print/report_html.h"
#include "print/report_list.h"
#include "registers/employer_register.h"
#include "registers/register_records.h"
#include "reports/payroll_sheet_lines.h"
#include "reports/report_employer.h"
#include "reports/sheet_chart.h"
#include "text/control_forms.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kFrom = 102;
constexpr int kTo = 103;
constexpr int kPrint = 330;
constexpr int kHtml = 331;
constexpr int kAccounting = 332;
constexpr int kChart = 333;
constexpr int kChartPicture = 200;
constexpr int kAllEmployers = 104;
constexpr int kSheetReport = 420;
constexpr int kListingReport = 1;  // a listing under the caption, without an employer block
constexpr int kMaxMonths = 120;
constexpr char kCaption[] = "Folha de Pagamento";

// The months from `from` to `to`; only `from` when `to` is empty or equal.
// Empty after a message when the range is not one.
std::vector<Date> Competences(ui::Dialog& d, const Date& from, const Date& to) {
  if (from.Empty()) return {};
  if (to.Empty() || to == from) return {from};
  // Months are compared as year*12+month: 11/2023 to 02/2024 gives 24287 to 24290, which is four
  // months. A reversed range, a range of 120 months or more, or a month above 12 is refused. A
  // single competence returns before these checks.
  if (from.month > 12 || to.month > 12 || to.year * 12 + to.month < from.year * 12 + from.month ||
      (to.year - from.year) * 12 + to.month - from.month >= kMaxMonths) {
    ui::MessageBox(&d, "Período inválido: a competência final deve seguir a inicial, sem o 13º.",
                   kCaption, ui::kIconWarning);
    return {};
  }
  std::vector<Date> months;
  // Steps to day 1 of the next month, rolling December into January of the following year.
  for (Date m = from; m.year * 12 + m.month <= to.year * 12 + to.month;
       m = m.month == 12 ? Date{1, 1, m.year + 1} : Date{1, m.month + 1, m.year})
    months.push_back(m);
  return months;
}

struct NamedEmployer : SheetEmployer {
  std::string name;
};

// Every live employer, in file order.
std::vector<NamedEmployer> AllEmployers() {
  std::vector<NamedEmployer> employers;
  const RegisterDef& def = EmployerRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    employers.push_back({{r.number, TrimRight(r.Field(def, kEmployerCode).substr(0, kEmployerKeyWidth))},
                         r.Field(def, kEmployerName)});
    return true;
  });
  return employers;
}

std::vector<std::string> ListLines(const ui::Dialog& d, int id) {
  std::vector<std::string> lines;
  for (int i = 0, n = ui::ItemCount(d, id); i < n; ++i) lines.push_back(ui::ItemText(d, id, i));
  return lines;
}

class PayrollSheetWindow {
 public:
  explicit PayrollSheetWindow(Session& s) : s_(s) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    // Either competence control losing focus rereads both controls and reloads only when one of
    // them changed, so moving through the controls does not reread the sheets.
    if ((e.id == kFrom || e.id == kTo) && e.notify == ui::Notify::LostFocus) {
      const Date from = ReadCompetenceControl(d, kFrom, true);
      const Date to = ReadCompetenceControl(d, kTo, false);
      if (from != from_ || to != to_) {
        from_ = from;
        to_ = to;
        Load(d);
      }
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == kAllEmployers) {
      Load(d);
      return true;
    }
    if (e.id == kPrint) {
      if (HasSheet(d)) PrintReportList(&d, Report(d), false);
      return true;
    }
    if (e.id == kHtml) {
      if (HasSheet(d)) ExportReportHtml(&d, Report(d));
      return true;
    }
    if (e.id == kAccounting) {
      Export(d);
      return true;
    }
    if (e.id == kChart) {
      ShowChart(d);
      return true;
    }
    return false;
  }

 private:
  void Init(ui::Dialog& d) {
    if (!RequireEmployer(&d, s_)) {
      // Without a selected employer, the window closes at once with 0.
      d.End(0);
      return;
    }
    employerKey_ = EmployerKeyOf(s_.selectedRecord);
    const Date month = StartingCompetence(s_);
    // Day 1 of the starting competence; to_ stays empty, so the first load covers that month
    // alone.
    from_ = {1, month.month, month.year};
    ui::SetText(d, kFrom, FormatCompetence(from_));
    Load(d);
  }

  // The sheet of the competences typed into list 400, its accounting totals
  // into the hidden list 401.
  void Load(ui::Dialog& d) {
    ui::ClearItems(d, kReportList);
    ui::ClearItems(d, kAccountingList);
    months_ = Competences(d, from_, to_);
    const bool all = ui::IsChecked(d, kAllEmployers);
    // The accounting export serves one employer only: with all employers checked, the hidden list
    // stays empty and the button is disabled.
    ui::Enable(d, kAccounting, !all);
    const std::vector<NamedEmployer> named =
        all ? AllEmployers() : std::vector<NamedEmployer>{{{s_.selectedRecord, employerKey_}, ""}};
    // Copies only the SheetEmployer part of each entry; named keeps the names, and with all
    // employers the i-th sheet's heading takes named[i].
    const std::vector<SheetEmployer> employers(named.begin(), named.end());
    std::vector<PayrollSheet> sheets;
    if (months_.empty() || !ReadPayrollSheets(&d, employers, months_, sheets)) {
      // An empty months_ marks that nothing is loaded; Export and ShowChart then fall back to
      // from_.
      months_.clear();
      return;
    }
    for (size_t i = 0; i < sheets.size(); ++i) {
      if (sheets[i].receipts.empty()) continue;
      if (all) ui::AddItem(d, kReportList, "##### " + named[i].key + " " + named[i].name);
      for (const std::string& line : PayrollSheetLines(sheets[i])) ui::AddItem(d, kReportList, line);
    }
    // Sheets without receipts are skipped above, so an empty list means there is no stored receipt
    // for any month or employer.
    if (ui::ItemCount(d, kReportList) == 0) {
      ui::MessageBox(&d, kNoStoredReceipts, kCaption, ui::kIconInformation);
      months_.clear();
      return;
    }
    std::vector<std::string> accounting;
    if (!all) AddSheetToAccountingList(sheets.front(), accounting);
    for (const std::string& line : accounting) ui::AddItem(d, kAccountingList, line);
  }

  // "Contabil.txt" of the list 401, dated by the last month of the sheet
  // (or the competence typed, when it has no receipts: an empty file).
  void Export(ui::Dialog& d) {
    const Date competence = months_.empty() ? from_ : months_.back();
    if (competence.Empty()) {
      ui::MessageBox(&d, "Informe a competência.", kCaption, ui::kIconWarning);
      d.SetFocus(kFrom);
      return;
    }
    WriteAccountingExport(&d, ListLines(d, kAccountingList), competence);
  }

  // The selected employer's last twelve months up to the competence shown.
  void ShowChart(ui::Dialog& d) {
    const Date last = months_.empty() ? from_ : months_.back();
    std::vector<MonthTotals> totals;
    if (last.Empty() ||
        !ReadMonthlyTotals(&d, {s_.selectedRecord, employerKey_}, last, totals))
      return;
    ui::DialogBox("BOX420G", &d, [&](ui::Dialog& chart, const ui::Event& e) {
      if (e.message != ui::Message::Init) return false;
      ui::SetPicturePainter(chart, kChartPicture, [&totals](ui::Canvas& c, int w, int h) {
        DrawSheetChart(c, w, h, totals);
      });
      return true;
    });
  }

  // A non-empty list implies months_ is not empty, because Load adds lines only after a successful
  // read. Report relies on this for months_.front().
  bool HasSheet(ui::Dialog& d) {
    if (ui::ItemCount(d, kReportList) > 0) return true;
    ui::MessageBox(&d, kNoStoredReceipts, kCaption, ui::kIconInformation);
    return false;
  }

  ReportWindow Report(ui::Dialog& d) {
    ReportWindow r;
    r.window = &d;
    const bool all = ui::IsChecked(d, kAllEmployers);
    // All employers use the plain listing report without an employer block; a single employer uses
    // report 420 with its employer block.
    r.reportId = all ? kListingReport : kSheetReport;
    r.title = kCaption;
    r.heading = PayrollSheetHeading();
    if (!all) r.employer = ReadReportEmployer(s_.selectedRecord);
    r.period = FormatCompetence(months_.front());
    if (months_.size() > 1) r.period += " a " + FormatCompetence(months_.back());
    return r;
  }

  Session& s_;
  std::string employerKey_;
  Date from_, to_;
  std::vector<Date> months_;
};

}  // namespace

long RunPayrollSheetWindow(ui::Window* owner, Session& s) {
  PayrollSheetWindow window(s);
  // window lives in this stack frame while the dialog runs and receives every one of its events.
  return ui::DialogBox("BOX420", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return window.Handle(d, e); });
}

}  // namespace tv
