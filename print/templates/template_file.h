#pragma once
// The form template file "D02.DEN" and the code descriptions "D03.DEN",
// installed with the program. Both are Latin-1 text read line by line
// (ReadLatin1Lines).
#include <string>
#include <vector>

#include "store/text_lines.h"

namespace tv {

inline constexpr char kTemplateFileName[] = "D02.DEN";
inline constexpr char kCodeDescriptionFileName[] = "D03.DEN";

// The item lines of a section: the lines after the first line that begins
// with `name` ("[B304]") up to the next line that begins with "[". Empty
// when the section is not there.
std::vector<std::string> SectionLines(const std::vector<std::string>& file,
                                      const std::string& name);

// The description of code `value` of field `field`: the rest of the line
// of D03.DEN that begins with "%03d.%03d", leading spaces removed, in UTF-8.
std::string CodeDescription(const std::vector<std::string>& codeLines, int field, long value);

}  // namespace tv
