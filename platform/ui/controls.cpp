#include "platform/ui/controls.h"

#include <algorithm>
#include <utility>

#include "platform/ui/utf8.h"

namespace tv::ui {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (prefix.empty()) return true;
  return Utf8Lower(Utf8Prefix(text, Utf8Length(prefix))) == Utf8Lower(prefix);
}

void SyncComboText(Control& c) {
  if (c.kind == ControlKind::Combo)
    c.text = (c.current >= 0 && c.current < static_cast<int>(c.items.size())) ? c.items[c.current]
                                                                               : std::string();
}

Control* ListLike(Dialog& d, int id) {
  Control* c = d.Find(id);
  return (c && c->IsListLike()) ? c : nullptr;
}
const Control* ListLike(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return (c && c->IsListLike()) ? c : nullptr;
}

}  // namespace

std::string GetText(const Dialog& d, int id, size_t maxChars) {
  const Control* c = d.Find(id);
  if (!c) return {};
  return maxChars == std::string::npos ? c->text : Utf8Prefix(c->text, maxChars);
}

void SetText(Dialog& d, int id, const std::string& text) {
  Control* c = d.Find(id);
  if (!c) return;
  c->text = (c->kind == ControlKind::Edit && c->limit > 0) ? Utf8Prefix(text, c->limit) : text;
  c->allSelected = false;
  if (c->kind == ControlKind::Combo) {
    c->current = -1;
    for (size_t i = 0; i < c->items.size(); ++i)
      if (c->items[i] == c->text) {
        c->current = static_cast<int>(i);
        break;
      }
  }
  d.Touch(*c);
}

std::string LabelOf(const Dialog& d, int id) {
  const std::vector<Control>& all = d.Controls();
  size_t at = 0;
  while (at < all.size() && all[at].id != id) ++at;
  while (at-- > 0) {
    if (all[at].kind != ControlKind::Static || all[at].text.empty()) continue;
    std::string name;
    const std::string& text = all[at].text;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '&' && i + 1 < text.size()) ++i;
      name += text[i];
    }
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    return name;
  }
  return "";
}

void SelectAllText(Dialog& d, int id) {
  Control* c = d.Find(id);
  if (!c || c->kind != ControlKind::Edit) return;
  c->allSelected = true;
  d.Touch(*c);
}

bool HasControl(const Dialog& d, int id) { return d.Find(id) != nullptr; }

bool IsChecked(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return c && c->checked;
}

void SetChecked(Dialog& d, int id, bool checked) {
  Control* c = d.Find(id);
  if (!c) return;
  if (c->kind == ControlKind::Radio && checked) {
    // The radio group runs from the GROUP-styled radio before it to the
    // next control that starts a group or is not a radio.
    auto& all = d.Controls();
    size_t at = static_cast<size_t>(c - all.data());
    size_t first = at;
    while (first > 0 && !(all[first].style & kGroupStart) && all[first - 1].kind == ControlKind::Radio)
      --first;
    for (size_t k = first; k < all.size() && all[k].kind == ControlKind::Radio; ++k) {
      if (k > first && (all[k].style & kGroupStart)) break;
      if (all[k].checked && k != at) {
        all[k].checked = false;
        d.Touch(all[k]);
      }
    }
  }
  c->checked = checked;
  d.Touch(*c);
}

bool IsEnabled(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return c && c->enabled;
}

void Enable(Dialog& d, int id, bool enable) {
  if (Control* c = d.Find(id)) {
    c->enabled = enable;
    d.Touch(*c);
  }
}

bool IsVisible(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return c && c->visible;
}

void Show(Dialog& d, int id, bool show) {
  if (Control* c = d.Find(id)) {
    c->visible = show;
    d.Touch(*c);
  }
}

int GetLimit(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return c ? c->limit : 0;
}

void SetLimit(Dialog& d, int id, int chars) {
  if (Control* c = d.Find(id)) {
    c->limit = chars;
    if (chars > 0 && Utf8Length(c->text) > static_cast<size_t>(chars)) c->text = Utf8Prefix(c->text, chars);
    d.Touch(*c);
  }
}

void SetFont(Dialog& d, int id, const Font& font) {
  if (Control* c = d.Find(id)) {
    c->font = font;
    d.Touch(*c);
  }
}

void SetPicturePainter(Dialog& d, int id, PicturePainter paint) {
  if (Control* c = d.Find(id)) {
    c->paint = std::move(paint);
    d.Touch(*c);
  }
}

int ItemCount(const Dialog& d, int id) {
  const Control* c = ListLike(d, id);
  return c ? static_cast<int>(c->items.size()) : 0;
}

std::string ItemText(const Dialog& d, int id, int index) {
  const Control* c = ListLike(d, id);
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return {};
  return c->items[index];
}

int InsertItem(Dialog& d, int id, int index, const std::string& text) {
  Control* c = ListLike(d, id);
  if (!c) return -1;
  int n = static_cast<int>(c->items.size());
  if (index < 0 || index > n) index = n;
  c->items.insert(c->items.begin() + index, text);
  if (c->HasFlag(kMultiSel)) c->chosen.insert(c->chosen.begin() + std::min<size_t>(index, c->chosen.size()), 0);
  if (c->current >= index) ++c->current;
  d.Touch(*c);
  return index;
}

int AddItem(Dialog& d, int id, const std::string& text) {
  Control* c = ListLike(d, id);
  if (!c) return -1;
  int index = static_cast<int>(c->items.size());
  if (c->HasFlag(kSort)) {
    std::string key = Utf8Lower(text);
    index = 0;
    while (index < static_cast<int>(c->items.size()) && Utf8Lower(c->items[index]) <= key) ++index;
  }
  return InsertItem(d, id, index, text);
}

int DeleteItem(Dialog& d, int id, int index) {
  Control* c = ListLike(d, id);
  if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return -1;
  c->items.erase(c->items.begin() + index);
  if (index < static_cast<int>(c->chosen.size())) c->chosen.erase(c->chosen.begin() + index);
  if (c->current == index) c->current = -1;
  else if (c->current > index) --c->current;
  d.Touch(*c);
  return static_cast<int>(c->items.size());
}

void ClearItems(Dialog& d, int id) {
  if (Control* c = ListLike(d, id)) {
    c->items.clear();
    c->chosen.clear();
    c->current = -1;
    d.Touch(*c);
  }
}

int CurrentItem(const Dialog& d, int id) {
  const Control* c = ListLike(d, id);
  return c ? c->current : -1;
}

void SetCurrentItem(Dialog& d, int id, int index) {
  Control* c = ListLike(d, id);
  if (!c) return;
  c->current = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
  SyncComboText(*c);
  d.Touch(*c);
}

int FindItemPrefix(const Dialog& d, int id, const std::string& prefix, int start) {
  const Control* c = ListLike(d, id);
  if (!c) return -1;
  for (int i = std::max(start, 0); i < static_cast<int>(c->items.size()); ++i)
    if (StartsWithNoCase(c->items[i], prefix)) return i;
  return -1;
}

int FindItemExact(const Dialog& d, int id, const std::string& text) {
  const Control* c = ListLike(d, id);
  if (!c) return -1;
  std::string key = Utf8Lower(text);
  for (int i = 0; i < static_cast<int>(c->items.size()); ++i)
    if (Utf8Lower(c->items[i]) == key) return i;
  return -1;
}

bool IsChosen(const Dialog& d, int id, int index) {
  const Control* c = ListLike(d, id);
  if (!c || index < 0) return false;
  if (!c->HasFlag(kMultiSel)) return index == c->current;
  return index < static_cast<int>(c->chosen.size()) && c->chosen[index];
}

void SetChosen(Dialog& d, int id, int index, bool chosen) {
  Control* c = ListLike(d, id);
  if (!c) return;
  if (!c->HasFlag(kMultiSel)) {
    if (chosen) c->current = index;
    else if (index == -1 || index == c->current) c->current = -1;
    SyncComboText(*c);
    d.Touch(*c);
    return;
  }
  c->chosen.resize(c->items.size(), 0);
  if (index == -1) std::fill(c->chosen.begin(), c->chosen.end(), chosen ? 1 : 0);
  else if (index >= 0 && index < static_cast<int>(c->chosen.size())) c->chosen[index] = chosen ? 1 : 0;
  d.Touch(*c);
}

int ChosenCount(const Dialog& d, int id) {
  const Control* c = ListLike(d, id);
  if (!c) return 0;
  if (!c->HasFlag(kMultiSel)) return c->current >= 0 ? 1 : 0;
  return static_cast<int>(std::count(c->chosen.begin(), c->chosen.end(), 1));
}

void SetDropWidth(Dialog& d, int id, int width) {
  if (Control* c = d.Find(id)) {
    c->dropWidth = width;
    d.Touch(*c);
  }
}

void SetColumns(Dialog& d, int id, const std::vector<ListColumn>& columns) {
  Control* c = d.Find(id);
  if (!c || c->kind != ControlKind::List) return;
  c->columns = columns;
  d.Touch(*c);
}

void SetRange(Dialog& d, int id, int min, int max) {
  if (Control* c = d.Find(id)) {
    c->rangeMin = min;
    c->rangeMax = max;
    c->position = std::clamp(c->position, std::min(min, max), std::max(min, max));
    d.Touch(*c);
  }
}

int GetPosition(const Dialog& d, int id) {
  const Control* c = d.Find(id);
  return c ? c->position : 0;
}

void SetPosition(Dialog& d, int id, int pos) {
  if (Control* c = d.Find(id)) {
    c->position = std::clamp(pos, std::min(c->rangeMin, c->rangeMax), std::max(c->rangeMin, c->rangeMax));
    d.Touch(*c);
  }
}

}  // namespace tv::ui
