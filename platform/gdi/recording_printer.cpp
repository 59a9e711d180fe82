#include "platform/gdi/recording_printer.h"

#include <algorithm>

#include "platform/ui/utf8.h"

namespace tv::gdi {

std::vector<std::string> RecordingPrinterDriver::Printers() {
  std::vector<std::string> all = installed;
  if (std::find(all.begin(), all.end(), kPdfPrinter) == all.end()) all.push_back(kPdfPrinter);
  return all;
}

std::unique_ptr<PrintSurface> RecordingPrinterDriver::Open(const PrintTarget& target) {
  std::vector<std::string> all = Printers();
  if (refuseOpen || std::find(all.begin(), all.end(), target.printer) == all.end()) return nullptr;
  auto doc = std::make_shared<RecordedDocument>();
  doc->target = target;
  documents.push_back(doc);
  return std::make_unique<RecordingSurface>(doc, geometry, refuseStart);
}

bool RecordingSurface::StartDoc() {
  if (refuseStart_) return false;
  doc_->started = true;
  return true;
}

bool RecordingSurface::StartPage() {
  doc_->pages++;
  doc_->pageOpen = true;
  return true;
}

bool RecordingSurface::EndPage() {
  doc_->pageOpen = false;
  return true;
}

bool RecordingSurface::EndDoc() {
  doc_->ended = true;
  return true;
}

void RecordingSurface::AbortDoc() { doc_->aborted = true; }

bool RecordingSurface::SelectFont(const FontSpec& font) {
  font_ = font;
  doc_->fontsSelected.push_back(font);
  return true;
}

int RecordingSurface::TextWidth(const std::string& text) {
  int each = font_.charWidth > 0 ? font_.charWidth : font_.pixelHeight * 6 / 10;
  return static_cast<int>(ui::Utf8Length(text)) * each;
}

void RecordingSurface::DrawText(int x, int y, const std::string& text) {
  doc_->texts.push_back({doc_->pages, x, y, text, font_});
}

void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  doc_->lines.push_back({doc_->pages, x1, y1, x2, y2, penWidth, false});
}

void RecordingSurface::FillRect(int x1, int y1, int x2, int y2) {
  doc_->lines.push_back({doc_->pages, x1, y1, x2, y2, 0, true});
}

void RecordingSurface::DrawPixels(const ui::PixelsView& pixels, const ui::Rect& source,
                                  const ui::Rect& target) {
  doc_->pictures.push_back({doc_->pages, pixels.width, pixels.height, source, target});
}

}  // namespace tv::gdi
