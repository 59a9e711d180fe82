#include "platform/ui/dialog_template.h"

#include "platform/ui/resource_words.h"

#include <map>
#include <memory>
#include <set>

namespace tv::ui {
namespace {

struct KindWord {
  const char* word;
  ControlKind kind;
  unsigned style;
};

const KindWord kKinds[] = {
    {"EDIT", ControlKind::Edit, 0},
    {"LTEXT", ControlKind::Static, 0},
    {"RTEXT", ControlKind::Static, kRight},
    {"CTEXT", ControlKind::Static, kCenter},
    {"PUSHBUTTON", ControlKind::Button, 0},
    {"DEFPUSHBUTTON", ControlKind::Button, kDefault},
    {"CHECKBOX", ControlKind::Check, 0},
    {"RADIO", ControlKind::Radio, 0},
    {"COMBO", ControlKind::Combo, 0},
    {"LISTBOX", ControlKind::List, 0},
    {"UPDOWN", ControlKind::UpDown, 0},
    {"GROUPBOX", ControlKind::Group, 0},
    {"PICTURE", ControlKind::Picture, 0},
};

const std::map<std::string, unsigned>& StyleWords() {
  static const std::map<std::string, unsigned> words = {
      {"DEFAULT", kDefault},   {"MULTILINE", kMultiLine}, {"READONLY", kReadOnly},
      {"PASSWORD", kPassword}, {"NUMBER", kNumber},       {"MULTISEL", kMultiSel},
      {"DROPLIST", kDropList}, {"HIDDEN", kHidden},       {"DISABLED", kDisabled},
      {"GROUP", kGroupStart},  {"SORT", kSort},           {"FIXED", kFixedFont},
      {"RIGHT", kRight},       {"CENTER", kCenter},       {"BORDER", kBorder},
      {"NOTAB", kNoTab},       {"BUDDY", kAutoBuddy},     {"SORTABLE", kSortable},
      {"GROW", kGrow},
  };
  return words;
}

bool ReadRect(const std::vector<Word>& w, size_t at, Rect& r) {
  return w.size() >= at + 4 && ToInt(w[at].text, r.x) && ToInt(w[at + 1].text, r.y) &&
         ToInt(w[at + 2].text, r.w) && ToInt(w[at + 3].text, r.h) && r.w >= 0 && r.h >= 0;
}

// COLUMN ID "Heading" WIDTH: a column of a list declared before it.
std::string ReadColumn(const std::vector<Word>& w, std::vector<ControlTemplate>& controls) {
  int id = 0, width = 0;
  if (w.size() != 4 || !ToInt(w[1].text, id) || !w[2].quoted || !ToInt(w[3].text, width) || width <= 0)
    return "expected COLUMN ID \"Heading\" WIDTH";
  for (ControlTemplate& c : controls)
    if (c.id == id && c.kind == ControlKind::List) {
      c.columns.push_back({w[2].text, width});
      return "";
    }
  return "COLUMN of " + std::to_string(id) + ", which is no list declared before it";
}

// LIMIT=n and ENTER=n.
bool ReadNumberWord(const std::string& word, const char* name, int& out, std::string& error) {
  const std::string prefix = std::string(name) + "=";
  if (word.rfind(prefix, 0) != 0) return false;
  if (!ToInt(word.substr(prefix.size()), out) || out < 0) error = "bad " + std::string(name) + " value";
  return true;
}

}  // namespace

std::string TemplateError::Describe() const {
  return file + ":" + std::to_string(line) + ": " + message;
}

bool ParseTemplate(const std::string& text, const std::string& file, DialogTemplate& out,
                   TemplateError& error) {
  out = DialogTemplate{};
  out.file = file;
  enum { Before, Inside, After } state = Before;
  std::set<int> ids;
  int lastLine = 0;
  LineError lineError;
  bool ok = ForEachLine(text, lineError, [&](int lineNo, const std::vector<Word>& w) -> std::string {
    lastLine = lineNo;
    const std::string& head = w[0].text;
    if (state == After) return "text after END";
    if (state == Before) {
      if (head != "DIALOG" || w.size() != 7 || !w[2].quoted || !ReadRect(w, 3, out.rect))
        return "expected DIALOG NAME \"Caption\" X Y W H";
      out.name = w[1].text;
      out.caption = w[2].text;
      state = Inside;
      return "";
    }
    if (head == "END") {
      if (w.size() != 1) return "END takes nothing after it";
      state = After;
      return "";
    }
    if (head == "FONT") {
      if (w.size() != 3 || !ToInt(w[1].text, out.fontPoints) || !w[2].quoted || out.fontPoints <= 0)
        return "expected FONT POINTS \"Face\"";
      out.fontFace = w[2].text;
      return "";
    }
    if (head == "COLUMN") return ReadColumn(w, out.controls);
    const KindWord* kind = nullptr;
    for (const auto& k : kKinds)
      if (head == k.word) kind = &k;
    if (!kind) return "unknown control kind '" + head + "'";
    ControlTemplate c;
    c.kind = kind->kind;
    c.style = kind->style;
    if (w.size() < 7 || !ToInt(w[1].text, c.id) || !w[2].quoted || !ReadRect(w, 3, c.rect))
      return "expected " + head + " ID \"Text\" X Y W H [STYLE ...]";
    c.text = w[2].text;
    for (size_t k = 7; k < w.size(); ++k) {
      const std::string& s = w[k].text;
      std::string error;
      if (ReadNumberWord(s, "LIMIT", c.limit, error) || ReadNumberWord(s, "ENTER", c.enterCommand, error)) {
        if (!error.empty()) return error;
        continue;
      }
      auto it = StyleWords().find(s);
      if (it == StyleWords().end()) return "unknown style '" + s + "'";
      c.style |= it->second;
    }
    // Labels that no code addresses share the id -1.
    if (c.id != -1 && !ids.insert(c.id).second) return "duplicate control id " + std::to_string(c.id);
    out.controls.push_back(c);
    return "";
  });
  error = TemplateError{file, 0, ""};
  if (!ok) {
    error.line = lineError.line;
    error.message = lineError.message;
    return false;
  }
  if (state != After) {
    error.line = lastLine;
    error.message = state == Before ? "no DIALOG statement" : "missing END";
    return false;
  }
  return true;
}

namespace {
struct Entry {
  std::string file;
  std::string text;
  std::unique_ptr<DialogTemplate> parsed;
};
std::map<std::string, Entry>& Registry() {
  static std::map<std::string, Entry> registry;
  return registry;
}
}  // namespace

void RegisterTemplateSource(const std::string& name, const std::string& file, const std::string& text) {
  Entry& e = Registry()[name];
  e.file = file;
  e.text = text;
  e.parsed.reset();
}

const DialogTemplate* FindTemplate(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return nullptr;
  Entry& e = it->second;
  if (!e.parsed) {
    auto tpl = std::make_unique<DialogTemplate>();
    TemplateError err;
    // Sources are checked when the program is built; one that still fails
    // here behaves as a missing template.
    if (!ParseTemplate(e.text, e.file, *tpl, err)) return nullptr;
    e.parsed = std::move(tpl);
  }
  return e.parsed.get();
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& [name, e] : Registry()) names.push_back(name);
  return names;
}

}  // namespace tv::ui
