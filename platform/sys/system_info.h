#pragma once
// The computer and the operator as the system sees them.
#include <string>

namespace tv::sys {

std::string HostName();    // empty when it cannot be read
std::string UserName();    // the login name; empty when it cannot be read
std::string HomeFolder();  // the operator's home folder, without a final "/"
// The folder of the running program, without a final "/"; empty when unknown.
std::string ProgramFolder();
// Minutes to add to local time to reach UTC at this moment, as Windows
// counts its time-zone bias: UTC-3 gives +180, UTC+5:30 gives -330.
int TimeZoneBias();

}  // namespace tv::sys
