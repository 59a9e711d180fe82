#pragma once
// The record length of a record file, learnt from its name.
#include <string>

namespace tv {

// Names are compared in full, without regard to case; the yearly and monthly
// files of the period folders ("R27/F272025.DAT", "R61/202503.DAT",
// "R62/...", "R63/...") by their folder. A name that matches nothing gives
// 1, that is any size.
int RecordLength(const std::string& fileName);

// A record file's name: "*.DAT" in any letter case.
bool IsRecordFileName(const std::string& name);

}  // namespace tv
