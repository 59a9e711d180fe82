#pragma once
// ShowImg2: a picture drawn scaled into a rectangle of a window or of a
// printed page.
#include <string>

#include "platform/image/bitmap.h"
#include "platform/ui/window.h"
#include "registers/pictures/picture_target.h"

namespace tv {

struct PicturePlacement {
  int x = 0, y = 0;
  int width = -1, height = -1;  // both given (not negative): the picture is fitted inside
  int alignment = 0;            // two digits: horizontal, then vertical; 0 start, 1 centre, 2 end
  int frame = 0;                // 1 (or 2): a frame; 10: the rectangle filled white first
  int scale = 0;                // 1: printing, sizes converted from the screen's resolution;
                                // 9: the path carries the source rectangle
};

// Draws `bitmap`, or the picture loaded from `path` (LoadImageInd) when it
// is null, and returns 1 when a picture was drawn. With scale 9 the path is
// instead four 10-character numbers (left, top, right, bottom) of the part
// of the bitmap to draw. `drawn` receives 0, 0 and the drawn size.
int ShowImg2(ui::Window* owner, PictureTarget& target, const TvBitmap* bitmap,
             const std::string& path, const PicturePlacement& place, ui::Rect* drawn);

// The size of a `width` x `height` picture fitted into `room` keeping its
// proportions: the side whose ratio to the room is the larger decides.
ui::Rect FitInside(int width, int height, int roomWidth, int roomHeight);

}  // namespace tv
