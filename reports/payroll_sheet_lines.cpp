/*
 * Formats a PayrollSheet as fixed-column text. Each receipt becomes a title, its entry lines and
 * two total lines, followed by the totals per pay item, the bases and the employer charges. Entry
 * lines and the heading share the widths below, so changing one width shifts every later column in
 * both.
 */
#include "reports/payroll_sheet_lines.h"

#include <cstdio>

#include "platform/ui/utf8.h"
#include "text/dates.h"
#include "text/numbers.h"

namespace tv {
namespace {

// With the 4-character code and two amount columns, a line is 4 + 31 + 9 + 16 + 16 = 76
// characters, or 78 with the " i" mark.
constexpr size_t kDescriptionWidth = 31;
constexpr size_t kReferenceWidth = 9;
constexpr size_t kAmountWidth = 16;

std::string Money(double x) { return FormatNumber(x, 2); }

std::string CodeText(int code) {
  char text[16];
  // Code 7 gives "007 ", four characters wide like the heading's "Cód "; a code above 999 widens
  // the line by one.
  std::snprintf(text, sizeof text, "%03d ", code);
  return text;
}

// Code, description, reference and the amount in the column of its kind
// (informative entries in the earnings column, marked "i").
std::string EntryLine(int code, const std::string& description, const std::string& reference,
                      int kind, double amount) {
  std::string line = CodeText(code);
  ui::AppendLeftIn(line, description, kDescriptionWidth);
  ui::AppendRightIn(line, reference, kReferenceWidth);
  const bool deduction = kind == kDeduction || kind == kInformativeDeductor;
  // A deduction first fills the earnings column with blanks, so its amount lands in the second
  // amount column.
  if (deduction) line += std::string(kAmountWidth, ' ');
  ui::AppendRightIn(line, Money(amount), kAmountWidth);
  // The mark follows the amount, past the last column.
  if (kind == kInformative || kind == kInformativeDeductor) line += " i";
  return line;
}

// A label and an amount in the last column.
std::string AmountLine(const std::string& label, double amount) {
  std::string line;
  // Gives the label the room of the code, description, reference and first amount columns (60
  // characters), so the amount lines up under "Descontos".
  ui::AppendLeftIn(line, label, 4 + kDescriptionWidth + kReferenceWidth + kAmountWidth);
  ui::AppendRightIn(line, Money(amount), kAmountWidth);
  return line;
}

std::string RateText(double rate, int decimals) { return FormatNumber(rate, decimals) + " %"; }

void AddReceipt(std::vector<std::string>& out, const WorkerSheet& w, bool withCompetence) {
  std::string title = "=== " + w.worker.key + " " + w.worker.name;
  if (withCompetence) title += " - " + FormatCompetence(w.competence);
  out.push_back(title);
  for (const ReceiptEntry& e : w.entries)
    out.push_back(EntryLine(e.code, e.description, e.reference, e.kind, e.amount));
  out.push_back("    Vencimentos: " + Money(w.totals.earnings) + "   Descontos: " +
                Money(w.totals.deductions) + "   Líquido: " + Money(w.totals.net));
  out.push_back("    Bases  FGTS " + Money(w.totals.fgtsBase) + "  INSS " +
                Money(w.totals.inssBase) + "  IRRF " + Money(w.totals.irrfBase) +
                "  Depósito FGTS " + Money(w.totals.fgts));
  out.push_back("");
}

}  // namespace

std::string PayrollSheetHeading() {
  std::string heading = "Cód ";
  ui::AppendLeftIn(heading, "Descrição", kDescriptionWidth);
  ui::AppendRightIn(heading, "Ref.", kReferenceWidth);
  ui::AppendRightIn(heading, "Vencimentos", kAmountWidth);
  ui::AppendRightIn(heading, "Descontos", kAmountWidth);
  return heading;
}

std::vector<std::string> PayrollSheetLines(const PayrollSheet& sheet) {
  std::vector<std::string> out;
  // Only the first and last receipts are compared; when their competences differ, every receipt
  // title carries its own competence.
  const bool range = !sheet.receipts.empty() &&
                     sheet.receipts.front().competence != sheet.receipts.back().competence;
  for (const WorkerSheet& w : sheet.receipts) AddReceipt(out, w, range);

  out.push_back("=== TOTAIS POR RUBRICA");
  for (const auto& [code, item] : sheet.items)
    out.push_back(EntryLine(code, item.description, std::to_string(item.receipts), item.kind,
                            item.amount));
  out.push_back("    Recibos: " + std::to_string(sheet.receipts.size()) + "   Vencimentos: " +
                Money(sheet.earnings) + "   Descontos: " + Money(sheet.deductions) +
                "   Líquido: " + Money(sheet.net));
  out.push_back("");

  const EmployerCharges& c = sheet.charges;
  out.push_back("=== BASES");
  out.push_back(AmountLine("Base FGTS", sheet.fgtsBase));
  out.push_back(AmountLine("Base INSS dos trabalhadores", sheet.inssWorkerBase));
  out.push_back(AmountLine("Base INSS do empregador", c.inssBase));
  out.push_back(AmountLine("Base IRRF", sheet.irrfBase));
  out.push_back("");
  out.push_back("=== ENCARGOS DO EMPREGADOR");
  out.push_back(AmountLine("INSS do empregador " + RateText(c.rates.inss, 2), c.inss));
  out.push_back(AmountLine("RAT x FAP " + RateText(c.rates.rat, 4), c.rat));
  out.push_back(AmountLine("Outras entidades " + RateText(c.rates.otherEntities, 2),
                           c.otherEntities));
  // The PIS line appears only for a positive rate; the other charge lines always appear, even at
  // zero.
  if (c.rates.pis > 0) out.push_back(AmountLine("PIS sobre a folha " + RateText(c.rates.pis, 2), c.pis));
  out.push_back(AmountLine("FGTS 8 %", c.fgts8));
  out.push_back(AmountLine("FGTS 2 % (aprendizes)", c.fgts2));
  out.push_back(AmountLine("Total dos encargos", c.Total()));
  return out;
}

}  // namespace tv
