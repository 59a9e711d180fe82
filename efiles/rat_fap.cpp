/*
 * Writes the RAT rate and the FAP factor of the eSocial events; out-of-range values are refused
 * either by an empty rate or by a message and the XML error flag.
 */
#include "efiles/rat_fap.h"

#include "efiles/event_fields.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "platform/ui/message_box.h"
#include "text/numbers.h"

namespace tv {

std::string RatText(const std::string& field) {
  int rate = FieldNumber(field);
  return rate >= 1 && rate <= 3 ? std::to_string(rate) : "";
}

void WriteFap(ui::Window* owner, XmlFile& file, const std::string& field) {
  double fap = ParseNumberComma(field);
  WriteDecimal(file, "fap", fap, 4);
  // The factor is written even when it is out of range; the error flag then marks the file.
  if (fap >= 0.5 && fap <= 2) return;
  ui::MessageBox(owner, "FAP deve estar entre 0,5 e 2.", "FAP", ui::kIconError);
  SetXmlError(true);
}

}  // namespace tv
