#pragma once
// A printer page as the print engine sees it: a device context with its own
// resolution, a printable area whose origin is the top left corner of what
// the printer can reach, and the offsets of that corner from the paper edge.
// One surface is one document; pages are opened and closed by the caller.
#include <string>

#include "platform/ui/pixels.h"
#include "platform/ui/window.h"

namespace tv::gdi {

struct FontSpec {
  std::string face;
  int pixelHeight = 0;  // the em in device pixels
  int charWidth = 0;    // forced average character width in pixels; 0 = natural
  int weight = 400;
  bool italic = false;
};

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  virtual int DpiX() const = 0;
  virtual int DpiY() const = 0;
  virtual int PrintableWidth() const = 0;   // pixels
  virtual int PrintableHeight() const = 0;  // pixels
  virtual int OffsetX() const = 0;          // unprintable margin, pixels
  virtual int OffsetY() const = 0;

  // The document: false when the output cannot be started.
  virtual bool StartDoc() = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  // Ends the document; false when its output could not be completed.
  virtual bool EndDoc() = 0;
  // Drops a started document without leaving output behind.
  virtual void AbortDoc() = 0;

  virtual bool SelectFont(const FontSpec& font) = 0;
  virtual int CharHeight() = 0;       // ascent + descent of the current font
  virtual int ExternalLeading() = 0;  // extra space the font asks between lines
  virtual int TextWidth(const std::string& text) = 0;

  // y is the top of the character cell, as Windows' TextOut places text.
  virtual void DrawText(int x, int y, const std::string& text) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  // Copies the `source` part of a picture stretched into `target`.
  virtual void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                          const ui::Rect& target) = 0;
};

}  // namespace tv::gdi
