#include "store/record_length.h"

#include "platform/sys/folder.h"

namespace tv {
namespace {

struct Length {
  const char* name;
  int length;
};

constexpr Length kFiles[] = {
    {"F00R0.DAT", 1000}, {"F01R0.DAT", 814}, {"F03R0.DAT", 455},  {"F04R0.DAT", 950},
    {"F06.DAT", 220},    {"F07R0.DAT", 809}, {"F08R1.DAT", 1000}, {"F13R1.DAT", 1000},
    {"F16R0.DAT", 2000}, {"F17R1.DAT", 49},  {"F21R1.DAT", 500},  {"F22R0.DAT", 1000},
    {"F31R0.DAT", 300},  {"F35R0.DAT", 250}, {"F36R0.DAT", 250},  {"F37.DAT", 400},
    {"F39.DAT", 500},
};

constexpr Length kPeriodFolders[] = {
    {"R27/", 300},
    {"R61/", 701},
    {"R62/", 850},
    {"R63/", 652},
};

}  // namespace

int RecordLength(const std::string& fileName) {
  std::string name = fileName;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  for (const Length& f : kFiles) {
    if (sys::MatchesMask(name, f.name, sys::Case::Insensitive)) return f.length;
  }
  for (const Length& f : kPeriodFolders) {
    if (sys::MatchesMask(name, std::string(f.name) + "*", sys::Case::Insensitive)) return f.length;
  }
  return 1;
}

bool IsRecordFileName(const std::string& name) {
  return sys::MatchesMask(name, "*.DAT", sys::Case::Insensitive);
}

}  // namespace tv
