#include "store/record_data.h"

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 20;
constexpr int kWidths[] = {5, 10, 4, 1};    // code, name, city, deletion mark
constexpr int kWrongWidths[] = {5, 10, 4};  // adds up to 19

class RecordDataTest : public test::RecordStoreTest {
 protected:
  ui::Dialog& d = RegisterDialog(4);
  void Fill(const std::string& code, const std::string& name, const std::string& city) {
    ui::SetText(d, 100, code);
    ui::SetText(d, 101, name);
    ui::SetText(d, 102, city);
  }
  std::string Shown() const {
    return ui::GetText(d, 100) + "|" + ui::GetText(d, 101) + "|" + ui::GetText(d, 102);
  }
};

TEST_F(RecordDataTest, SavedRecordsReadBackThroughTheControls) {
  Fill("00001", "João", "Rio");
  long n = -1;
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 1, 1));
  EXPECT_EQ(n, 0);
  Fill("00002", "NOME MUITO COMPRIDO", "São Paulo");  // cut to the widths
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 1, 1));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(ReadFile("F.DAT"),
            "00001Jo\xE3o      Rio  "
            "00002NOME MUITOS\xE3o  ");
  Fill("", "", "");
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 0));
  EXPECT_EQ(Shown(), "00001|João|Rio");
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 1));
  EXPECT_EQ(Shown(), "00002|NOME MUITO|São");

  Fill("00001", "Ação", "BH");  // a rewrite touches its record only
  n = 0;
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  EXPECT_EQ(ReadFile("F.DAT"),
            "00001A\xE7\xE3o      BH   "
            "00002NOME MUITOS\xE3o  ");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordDataTest, ControlCharactersNeverReachTheFile) {
  Fill("0\t1", "a\nb\r\x01", "");
  long n = -1;
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 1, 0));
  EXPECT_EQ(ReadFile("F.DAT"), "0 1  a b            ");
}

TEST_F(RecordDataTest, ALineFeedInAStoredFieldDoesNotShiftTheOthers) {
  WriteFile("F.DAT", "00001ab\ncdefghiRio  ");
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 0));
  EXPECT_EQ(Shown(), "00001|ab|Rio");
}

TEST_F(RecordDataTest, DeletedRecordsAreNeitherReadNorRewritten) {
  WriteFile("F.DAT", Record(kL, "00001ANA") + Record(kL, "00002BIA", '+'));
  std::string before = ReadFile("F.DAT");
  EXPECT_FALSE(ReadData(d, "F.DAT", kL, kWidths, 1));
  EXPECT_EQ(LastBox(), "[ReadData] Este item já foi excluído.");
  EXPECT_FALSE(d.Ended());
  long n = 1;
  EXPECT_FALSE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  EXPECT_EQ(LastBox(), "[SaveData] Este item já foi excluído.");
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(d.Result(), 0);
  EXPECT_EQ(ReadFile("F.DAT"), before);
}

TEST_F(RecordDataTest, FailuresLeaveTheFileAsItWas) {
  WriteFile("F.DAT", Record(kL, "00001ANA") + Record(kL, "00002BIA"));
  std::string before = ReadFile("F.DAT");
  Fill("99999", "X", "Y");
  long n = 0;
  EXPECT_FALSE(ReadData(d, "F.DAT", kL, kWrongWidths, 0));
  EXPECT_EQ(LastBox(), "[CheckReg] Erro nas posições do arquivo.");
  EXPECT_FALSE(SaveData(d, "F.DAT", kL, kWrongWidths, n, 0, 0));
  EXPECT_EQ(LastBox(), "[CheckReg] Erro nas posições do arquivo.");
  EXPECT_FALSE(SaveData(d, "F.DAT", kL, kWrongWidths, n, 1, 1));
  EXPECT_FALSE(ReadData(d, "F.DAT", kL, kWidths, -1));
  EXPECT_EQ(LastBox(), "[ReadData] Erro ao posicionar arquivo.");
  EXPECT_FALSE(ReadData(d, "F.DAT", kL, kWidths, 2));
  EXPECT_EQ(LastBox(), "[ReadData] Erro ao posicionar arquivo.");
  n = 2;
  EXPECT_FALSE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  EXPECT_EQ(LastBox(), "[fopen3] Erro ao posicionar arquivo.");
  EXPECT_EQ(ReadFile("F.DAT"), before);
  EXPECT_EQ(Shown(), "99999|X|Y");

  size_t boxes = Boxes().size();
  EXPECT_FALSE(ReadData(d, "MISSING.DAT", kL, kWidths, 0));  // no message
  EXPECT_EQ(Boxes().size(), boxes);
}

TEST_F(RecordDataTest, ATornFileKeepsItsOtherBytesThroughReadsAndRewrites) {
  std::string torn = Record(kL, "00001ANA") + Record(kL, "00002BIA") + "00003CA";
  WriteFile("F.DAT", torn);
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 1));
  EXPECT_EQ(Shown(), "00002|BIA|");
  Fill("00001", "ANA MARIA", "");
  long n = 0;
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  EXPECT_EQ(ReadFile("F.DAT"), Record(kL, "00001ANA MARIA") + torn.substr(kL));
  EXPECT_TRUE(Boxes().empty());
  // The torn record: the fields it cuts off show empty, not the text of the
  // record shown before.
  Fill("00009", "OUTRO", "Rio");
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 2));
  EXPECT_EQ(Shown(), "00003||");
}

// A record opened in a dialog and changed by another workstation before the
// dialog saves it (a field the dialog only carries, say): the save is
// refused and the other workstation's record stays; opened again, it saves.
TEST_F(RecordDataTest, RecordChangedElsewhereSinceItWasReadIsNotWrittenOver) {
  WriteFile("F.DAT", Record(kL, "00001ANA") + Record(kL, "00002BIA"));
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 1));
  const std::string elsewhere = Record(kL, "00001ANA") + Record(kL, "00002BIA       SP");
  WriteFile("F.DAT", elsewhere);
  Fill("00002", "BIANCA", "");
  long n = 1;
  EXPECT_FALSE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  EXPECT_EQ(ReadFile("F.DAT"), elsewhere);
  EXPECT_EQ(LastBox(),
            "[SaveData] Este registro foi alterado em outra estação.\n\nAbra-o novamente e repita "
            "a operação.");
  ASSERT_TRUE(ReadData(d, "F.DAT", kL, kWidths, 1));
  ui::SetText(d, 101, "BIANCA");
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));
  ASSERT_TRUE(SaveData(d, "F.DAT", kL, kWidths, n, 0, 0));  // its own save is no change
  EXPECT_EQ(RecordAt("F.DAT", kL, 1), Record(kL, "00002BIANCA    SP"));
}

TEST_F(RecordDataTest, ReadFieldReadsOneFieldOfARecord) {
  WriteFile("F.DAT", Record(kL, "00001JOS\xC9      Rio") + Record(kL, "00002BIA", '+'));
  std::string text;
  ASSERT_TRUE(ReadField(&d, nullptr, 0, text, 1, 102, "F.DAT", kL, kWidths));
  EXPECT_EQ(text, "JOSÉ");
  EXPECT_EQ(ui::GetText(d, 102), "JOSÉ");
  ASSERT_TRUE(ReadField(&d, nullptr, 0, text, 2, 0, "F.DAT", kL, kWidths));
  EXPECT_EQ(text, "Rio");
  sys::File file = OpenForRead("F.DAT");
  ASSERT_TRUE(ReadField(nullptr, &file, 1, text, 0, 0, "", kL, kWidths));
  EXPECT_EQ(text, "00002");  // the mark is not tested
  EXPECT_FALSE(ReadField(nullptr, &file, 2, text, 0, 0, "", kL, kWidths));
  EXPECT_FALSE(ReadField(nullptr, nullptr, 0, text, 4, 0, "F.DAT", kL, kWidths));
  EXPECT_FALSE(ReadField(nullptr, nullptr, 0, text, 0, 0, "MISSING.DAT", kL, kWidths));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace tv
