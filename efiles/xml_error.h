#pragma once
// The XML error flag: one flag for the whole program. A generation run clears
// it when it starts; every refused value, a lot file that cannot be opened,
// an inscription that cannot be resolved and every refusal of an event
// builder set it. Generators test it after each event and stop, and a set
// flag keeps the lots from being sent. Nothing else clears it.
#include <string>

#include "platform/ui/window.h"

namespace tv {

bool IsXmlError();
// Clearing the flag also forgets the refusals shown so far.
void SetXmlError(bool value);

// Sets the flag and shows the refusal (error icon), unless the same text
// under the same caption was already shown since the flag was cleared: one
// bad value read by several elements of a run is one message.
void ShowXmlRefusal(ui::Window* owner, const std::string& text, const std::string& caption);

}  // namespace tv
