#pragma once
// eSocial and Reinf event codes ("S-1000", "R-2099"): family, number, group,
// and the event Id.
#include <string>

#include "text/dates.h"

namespace tv {

// Any code that does not begin with 'S' is a Reinf event.
bool IsReinfEvent(const std::string& code);
// The number after "S-" or "R-" (0 when there is none).
int EventNumber(const std::string& code);
// 1 table events, 2 non-periodic, 3 periodic, 0 any other.
int EventGroup(const std::string& code);

// "ID" + tpInsc + the inscription filled with '0' to 14 characters + the run's
// YYYYMMDDhhmmss + the sequence in 5 digits: 36 characters.
std::string EventId(int type, const std::string& number, const DateTime& run, int sequence);

}  // namespace tv
