// Picture names, LoadImageInd through libJ52.so, and ShowImg2 on a window's
// picture control and on a printer page (the recording printer).
#include "registers/pictures/load_image.h"

#include <filesystem>
#include <fstream>

#include "platform/gdi/recording_printer.h"
#include "platform/ui/headless/recording_canvas.h"
#include "registers/pictures/picture_names.h"
#include "registers/pictures/show_image.h"
#include "tests/registers/pictures/pictures_fixture.h"

namespace tv::test {
namespace {

using Pictures = PicturesTest;

// Index 1 names the bare base, and each later index appends the previous number in brackets, so 2
// gives [1] and 3 gives [2]. FindPicture tries extensions on a path that has none and returns the
// first file that exists, or an empty string.
TEST_F(Pictures, NamesCountFromTheBaseAndTakeTheFirstExtensionFound) {
  EXPECT_EQ(PictureBase("X01/16/0000100001", 1), "X01/16/0000100001");
  EXPECT_EQ(PictureBase("X01/16/0000100001", 2), "X01/16/0000100001[1]");
  EXPECT_EQ(PictureBase("X01/16/0000100001", 3), "X01/16/0000100001[2]");
  Picture("foto.bmp", "BMP");
  EXPECT_EQ(FindPicture(Folder() + "/foto"), Folder() + "/foto.bmp");
  Picture("foto.GIF", "GIF");
  // The returned name keeps the extension as it is spelled on disk, upper case here.
  EXPECT_EQ(FindPicture(Folder() + "/foto"), Folder() + "/foto.GIF");  // gif before bmp
  EXPECT_EQ(FindPicture(Folder() + "/outra"), "");
  EXPECT_EQ(PictureExtension("a.b/foto.jpeg"), "jpeg");
  // Only the last path component is searched for a dot, so the folder a.b gives no extension.
  EXPECT_EQ(PictureExtension("a.b/foto"), "");
}

// The fixture writes each file at 40 by 30, in the writer format that matches its extension.
TEST_F(Pictures, LoadImageIndDecodesEveryKindAndIsSilentOnAMissingFile) {
  for (const char* name : {"a.jpg", "b.gif", "c.bmp"}) {
    SCOPED_TRACE(name);
    std::string ext = PictureExtension(name);
    image::Bitmap b = LoadImageInd(nullptr, Picture(name, ext == "jpg"   ? "JPG"
                                                          : ext == "gif" ? "GIF"
                                                                         : "BMP"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 40);
    EXPECT_EQ(b->height, 30);
  }
  // Text behind a .jpg name fails to decode. It and a missing file both give an empty bitmap, and
  // the empty Output shows that neither raises a message.
  std::ofstream(Folder() + "/ruim.jpg") << "no picture";
  EXPECT_FALSE(LoadImageInd(nullptr, Folder() + "/ruim.jpg"));
  EXPECT_FALSE(LoadImageInd(nullptr, Folder() + "/nada.jpg"));
  EXPECT_EQ(Output(), "");
}

// Fitting 400 by 100 into a 200 square halves both sides to 200 by 50. Alignment 11 centres it
// vertically, (200 - 50) / 2 = 75 below place.y, while x stays at 10 because the width fills the
// box.
TEST_F(Pictures, AWidePictureIsReducedKeepingItsProportionsAndCentred) {
  image::Bitmap b = image::SolidBitmap(400, 100, 0xFF00FF00);
  ui::RecordingCanvas canvas;
  CanvasTarget target(canvas);
  PicturePlacement place;
  place.x = 10;
  place.y = 20;
  place.width = 200;
  place.height = 200;
  place.alignment = 11;
  ui::Rect drawn;
  // ShowImg2 returns 1 when it draws and writes the painted rectangle through its last pointer.
  EXPECT_EQ(ShowImg2(nullptr, target, b.get(), "", place, &drawn), 1);
  ASSERT_EQ(canvas.pictures.size(), 1u);
  const ui::DrawnPixels& p = canvas.pictures[0];
  // The whole bitmap is the source; only the target is scaled.
  EXPECT_EQ(p.source.w, 400);
  EXPECT_EQ(p.target.x, 10);
  EXPECT_EQ(p.target.y, 20 + 75);
  EXPECT_EQ(p.target.w, 200);
  EXPECT_EQ(p.target.h, 50);
  EXPECT_EQ(drawn.w, 200);
  EXPECT_EQ(drawn.h, 50);

  struct Case {
    int alignment, x, y;
  } cases[] = {{0, 10, 20}, {22, 10, 170}, {2, 10, 170}, {20, 10, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    ui::RecordingCanvas again;
    CanvasTarget t(again);
    place.alignment = c.alignment;
    // A null rectangle pointer is accepted.
    ShowImg2(nullptr, t, b.get(), "", place, nullptr);
    EXPECT_EQ(again.pictures[0].target.x, c.x);
    EXPECT_EQ(again.pictures[0].target.y, c.y);
  }
}

// A 104 square less two pixels on each side leaves exactly 100, so the 100 square picture is drawn
// at x 2 without scaling.
TEST_F(Pictures, AFrameOnScreenIsBlueAndGreenWithThePictureTwoPixelsInside) {
  image::Bitmap b = image::SolidBitmap(100, 100, 0xFF00FF00);
  ui::RecordingCanvas canvas;
  CanvasTarget target(canvas);
  PicturePlacement place;
  place.width = 104;
  place.height = 104;
  place.frame = 2;
  EXPECT_EQ(ShowImg2(nullptr, target, b.get(), "", place, nullptr), 1);
  EXPECT_EQ(canvas.pictures.back().target.x, 2);
  EXPECT_EQ(canvas.pictures.back().target.w, 100);
  // Of the eight lines, the blue one at index 0 reaches x 103, the box's last column, and the
  // green one at index 4 starts at x 1, one pixel in.
  ASSERT_EQ(canvas.lines.size(), 8u);
  EXPECT_EQ(canvas.lines[0].color, (ui::Color{0, 0, 255}));
  EXPECT_EQ(canvas.lines[0].x2, 103);
  EXPECT_EQ(canvas.lines[4].color, (ui::Color{0, 128, 0}));
  EXPECT_EQ(canvas.lines[4].x1, 1);
}

// With no bitmap and a missing file, ShowImg2 returns 0 and zeroes the drawn rectangle. With a
// frame it paints a light F0F0F0 background and the word Foto in blue 9 point Arial.
TEST_F(Pictures, WithoutAPictureAFrameShowsFotoAndNothingIsDrawn) {
  ui::RecordingCanvas canvas;
  CanvasTarget target(canvas);
  PicturePlacement place;
  place.width = 120;
  place.height = 160;
  place.frame = 1;
  // Preset to ones so that the zero width proves ShowImg2 overwrote it.
  ui::Rect drawn{1, 1, 1, 1};
  EXPECT_EQ(ShowImg2(nullptr, target, nullptr, Folder() + "/nada.jpg", place, &drawn), 0);
  EXPECT_EQ(drawn.w, 0);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "Foto");
  EXPECT_EQ(canvas.texts[0].face, "Arial");
  EXPECT_EQ(canvas.texts[0].points, 9);
  EXPECT_EQ(canvas.texts[0].color, (ui::Color{0, 0, 255}));
  EXPECT_EQ(canvas.pictures.size(), 1u);  // the light background
  EXPECT_EQ(canvas.pictures[0].firstPixel, 0xFFF0F0F0u);
}

// No box size is set, so the 96 by 48 picture is sized from its pixels and becomes 600 by 300
// units on this printer. The picture starts at x 101, one unit past place.x, and the frame adds
// four lines.
TEST_F(Pictures, OnPaperTheSizeFollowsThePrintersResolutionAndTheFrameIsOnePixelOut) {
  Picture("foto.jpg", "JPG", 96, 48);
  gdi::RecordingPrinterDriver driver;
  // The recording driver keeps what is drawn in driver.documents, which is read back below.
  std::unique_ptr<gdi::PrintSurface> surface = driver.Open({gdi::kPdfPrinter, "doc", {}, ""});
  ASSERT_TRUE(surface);
  // A document and a page must be started before ShowImg2 draws on the surface.
  ASSERT_TRUE(surface->StartDoc());
  ASSERT_TRUE(surface->StartPage());
  SurfaceTarget target(*surface);
  PicturePlacement place;
  place.x = 100;
  place.y = 200;
  place.frame = 1;
  place.scale = 1;
  ui::Rect drawn;
  EXPECT_EQ(ShowImg2(nullptr, target, nullptr, Folder() + "/foto.jpg", place, &drawn), 1);
  const gdi::RecordedDocument& doc = *driver.documents.back();
  ASSERT_EQ(doc.pictures.size(), 1u);
  EXPECT_EQ(doc.pictures[0].target.x, 101);  // 600 dpi: one inch by half an inch
  EXPECT_EQ(doc.pictures[0].target.w, 600);
  EXPECT_EQ(doc.pictures[0].target.h, 300);
  EXPECT_EQ(doc.lines.size(), 4u);
  EXPECT_EQ(drawn.w, 600);
}

// The source text holds left, top, right and bottom in ten-character columns. 10 20 60 50 gives x
// 10, y 20, w 50, h 30. 80 to 130 is 50 wide but runs past the 100-wide bitmap, so x moves back to
// 100 - 50 = 50. -20 to 200 is wider than the bitmap, so it is cut to x 0, w 100, and 70 to 200
// likewise to y 0, h 80.
TEST_F(Pictures, ASourceRectangleIsMovedBackAndCutToStayInsideThePicture) {
  image::Bitmap b = image::SolidBitmap(100, 80, 0xFF000000);
  struct Case {
    const char* source;
    ui::Rect expected;
  } cases[] = {
      {"        10        20        60        50", {10, 20, 50, 30}},
      {"        80         0       130        40", {50, 0, 50, 40}},  // moved back
      {"       -20        70       200       200", {0, 0, 100, 80}},  // cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    ui::RecordingCanvas canvas;
    CanvasTarget target(canvas);
    PicturePlacement place;
    place.scale = 9;
    EXPECT_EQ(ShowImg2(nullptr, target, b.get(), c.source, place, nullptr), 1);
    const ui::Rect& s = canvas.pictures[0].source;
    EXPECT_EQ(s.x, c.expected.x);
    EXPECT_EQ(s.y, c.expected.y);
    EXPECT_EQ(s.w, c.expected.w);
    EXPECT_EQ(s.h, c.expected.h);
  }
}

}  // namespace
}  // namespace tv::test
