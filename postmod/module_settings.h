#pragma once
// Where the module sends: the addresses of environments 1 (production) and
// 2 (restricted production), the CA bundle that checks the servers, and the
// time limits. Read from "postmod.cfg" in the current folder, lines
// "name=value"; names left out keep the government's published addresses.
#include <string>

namespace tv::ws {

struct ModuleSettings {
  std::string sendUrl[3];  // by environment; [0] unused
  std::string queryUrl[3];
  std::string caFile;  // empty: the system's store
  long connectSeconds = 15;
  long totalSeconds = 60;
  int queryWaitSeconds = 10;  // how long a send waits for the lot to be processed
};

ModuleSettings DefaultSettings();

// The defaults with the lines of `file` applied: esocial1.send,
// esocial1.query, esocial2.send, esocial2.query, cafile, connect.timeout,
// timeout, query.wait. A missing file gives the defaults.
ModuleSettings ReadSettings(const std::string& file);

}  // namespace tv::ws
