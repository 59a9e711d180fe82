#include "tests/platform/image/picture_writer.h"

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <string>

namespace tv::test {
namespace {

// Qt reads GIF but does not write it: a two-colour GIF written by hand. A
// clear code before every second pixel keeps the codes 3 bits wide.
bool WriteGif(const std::string& path, int width, int height) {
  std::string out = "GIF89a";
  auto word = [&out](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8 & 0xFF);
  };
  word(width);
  word(height);
  out += std::string("\x80\0\0\xFF\0\0\0\0\xFF", 9);  // colours 0 red, 1 blue
  out += ',';
  word(0);
  word(0);
  word(width);
  word(height);
  out += std::string("\0\x02", 2);  // no local colours; LZW minimum code size 2
  std::string codes;
  uint32_t pending = 0;
  int bits = 0;
  auto put = [&](uint32_t code) {
    pending |= code << bits;
    for (bits += 3; bits >= 8; bits -= 8, pending >>= 8) codes += static_cast<char>(pending & 0xFF);
  };
  for (int i = 0; i < width * height; ++i) {
    if (i % 2 == 0) put(4);  // clear
    put(i % width < width / 2 ? 0 : 1);
  }
  put(5);  // end of information
  if (bits > 0) codes += static_cast<char>(pending & 0xFF);
  for (size_t i = 0; i < codes.size(); i += 255) {
    std::string block = codes.substr(i, 255);
    out += static_cast<char>(block.size());
    out += block;
  }
  out += std::string("\0;", 2);
  std::ofstream file(path, std::ios::binary);
  file << out;
  return static_cast<bool>(file.flush());
}

}  // namespace

bool WritePicture(const std::string& path, const char* format, int width, int height) {
  if (std::string(format) == "GIF") return WriteGif(path, width, height);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::blue);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  return image.save(QString::fromStdString(path), format, 100);
}

bool PadFile(const std::string& path, long long size) {
  std::error_code ec;
  auto now = static_cast<long long>(std::filesystem::file_size(path, ec));
  if (ec || now > size) return false;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << std::string(static_cast<size_t>(size - now), '\0');
  return static_cast<bool>(out.flush());
}

}  // namespace tv::test
