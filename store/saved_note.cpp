#include "store/saved_note.h"

#include <cstdio>

namespace tv {

void NoteSaved(Session& s, const std::string& what) {
  const DateTime now = Now();
  char when[48];
  std::snprintf(when, sizeof when, "Salvo em %s às %02d:%02d: ", FormatDate(now.date).c_str(),
                now.time.hour, now.time.minute);
  s.lastSaved = when + what;
}

}  // namespace tv
