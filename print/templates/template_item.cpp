#include "print/templates/template_item.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Columns `from` (0-based) of `width` characters, spaces past the line's end.
std::string Column(const std::string& line, size_t from, size_t width) {
  std::string c = from < line.size() ? line.substr(from, width) : "";
  c.resize(width, ' ');
  return c;
}

int Number(const std::string& text) { return static_cast<int>(LeadingInteger(text)); }

TemplateSlot Slot(const std::string& line, size_t from) {
  TemplateSlot s;
  const std::string offset = Column(line, from, 4);
  s.horizontal = offset[3] == 'x';
  s.offset = Number(s.horizontal ? offset.substr(0, 3) : offset);
  s.size = std::clamp(Number(Column(line, from + 4, 2)), 5, 26);
  s.bold = line.size() > from + 6 && line[from + 6] == 'b';
  s.align = Column(line, from + 7, 1)[0];
  return s;
}

}  // namespace

TemplateItem ParseTemplateItem(const std::string& line) {
  TemplateItem item;
  item.drawing = Column(line, 0, 1)[0];
  item.face = Column(line, 1, 1)[0];
  item.x1 = Number(Column(line, 2, 5));
  const std::string y1 = Column(line, 7, 5);
  if (y1[4] == '+' || y1[4] == '-') {
    const int by = Number(y1.substr(0, 4));
    item.baseMove = y1[4] == '+' ? by : -by;
  } else {
    item.y1 = Number(y1);
  }
  item.x2 = Number(Column(line, 12, 5));
  item.y2 = Number(Column(line, 17, 5));
  item.caption = Slot(line, 22);
  item.value = Slot(line, 30);
  item.kind = Column(line, 38, 1)[0];
  item.source = Column(line, 39, 1)[0];
  item.field = Number(Column(line, 40, 3));
  item.advanceAfter = Column(line, 43, 1)[0] == '+';
  if (line.size() > kTemplateTextColumn)
    item.text = ui::Latin1ToUtf8(line.substr(kTemplateTextColumn, kTemplateTextWidth));
  return item;
}

}  // namespace tv
