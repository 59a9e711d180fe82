#pragma once
// The first start in a new data folder.
#include <string>

namespace tv {

// A data folder (the current folder) that holds no record file yet gets the
// shipped registers as the installer makes them: each shipped "NAME.DA2"
// becomes "NAME.DAT", never over an existing file. A folder that already
// holds record files is left as it is.
void MakeShippedRegisters();

}  // namespace tv
