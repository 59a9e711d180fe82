/*
 * Draws a bitmap, or one loaded from a path, into a PictureTarget. ShowImg2 picks the source part,
 * converts its size to printer pixels when printing, fits it into the room inside any frame with
 * FitInside, places it by the two alignment digits and frames it; with no bitmap it draws only an
 * empty "Foto" frame.
 */
#include "registers/pictures/show_image.h"

#include <algorithm>
#include <cstdlib>

#include "registers/pictures/load_image.h"

namespace tv {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kLightBackground = 0xFFF0F0F0;
constexpr ui::Color kBlack{0, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 128, 0};

// The part of the bitmap given as four 10-character numbers, moved back and
// cut so that it stays inside the bitmap.
ui::Rect SourceFromText(const std::string& text, const TvBitmap& b) {
  // Field i is the 10 characters from i*10; a field past the text's end counts as 0, and atoi
  // gives 0 for text that is not a number.
  auto number = [&](size_t i) {
    return i * 10 < text.size() ? std::atoi(text.substr(i * 10, 10).c_str()) : 0;
  };
  auto clip = [](int start, int end, int size, int& outStart, int& outLength) {
    // Example: start 30, end 80 on a 60-wide bitmap gives length 50 and a start clamped to 10, so
    // the part is moved back rather than cut.
    outLength = std::clamp(end - start, 0, size);
    outStart = std::clamp(start, 0, size - outLength);
  };
  ui::Rect r;
  clip(number(0), number(2), b.width, r.x, r.w);
  clip(number(1), number(3), b.height, r.y, r.h);
  return r;
}

// Digit 1 centres the size in the room, 2 puts it at the end, any other digit at the start.
int Aligned(int start, int room, int size, int digit) {
  return digit == 1 ? start + (room - size) / 2 : digit == 2 ? start + room - size : start;
}

void DrawEmptyFrame(PictureTarget& target, const ui::Rect& r, bool printing) {
  if (!printing) target.Fill(r, kLightBackground);
  target.Frame(r, printing ? kBlack : kBlue);
  target.CentredText(r, "Foto", 9, kBlue);
}

}  // namespace

ui::Rect FitInside(int width, int height, int roomWidth, int roomHeight) {
  if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0) return {};
  // width / roomWidth >= height / roomHeight, without rounding
  if (static_cast<long long>(width) * roomHeight >= static_cast<long long>(height) * roomWidth)
    return {0, 0, roomWidth, static_cast<int>(static_cast<long long>(height) * roomWidth / width)};
  return {0, 0, static_cast<int>(static_cast<long long>(width) * roomHeight / height), roomHeight};
}

int ShowImg2(ui::Window* owner, PictureTarget& target, const TvBitmap* bitmap,
             const std::string& path, const PicturePlacement& place, ui::Rect* drawn) {
  if (drawn) *drawn = {};
  image::Bitmap loaded;
  if (!bitmap && place.scale != 9) {
    loaded = LoadImageInd(owner, path);
    bitmap = loaded.get();
  }
  const bool printing = place.scale == 1;
  const int frame = place.frame == 2 ? 1 : place.frame;
  const bool fitted = place.width >= 0 && place.height >= 0;
  const ui::Rect whole{place.x, place.y, std::max(place.width, 0), std::max(place.height, 0)};
  if (frame == 10 && fitted) target.Fill(whole, kWhite);
  if (!bitmap) {
    if (frame == 1 && fitted) DrawEmptyFrame(target, whole, printing);
    return 0;
  }

  ui::Rect source = place.scale == 9 ? SourceFromText(path, *bitmap)
                                     : ui::Rect{0, 0, bitmap->width, bitmap->height};
  int width = source.w, height = source.h;
  if (printing) {
    // Example: a 96-pixel-wide source on a 600 dpi printer becomes 600 pixels wide.
    width = width * target.DpiX() / kScreenDpi;
    height = height * target.DpiY() / kScreenDpi;
  }
  // The inset leaves room for the frame: two lines on screen (blue, then green inside it), one
  // black line when printing.
  const int inset = frame == 1 ? (printing ? 1 : 2) : 0;
  ui::Rect room{place.x + inset, place.y + inset, width, height};
  if (fitted) {
    room.w = place.width - 2 * inset;
    room.h = place.height - 2 * inset;
    ui::Rect fit = FitInside(width, height, room.w, room.h);
    width = fit.w;
    height = fit.h;
  }
  // An empty source from scale 9, or a room too small once the inset is taken off, draws nothing
  // and returns 0.
  if (width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return 0;

  ui::Rect to{Aligned(room.x, room.w, width, place.alignment / 10 % 10),
              Aligned(room.y, room.h, height, place.alignment % 10), width, height};
  target.DrawPixels({bitmap->pixels, bitmap->width, bitmap->height}, source, to);
  if (frame == 1) {
    // Unfitted, the frame hugs the picture at its natural size.
    ui::Rect outer =
        fitted ? whole : ui::Rect{place.x, place.y, width + 2 * inset, height + 2 * inset};
    target.Frame(outer, printing ? kBlack : kBlue);
    if (!printing) target.Frame({outer.x + 1, outer.y + 1, outer.w - 2, outer.h - 2}, kGreen);
  }
  if (drawn) *drawn = {0, 0, width, height};
  return 1;
}

}  // namespace tv
