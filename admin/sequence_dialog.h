#pragma once
// BOXBD2NUM "Sequencial": shows and sets the last number used of one
// counter (scope and key as in the counters file).
#include <string>

#include "platform/ui/window.h"

namespace tv {

// 1 when saved; 0 when closed, also at once when the counter cannot be read.
int RunSequenceDialog(ui::Window* owner, const std::string& scope, const std::string& key);

}  // namespace tv
