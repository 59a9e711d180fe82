#include "platform/ui/headless/script.h"

namespace tv::ui {
namespace {

struct VerbShape {
  const char* verb;
  int minArgs, maxArgs;
  bool firstIsId;
};

const VerbShape kVerbs[] = {
    {"today", 1, 1, false},  {"login", 1, 2, false},    {"command", 1, 1, true},
    {"set", 2, 2, true},     {"leave", 1, 1, true},     {"choose", 2, 2, true},
    {"check", 1, 1, true},   {"uncheck", 1, 1, true},   {"click", 1, 1, true},
    {"dblclick", 1, 1, true}, {"answer", 1, 1, false},  {"pick", 1, 1, false},
    {"expect", 1, 1, false}, {"expect-control", 2, 2, true}, {"expect-file", 1, 1, false},
    {"show", 0, 0, false},
};

// A calendar date written DD/MM/YYYY, years 1900 to 2099.
bool ReadDate(const std::string& w, int& day, int& month, int& year) {
  if (w.size() != 10 || w[2] != '/' || w[5] != '/') return false;
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (w[i] < '0' || w[i] > '9') return false;
  day = (w[0] - '0') * 10 + (w[1] - '0');
  month = (w[3] - '0') * 10 + (w[4] - '0');
  year = std::stoi(w.substr(6, 4));
  if (year < 1900 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return day <= kDays[month - 1] + (month == 2 && leap);
}

}  // namespace

bool ScriptAction::Date(int& day, int& month, int& year) const {
  return ReadDate(args.at(0), day, month, year);
}

bool ParseScript(const std::string& text, std::vector<ScriptAction>& out, LineError& error) {
  out.clear();
  return ForEachLine(text, error, [&](int lineNo, const std::vector<Word>& w) -> std::string {
    const VerbShape* shape = nullptr;
    for (const auto& v : kVerbs)
      if (w[0].text == v.verb && !w[0].quoted) shape = &v;
    if (!shape) return "unknown action '" + w[0].text + "'";
    int argc = static_cast<int>(w.size()) - 1;
    if (argc < shape->minArgs || argc > shape->maxArgs)
      return "wrong number of arguments for '" + w[0].text + "'";
    ScriptAction a{lineNo, w[0].text, {}};
    for (size_t k = 1; k < w.size(); ++k) a.args.push_back(w[k].text);
    int id = 0;
    if (shape->firstIsId && !ToInt(a.args[0], id)) return "'" + a.args[0] + "' is not a control id";
    if (a.verb == "answer" && a.args[0] != "yes" && a.args[0] != "no" && a.args[0] != "ok" &&
        a.args[0] != "cancel")
      return "answer must be yes, no, ok or cancel";
    int day, month, year;
    if (a.verb == "today" && !a.Date(day, month, year))
      return "today takes a date DD/MM/YYYY between 1900 and 2099, not '" + a.args[0] + "'";
    out.push_back(std::move(a));
    return "";
  });
}

}  // namespace tv::ui
