#pragma once
// A file handed to someone else appears only whole: written under
// "<path>.part", synced, read back and renamed to its name. A failure
// removes the temporary file and leaves any previous file as it was.
#include <string>

namespace tv {

bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace tv
