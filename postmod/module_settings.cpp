/*
 * Builds the module settings. The published production and restricted addresses are the defaults,
 * and each known name=value line of the settings file overrides one field.
 */
#include "postmod/module_settings.h"

#include <cstdlib>
#include <fstream>

#include "postmod/esocial_service.h"

namespace tv::ws {

ModuleSettings DefaultSettings() {
  ModuleSettings s;
  // Environments 1 and 2 use indexes 1 and 2; index 0 stays empty.
  s.sendUrl[1] = std::string(kProductionSendBase) + kSendPath;
  s.queryUrl[1] = std::string(kProductionQueryBase) + kQueryPath;
  s.sendUrl[2] = std::string(kRestrictedBase) + kSendPath;
  s.queryUrl[2] = std::string(kRestrictedBase) + kQueryPath;
  return s;
}

ModuleSettings ReadSettings(const std::string& file) {
  ModuleSettings s = DefaultSettings();
  // A file that cannot be opened makes the first getline fail, so the defaults are returned.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Strips the '\r' of CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t eq = line.find('=');
    // Name and value are split at the first '=' without trimming, so "timeout = 30" matches no
    // name; unknown names are ignored.
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    if (name == "esocial1.send")
      s.sendUrl[1] = value;
    else if (name == "esocial1.query")
      s.queryUrl[1] = value;
    else if (name == "esocial2.send")
      s.sendUrl[2] = value;
    else if (name == "esocial2.query")
      s.queryUrl[2] = value;
    else if (name == "cafile")
      s.caFile = value;
    else if (name == "connect.timeout")
      s.connectSeconds = std::atol(value.c_str());
    else if (name == "timeout")
      s.totalSeconds = std::atol(value.c_str());
    else if (name == "query.wait")
      s.queryWaitSeconds = std::atoi(value.c_str());
  }
  return s;
}

}  // namespace tv::ws
