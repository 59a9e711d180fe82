#pragma once
// "Conferência": a report window listing, per company and worker, the
// figures the SEFIP file declares (the same lines WriteSefipFile writes),
// printed to a printer or the PDF printer as a listing.
#include <string>
#include <vector>

#include "efiles/sefip/sefip_writer.h"
#include "platform/ui/window.h"

namespace tv {

// The report's lines: per company its inscription and name, one line per
// worker (PIS, name, remuneration, thirteenth salary, INSS withheld, INSS
// base of the thirteenth salary), then the company's totals.
std::vector<std::string> SefipCheckLines(const std::vector<SefipCompany>& companies);
// The column heading of those lines.
std::string SefipCheckHeading();

// A "Conferência" window (BOX410C): its lines in a list and "Imprimir",
// which prints them as a listing with the title, heading and period.
struct ListingWindow {
  std::string caption;
  std::vector<std::string> lines;
  int reportId = 0;
  std::string title, heading, period;
};
void RunListingWindow(ui::Window* owner, const ListingWindow& window);

void RunSefipCheckWindow(ui::Window* owner, const std::vector<SefipCompany>& companies,
                         const Date& competence);

}  // namespace tv
