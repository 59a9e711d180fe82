/*
 * Checks and rewrites the values typed into register fields according to each field's Normaliser.
 * RefusalOf reports whether a typed value can be taken, without changing the control.
 * NormaliseControl rewrites the control's text in its normal form, mostly through the control
 * helpers of text/. NormalisePIS is shared by both: an empty result means refusal in RefusalOf and
 * blanks the control in NormaliseControl.
 */
#include "registers/field_normalisers.h"

#include "platform/ui/controls.h"
#include "text/control_forms.h"
#include "text/date_entry.h"
#include "text/documents.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

std::string NormalisePIS(const std::string& text) {
  const std::string digits = DigitsOnly(text);
  // Separators are dropped first, so any punctuation is accepted as long as exactly eleven digits
  // remain. Ten or twelve digits give "".
  if (digits.size() != 11) return "";
  const std::string body = digits.substr(0, 10);
  // The check digit computed from the first ten digits must equal the eleventh digit. Otherwise
  // the result is "".
  if (CheckDigit(body, 9) != digits[10]) return "";
  return body + "-" + digits[10];
}

const char* RefusalOf(Normaliser n, const std::string& typed) {
  // A blank or all-space value is never refused, whatever the normaliser. Whether a field is
  // required is left to the dialog's own checks.
  if (Trim(typed).empty()) return nullptr;
  switch (n) {
    case Normaliser::CPF:
      return NormaliseCPF(typed).empty() ? "CPF inválido." : nullptr;
    case Normaliser::CPFOrCNPJ:
      // A single text is taken as either document, and it is refused only when neither CPF nor
      // CNPJ accepts it.
      return NormaliseCPF(typed).empty() && NormaliseCNPJ(typed).empty() ? "CPF/CNPJ inválido."
                                                                         : nullptr;
    case Normaliser::CAEPF:
      return NormaliseCAEPF(typed).empty() ? "CAEPF inválido." : nullptr;
    case Normaliser::PIS:
      return NormalisePIS(typed).empty() ? "PIS inválido." : nullptr;
    case Normaliser::Date:
      // A date is completed against today before it is judged, so a partly typed date that can be
      // completed is accepted.
      return CompleteTypedDate(typed, Today()).Empty() ? "Data inválida." : nullptr;
    case Normaliser::Amount2:
      return IsAmountText(typed) ? nullptr : "Valor inválido.";
    // Every other normaliser only formats, so it never refuses.
    default:
      return nullptr;
  }
}

void NormaliseControl(ui::Dialog& d, int id, Normaliser n, int width) {
  switch (n) {
    case Normaliser::None:
      break;
    case Normaliser::Code5:
    // Both codes are formatted to five characters the same way. Any new-record rule is left to the
    // caller.
    case Normaliser::NewCode5:  // the caller decides whether the record is new
      FormatCode(d, id, 5);
      break;
    case Normaliser::CPF:
      NormaliseCPFControl(d, id, true);
      break;
    case Normaliser::CPFOrCNPJ:
      NormaliseCPFOrCNPJControl(d, id);
      break;
    case Normaliser::CAEPF:
      NormaliseCAEPFControl(d, id, true);
      break;
    case Normaliser::CEP:
      NormaliseCEPControl(d, id);
      break;
    case Normaliser::Date:
      ReadDateControl(d, id);
      break;
    case Normaliser::PIS:
      // An invalid PIS is written back as "", which empties the control.
      ui::SetText(d, id, NormalisePIS(ui::GetText(d, id)));
      break;
    case Normaliser::Digits:
      // Non-digits are dropped and the rest is cut to the field's width. For example, "12-34" in a
      // width-2 field becomes "12".
      ui::SetText(d, id, DigitsOnly(ui::GetText(d, id), static_cast<size_t>(width)));
      break;
    case Normaliser::WeeklyHours:
      ReadTimeControl(d, id, true, false);
      break;
    case Normaliser::Amount2:
      ReadAmountControlFixed(d, id, 2);
      break;
  }
}

}  // namespace tv
