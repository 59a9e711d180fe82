#pragma once
// Item lines of form templates written column by column, for fixtures.
#include <cstdio>
#include <string>

namespace tv::test {

struct Line {
  char drawing = ' ', face = ' ';
  int x1 = 0;
  std::string y1 = "0";
  int x2 = 0, y2 = 0;
  std::string capOffset = "0";
  int capSize = 10;
  char capWeight = ' ', capAlign = ' ';
  std::string valOffset = "0";
  int valSize = 10;
  char valWeight = ' ', valAlign = ' ';
  char kind = ' ', source = ' ';
  int field = 0;
  char after = ' ';
  std::string text;
};

// The line in its fixed columns (Latin-1 text is the caller's).
inline std::string ItemLine(const Line& l) {
  char head[64];
  std::snprintf(head, sizeof head, "%c%c%5d%5s%5d%5d%4s%2d%c%c%4s%2d%c%c%c%c%03d%c", l.drawing,
                l.face, l.x1, l.y1.c_str(), l.x2, l.y2, l.capOffset.c_str(), l.capSize, l.capWeight,
                l.capAlign, l.valOffset.c_str(), l.valSize, l.valWeight, l.valAlign, l.kind,
                l.source, l.field, l.after);
  return head + l.text;
}

}  // namespace tv::test
