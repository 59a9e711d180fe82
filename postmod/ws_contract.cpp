/*
 * Builds and parses the command line exchanged with the web-service module, and names its exchange
 * files. BuildCommandLine writes a fixed "1.04" head, a three-digit operation and a selector, then
 * name-value pieces each closed by a byte 1. ParseCommandLine reads that same layout back into a
 * Command, matching each piece against the known argument names. ExchangeFile joins a numbered
 * name with the host name.
 */
#include "postmod/ws_contract.h"

#include <cstdio>

#include "platform/sys/system_info.h"

namespace tv::ws {

namespace {

constexpr char kSeparator = '\1';
// Longest names first, so that no name is taken for the start of another.
const char* const kArgumentNames[] = {"CertN", "CertP", "tpAmb", "Dir1", "Prot", "ctr"};

}  // namespace

std::string BuildCommandLine(int operation, char selector, const std::vector<Argument>& args) {
  char head[16];
  // Example: operation 301 with selector 'A' gives "1.04301A"; the % 1000 keeps three digits, so
  // 1301 would also give 301.
  std::snprintf(head, sizeof head, "1.04%03d%c", operation % 1000, selector);
  std::string line = head;
  line += kSeparator;
  for (const Argument& a : args)
    if (!a.value.empty()) line += a.name + a.value + kSeparator;
  return line;
}

std::string Command::Arg(const std::string& name) const {
  auto it = args.find(name);
  return it == args.end() ? std::string() : it->second;
}

bool ParseCommandLine(const std::string& line, Command& out) {
  // out is cleared first, so on a false return it may still hold the head and any arguments read
  // before the failure.
  out = Command();
  // The head takes 9 bytes: "1.04", three digits at 4-6, the selector at 7 and the separator at 8.
  if (line.size() < 9 || line.compare(0, 4, "1.04") != 0 || line[8] != kSeparator) return false;
  for (int i = 4; i < 7; ++i)
    if (line[i] < '0' || line[i] > '9') return false;
  out.operation = std::stoi(line.substr(4, 3));
  out.selector = line[7];
  size_t at = 9;
  while (at < line.size()) {
    size_t end = line.find(kSeparator, at);
    // A last piece without its closing byte 1 fails the whole line.
    if (end == std::string::npos) return false;
    const std::string piece = line.substr(at, end - at);
    bool known = false;
    for (const char* name : kArgumentNames) {
      const std::string n = name;
      // This is a prefix match, and the rest of the piece is its value, so "ctr5" gives ctr = "5";
      // a repeated name keeps its last value.
      if (piece.compare(0, n.size(), n) == 0) {
        out.args[n] = piece.substr(n.size());
        known = true;
        break;
      }
    }
    if (!known) return false;
    at = end + 1;
  }
  return true;
}

std::string ExchangeFile(const std::string& folder, int number) {
  char name[300];
  std::snprintf(name, sizeof name, "E%02d%s.tmp", number, sys::HostName().c_str());
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace tv::ws
