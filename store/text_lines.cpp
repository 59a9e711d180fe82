#include "store/text_lines.h"

#include "platform/sys/file.h"
#include "platform/ui/utf8.h"

namespace tv {
namespace {

// Text that decodes as UTF-8 and uses characters beyond ASCII was saved as
// UTF-8; Latin-1 text of Portuguese words practically never does.
bool SavedAsUtf8(const std::string& bytes) {
  bool beyondAscii = false;
  for (unsigned char c : bytes)
    if (c >= 0x80) beyondAscii = true;
  if (!beyondAscii) return false;
  for (char32_t c : ui::Utf8Decode(bytes))
    if (c == 0xFFFD) return false;
  return true;
}

}  // namespace

bool ReadLatin1Lines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  sys::File file = sys::File::OpenForRead(path);
  if (!file) return false;
  std::string bytes;
  char chunk[8192];
  size_t n;
  while ((n = file.Read(chunk, sizeof chunk)) > 0) bytes.append(chunk, n);
  if (file.Error() != 0) return false;
  if (SavedAsUtf8(bytes)) bytes = ui::Utf8ToLatin1(bytes);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 32 && c != '\t') c = ' ';
    lines.push_back(std::move(line));
  }
  return true;
}

}  // namespace tv
