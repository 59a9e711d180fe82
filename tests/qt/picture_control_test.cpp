// A picture control shows what its painter draws, pictures included.
#include <QImage>
#include <QWidget>

#include "platform/qt/dialog_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

using PictureControlTest = QtTest;

TEST_F(PictureControlTest, ThePainterDrawsThePictureStretchedIntoTheControl) {
  ui::Dialog& d = MakeDialog("DIALOG TQPIC \"x\" 0 0 120 80\nPICTURE 200 \"\" 5 5 100 60\nEND\n");
  const uint32_t pixels[] = {0xFFFF0000, 0xFF0000FF};  // red, blue
  ui::SetPicturePainter(d, 200, [&](ui::Canvas& c, int width, int height) {
    c.DrawPixels({pixels, 2, 1}, {0, 0, 2, 1}, {0, 0, width, height});
  });
  qt::DialogWindow w(d, nullptr, {});
  QWidget* picture = w.ControlWidget(200);
  ASSERT_NE(picture, nullptr);
  QImage shown = picture->grab().toImage();
  const int y = shown.height() / 2;
  EXPECT_EQ(QColor(shown.pixel(2, y)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(shown.width() - 3, y)), QColor(Qt::blue));
}

}  // namespace
}  // namespace tv::test
