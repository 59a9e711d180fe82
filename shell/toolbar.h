#pragma once
#include <vector>

#include "platform/ui/main_window.h"

namespace tv {

// The 24 toolbar entries, separators included, in their order.
const std::vector<ui::ToolbarEntry>& ToolbarEntries();

}  // namespace tv
