/*
 * Reads the receipt layout, the margins and the message from the payroll settings record into a
 * ReceiptFormSettings, which keeps its defaults when no record exists.
 */
#include "print/forms/receipt_settings.h"

#include "print/report_window.h"
#include "registers/settings_register.h"
#include "store/record_data.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr const char* kPreprintedLayout = "50";
constexpr size_t kMessageLength = 120;  // characters

// One field of settings record n, with trailing spaces removed.
std::string SettingsText(long n, int field) {
  const RegisterDef& def = SettingsRegister();
  std::string text;
  ReadField(nullptr, nullptr, n, text, field, 0, def.file, def.recordLength, def.Widths());
  return TrimRight(text);
}

// Centimetres with a decimal comma, as tenths of a millimetre.
int MarginTenths(const std::string& text) {
  // Centimetres times 100 gives tenths of a millimetre, rounded: "1,5" becomes 150. Zero or
  // negative values give 0.
  double tenths = ParseNumber(text) * 100;
  return tenths > 0 ? static_cast<int>(tenths + 0.5) : 0;
}

}  // namespace

ReceiptFormSettings LoadReceiptFormSettings() {
  ReceiptFormSettings s;
  long n = FindSettingsRecord();
  // Without a settings record the defaults apply: plain paper, zero margins and an empty message.
  if (n < 0) return s;
  // Spaces on both sides are trimmed, so " 50" also selects the pre-printed form.
  s.preprinted = Trim(SettingsText(n, kSettingsLayout)) == kPreprintedLayout;
  s.leftMargin = MarginTenths(SettingsText(n, kSettingsLeftMargin));
  s.topMargin = MarginTenths(SettingsText(n, kSettingsTopMargin));
  s.message = CutCharacters(SettingsText(n, kSettingsMessage), kMessageLength);
  return s;
}

}  // namespace tv
