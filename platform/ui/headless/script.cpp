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

}  // namespace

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
    if (a.verb == "today" && (a.args[0].size() != 10 || a.args[0][2] != '/' || a.args[0][5] != '/'))
      return "today takes a date DD/MM/YYYY";
    out.push_back(std::move(a));
    return "";
  });
}

}  // namespace tv::ui
