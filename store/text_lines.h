#pragma once
// The text files installed with the program (option texts, form templates,
// code descriptions): Latin-1 lines. A file saved as UTF-8 is taken back to
// Latin-1, so that fixed columns still count characters.
#include <string>
#include <vector>

namespace tv {

// The lines of a text file as Latin-1 bytes, line ends removed, control
// characters other than tabs turned into spaces. False when it cannot be read.
bool ReadLatin1Lines(const std::string& path, std::vector<std::string>& lines);

}  // namespace tv
