// libJ52.so, loaded from the folder it is built in, decoding pictures
// written by Qt's own writers, and refusing files that are not pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/image/image_exports.h"
#include "platform/sys/shared_library.h"
#include "tests/platform/image/picture_writer.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class ImageLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tv_image_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    load_ = reinterpret_cast<LoadImage2Function>(library_.Symbol(image::kLoadImageExport));
    ASSERT_NE(load_, nullptr);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  image::Bitmap Load(const std::string& path) {
    return image::Bitmap(load_(nullptr, path.c_str()));
  }

  sys::SharedLibrary library_{image::kImageLibrary, TV_IMAGE_LIBRARY_FOLDER};
  LoadImage2Function load_ = nullptr;
  fs::path folder_;
};

uint32_t Pixel(const TvBitmap& b, int x, int y) { return b.pixels[y * b.width + x]; }
bool Reddish(uint32_t argb) { return (argb >> 16 & 0xFF) > 200 && (argb & 0xFF) < 60; }
bool Bluish(uint32_t argb) { return (argb & 0xFF) > 200 && (argb >> 16 & 0xFF) < 60; }

TEST_F(ImageLibrary, DecodesJpegGifAndBmpWhateverTheirName) {
  struct Case {
    const char* format;
    const char* name;
  } cases[] = {{"JPG", "a.jpg"}, {"GIF", "b.gif"}, {"BMP", "c.bmp"}, {"JPG", "d.dib"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(test::WritePicture(Path(c.name), c.format, 40, 30));
    image::Bitmap b = Load(Path(c.name));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 40);
    EXPECT_EQ(b->height, 30);
    EXPECT_TRUE(Reddish(Pixel(*b, 5, 15))) << std::hex << Pixel(*b, 5, 15);
    EXPECT_TRUE(Bluish(Pixel(*b, 35, 15))) << std::hex << Pixel(*b, 35, 15);
  }
}

TEST_F(ImageLibrary, GivesNothingForAFileThatIsNoPictureACutOneOrNone) {
  std::ofstream(Path("texto.jpg")) << "not a picture at all";
  ASSERT_TRUE(test::WritePicture(Path("whole.jpg"), "JPG", 64, 64));
  std::string whole;
  {
    std::ifstream in(Path("whole.jpg"), std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(Path("cut.gif"), std::ios::binary) << whole.substr(0, 20);
  EXPECT_FALSE(Load(Path("texto.jpg")));
  EXPECT_FALSE(Load(Path("cut.gif")));
  EXPECT_FALSE(Load(Path("missing.jpg")));
  EXPECT_EQ(load_(nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace tv
