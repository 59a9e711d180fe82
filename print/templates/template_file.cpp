#include "print/templates/template_file.h"

#include <cstdio>

#include "platform/ui/utf8.h"

namespace tv {
std::vector<std::string> SectionLines(const std::vector<std::string>& file,
                                      const std::string& name) {
  std::vector<std::string> items;
  size_t i = 0;
  while (i < file.size() && file[i].compare(0, name.size(), name) != 0) ++i;
  for (++i; i < file.size() && (file[i].empty() || file[i][0] != '['); ++i)
    items.push_back(file[i]);
  return items;
}

std::string CodeDescription(const std::vector<std::string>& codeLines, int field, long value) {
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%03d.%03ld", field, value);
  const std::string p = prefix;
  for (const std::string& line : codeLines) {
    if (line.compare(0, p.size(), p) != 0) continue;
    size_t from = line.find_first_not_of(' ', p.size());
    return from == std::string::npos ? "" : ui::Latin1ToUtf8(line.substr(from));
  }
  return "";
}

}  // namespace tv
