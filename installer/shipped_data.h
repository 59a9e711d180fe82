#pragma once
// The shipped initial data files ("NAME.DA2") and the record files they
// become ("NAME.DAT").
#include <string>
#include <vector>

namespace tv::installer {

enum class Source {
  Consumed,  // a copy laid into the folder by a setup: removed once converted
  Kept,      // the package's own copy: never removed
};

// Turns every "*.DA2" file of `from` into the record file of the same name
// with the extension "DAT" in `to`. An existing record file is never
// overwritten. A consumed ".DA2" is removed once its record file exists,
// and kept when the copy failed, so the shipped data are never lost; a copy
// that fails leaves no partial record file. Returns the names of the
// ".DA2" files whose copy failed.
std::vector<std::string> ConvertShippedFiles(const std::string& from, const std::string& to, Source source);

}  // namespace tv::installer
