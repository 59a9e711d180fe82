#pragma once
// Pictures of records in a temporary data folder, with the dialogs
// registered and picture files written by Qt's image writers.
#include <string>

#include "resources/resources.h"
#include "tests/platform/image/picture_writer.h"
#include "tests/support/headless_fixture.h"

namespace tv::test {

class PicturesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }
  // A picture file in the data folder; its path.
  std::string Picture(const std::string& name, const char* format = "JPG", int width = 40,
                      int height = 30) {
    std::string path = Folder() + "/" + name;
    EXPECT_TRUE(WritePicture(path, format, width, height)) << path;
    return path;
  }
};

}  // namespace tv::test
