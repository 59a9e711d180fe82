/*
 * Word-wraps a UTF-8 text onto a print surface. Backslash-n pairs become CR LF, NextChunk cuts the
 * text into word-sized pieces that fit the current line's width, and PrintParagraph gathers them
 * into a pending line. Each full line goes to LinePrinter, which aligns or justifies it and moves
 * on. LinePrinter keeps the x of the current line: xFirst for the first line and xNext after each
 * Emit, so Available can differ between the first line and later ones. The caller's lineCounter is
 * read and advanced throughout, and it also fixes each line's y.
 */
#include "print/paragraph.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"
#include "print/text_primitives.h"

namespace tv {
namespace {

using Chars = std::vector<char32_t>;

constexpr size_t kMaxChunk = 100;    // characters measured at once
constexpr size_t kMaxPending = 399;  // characters of one line

// Why a chunk stopped; Cut means it was shortened to fit the width, so the rest of the word starts
// the next chunk.
enum class ChunkEnd { Space, LineFeed, EndOfText, Length, Cut };

struct Chunk {
  Chars text;
  size_t next = 0;  // where the scan goes on
  ChunkEnd end = ChunkEnd::Length;
};

Chars WithLineBreaks(const std::string& text) {
  Chars in = ui::Utf8Decode(text), out;
  for (size_t i = 0; i < in.size(); ++i) {
    // A backslash not followed by n stays as it is; after the pair becomes CR LF the n is skipped,
    // and the scanner then sees the line feed as the end of the line.
    if (in[i] == U'\\' && i + 1 < in.size() && in[i + 1] == U'n') {
      out.push_back(U'\r');
      out.push_back(U'\n');
      ++i;
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

void TrimEnd(Chars& s, bool lineEnds) {
  while (!s.empty() && (s.back() == U' ' || (lineEnds && (s.back() == U'\r' || s.back() == U'\n'))))
    s.pop_back();
}

// Empty text measures 0 without asking the surface.
int Width(gdi::PrintSurface& dc, const Chars& s) {
  return s.empty() ? 0 : dc.TextWidth(ui::Utf8Encode(s));
}

// The chunk from `start` that fits `available`: up to a space, a line feed,
// the end of the text or 100 characters, cut further when it is too wide.
// A chunk whose first character alone is too wide keeps that character.
Chunk NextChunk(gdi::PrintSurface& dc, const Chars& t, size_t start, int available) {
  Chunk c;
  size_t i = start;
  while (t[i] != U' ' && t[i] != U'\n' && i + 1 < t.size() && i - start + 1 < kMaxChunk) ++i;
  c.end = t[i] == U' '        ? ChunkEnd::Space
          : t[i] == U'\n'     ? ChunkEnd::LineFeed
          : i + 1 == t.size() ? ChunkEnd::EndOfText
                              : ChunkEnd::Length;
  c.text.assign(t.begin() + start, t.begin() + i + 1);
  c.next = i + 1;
  TrimEnd(c.text, true);
  if (Width(dc, c.text) <= available) return c;
  while (c.text.size() > 1 && Width(dc, c.text) > available) c.text.pop_back();
  if (c.text.empty()) c.text.push_back(t[start]);
  c.next = start + c.text.size();
  c.end = c.next == t.size() ? ChunkEnd::EndOfText : ChunkEnd::Cut;
  return c;
}

class LinePrinter {
 public:
  LinePrinter(gdi::PrintSurface& dc, int x, int xNext, int xRight, int yTop, int lineHeight,
              int alignment)
      : dc_(dc),
        x_(x),
        xNext_(xNext),
        xRight_(xRight),
        yTop_(yTop),
        lineHeight_(lineHeight),
        alignment_(alignment) {}

  int Available() const { return xRight_ - x_; }

  // Trailing spaces are removed first so they neither count as gaps nor widen the line;
  // endedByLineFeed and last turn justification off.
  void Emit(Chars line, int& lineCounter, bool endedByLineFeed, bool last) {
    TrimEnd(line, false);
    int y = yTop_ + lineCounter * lineHeight_;
    bool justify = alignment_ == kAlignJustify && !endedByLineFeed && !last &&
                   std::count(line.begin(), line.end(), U' ') > 0;
    if (!line.empty()) Draw(line, y, justify);
    x_ = xNext_;
    ++lineCounter;
  }

 private:
  // An empty line only advances.
  void Draw(const Chars& line, int y, bool justify) {
    std::string text = ui::Utf8Encode(line);
    if (justify)
      DrawJustified(line, y);
    else if (alignment_ == kAlignCentre)
      TextCentre(dc_, (x_ + xRight_) / 2, y, text);
    else if (alignment_ == kAlignRight)
      TextRight(dc_, xRight_, y, text);
    else if (alignment_ != kAlignMeasure)
      TextLeft(dc_, x_, y, text);
  }

  void DrawJustified(const Chars& line, int y) {
    std::vector<std::string> words;
    Chars word;
    for (char32_t c : line) {
      if (c == U' ') {
        words.push_back(ui::Utf8Encode(word));
        word.clear();
      } else {
        word.push_back(c);
      }
    }
    words.push_back(ui::Utf8Encode(word));
    int spaces = static_cast<int>(words.size()) - 1;
    // Integer division leaves a remainder, and drawing the last word right-aligned at xRight puts
    // it into the last gap. With Available 100, text width 70 and two spaces, each gap gets 15
    // more.
    int extra = (Available() - Width(dc_, line)) / spaces;
    int space = dc_.TextWidth(" ");
    int x = x_;
    for (size_t w = 0; w + 1 < words.size(); ++w) {
      TextLeft(dc_, x, y, words[w]);
      x += dc_.TextWidth(words[w]) + space + extra;
    }
    TextRight(dc_, xRight_, y, words.back());
  }

  gdi::PrintSurface& dc_;
  int x_, xNext_, xRight_, yTop_, lineHeight_, alignment_;
};

}  // namespace

void PrintParagraph(gdi::PrintSurface& dc, const std::string& text, int xFirst, int xNext,
                    int xRight, int yTop, int lineHeight, int& lineCounter, int maxLines,
                    int alignment) {
  Chars t = WithLineBreaks(text);
  LinePrinter printer(dc, xFirst, xNext, xRight, yTop, lineHeight, alignment);
  Chars pending;
  size_t start = 0;
  // maxLines of 0 or below means no limit.
  auto full = [&] { return maxLines > 0 && lineCounter >= maxLines; };
  while (start < t.size() && !full()) {
    Chunk c = NextChunk(dc, t, start, printer.Available());
    // Besides the width, a line is also broken when pending and the chunk together would pass 399
    // characters.
    if (!pending.empty() && (Width(dc, pending) + Width(dc, c.text) > printer.Available() ||
                             pending.size() + c.text.size() > kMaxPending)) {
      // Spaces alone make no line: they are dropped and the chunk stays here.
      bool blank =
          std::all_of(pending.begin(), pending.end(), [](char32_t ch) { return ch == U' '; });
      if (!blank) printer.Emit(pending, lineCounter, false, false);
      pending.clear();
      // After a line is printed the same chunk is taken again, because the next line's x, and so
      // its available width, may differ.
      if (!blank) continue;  // the chunk again, measured for the next line
    }
    pending.insert(pending.end(), c.text.begin(), c.text.end());
    // The space that ended the chunk is kept between words; Emit trims it when the line ends
    // there.
    if (c.end == ChunkEnd::Space) pending.push_back(U' ');
    start = c.next;
    bool last = start >= t.size();
    if (c.end == ChunkEnd::LineFeed || last) {
      printer.Emit(pending, lineCounter, c.end == ChunkEnd::LineFeed, last);
      pending.clear();
      if (c.end == ChunkEnd::LineFeed && last) ++lineCounter;
    }
  }
  // Even an empty text reports one line.
  lineCounter = std::max(lineCounter, 1);
}

void PrintPar(const ui::Dialog& window, gdi::PrintSurface& dc, int controlId, int xFirst, int xNext,
              int xRight, int yTop, int lineHeight, int& lineCounter, int maxLines, int alignment) {
  PrintParagraph(dc, ui::GetText(window, controlId), xFirst, xNext, xRight, yTop, lineHeight,
                 lineCounter, maxLines, alignment);
}

}  // namespace tv
