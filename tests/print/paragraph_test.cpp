// Word-wrapped paragraphs on the recording printer, where every character of
// the job's font is 49 pixels wide.
#include "print/paragraph.h"

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "tests/print/print_fixture.h"

namespace tv::test {
namespace {

constexpr int W = 49;

class Paragraph : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    ClosePrintJob(ctx_);
    PrintTest::TearDown();
  }
  // Prints with lines of 100 pixels and returns "x,y:text" per drawn text.
  std::vector<std::string> Print(const std::string& text, int columns, int alignment = kAlignLeft,
                                 int xNext = 0, int maxLines = 0) {
    size_t from = Doc().texts.size();
    lines = 0;
    PrintParagraph(*ctx_.surface, text, 0, xNext, columns * W, 0, 100, lines, maxLines, alignment);
    std::vector<std::string> out;
    for (size_t i = from; i < Doc().texts.size(); ++i) {
      const gdi::RecordedText& t = Doc().texts[i];
      out.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + ":" + t.text);
    }
    return out;
  }
  int lines = 0;
};

using Lines = std::vector<std::string>;

TEST_F(Paragraph, WrapsWordsIndentsAndCutsWhatCannotFit) {
  EXPECT_EQ(Print("aaa bbb ccc ddd", 8), (Lines{"0,0:aaa bbb", "0,100:ccc ddd"}));
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(Print("aaa bbb ccc", 5, kAlignLeft, 2 * W),
            (Lines{"0,0:aaa", "98,100:bbb", "98,200:ccc"}));
  EXPECT_EQ(Print("abcdefghij", 4), (Lines{"0,0:abcd", "0,100:efgh", "0,200:ij"}));
  EXPECT_EQ(Print("aaa   bbb", 20), (Lines{"0,0:aaa   bbb"}));
  EXPECT_EQ(Print("aaa bbb ccc ddd", 3, kAlignLeft, 0, 2), (Lines{"0,0:aaa", "0,100:bbb"}));
  EXPECT_EQ(lines, 2);
  // A line is measured in pieces of at most 100 characters.
  Lines longWord = Print(std::string(150, 'x'), 200);
  EXPECT_EQ(longWord, (Lines{"0,0:" + std::string(150, 'x')}));
}

TEST_F(Paragraph, AlwaysAdvancesOnACharacterWiderThanTheParagraph) {
  lines = 0;
  PrintParagraph(*ctx_.surface, "ab c", 0, 0, 10, 0, 100, lines, 0, kAlignLeft);
  ASSERT_EQ(Doc().texts.size(), 3u);
  EXPECT_EQ(Doc().texts[0].text, "a");
  EXPECT_EQ(Doc().texts[1].text, "b");
  EXPECT_EQ(Doc().texts[2].text, "c");
  EXPECT_EQ(lines, 3);
}

TEST_F(Paragraph, BackslashNBreaksTheLineAndATrailingBreakCountsALine) {
  EXPECT_EQ(Print("abc\\ndef", 20), (Lines{"0,0:abc", "0,100:def"}));
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(Print("abc\\n", 20), (Lines{"0,0:abc"}));
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(Print("abc\ndef", 20), (Lines{"0,0:abc", "0,100:def"}));
  EXPECT_EQ(Print("", 20), Lines{});
  EXPECT_EQ(lines, 1);
}

TEST_F(Paragraph, AlignsCentresJustifiesOrOnlyMeasures) {
  EXPECT_EQ(Print("ab", 10, kAlignCentre), (Lines{"196,0:ab"}));
  EXPECT_EQ(Print("ab", 10, kAlignRight), (Lines{"392,0:ab"}));
  // "aa bb cc" leaves 98 pixels over two spaces; the last word ends at the
  // right edge, and the last line and a line ended by a break stay left.
  EXPECT_EQ(Print("aa bb cc dd ee", 10, kAlignJustify),
            (Lines{"0,0:aa", "196,0:bb", "392,0:cc", "0,100:dd ee"}));
  EXPECT_EQ(Print("aa bb\\ncc dd ee ff", 10, kAlignJustify),
            (Lines{"0,0:aa bb", "0,100:cc", "196,100:dd", "392,100:ee", "0,200:ff"}));
  EXPECT_EQ(Print("abcdefghijkl", 10, kAlignJustify), (Lines{"0,0:abcdefghij", "0,100:kl"}));
  EXPECT_EQ(Print("aaa bbb ccc ddd\\n", 8, kAlignMeasure), Lines{});
  EXPECT_EQ(lines, 3);
}

TEST_F(Paragraph, PrintsTheTextOfAnEditControl) {
  ui::Dialog& d = MakeDialog("DIALOG T \"T\" 0 0 100 100\nEDIT 120 \"\" 0 0 50 12\nEND\n");
  ui::SetText(d, 120, "um dois\\ntrês");
  lines = 0;
  PrintPar(d, *ctx_.surface, 120, 0, 0, 1000, 0, 100, lines, 0, kAlignLeft);
  ASSERT_EQ(Doc().texts.size(), 2u);
  EXPECT_EQ(Doc().texts[1].text, "três");
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace tv::test
