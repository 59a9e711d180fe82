#include "print/templates/template_printer.h"

#include <cctype>
#include <cstdlib>

#include "platform/ui/utf8.h"
#include "print/font_select.h"
#include "print/line_primitives.h"
#include "print/paragraph.h"
#include "print/text_primitives.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr uint32_t kLightGrey = 0xFFC8C8C8;  // RGB 200, 200, 200

// Tenths of a millimetre to pixels at `dpi`, either sign.
int Px(int tenths, int dpi) {
  const long long p = static_cast<long long>(std::abs(tenths)) * dpi / 254;
  return static_cast<int>(tenths < 0 ? -p : p);
}

bool IsDigits(const std::string& text, size_t from, size_t count) {
  if (from + count > text.size()) return false;
  for (size_t i = from; i < from + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

std::string SourcedValue(char kind, char source, int field, const TemplateSources& s) {
  std::string value = SourceValue(s, source, field);
  if (kind == '~' && !value.empty()) value = FormatNumber(ParseNumber(value), 2);
  return value;
}

int ParagraphAlignment(char align) {
  switch (align) {
    case 'c':
      return kAlignCentre;
    case 'd':
      return kAlignRight;
    case 'P':
      return kAlignJustify;
    default:
      return kAlignLeft;
  }
}

// Where the figure and the slots of an item lie, in pixels.
struct ItemBox {
  int x1, y1, x2, y2;
};

void DrawFigure(PrintContext& ctx, char drawing, const ItemBox& b) {
  switch (drawing) {
    case '1':
      DrawLine(ctx, b.x1, b.y1, b.x2, b.y2);
      break;
    case '3':
      DrawLine(ctx, b.x1, b.y1, b.x1, b.y2 + 1);
      DrawLine(ctx, b.x1, b.y2 + 1, b.x2, b.y2 + 1);
      DrawLine(ctx, b.x2, b.y2 + 1, b.x2, b.y1);
      break;
    case '5':
      ctx.dc().DrawPixels({&kLightGrey, 1, 1}, {0, 0, 1, 1},
                          {b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1});
      DrawFrame(ctx, b.x1, b.y1, b.x2, b.y2);
      break;
    case '4':
      DrawFrame(ctx, b.x1, b.y1, b.x2, b.y2);
      break;
    default:
      break;
  }
}

// One character every 5.08 mm from x; none that would start within 1 mm of
// xRight.
void PrintInBoxes(PrintContext& ctx, int x, int y, int xRight, const std::string& text) {
  const int dpi = ctx.dc().DpiX();
  const double step = dpi * 0.2, millimetre = dpi / 25.4;
  const std::vector<char32_t> chars = ui::Utf8Decode(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    const int cx = x + static_cast<int>(i * step);
    if (xRight - cx < millimetre) break;
    TextLeft(ctx.dc(), cx, y, ui::Utf8Encode(chars[i]));
  }
}

// Prints a slot's text; returns the lines a paragraph took (0 otherwise).
int PrintSlot(PrintContext& ctx, const TemplateSlot& slot, const ItemBox& b,
              const std::string& text, int maxLines, bool paragraphTemplate) {
  if (text.empty()) return 0;
  SetFontFace(ctx, ctx.font.face, slot.size, 0, slot.bold, false);
  const int shift = Px(slot.offset, slot.horizontal ? ctx.dc().DpiX() : ctx.dc().DpiY());
  const int x = b.x1 + (slot.horizontal ? shift : 0), y = b.y1 + (slot.horizontal ? 0 : shift);
  const bool clip = b.x2 > x;
  if (paragraphTemplate || slot.align == 'p' || slot.align == 'P') {
    int lines = 0;
    const int align = paragraphTemplate ? ParagraphAlignment(slot.align)
                                        : (slot.align == 'P' ? kAlignJustify : kAlignLeft);
    PrintParagraph(ctx.dc(), text, x, x, b.x2, y, ctx.lineHeight, lines, maxLines, align);
    return lines;
  }
  switch (slot.align) {
    case 'c':
      TextCentre(ctx.dc(), (x + b.x2) / 2, y, text);
      break;
    case 'd':
      TextRight(ctx.dc(), b.x2, y, text);
      break;
    case 'e':
      PrintInBoxes(ctx, x, y, b.x2, text);
      break;
    default:
      if (clip)
        TextLeftClipped(ctx.dc(), x, y, text, b.x2 - x);
      else
        TextLeft(ctx.dc(), x, y, text);
      break;
  }
  return 0;
}

}  // namespace

std::string ExpandParagraphTemplate(const std::string& text, const TemplateSources& s) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool marker = (c == '^' || c == '~') && i + 1 < text.size() && IsDigits(text, i + 2, 3);
    if (!marker) {
      out += c;
      ++i;
      continue;
    }
    const char letter = text[i + 1];
    const int field = std::atoi(text.substr(i + 2, 3).c_str());
    const bool blank = std::isupper(static_cast<unsigned char>(letter)) && i + 5 < text.size() &&
                       text[i + 5] == 'L' && IsDigits(text, i + 6, 3);
    const std::string value = SourcedValue(
        c, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))), field, s);
    if (blank) {
      out += value.empty()
                 ? std::string(static_cast<size_t>(std::atoi(text.substr(i + 6, 3).c_str())), '_')
                 : value;
      i += 9;
    } else {
      out += value;
      i += 5;
    }
  }
  return out;
}

std::string ItemValue(const TemplateItem& item, const TemplateSources& s) {
  return SourcedValue(item.kind, item.source, item.field, s);
}

int PrintTemplateItems(PrintContext& ctx, const std::vector<std::string>& lines, int x0, int base,
                       const TemplateSources& s) {
  const int dpiX = ctx.dc().DpiX(), dpiY = ctx.dc().DpiY();
  for (const std::string& line : lines) {
    const TemplateItem item = ParseTemplateItem(line);
    base += Px(item.baseMove, dpiY);
    if (item.face == 'a') ctx.font.face = "Arial";
    if (item.face == 't') ctx.font.face = "Times New Roman";
    const ItemBox box{x0 + Px(item.x1, dpiX), base + Px(item.y1, dpiY), x0 + Px(item.x2, dpiX),
                      base + Px(item.y2, dpiY)};
    DrawFigure(ctx, item.drawing, box);
    int paragraphLines;
    if (item.kind == '@') {
      paragraphLines = PrintSlot(ctx, item.caption, box, ExpandParagraphTemplate(item.text, s),
                                 item.field, true);
    } else {
      paragraphLines = PrintSlot(ctx, item.caption, box, item.text, 0, false);
      if (item.kind == '^' || item.kind == '~')
        paragraphLines += PrintSlot(ctx, item.value, box, ItemValue(item, s), 0, false);
    }
    if (item.advanceAfter) base += paragraphLines * ctx.lineHeight;
  }
  return base;
}

}  // namespace tv
