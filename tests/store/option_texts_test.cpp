#include "store/option_texts.h"

#include <fstream>

#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class OptionTextsTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    path_ = Folder() + "/" + kOptionFileName;
    // Latin-1 bytes and Windows line ends, as an installed file may have them.
    std::ofstream(path_, std::ios::binary) << "[600]\r\n102 x - other dialog\r\n"
                                              "[601]\r\n102 1 - Vencimento\r\n"
                                              "1020 9 - another control\r\n"
                                              "102 2 - Descri\xE7\xE3o\r\n106 1 - Horas\r\n"
                                              "[6010]\r\n102 z - longer section name\n";
  }
  std::string path_;
};

struct Case {
  const char* section;
  int control;
  std::vector<std::string> texts;
};

TEST_F(OptionTextsTest, ReadsOneControlOfOneSection) {
  const Case cases[] = {
      {"601", 102, {"1 - Vencimento", "2 - Descrição"}},
      {"601", 106, {"1 - Horas"}},
      {"601", 107, {}},
      {"600", 102, {"x - other dialog"}},
      {"6010", 102, {"z - longer section name"}},
      {"602", 102, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts{"stale"};
    EXPECT_TRUE(ReadOptionTexts(path_, c.section, c.control, texts));
    EXPECT_EQ(texts, c.texts) << c.section << " " << c.control;
  }
}

TEST_F(OptionTextsTest, MissingFileIsReported) {
  std::vector<std::string> texts{"stale"};
  EXPECT_FALSE(ReadOptionTexts(Folder() + "/missing.DEN", "601", 102, texts));
  EXPECT_TRUE(texts.empty());
}

}  // namespace
}  // namespace tv
