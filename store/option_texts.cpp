#include "store/option_texts.h"

#include "platform/ui/utf8.h"
#include "store/text_lines.h"

namespace tv {

bool ReadOptionTexts(const std::string& path, std::string_view section, int control,
                     std::vector<std::string>& texts) {
  texts.clear();
  std::vector<std::string> lines;
  if (!ReadLatin1Lines(path, lines)) return false;
  const std::string header = "[" + std::string(section) + "]";
  const std::string prefix = std::to_string(control) + " ";
  bool inSection = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '[') {
      inSection = line.compare(0, header.size(), header) == 0;
    } else if (inSection && line.compare(0, prefix.size(), prefix) == 0) {
      texts.push_back(ui::Latin1ToUtf8(line.substr(prefix.size())));
    }
  }
  return true;
}

}  // namespace tv
