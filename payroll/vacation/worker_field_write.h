#pragma once
// Writes the fields that vacation, notice and termination keep in the
// worker record, one field at a time, leaving the rest of the record as it is.
#include <string>

#include "platform/ui/window.h"

namespace tv {

// Field `field` of worker record n becomes `text` (cleaned and padded to its
// width). False after telling the user why (caption "Trabalhador").
bool WriteWorkerField(ui::Window* owner, long n, int field, const std::string& text);

}  // namespace tv
