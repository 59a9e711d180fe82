#pragma once
// The password of the transmitter's certificate asked of the user when the
// record keeps it neither in this workstation's keyring nor in the
// reversible form (BOXSENHACERT).
#include <string>

#include "platform/ui/window.h"

namespace tv {

// False when the user cancels; `password` is then left as it was.
bool AskCertificatePassword(ui::Window* owner, const std::string& certificate,
                            std::string& password);

}  // namespace tv
