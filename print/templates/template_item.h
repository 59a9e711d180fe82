#pragma once
// One item line of a form template, read from its fixed columns: the
// figure drawn, the face, the two corners in tenths of a millimetre, the
// caption and value slots, the data kind and source, and the caption text.
#include <string>

namespace tv {

// Where and how a caption or a value is printed.
struct TemplateSlot {
  int offset = 0;           // tenths of a millimetre
  bool horizontal = false;  // the offset moves the text right, else down
  int size = 5;             // points, 5 to 26
  bool bold = false;
  char align = ' ';  // c, d, e, p, P, or left
};

struct TemplateItem {
  char drawing = ' ';  // 1 line, 3 open box, 4 rectangle, 5 grey rectangle
  char face = ' ';     // a Arial, t Times New Roman, else the current face
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int baseMove = 0;  // tenths of a millimetre the base line moves down (< 0: up)
  TemplateSlot caption, value;
  char kind = ' ';            // ^ field, ~ field as money, @ paragraph template
  char source = ' ';          // 0, a, b, c, d, i, j
  int field = 0;              // for a paragraph template: its most lines
  bool advanceAfter = false;  // the base line moves below the paragraph
  std::string text;           // UTF-8
};

inline constexpr int kTemplateTextColumn = 44;  // 0-based start of the caption text
inline constexpr int kTemplateTextWidth = 440;

// Reads an item line of Latin-1 bytes. Columns past the end of a short line
// count as spaces; numbers are read as their leading digits.
TemplateItem ParseTemplateItem(const std::string& line);

}  // namespace tv
