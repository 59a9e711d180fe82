/*
 * Runs the shared BOXREL window for the report chosen by the session's dialog mode. At init the
 * table is built once through the report's build function and kept in table_. The list, the row
 * count and every export read that same copy, so exports match what is shown. Printing and HTML go
 * through a ReportWindow made from the dialog, command, title and fixed-width heading. CSV and
 * .xlsx take the table directly, under the report's title.
 */
#include "reports/report_table_window.h"

#include "efiles/esocial_dialog_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "print/report_html.h"
#include "print/report_list.h"
#include "reports/report_catalog.h"
#include "reports/report_export.h"
#include "reports/report_employer.h"

namespace tv {
namespace {

constexpr int kPrint = 330;
constexpr int kHtml = 331;
constexpr int kCsv = 333;
constexpr int kXlsx = 334;
constexpr int kCount = 150;

class ReportTableWindow {
 public:
  ReportTableWindow(Session& s, const ReportDef& def) : s_(s), def_(def) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Init(d);
      return true;
    }
    // Only button clicks are handled here; any other message returns false and is left to the
    // dialog.
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kPrint:
        PrintReportList(&d, Report(d), false);
        return true;
      case kHtml:
        ExportReportHtml(&d, Report(d));
        return true;
      case kCsv:
        WriteReportCsv(&d, table_, def_.title);
        return true;
      case kXlsx:
        WriteReportXlsx(&d, table_, def_.title);
        return true;
      default:
        return false;
    }
  }

 private:
  void Init(ui::Dialog& d) {
    // An employer report closes the window at once when no employer is selected.
    if (def_.employerReport && !RequireEmployer(&d, s_)) {
      d.End(0);
      return;
    }
    // The employer's name in the caption, which the page header and the
    // HTML page repeat.
    d.caption = def_.title;
    if (def_.employerReport) d.caption += " - " + ReadReportEmployer(s_.selectedRecord).name;
    table_ = def_.build(s_);
    std::vector<ui::ListColumn> columns;
    // Each list column is one character wider than its table column, to hold the single space that
    // Join puts between cells.
    for (const ReportColumn& c : table_.columns) columns.push_back({c.heading, c.width + 1});
    ui::SetColumns(d, kReportList, columns);
    // Each row is added to the list as one laid-out line from TableLine.
    for (const auto& row : table_.rows) ui::AddItem(d, kReportList, TableLine(table_, row));
    ui::SetText(d, kCount, std::to_string(table_.rows.size()));
  }

  ReportWindow Report(ui::Dialog& d) {
    ReportWindow r;
    r.window = &d;
    r.reportId = def_.command;
    r.title = def_.title;
    // The printed heading is laid out by the same Join as the list rows, so the headings line up
    // with the columns.
    r.heading = TableHeading(table_);
    return r;
  }

  Session& s_;
  // def_ refers to an entry of the static catalog array, so it outlives the window.
  const ReportDef& def_;
  ReportTable table_;
};

}  // namespace

long RunReportTableWindow(ui::Window* owner, Session& s) {
  const ReportDef* def = FindReport(s.dialogMode);
  // A command with no catalog entry returns -1 without opening a window.
  if (!def) return -1;
  ReportTableWindow window(s, *def);
  return ui::DialogBox("BOXREL", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return window.Handle(d, e); });
}

}  // namespace tv
