#include "admin/print_fonts.h"

#include "admin/config_file.h"
#include "tests/admin/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class PrintFontsTest : public test::HeadlessTest {
 protected:
  void StoreBlock(int kind, const PrintFont& f) {
    ASSERT_EQ(WriteConfigBytes(ConfigFieldOffset(kCfgFirstFont + kind), FormatFontBlock(f)),
              ConfigWrite::Ok);
  }
};

TEST_F(PrintFontsTest, DefaultsPerKind) {
  struct Case {
    int kind;
    const char* face;
    int height, pitch;
  };
  const Case cases[] = {{0, "Courier New", -10, 1},
                        {1, "Times New Roman", -11, 2},
                        {2, "Arial", -8, 2},
                        {3, "Times New Roman", -11, 2},
                        {-1, "Times New Roman", -11, 2}};
  for (bool withFile : {false, true}) {
    if (withFile) EnsureConfigFile(nullptr);
    for (const Case& c : cases) {
      PrintFont f = LoadPrintFont(c.kind);
      EXPECT_EQ(f.font.face, c.face) << c.kind;
      EXPECT_EQ(f.font.height, c.height) << c.kind;
      EXPECT_EQ(f.font.pitchAndFamily, c.pitch) << c.kind;
      EXPECT_EQ(f.font.weight, 400);
      EXPECT_EQ(f.colour, 0);
    }
  }
}

TEST_F(PrintFontsTest, SizeOutsideEightToElevenTakesTheKindsSize) {
  EnsureConfigFile(nullptr);
  struct Case {
    int height, loaded;
  };
  const Case cases[] = {{-8, -8}, {-9, -9}, {-11, -11}, {-7, -10}, {-12, -10}, {0, -10}, {9, -10}};
  for (const Case& c : cases) {
    PrintFont f = DefaultPrintFont(0);
    f.font.height = c.height;
    f.font.face = "Lucida Console";
    f.font.weight = 700;
    StoreBlock(0, f);
    PrintFont loaded = LoadPrintFont(0);
    EXPECT_EQ(loaded.font.height, c.loaded) << c.height;
    EXPECT_EQ(loaded.font.face, "Lucida Console");
    EXPECT_EQ(loaded.font.weight, 700);
  }
  // An empty face gives the whole default font.
  PrintFont f = DefaultPrintFont(2);
  f.font.face = "";
  f.font.weight = 700;
  f.font.height = -9;
  StoreBlock(2, f);
  EXPECT_EQ(LoadPrintFont(2).font.face, "Arial");
  EXPECT_EQ(LoadPrintFont(2).font.height, -8);
  EXPECT_EQ(LoadPrintFont(2).font.weight, 400);
}

TEST_F(PrintFontsTest, BlockRoundTrips) {
  PrintFont f = DefaultPrintFont(1);
  f.font.italic = 1;
  f.font.face = "Liberation Sans Narrow Condensed Extra";  // cut to 31 characters
  f.colour = 16711680;
  std::string block = FormatFontBlock(f);
  ASSERT_EQ(block.size(), static_cast<size_t>(kFontBlockSize));
  PrintFont back = ParseFontBlock(block);
  EXPECT_EQ(back.font.italic, 1);
  EXPECT_EQ(back.font.face, "Liberation Sans Narrow Condense");
  EXPECT_EQ(back.colour, 16711680);
  EXPECT_EQ(ParseFontBlock("").font.face, "");
  EXPECT_EQ(ParseFontBlock(test::Garbage(40)).font.face, "");
}

TEST_F(PrintFontsTest, ChosenFontIsWrittenInPlace) {
  EnsureConfigFile(nullptr);
  std::string before = test::FileBytes(kConfigFileName);
  backend_.QueuePick("Liberation Mono:20");
  EXPECT_TRUE(ChooseFont2(nullptr, 0));
  PrintFont f = LoadPrintFont(0);
  EXPECT_EQ(f.font.face, "Liberation Mono");
  EXPECT_EQ(f.font.height, -11);  // the dialog's limit
  EXPECT_EQ(f.font.pitchAndFamily, 1);
  std::string after = test::FileBytes(kConfigFileName);
  EXPECT_EQ(after.substr(0, 515) + after.substr(700), before.substr(0, 515) + before.substr(700));

  // Cancelled: nothing changes. A kind outside 0..2 writes kind 1.
  EXPECT_FALSE(ChooseFont2(nullptr, 1));
  EXPECT_EQ(test::FileBytes(kConfigFileName), after);
  backend_.QueuePick("Liberation Serif:9");
  EXPECT_TRUE(ChooseFont2(nullptr, 5));
  EXPECT_EQ(LoadPrintFont(1).font.face, "Liberation Serif");
  EXPECT_EQ(LoadPrintFont(1).font.height, -9);
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace tv
