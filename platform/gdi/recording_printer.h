#pragma once
// A printer without paper: its surfaces keep what was drawn, with font
// metrics computed from the font's size (every character is 6/10 of the em
// wide, or the forced width; a cell is 23/20 of the em high), so that layout
// rules are checked without Qt. The driver's printers, default printer and
// page geometry are set by the test.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/printer_driver.h"

namespace tv::gdi {

struct RecordedText {
  int page, x, y;
  std::string text;
  FontSpec font;
};

struct RecordedLine {
  int page, x1, y1, x2, y2, width;
  bool filled;  // a filled rectangle from (x1, y1) to (x2, y2)
};

struct RecordedPicture {
  int page, width, height;  // the picture's own size
  ui::Rect source, target;
};

struct RecordedDocument {
  PrintTarget target;
  bool started = false, ended = false, aborted = false;
  int pages = 0;
  bool pageOpen = false;
  std::vector<RecordedText> texts;
  std::vector<RecordedLine> lines;
  std::vector<RecordedPicture> pictures;
  std::vector<FontSpec> fontsSelected;
};

struct PageGeometry {
  int dpiX = 600, dpiY = 600;
  int printableWidth = 4760, printableHeight = 6814;  // A4 less 5 mm margins
  int offsetX = 118, offsetY = 118;
};

class RecordingPrinterDriver : public PrinterDriver {
 public:
  std::vector<std::string> Printers() override;
  std::optional<std::string> DefaultPrinter() override { return defaultPrinter; }
  std::unique_ptr<PrintSurface> Open(const PrintTarget& target) override;

  std::vector<std::string> installed;  // besides "PDF"
  std::optional<std::string> defaultPrinter;
  PageGeometry geometry;
  bool refuseOpen = false, refuseStart = false;
  // Every document opened, in order; shared with the surfaces that fill them.
  std::vector<std::shared_ptr<RecordedDocument>> documents;
};

class RecordingSurface : public PrintSurface {
 public:
  RecordingSurface(std::shared_ptr<RecordedDocument> doc, const PageGeometry& g, bool refuseStart)
      : doc_(std::move(doc)), g_(g), refuseStart_(refuseStart) {}

  int DpiX() const override { return g_.dpiX; }
  int DpiY() const override { return g_.dpiY; }
  int PrintableWidth() const override { return g_.printableWidth; }
  int PrintableHeight() const override { return g_.printableHeight; }
  int OffsetX() const override { return g_.offsetX; }
  int OffsetY() const override { return g_.offsetY; }

  bool StartDoc() override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;

  bool SelectFont(const FontSpec& font) override;
  int CharHeight() override { return font_.pixelHeight * 23 / 20; }
  int ExternalLeading() override { return 0; }
  int TextWidth(const std::string& text) override;

  void DrawText(int x, int y, const std::string& text) override;
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                  const ui::Rect& target) override;

 private:
  std::shared_ptr<RecordedDocument> doc_;
  PageGeometry g_;
  bool refuseStart_;
  FontSpec font_{"Courier New", 100};
};

}  // namespace tv::gdi
