#pragma once
// A word-wrapped paragraph: the text of an edit control printed in lines
// between x and xRight, the first line from xFirst and the others from xNext.
#include <string>

#include "platform/gdi/print_surface.h"
#include "platform/ui/dialog.h"

namespace tv {

enum ParagraphAlign {
  kAlignLeft = 0,
  kAlignCentre = 1,
  kAlignRight = 2,
  kAlignJustify = 9,
  kAlignMeasure = 10
};  // measure: count the lines, draw nothing

// Prints `text` (the two characters backslash and "n" break the line) from
// line lineCounter on, line i at yTop + i x lineHeight, and advances
// lineCounter past it (one more when the text ends with a line break),
// stopping when maxLines > 0 is reached. Words are cut at 100 characters and
// a word wider than the paragraph is split where it must; a character wider
// than the whole paragraph is printed alone on its line. Justified lines
// spread the free width over their spaces, except a paragraph's last line
// and lines ended by a line break. lineCounter ends at least at 1.
void PrintParagraph(gdi::PrintSurface& dc, const std::string& text, int xFirst, int xNext,
                    int xRight, int yTop, int lineHeight, int& lineCounter, int maxLines,
                    int alignment);

// PrintParagraph of the text of control `controlId` of the dialog.
void PrintPar(const ui::Dialog& window, gdi::PrintSurface& dc, int controlId, int xFirst, int xNext,
              int xRight, int yTop, int lineHeight, int& lineCounter, int maxLines, int alignment);

}  // namespace tv
