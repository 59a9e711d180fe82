/*
 * Splits mask lists, matches names against them with fnmatch, and judges entry names. The zip
 * library uses the first two when packing and the last when testing and unpacking.
 */
#include "platform/zip/zip_names.h"

#include <fnmatch.h>

namespace tv::zip {

std::vector<std::string> SplitMasks(const std::string& masks) {
  std::vector<std::string> parts;
  size_t start = 0;
  // A trailing or doubled ";" yields empty parts that are skipped: "a;;b;" gives {"a", "b"}.
  for (size_t end; start <= masks.size(); start = end + 1) {
    end = masks.find(';', start);
    if (end == std::string::npos) end = masks.size();
    if (end > start) parts.push_back(masks.substr(start, end - start));
  }
  return parts;
}

bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks) {
  for (const std::string& mask : masks) {
    // "*.*" is taken apart because fnmatch would demand a dot; "README" matches it.
    if (mask == "*.*" || ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0) {
      return true;
    }
  }
  return false;
}

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..."
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '\\') return false;
  }
  // Only one final "/" is stripped, so "a//" leaves "a/", whose empty last part is rejected.
  std::string body = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  size_t start = 0;
  for (size_t end; start <= body.size(); start = end + 1) {
    end = body.find('/', start);
    if (end == std::string::npos) end = body.size();
    std::string part = body.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

}  // namespace tv::zip
