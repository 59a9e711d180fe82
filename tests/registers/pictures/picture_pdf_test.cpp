// A picture printed on a page of the built-in "PDF" printer and found again
// in the file with poppler's pdfimages.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/printer_driver.h"
#include "registers/pictures/show_image.h"
#include "tests/registers/pictures/pictures_fixture.h"

namespace tv::test {
namespace {

// What `pdfimages -list` tells of the file.
std::string ImagesOf(const std::string& pdf) {
  // The listing is written beside the PDF. If the shell command exits nonzero, for example when
  // pdfimages is absent, the result is empty and the check below fails.
  std::string list = pdf + ".images";
  if (std::system(("pdfimages -list '" + pdf + "' > '" + list + "'").c_str()) != 0) return "";
  std::ifstream in(list);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using PicturePdf = PicturesTest;

// The system driver writes the kPdfPrinter page to the path given in the last field of the open
// request.
TEST_F(PicturePdf, APrintedPictureIsAnImageOfThePage) {
  std::string jpg = Picture("foto.jpg", "JPG", 120, 90);
  std::string pdf = Folder() + "/foto.pdf";
  std::unique_ptr<gdi::PrinterDriver> driver = gdi::MakeSystemPrinterDriver();
  std::unique_ptr<gdi::PrintSurface> surface = driver->Open({gdi::kPdfPrinter, "foto", {}, pdf});
  ASSERT_TRUE(surface);
  ASSERT_TRUE(surface->StartDoc());
  ASSERT_TRUE(surface->StartPage());
  SurfaceTarget target(*surface);
  PicturePlacement place;
  place.x = 600;
  place.y = 600;
  place.width = 1200;
  place.height = 1200;
  // The 120 by 90 picture is centred in a 1200 square with a frame and printed at scale 1.
  place.alignment = 11;
  place.frame = 1;
  place.scale = 1;
  EXPECT_EQ(ShowImg2(nullptr, target, nullptr, jpg, place, nullptr), 1) << Output();
  // The file is looked for only after EndPage and EndDoc.
  ASSERT_TRUE(surface->EndPage());
  ASSERT_TRUE(surface->EndDoc());
  ASSERT_TRUE(std::filesystem::exists(pdf));

  std::string images = ImagesOf(pdf);
  // pdfimages lists page 1, image 0, of type image at 120 by 90, so the JPEG is embedded at its
  // own pixel size rather than the printed size.
  EXPECT_NE(images.find("   1     0 image     120    90"), std::string::npos) << images;
}

}  // namespace
}  // namespace tv::test
