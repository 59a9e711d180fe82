#pragma once
// The work of the web-service module for one command: sending the lot
// files of the XML folder, querying a lot, reading the certificate. What it
// has to say goes into the exchange files of `exchangeFolder`.
#include <string>

#include "postmod/ws_contract.h"

namespace tv::ws {

// Returns the exit code: kExitSuccess, or kExitFailure with the reason in
// the message file.
int RunModule(const Command& command, const std::string& exchangeFolder);

}  // namespace tv::ws
