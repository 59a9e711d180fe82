#pragma once
// The accident insurance rate (RAT) and its adjustment factor (FAP) of an
// establishment or a lotação.
#include <string>

#include "efiles/xml_file.h"
#include "platform/ui/window.h"

namespace tv {

// aliqRat: the rate field when it is 1, 2 or 3, else "" (refused when written).
std::string RatText(const std::string& field);
// fap with 4 decimals from a field typed with a comma ("0,9876"); a factor
// outside 0.5 to 2 shows "FAP deve estar entre 0,5 e 2." (caption "FAP")
// and sets the XML error flag.
void WriteFap(ui::Window* owner, XmlFile& file, const std::string& field);

}  // namespace tv
