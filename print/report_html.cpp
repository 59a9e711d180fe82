/*
 * Exports a report window's list as an HTML page. ExportReportHtml picks the file and checks every
 * line's length, then writes the page that Page builds, in Latin-1, and opens it externally.
 */
#include "print/report_html.h"

#include <algorithm>

#include "platform/sys/file.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "print/page_header.h"
#include "store/output_path.h"
#include "store/wait_cursor.h"

namespace tv {
namespace {

constexpr const char* kHtmlName = "Tavu.htm";
constexpr size_t kMaxCaption = 100;
constexpr size_t kMaxRule = 300;
constexpr size_t kReport417Characters = 83;

std::string Page(const ReportWindow& r) {
  const ui::Dialog& d = *r.window;
  // Only reports 117 and 420 to 425 show the employer's name as a subtitle; an empty subtitle adds
  // no line break.
  std::string subtitle =
      r.reportId == 117 || (r.reportId >= 420 && r.reportId <= 425) ? r.employer.name : "";
  std::string html = "<html><head><title>Tavu</title></head>\r\n<body><table><tr><td>";
  html += "<font style=\"font-size:14px\"><b>" + r.title + "<br>" + subtitle +
          (subtitle.empty() ? "" : "<br>") + CutCharacters(d.caption, kMaxCaption) +
          "</b></font><hr color=\"#AAAAAA\">\r\n";
  html += "<font style=\"font-size:12px\"><pre>\r\n";
  if (!r.heading.empty()) {
    html += "<font color=\"#0000AA\">" + r.heading + "</font>\r\n";
    // The rule has as many dashes as the heading has characters, at most 300.
    html += std::string(std::min(ui::Utf8Length(r.heading), kMaxRule), '-') + "\r\n";
  }
  for (int i = 0, n = ui::ItemCount(d, kReportList); i < n; ++i) {
    std::string line = ui::ItemText(d, kReportList, i);
    // Lines of report 417 are cut to 83 characters.
    html += (r.reportId == 417 ? CutCharacters(line, kReport417Characters) : line) + "\r\n";
  }
  html += "</pre></font>\r\n";
  html += std::string("<hr color=\"#AAAAAA\"><center><a href=\"https://") + kVendorAddress + "\">" +
          kVendorAddress + "</a></center><hr color=\"#AAAAAA\">\r\n";
  html += "</td></tr></table></body></html>";
  return html;
}

}  // namespace

std::string ExportReportHtml(ui::Window* owner, const ReportWindow& r) {
  // A missing window or list 400 gives an empty path without any message.
  if (!r.window || !ui::HasControl(*r.window, kReportList)) return "";
  std::string path;
  if (!GetFileName(owner, 0, path, kHtmlName)) return "";
  sys::File file = sys::File::OpenTruncate(path);
  if (!file) {
    ui::MessageBox(owner, "Erro ao criar o arquivo.", "Arquivo", ui::kIconError);
    return "";
  }
  {
    WaitCursor hourglass;
    for (int i = 0, n = ui::ItemCount(*r.window, kReportList); i < n; ++i) {
      // Every line is checked before anything is written, so a line that is too long leaves the
      // truncated file empty.
      if (ui::Utf8Length(ui::ItemText(*r.window, kReportList, i)) > kMaxHtmlLine) {
        file.Close();
        ui::MessageBox(owner, "String muito grande.", "Arquivo", ui::kIconError);
        return "";
      }
    }
    // Single bytes, as the browser reads a page that names no character set.
    file.Write(ui::Utf8ToLatin1(Page(r)));
    if (!file.Close()) {
      ui::MessageBox(owner, "Erro ao criar o arquivo.", "Arquivo", ui::kIconError);
      return "";
    }
  }
  // A failure to open the page is reported, but the path is still returned because the file was
  // written.
  if (!ui::CurrentBackend().OpenExternal(path))
    ui::MessageBox(owner, "Erro ao abrir o arquivo.", "Arquivo", ui::kIconError);
  return path;
}

}  // namespace tv
