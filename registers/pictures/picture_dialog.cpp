/*
 * Runs the BOXIMGMAN dialog, which steps through a record's numbered pictures and imports,
 * exports, opens, deletes or describes the current one. A PictureView holds the shared state: base
 * path, count, 1-based index, the file found and its decoded bitmap. ShowCurrent is the single
 * refresh step: after each move or change on disk it finds the file again, reloads the bitmap,
 * updates the name and buttons and installs a new painter. Button clicks go through HandleCommand;
 * ShowPictureDialog returns false for every other message.
 */
#include "registers/pictures/picture_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/sys/file_attributes.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"
#include "platform/ui/utf8.h"
#include "registers/pictures/load_image.h"
#include "registers/pictures/picture_names.h"
#include "registers/pictures/show_image.h"
#include "store/file_ops.h"
#include "store/path_picker.h"
#include "text/numbers.h"

namespace tv {
namespace {

// Control ids of BOXIMGMAN; the 300 range holds the buttons that HandleCommand answers.
enum Control {
  kFileName = 100,
  kChosenPath = 101,
  kPicture = 200,
  kPrevious = 301,
  kNext = 302,
  kImport = 303,
  kExport = 304,
  kEdit = 305,
  kDelete = 306,
  kDetails = 307,
};

struct PictureView {
  std::string base;
  // After ShowPictureDialog the count is always at least 1.
  int count = 1;
  bool zoom = false;
  int index = 1;     // 1..count
  std::string file;  // the current picture's file; empty when it has none
  // Null when the file is missing or does not decode; the painter then draws only the white
  // background.
  image::Bitmap bitmap;

  // Example: base "/p/a" at index 3 gives "/p/a[2]".
  std::string CurrentBase() const { return PictureBase(base, index); }
};

// Zoom view: the picture at min(1, room width / picture width), from its top
// left corner, through the source-rectangle form of ShowImg2.
void PaintZoomed(ui::Window* owner, PictureTarget& target, const TvBitmap& b, int width,
                 int height) {
  // A zero width would make zoom 0, and the divisions by zoom below would have no meaning.
  if (width <= 0 || height <= 0) return;
  // Example: a 2000x1500 picture in a 500x400 room gives zoom 0.25 and a source of 2000 by
  // min(1600, 1500) = 1500, drawn at 500 by 375. A picture narrower than the room keeps zoom 1.
  double zoom = std::min(1.0, static_cast<double>(width) / b.width);
  int sourceWidth = std::min(b.width, static_cast<int>(width / zoom));
  int sourceHeight = std::min(b.height, static_cast<int>(height / zoom));
  char source[48];
  // The source rectangle goes to ShowImg2 as four right-aligned ten-digit numbers: x, y, width,
  // height. The 40 characters fit the 48-byte buffer.
  std::snprintf(source, sizeof source, "%10d%10d%10d%10d", 0, 0, sourceWidth, sourceHeight);
  PicturePlacement place;
  place.width = static_cast<int>(sourceWidth * zoom);
  place.height = static_cast<int>(sourceHeight * zoom);
  place.scale = 9;
  ShowImg2(owner, target, &b, source, place, nullptr);
}

void Repaint(ui::Dialog& d, PictureView& v) {
  // The painter captures the dialog and the view by reference and reads v at each paint, so
  // changes to v.bitmap or v.zoom show on the next paint.
  ui::SetPicturePainter(d, kPicture, [&d, &v](ui::Canvas& canvas, int width, int height) {
    CanvasTarget target(canvas);
    // Clearing to opaque white first leaves a plain white area when there is no bitmap.
    target.Fill({0, 0, width, height}, 0xFFFFFFFF);
    if (!v.bitmap) return;
    if (v.zoom) return PaintZoomed(&d, target, *v.bitmap, width, height);
    PicturePlacement place;
    place.width = width;
    place.height = height;
    place.alignment = 11;
    // The fit view passes an empty source string instead of a rectangle, so the whole picture is
    // placed into the room.
    ShowImg2(&d, target, v.bitmap.get(), "", place, nullptr);
  });
}

void ShowCurrent(ui::Dialog& d, PictureView& v) {
  // When no file exists FindPicture gives an empty name, and LoadImageInd then gives null without
  // a message.
  v.file = FindPicture(v.CurrentBase());
  v.bitmap = LoadImageInd(&d, v.file);
  ui::SetText(d, kFileName, v.file.empty() ? v.CurrentBase() : v.file);
  // The buttons depend only on the count; at either end HandleCommand clamps the index rather than
  // the buttons being disabled.
  ui::Enable(d, kPrevious, v.count >= 2);
  ui::Enable(d, kNext, v.count >= 2);
  Repaint(d, v);
}

bool Exists(ui::Dialog& d, const std::string& file) {
  if (!file.empty() && sys::Exists(file)) return true;
  ui::MessageBox(&d, "O arquivo não existe.", "Arquivo", ui::kIconError);
  return false;
}

// Example: 1,200,000 bytes are refused, and exactly 1,000,000 passes.
bool WithinSizeLimit(ui::Dialog& d, const std::string& file, const char* caption) {
  long long size = sys::FileSize(file);
  if (size <= kMaxPictureBytes) return true;
  ui::MessageBox(&d,
                 "Este arquivo possui " + FormatNumber(static_cast<double>(size), 0) +
                     " bytes.\n\nO máximo permitido é 1.000.000 bytes.",
                 caption, ui::kIconError);
  return false;
}

// Copies and reports the copy under `caption`. The copy is written beside
// the target and renamed, so that a failed copy leaves the former file
// whole; a file copied onto itself is left as it is.
bool CopyReported(ui::Dialog& d, const std::string& from, const std::string& to,
                  const char* caption) {
  std::error_code ec;
  // With an error_code, equivalent returns false when the target does not exist yet, so a new
  // target is copied.
  const bool same = std::filesystem::equivalent(from, to, ec);
  const std::string part = to + ".part";
  // A failed copy skips the rename, and the leftover ".part" file is deleted in either failure
  // case.
  if (!same && !(CopyFileToNewFolders(from, part, false) && sys::Rename(part, to))) {
    DeleteFile(part);
    ui::MessageBox(&d, "Erro ao copiar o arquivo.", caption, ui::kIconError);
    return false;
  }
  // A copy onto the same file is reported as a success too.
  ui::MessageBox(&d, "Arquivo copiado com sucesso.", caption, ui::kIconInformation);
  return true;
}

void Import(ui::Dialog& d, PictureView& v) {
  const char* caption = "Importar";
  if (!ChooseFileOrFolder(d, kChosenPath, "IMGIMP", "", "", false, kFilterImages)) return;
  std::string chosen = ui::GetText(d, kChosenPath);
  // The chosen file is decoded only to prove it is a picture; the bitmap is dropped, and
  // ShowCurrent later loads the copy.
  if (!LoadImageInd(&d, chosen)) {
    ui::MessageBox(&d, "Arquivo não é uma imagem válida.", caption, ui::kIconError);
    return;
  }
  if (!WithinSizeLimit(d, chosen, caption)) return;
  // The copy keeps the chosen file's extension under the current base, e.g. base "/p/a", index 2
  // and "x.gif" give "/p/a[1].gif".
  std::string target = v.CurrentBase() + "." + PictureExtension(chosen);
  std::string previous = v.file;
  if (!CopyReported(d, chosen, target, caption)) return;
  // A picture of another type would otherwise still be found first.
  if (!previous.empty() && previous != target) DeleteFile(previous);
  ShowCurrent(d, v);
}

void Export(ui::Dialog& d, PictureView& v) {
  const char* caption = "Exportar";
  if (!Exists(d, v.file) || !WithinSizeLimit(d, v.file, caption)) return;
  ui::PathRequest request;
  request.owner = &d;
  request.title = caption;
  request.save = true;
  std::optional<std::string> chosen = ui::ChoosePath(request);
  if (!chosen) return;
  std::string target = *chosen;
  // A target without extension takes the source's, e.g. "foto" from "a.jpg" becomes "foto.jpg".
  if (PictureExtension(target).empty()) target += "." + PictureExtension(v.file);
  CopyReported(d, v.file, target, caption);
}

void Edit(ui::Dialog& d, PictureView& v) {
  if (!Exists(d, v.file)) return;
  // The dialog does not reload after opening the file, so outside edits show only on the next
  // ShowCurrent.
  if (!ui::CurrentBackend().OpenExternal(v.file))
    ui::MessageBox(&d, "Erro ao editar o arquivo.", "Editar", ui::kIconError);
}

void Delete(ui::Dialog& d, PictureView& v) {
  const char* caption = "Excluir";
  if (!Exists(d, v.file)) return;
  // kDefButton2 makes No the default answer, and any answer other than Yes keeps the file.
  if (ui::MessageBox(&d, "Confirma a exclusão deste arquivo?", caption,
                     ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2) != ui::kAnswerYes)
    return;
  if (DeleteFile(v.file))
    ui::MessageBox(&d, "Arquivo excluído com sucesso.", caption, ui::kIconInformation);
  else
    ui::MessageBox(&d, "Erro ao excluir o arquivo.", caption, ui::kIconError);
  // The view is refreshed even after a failed delete, so it matches what is on disk.
  ShowCurrent(d, v);
}

void Details(ui::Dialog& d, PictureView& v) {
  if (!Exists(d, v.file)) return;
  char text[160];
  // The extension is cut to 10 characters, and snprintf truncates any longer text to the 160-byte
  // buffer. A file that did not decode shows as 0 x 0.
  std::snprintf(text, sizeof text, "Tipo: %s\nDimensões: %ld x %d pixels\nTamanho: %s bytes",
                ui::Utf8Prefix(PictureExtension(v.file), 10).c_str(),
                static_cast<long>(v.bitmap ? v.bitmap->width : 0), v.bitmap ? v.bitmap->height : 0,
                FormatNumber(static_cast<double>(sys::FileSize(v.file)), 0).c_str());
  ui::MessageBox(&d, text, "Detalhes", ui::kIconInformation);
}

bool HandleCommand(ui::Dialog& d, PictureView& v, int id) {
  switch (id) {
    case kPrevious:
    case kNext: {
      // Example: with count 3 at index 3, Next clamps 4 to 3; that equals the index, so nothing
      // reloads.
      int index = std::clamp(v.index + (id == kNext ? 1 : -1), 1, v.count);
      if (index != v.index) {
        v.index = index;
        ShowCurrent(d, v);
      }
      return true;
    }
    case kImport:
      Import(d, v);
      return true;
    case kExport:
      Export(d, v);
      return true;
    case kEdit:
      Edit(d, v);
      return true;
    case kDelete:
      Delete(d, v);
      return true;
    case kDetails:
      Details(d, v);
      return true;
  }
  return false;
}

}  // namespace

void ShowPictureDialog(ui::Window* owner, const std::string& base, int count) {
  // The base is measured with Utf8Length, and exactly 100 is accepted.
  if (ui::Utf8Length(base) > kMaxPictureBase) {
    ui::MessageBox(owner, "Caminho muito grande.", "Imagem", ui::kIconError);
    return;
  }
  PictureView v;
  v.base = base;
  // The sign of count selects zoom and its size the number of pictures: -3 opens the zoom view on
  // 3 pictures, and 0 gives 1 picture in the fit view.
  v.zoom = count < 0;
  v.count = std::max(1, std::abs(count));
  ui::DialogBox("BOXIMGMAN", owner, [&v](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      // An empty base is refused during Init, so the message box has the dialog as its owner and
      // the dialog ends with 0.
      if (v.base.empty()) {
        ui::MessageBox(&d, "Nome do arquivo não informado.", "Imagem", ui::kIconError);
        d.End(0);
        return true;
      }
      ShowCurrent(d, v);
      return true;
    }
    // Only button clicks reach HandleCommand.
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    return HandleCommand(d, v, e.id);
  });
}

}  // namespace tv
