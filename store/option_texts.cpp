#include "store/option_texts.h"

#include "platform/sys/file.h"
#include "platform/ui/utf8.h"

namespace tv {

namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  sys::File file = sys::File::OpenForRead(path);
  if (!file) return false;
  char chunk[4096];
  size_t n;
  while ((n = file.Read(chunk, sizeof chunk)) > 0) bytes.append(chunk, n);
  return file.Error() == 0;
}

}  // namespace

bool ReadOptionTexts(const std::string& path, std::string_view section, int control,
                     std::vector<std::string>& texts) {
  texts.clear();
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const std::string header = "[" + std::string(section) + "]";
  const std::string prefix = std::to_string(control) + " ";
  bool inSection = false;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inSection = line.compare(0, header.size(), header) == 0;
    } else if (inSection && line.compare(0, prefix.size(), prefix) == 0) {
      texts.push_back(ui::Latin1ToUtf8(line.substr(prefix.size())));
    }
  }
  return true;
}

}  // namespace tv
