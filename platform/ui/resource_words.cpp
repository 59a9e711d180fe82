#include "platform/ui/resource_words.h"

#include <cctype>
#include <climits>

namespace tv::ui {

bool SplitWords(const std::string& line, std::vector<Word>& words) {
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      std::string w;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            w += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 't') {
          w += '\t';
          i += 2;
          continue;
        }
        w += line[i++];
      }
      if (!closed) return false;
      words.push_back({w, true});
      continue;
    }
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    words.push_back({line.substr(start, i - start), false});
  }
  return true;
}

bool ToInt(const std::string& w, int& out) {
  if (w.empty() || w.size() > 9 + (w[0] == '-')) return false;
  size_t i = (w[0] == '-') ? 1 : 0;
  if (i == w.size()) return false;
  for (size_t k = i; k < w.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(w[k]))) return false;
  out = std::stoi(w);
  return true;
}

}  // namespace tv::ui
