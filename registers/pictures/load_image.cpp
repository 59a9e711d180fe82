/*
 * Loads a picture file into a bitmap and picks the decoder by the name's ending. Names ending in
 * "bmp" in any letter case go to the built-in decoder. Every other file goes to the library's
 * LoadImage2 export, and the library is loaded only for that call.
 */
#include "registers/pictures/load_image.h"

#include <cctype>

#include "platform/image/decode_image.h"
#include "platform/image/image_exports.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/shared_library.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr const char* kCaption = "LoadImageInd";

bool EndsInBmp(const std::string& path) {
  // Only the last three characters are compared after lowercasing, so "FOTO.BMP" matches.
  if (path.size() < 3) return false;
  std::string end = path.substr(path.size() - 3);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == "bmp";
}

image::Bitmap DecodeWithLibrary(ui::Window* owner, const std::string& path) {
  // The library lives only for this call; the bitmap is taken from LoadImage2 before Free, while
  // the code is still loaded.
  sys::SharedLibrary library(image::kImageLibrary);
  if (!library.Loaded()) {
    ui::MessageBox(owner, "Erro ao carregar J52.dll", kCaption, ui::kIconError);
    return nullptr;
  }
  auto load = reinterpret_cast<LoadImage2Function>(library.Symbol(image::kLoadImageExport));
  if (!load) {
    ui::MessageBox(owner, "Erro ao carregar a função LoadImage2.", kCaption, ui::kIconError);
    return nullptr;
  }
  image::Bitmap bitmap(load(owner, path.c_str()));
  // A failed release is only reported as information, and the decoded bitmap is still returned.
  if (!library.Free())
    ui::MessageBox(owner, "Erro ao liberar J52.dll.", kCaption, ui::kIconInformation);
  return bitmap;
}

}  // namespace

image::Bitmap LoadImageInd(ui::Window* owner, const std::string& path) {
  // A missing or empty path returns null without a message, so callers may pass the empty name of
  // a record that has no picture.
  if (path.empty() || !sys::Exists(path)) return nullptr;
  if (EndsInBmp(path)) return image::Bitmap(image::DecodeImageFile(path.c_str()));
  return DecodeWithLibrary(owner, path);
}

}  // namespace tv
