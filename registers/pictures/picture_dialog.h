#pragma once
// BOXIMGMAN "Imagem": the pictures of a record one by one, with import,
// export, editing, deletion and details of the current one.
#include <string>

#include "platform/ui/window.h"

namespace tv {

constexpr long long kMaxPictureBytes = 1000000;

// Opens the dialog on the pictures of `base` (see picture_names.h); `count`
// pictures, a negative count opening it in zoom view. A base path of more
// than 100 characters shows "Caminho muito grande." instead.
void ShowPictureDialog(ui::Window* owner, const std::string& base, int count);

}  // namespace tv
