// BOXIMGMAN "Imagem" driven through the headless backend.
#include "registers/pictures/picture_dialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/sys/file_attributes.h"
#include "registers/pictures/record_picture.h"
#include "tests/registers/pictures/pictures_fixture.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

// A record's first picture is Base() plus an extension, and later ones are Base()[1], Base()[2]
// and so on.
class PictureDialog : public PicturesTest {
 protected:
  std::string Base() const { return Folder() + "/X01/16/0000100001"; }
  void SetUp() override {
    PicturesTest::SetUp();
    // Makes sure the folder the base lives in exists before pictures are written into it.
    fs::create_directories(Base() + "/..");
  }
  // count is passed to the dialog as the record's number of pictures; a negative count opens the
  // zoom view.
  void Open(int count) { ShowPictureDialog(nullptr, Base(), count); }
};

// Control 100 shows the current file name. 302 steps forward and 301 steps back, and a step past
// the last picture stays on [2].
TEST_F(PictureDialog, ThreePicturesAreShownOneByOneWithTheArrows) {
  Picture("X01/16/0000100001.jpg", "JPG", 40, 30);
  Picture("X01/16/0000100001[1].gif", "GIF", 20, 10);
  Picture("X01/16/0000100001[2].bmp", "BMP", 30, 30);
  Script("expect-control 100 " + Base() +
         ".jpg\n"
         "click 302\nexpect-control 100 \"" +
         Base() +
         "[1].gif\"\n"
         "click 302\nexpect-control 100 \"" +
         Base() +
         "[2].bmp\"\n"
         "click 302\nexpect-control 100 \"" +
         Base() +
         "[2].bmp\"\n"
         "click 301\nexpect-control 100 \"" +
         Base() +
         "[1].gif\"\n"
         "show\n");
  Open(3);
  // Fitting 20 by 10 into the 489 by 370 control gives 489 by 244, and (370 - 244) / 2 = 63 is the
  // offset checked below.
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  // the picture control: white, then the 20 x 10 picture fitted and centred
  EXPECT_NE(Output().find("    picture 1x1 0,0+1x1 -> 0,0+489x370\n"
                          "    picture 20x10 0,0+20x10 -> 0,63+489x244\n"),
            std::string::npos)
      << Output();
}

// 978 wide is twice the 489-pixel control, so the zoom view draws the picture at half size, 489 by
// 50.
TEST_F(PictureDialog, ANegativeCountOpensTheZoomViewAtHalfSizeForAPictureTwiceAsWide) {
  Picture("X01/16/0000100001.bmp", "BMP", 978, 100);
  Script("show\n");
  Open(-1);
  EXPECT_NE(Output().find("    picture 978x100 0,0+978x100 -> 0,0+489x50\n"), std::string::npos)
      << Output();
}

// With one picture both arrows, 301 and 302, are disabled.
TEST_F(PictureDialog, TheArrowsAreDisabledForOnePicture) {
  Picture("X01/16/0000100001.jpg");
  Script("show\n");
  Open(1);
  EXPECT_NE(Output().find("301 button \"&<\" disabled"), std::string::npos) << Output();
  EXPECT_NE(Output().find("302 button \"&>\" disabled"), std::string::npos) << Output();
}

// Button 303 imports the picked file. Above 1,000,000 bytes it is refused with the size in the
// message. A file that does not decode is refused. One of exactly 1,000,000 bytes is copied to
// Base() with its own extension.
TEST_F(PictureDialog, ImportAcceptsAMillionBytesAndRefusesOneMore) {
  std::string big = Picture("big.bmp", "BMP", 20, 20);
  std::string fits = Picture("fits.gif", "GIF", 20, 20);
  // PadFile grows each written picture to an exact byte count, and the padded GIF is still
  // accepted as a picture.
  ASSERT_TRUE(PadFile(big, 1000001));
  ASSERT_TRUE(PadFile(fits, 1000000));
  std::ofstream(Folder() + "/texto.jpg") << "not a picture";
  Script("pick " + big +
         "\nclick 303\n"
         "pick " +
         Folder() +
         "/texto.jpg\nclick 303\n"
         "pick " +
         fits +
         "\nclick 303\n"
         "expect-control 100 " +
         Base() + ".gif\n");
  Open(1);
  // Output shows the line break of a message as the two characters backslash and n.
  EXPECT_EQ(Output(),
            "[Importar] Este arquivo possui 1.000.001 bytes.\\n\\nO máximo permitido é "
            "1.000.000 bytes. -> ok\n"
            "[Importar] Arquivo não é uma imagem válida. -> ok\n"
            "[Importar] Arquivo copiado com sucesso. -> ok\n");
  EXPECT_EQ(sys::FileSize(Base() + ".gif"), 1000000);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

// Importing a GIF over the JPEG removes the old .jpg rather than leaving both.
TEST_F(PictureDialog, ImportReplacesAPictureOfAnotherKind) {
  Picture("X01/16/0000100001.jpg");
  std::string gif = Picture("nova.gif", "GIF");
  Script("pick " + gif + "\nclick 303\nexpect-control 100 " + Base() + ".gif\n");
  Open(1);
  EXPECT_FALSE(fs::exists(Base() + ".jpg"));
  EXPECT_TRUE(fs::exists(Base() + ".gif"));
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

// Importing the picture's own file and then exporting onto it reports success both times and
// leaves the size unchanged.
TEST_F(PictureDialog, APictureCopiedOntoItselfStaysWhole) {
  std::string jpg = Picture("X01/16/0000100001.jpg");
  const long long size = sys::FileSize(jpg);
  // 303 imports and 304 exports the picked path.
  Script("pick " + jpg + "\nclick 303\npick " + jpg + "\nclick 304\n");
  Open(1);
  EXPECT_EQ(Output(),
            "[Importar] Arquivo copiado com sucesso. -> ok\n"
            "[Exportar] Arquivo copiado com sucesso. -> ok\n");
  EXPECT_EQ(sys::FileSize(jpg), size);
}

// A picked name without an extension gets the picture's .jpg, and the copy has the same size.
TEST_F(PictureDialog, ExportGivesATargetWithoutExtensionThePicturesOne) {
  Picture("X01/16/0000100001.jpg");
  Script("pick " + Folder() + "/copia\nclick 304\n");
  Open(1);
  EXPECT_EQ(Output(), "[Exportar] Arquivo copiado com sucesso. -> ok\n");
  EXPECT_EQ(sys::FileSize(Folder() + "/copia.jpg"), sys::FileSize(Base() + ".jpg"));
}

// 307 shows details, 305 opens the file, and 306 deletes after asking. Once the file is gone, each
// of 306, 305, 304 and 307 only reports that it does not exist.
TEST_F(PictureDialog, DeleteAsksEditOpensDetailsDescribe) {
  std::string jpg = Picture("X01/16/0000100001.jpg", "JPG", 40, 30);
  std::string size = std::to_string(sys::FileSize(jpg));
  Script(
      "click 307\nclick 305\nanswer no\nclick 306\nanswer yes\nclick 306\n"
      "click 306\nclick 305\nclick 304\nclick 307\n");
  Open(1);
  const std::vector<std::string>& opened = backend_.Opened();
  // Only the first 305 reaches Opened; after the deletion it opens nothing.
  EXPECT_EQ(std::count(opened.begin(), opened.end(), jpg), 1);
  EXPECT_EQ(Output(), "[Detalhes] Tipo: jpg\\nDimensões: 40 x 30 pixels\\nTamanho: " + size +
                          " bytes -> ok\n"
                          "[Excluir] Confirma a exclusão deste arquivo? -> no\n"
                          "[Excluir] Confirma a exclusão deste arquivo? -> yes\n"
                          "[Excluir] Arquivo excluído com sucesso. -> ok\n"
                          "[Arquivo] O arquivo não existe. -> ok\n"
                          "[Arquivo] O arquivo não existe. -> ok\n"
                          "[Arquivo] O arquivo não existe. -> ok\n"
                          "[Arquivo] O arquivo não existe. -> ok\n");
  EXPECT_FALSE(fs::exists(jpg));
  // Box 1 is the first deletion question, and its default is the second button.
  EXPECT_EQ(Boxes()[1].flags & ui::kDefButtonMask, ui::kDefButton2);
}

// An empty name gives a message and returns. A name of 101 characters is already refused as too
// long.
TEST_F(PictureDialog, AnEmptyNameClosesTheDialogAndALongOneIsRefused) {
  ShowPictureDialog(nullptr, "", 1);
  ShowPictureDialog(nullptr, std::string(101, 'a'), 1);
  EXPECT_EQ(Output(),
            "[Imagem] Nome do arquivo não informado. -> ok\n"
            "[Imagem] Caminho muito grande. -> ok\n");
}

// RecordPictureBase(16, code) gives X01/16/code. The 60 by 30 picture, fitted inside the frame to
// 116 wide, is 58 high and centred at 2 + (126 - 58) / 2 = 36. The second record has no picture,
// so its control shows Foto.
TEST_F(PictureDialog, ARecordsPhotoIsFramedInItsControlOrShowsFoto) {
  EXPECT_EQ(RecordPictureBase(16, "0000100001"), "X01/16/0000100001");
  AddTemplate("DIALOG TQPHOTO \"x\" 0 0 120 100\nPICTURE 200 \"\" 0 0 80 80\nEND\n");
  Picture("X01/16/0000100001.gif", "GIF", 60, 30);
  Script("show\n");
  ui::DialogBox("TQPHOTO", nullptr, [](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) ShowRecordPicture(d, 200, "X01/16/0000100001");
    return false;
  });
  Script("show\n");
  ui::DialogBox("TQPHOTO", nullptr, [](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) ShowRecordPicture(d, 200, "X01/16/0000200002");
    return false;
  });
  // 80 x 80 units are 120 x 130 pixels; the picture goes two pixels inside
  EXPECT_NE(Output().find("    picture 60x30 0,0+60x30 -> 2,36+116x58\n"), std::string::npos)
      << Output();
  EXPECT_NE(Output().find("\"Foto\""), std::string::npos) << Output();
}

}  // namespace
}  // namespace tv::test
