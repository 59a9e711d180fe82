#pragma once
// The option file "D01.DEN", installed with the program beside the record
// files: the option texts of the dialogs' combo boxes. Latin-1 text; a section
// starts with a line holding its dialog number in brackets ("[601]") and runs
// to the next line that starts with "["; each option line is the control id,
// one space and the option text, which begins with the code the record field
// stores.
#include <string>
#include <string_view>
#include <vector>

namespace tv {

inline constexpr char kOptionFileName[] = "D01.DEN";

// The option texts of one combo box in file order, in UTF-8. False when the
// file cannot be read; a section or control that is not there gives true and
// no texts.
bool ReadOptionTexts(const std::string& path, std::string_view section, int control,
                     std::vector<std::string>& texts);

}  // namespace tv
