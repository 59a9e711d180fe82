/*
 * Builds the base path of a record's pictures and installs a painter that draws the record's first
 * picture into a dialog control through ShowImg2.
 */
#include "registers/pictures/record_picture.h"

#include <cstdio>
#include <memory>

#include "platform/ui/controls.h"
#include "registers/pictures/load_image.h"
#include "registers/pictures/picture_names.h"
#include "registers/pictures/show_image.h"

namespace tv {

std::string RecordPictureBase(int registerNumber, const std::string& key) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "X01/%02d/", registerNumber);
  return folder + key;
}

void ShowRecordPicture(ui::Dialog& d, int id, const std::string& base) {
  // Loaded once per call; the painter's copy of the shared pointer keeps the bitmap alive for
  // every repaint.
  std::shared_ptr<TvBitmap> bitmap = LoadImageInd(&d, FindPicture(base));
  ui::SetPicturePainter(d, id, [&d, bitmap](ui::Canvas& canvas, int width, int height) {
    CanvasTarget target(canvas);
    PicturePlacement place;
    place.width = width;
    place.height = height;
    // Alignment 11: centred both ways.
    place.alignment = 11;
    place.frame = 1;
    ShowImg2(&d, target, bitmap.get(), "", place, nullptr);
  });
}

}  // namespace tv
