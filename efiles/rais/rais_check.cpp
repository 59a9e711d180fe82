/*
 * Builds the lines of the RAIS check listing from a RaisYear and shows them in the listing window.
 * For each relationship it adds the twelve months and both thirteenth parts into a year total. It
 * prints the months in two rows of six with right-aligned amounts.
 */
#include "efiles/rais/rais_check.h"

#include "efiles/sefip/sefip_check_window.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

constexpr int kRaisCheckReport = 414;
constexpr const char* kMonthNames[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                       "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

std::string Amount(double x) {
  std::string text = FormatNumber(x, 2);
  // Left-pads to 11 columns; a longer text is not cut and pushes the rest of the row right.
  return std::string(text.size() < 11 ? 11 - text.size() : 0, ' ') + text;
}

std::string HalfYear(const RaisRelationship& r, int first) {
  std::string line = "   ";
  // first 0 covers months[0..5] (January to June) and first 6 covers months[6..11].
  for (int m = first; m < first + 6; ++m)
    line += std::string(" ") + kMonthNames[m] + Amount(r.months[m]);
  return line;
}

}  // namespace

std::vector<std::string> RaisCheckLines(const RaisYear& data) {
  std::vector<std::string> lines;
  for (const RaisEstablishment& e : data.establishments) {
    lines.push_back("=" + e.inscription.type + " " + e.inscription.number + " " + e.data.name);
    for (const RaisRelationship& r : e.relationships) {
      // The total starts from the two thirteenth parts, and each month is added to it.
      double total = r.thirteenthAdvance + r.thirteenthFinal;
      for (double amount : r.months) total += amount;
      // The PIS is padded to 11 columns so names line up under the header's "Nome".
      lines.push_back(PadRight(r.worker->pis, 11) + " " + r.worker->name);
      lines.push_back(HalfYear(r, 0));
      lines.push_back(HalfYear(r, 6));
      lines.push_back("    13º adiantamento" + Amount(r.thirteenthAdvance) + "  13º final" +
                      Amount(r.thirteenthFinal) + "  Total do ano" + Amount(total));
    }
  }
  return lines;
}

void RunRaisCheckWindow(ui::Window* owner, const RaisYear& data, int year) {
  RunListingWindow(owner, {"Conferência RAIS", RaisCheckLines(data), kRaisCheckReport,
                           "Conferência RAIS " + std::to_string(year),
                           "PIS         Nome / remunerações do ano-base", std::to_string(year)});
}

}  // namespace tv
