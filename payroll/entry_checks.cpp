#include "payroll/entry_checks.h"

#include <algorithm>

#include "payroll/pay_item_codes.h"
#include "payroll/receipt_entry.h"
#include "platform/ui/message_box.h"
#include "text/date_entry.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr char kHoursUnit[] = "horas";
constexpr char kMonthUnit[] = "mês";

bool Refuse(ui::Window* owner, const char* text) {
  ui::MessageBox(owner, text, "Lançamento", ui::kIconError);
  return false;
}

// The number with a comma and as many of `decimals` decimals as fit in a
// reference; the empty text when not even the whole number fits.
std::string FittingNumber(double value, int decimals) {
  for (int d = decimals; d >= 0; --d) {
    std::string text = FixedText(d == 2 ? Round2(value) : value, d);
    std::replace(text.begin(), text.end(), '.', ',');
    if (text.size() <= kEntryReferenceChars) return text;
  }
  return "";
}

}  // namespace

bool CheckEntryInput(ui::Window* owner, const EntryInput& in) {
  if (TakesReference(in.code) && !in.unitName.empty() && Trim(in.reference).empty())
    return Refuse(owner, "Informe a referência.");
  const bool salary = in.code == kSalaryItem;
  if (salary && ParseNumber(in.reference) == 1 && in.unitName != kMonthUnit)
    return Refuse(owner, "Para esta rubrica a referência deve ser 1 mês.");
  if (salary && in.unitName == kMonthUnit && Round2(in.amount) != Round2(in.baseSalary))
    return Refuse(owner, "O valor deve ser igual o salário base.");
  if (Round2(in.amount) <= 0) return Refuse(owner, "O valor deve ser maior que zero.");
  return true;
}

std::string NormaliseReference(int code, const std::string& unitName, const std::string& typed) {
  const std::string text = Trim(typed);
  if (code == kHealthPlanItem || code == kLoanItem) {
    const long long number = LeadingInteger(text);
    return number > 0 ? FittingNumber(static_cast<double>(number), 0) : "";
  }
  double value = 0;
  if (unitName == kHoursUnit && text.find(':') != std::string::npos) {
    const Time t = CompleteTypedDuration(text);
    const std::string hours = FormatDuration(t);
    if (t.hour == 0 && t.minute == 0) return "";
    if (hours.size() <= kEntryReferenceChars) return hours;
    value = t.hour + t.minute / 60.0;
  } else {
    value = ParseNumber(text);
  }
  const double shown = value > 0 ? Round2(value) : 0;
  if (!(shown > 0)) return "";
  return FittingNumber(shown, shown < 1000 ? 2 : 0);
}

}  // namespace tv
