#pragma once
// The word splitter shared by the resource readers (templates, menus,
// accelerators): blanks separate words, "quoted text" is one word ("" stands
// for a quote, \t for a tab), "#" starts a comment.
#include <string>
#include <vector>

namespace tv::ui {

struct Word {
  std::string text;
  bool quoted = false;
};

// False on an unclosed quote.
bool SplitWords(const std::string& line, std::vector<Word>& words);
bool ToInt(const std::string& word, int& out);
struct LineError {
  int line = 0;
  std::string message;
  std::string Describe() const { return "line " + std::to_string(line) + ": " + message; }
};

// Calls `fn(lineNumber, words)` for every non-empty line; stops and returns
// false with `error` filled when fn returns a message.
template <typename Fn>
bool ForEachLine(const std::string& text, LineError& error, Fn fn) {
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<Word> words;
    std::string msg;
    if (!SplitWords(line, words)) msg = "unclosed quote";
    else if (!words.empty()) msg = fn(lineNo, words);
    if (!msg.empty()) {
      error = LineError{lineNo, msg};
      return false;
    }
  }
  return true;
}

}  // namespace tv::ui
