#pragma once
// The reset asked for by a file CONFIG0.DAT in the working folder at
// start-up: the marker is deleted, the Master user ensured and the
// configuration written afresh with its defaults.
#include "platform/ui/window.h"

namespace tv {

constexpr const char* kResetMarkerName = "CONFIG0.DAT";

// True when a reset was asked for (and done).
bool ResetIfAsked(ui::Window* owner = nullptr);

}  // namespace tv
