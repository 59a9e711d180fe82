/*
 * Classifies eSocial and Reinf event codes by prefix and number and builds event Ids. The number
 * is whatever atoi reads after the first two characters.
 */
#include "efiles/event_codes.h"

#include <cstdio>
#include <cstdlib>

namespace tv {

// An empty code also counts as Reinf.
bool IsReinfEvent(const std::string& code) { return code.empty() || code[0] != 'S'; }

int EventNumber(const std::string& code) {
  // "S-1005" gives 1005; "S-" or anything shorter gives 0.
  return code.size() > 2 ? std::atoi(code.c_str() + 2) : 0;
}

int EventGroup(const std::string& code) {
  int n = EventNumber(code);
  bool esocial = code.rfind("S-", 0) == 0;
  bool reinf = code.rfind("R-", 0) == 0;
  // "S-1005" and "R-1070" both give group 1.
  if ((esocial || reinf) && n > 0 && n <= 1070) return 1;
  if (esocial && n >= 1200 && n <= 1299) return 3;
  // "S-2200" gives group 2.
  if (esocial && ((n >= 2190 && n <= 2501) || n == 3000 || n == 3500 || n == 8200 || n == 8299))
    return 2;
  if (reinf && ((n >= 2010 && n <= 2099) || (n >= 4010 && n <= 4099))) return 3;
  if (reinf && (n == 3010 || n == 9000)) return 2;
  return 0;
}

std::string EventId(int type, const std::string& number, const DateTime& run, int sequence) {
  std::string filled = number;
  while (filled.size() < 14) filled += '0';
  char id[80];
  std::snprintf(id, sizeof id, "ID%d%14s%04d%02d%02d%02d%02d%02d%05d", type, filled.c_str(),
                run.date.year, run.date.month, run.date.day, run.time.hour, run.time.minute,
                run.time.second, sequence);
  return id;
}

}  // namespace tv
