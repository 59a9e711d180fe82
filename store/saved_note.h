#pragma once
// The line of the status area that says which record was saved last, and
// when.
#include <string>

#include "store/session.h"

namespace tv {

// "Salvo em DD/MM/AAAA às HH:MM: " followed by `what` (the dialog's caption
// and the record's code and name), kept in the session for the status area.
void NoteSaved(Session& s, const std::string& what);

}  // namespace tv
