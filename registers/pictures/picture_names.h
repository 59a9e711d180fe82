#pragma once
// The picture files of a record: a base path chosen by the register plus an
// extension. The first picture is base + extension, the n-th (n >= 2) is
// base + "[n-1]" + extension.
#include <string>

namespace tv {

constexpr size_t kMaxPictureBase = 100;  // characters of a base path

// The name of picture n (1 = the first) without its extension.
std::string PictureBase(const std::string& base, int n);

// base + "." + the first of jpg, jpeg, jpe, jfif, gif, dib, bmp for which a
// file exists (any letter case); empty when none does.
std::string FindPicture(const std::string& base);

// What follows the last "." of the file name; empty when none.
std::string PictureExtension(const std::string& path);

}  // namespace tv
