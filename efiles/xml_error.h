#pragma once
// The XML error flag: one flag for the whole program. A generation run clears
// it when it starts; every refused value, a lot file that cannot be opened,
// an inscription that cannot be resolved and every refusal of an event
// builder set it. Generators test it after each event and stop, and a set
// flag keeps the lots from being sent. Nothing else clears it.

namespace tv {

bool IsXmlError();
void SetXmlError(bool value);

}  // namespace tv
