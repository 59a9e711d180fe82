// Pictures when the image library cannot be found: this program is built
// without a search path that leads to libJ52.so.
#include "platform/ui/headless/recording_canvas.h"
#include "registers/pictures/load_image.h"
#include "registers/pictures/picture_dialog.h"
#include "registers/pictures/show_image.h"
#include "tests/registers/pictures/pictures_fixture.h"

namespace tv::test {
namespace {

using PicturesWithoutLibrary = PicturesTest;

// Without the library a JPEG gives an empty bitmap and exactly one message, an error box titled
// LoadImageInd.
TEST_F(PicturesWithoutLibrary, AJpegGivesTheLibrarysMessageAndNothingElse) {
  EXPECT_FALSE(LoadImageInd(nullptr, Picture("foto.jpg")));
  EXPECT_EQ(Output(), "[LoadImageInd] Erro ao carregar J52.dll -> ok\n");
  EXPECT_EQ(Boxes().back().flags & ui::kIconMask, ui::kIconError);
}

// A BMP decodes without the library, both when loaded directly and when ShowImg2 loads it from a
// path, and no message appears.
TEST_F(PicturesWithoutLibrary, AWindowsBitmapStillLoadsAndShowImg2DrawsIt) {
  image::Bitmap b = LoadImageInd(nullptr, Picture("foto.bmp", "BMP"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 40);
  ui::RecordingCanvas canvas;
  CanvasTarget target(canvas);
  EXPECT_EQ(ShowImg2(nullptr, target, nullptr, Folder() + "/foto.bmp", {}, nullptr), 1);
  EXPECT_EQ(Output(), "");
}

// A GIF also needs the library: the dialog shows the library's message, and the show dump has no
// 40x30 picture in the control.
TEST_F(PicturesWithoutLibrary, TheDialogShowsTheMessageAndAnEmptyPicture) {
  Picture("foto.gif", "GIF");
  Script("show\n");
  ShowPictureDialog(nullptr, Folder() + "/foto", 1);
  EXPECT_NE(Output().find("[LoadImageInd] Erro ao carregar J52.dll -> ok\n"), std::string::npos)
      << Output();
  EXPECT_EQ(Output().find("    picture 40x30"), std::string::npos) << Output();
}

}  // namespace
}  // namespace tv::test
