/*
 * Builds the text lines of the SEFIP "Conferência" and shows them in a list dialog that can print
 * them. SefipCheckLines gives each company that has worker lines a heading line, one fixed-width
 * line per worker and a totals line. RunSefipCheckWindow passes those lines, with the heading,
 * title and formatted competence, to RunListingWindow. Its print button hands the same fields to
 * PrintReportList.
 */
#include "efiles/sefip/sefip_check_window.h"

#include "efiles/sefip/sefip_inscription.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "print/report_list.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kPrint = 301;
constexpr int kCheckReport = 410;
constexpr size_t kNameWidth = 24;

// Right-aligns the amount in 12 columns; a text of 12 or more characters is kept whole and pushes
// the columns after it.
std::string Amount(double x) {
  std::string text = FormatNumber(x, 2);
  return std::string(text.size() < 12 ? 12 - text.size() : 0, ' ') + text;
}

// One line: the PIS padded to 11 plus a space, the name cut and padded to 24, then four 12-wide
// amounts, 84 characters when no amount overflows.
std::string Columns(const std::string& pis, const std::string& name, double a, double b, double c,
                    double d) {
  return PadRight(pis, 11) + " " + PadRight(CutCharacters(name, kNameWidth), kNameWidth) +
         Amount(a) + Amount(b) + Amount(c) + Amount(d);
}

}  // namespace

std::string SefipCheckHeading() {
  return "PIS         Nome                     Remuneração 13º salário INSS descont    Base 13º";
}

std::vector<std::string> SefipCheckLines(const std::vector<SefipCompany>& companies) {
  std::vector<std::string> lines;
  for (const SefipCompany& c : companies) {
    if (c.lines.empty()) continue;
    // Mask "1x2": a valid CEI gives type "2" and a valid CNPJ type "1"; position 1 is 'x', so a
    // CPF is never used.
    SefipInscription insc = SefipInscriptionOf(c.employer.cpfCnpj, c.employer.cei, "1x2");
    lines.push_back("=" + insc.type + " " + insc.number + " " + c.employer.name);
    double base13 = 0;
    for (const GfipLine& l : c.lines) {
      lines.push_back(Columns(l.worker->pis, l.worker->name, l.remuneration, l.thirteenth,
                              l.deducted, l.thirteenthBase));
      base13 += l.thirteenthBase;
    }
    lines.push_back(Columns("Total", std::to_string(c.totals.workers) + " trabalhadores",
                            c.totals.remuneration, c.totals.thirteenth, c.totals.deducted, base13));
  }
  return lines;
}

void RunListingWindow(ui::Window* owner, const ListingWindow& w) {
  ui::DialogBox("BOX410C", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      d.caption = w.caption;
      for (const std::string& line : w.lines) ui::AddItem(d, kReportList, line);
      return true;
    }
    // Only a click on the print button is handled from here on; every other event returns false.
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked || e.id != kPrint)
      return false;
    ReportWindow r;
    r.window = &d;
    r.reportId = w.reportId;
    r.title = w.title;
    r.heading = w.heading;
    r.period = w.period;
    PrintReportList(&d, r, false);
    return true;
  });
}

void RunSefipCheckWindow(ui::Window* owner, const std::vector<SefipCompany>& companies,
                         const Date& competence) {
  RunListingWindow(owner, {"Conferência SEFIP", SefipCheckLines(companies), kCheckReport,
                           "Conferência SEFIP " + FormatCompetence(competence), SefipCheckHeading(),
                           FormatCompetence(competence)});
}

}  // namespace tv
