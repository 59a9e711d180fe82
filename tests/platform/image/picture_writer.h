#pragma once
// Small picture files written for tests, with Qt's image writers (GIF by
// hand, Qt writes none): the left half red, the right half blue.
#include <string>

namespace tv::test {

// `format` is "JPG", "GIF" or "BMP". False when the file cannot be written.
bool WritePicture(const std::string& path, const char* format, int width, int height);

// Appends zero bytes until the file is `size` bytes long (readers ignore
// what follows the picture).
bool PadFile(const std::string& path, long long size);

}  // namespace tv::test
