/*
 * Names the numbered picture files of a record, finds which extension exists on disk and splits
 * off a path's extension.
 */
#include "registers/pictures/picture_names.h"

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"

namespace tv {

std::string PictureBase(const std::string& base, int n) {
  // n of 1 or less gives the base itself; n = 3 gives base + "[2]".
  return n < 2 ? base : base + "[" + std::to_string(n - 1) + "]";
}

std::string FindPicture(const std::string& base) {
  // The order of the list sets precedence: when both a.jpg and a.bmp exist, a.jpg is found.
  static const char* const kExtensions[] = {"jpg", "jpeg", "jpe", "jfif", "gif", "dib", "bmp"};
  if (base.empty()) return "";
  for (const char* extension : kExtensions) {
    std::string path = sys::ResolveCase(base + "." + extension);
    if (sys::Exists(path)) return path;
  }
  return "";
}

std::string PictureExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder name, e.g. "/p.d/foto" gives an empty
  // extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot + 1);
}

}  // namespace tv
