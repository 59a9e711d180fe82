// The UTF-8 helpers at the single-byte boundary and the fixed columns of
// list lines.
#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

#include "platform/ui/list_lines.h"

namespace tv::ui {
namespace {

// Each byte from 0x80 up becomes two UTF-8 bytes, yet the length still counts 256 characters, and
// converting back gives the very bytes built here.
TEST(Utf8, EveryLatin1ByteRoundTrips) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  const std::string text = Latin1ToUtf8(bytes);
  EXPECT_EQ(Utf8Length(text), 256u);
  EXPECT_EQ(Utf8ToLatin1(text), bytes);
  EXPECT_EQ(Latin1ToUtf8("Jo\xE3o \xC9"), "João É");
  EXPECT_EQ(Latin1ToUtf8("ABCDEFGH\xC7IJKLMNOPQ\xE3"), "ABCDEFGHÇIJKLMNOPQã");
  EXPECT_EQ(Latin1ToUtf8(""), "");
}

TEST(Utf8, ColumnsCountCharacters) {
  struct Case {
    const char* text;
    size_t width;
    const char* left;
    const char* right;
  };
  // Widths count characters, not bytes: "ação" has 4 characters in 6 bytes, so width 6 pads two
  // spaces, width 2 cuts to "aç", an empty text becomes all spaces and width 0 gives nothing.
  const Case cases[] = {
      {"ação", 6, "ação  ", "  ação"},
      {"ação", 2, "aç", "aç"},  // cut to the width
      {"ABCDEFGHÇIJ", 10, "ABCDEFGHÇI", "ABCDEFGHÇI"},
      {"ABCDEFGHIJKLMNOPQRÇ", 19, "ABCDEFGHIJKLMNOPQRÇ", "ABCDEFGHIJKLMNOPQRÇ"},
      {"", 3, "   ", "   "},
      {"abc", 0, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftIn(c.text, c.width), c.left) << c.text;
    EXPECT_EQ(RightIn(c.text, c.width), c.right) << c.text;
    // The appending forms must write exactly what LeftIn and RightIn return, one after the other,
    // after the existing "|".
    std::string line = "|";
    AppendLeftIn(line, c.text, c.width);
    AppendRightIn(line, c.text, c.width);
    EXPECT_EQ(line, std::string("|") + c.left + c.right) << c.text;
  }
}

TEST(Utf8, RegisterListLineKeepsTheRecordNumberAtColumn60) {
  const std::string line =
      RegisterListLine("0001ÇÃ", "JOSÉ DA CONCEIÇÃO " + std::string(40, 'X'), 123456);
  // The code is padded to 11 characters and the name cut to 18 ("JOSÉ DA CONCEIÇÃO " is exactly
  // 18), and the line has 66 characters in all, so the accented letters move nothing.
  EXPECT_EQ(Utf8Length(line), 66u);
  EXPECT_EQ(CharSlice(line, 0, 11), "0001ÇÃ     ");
  EXPECT_EQ(CharSlice(line, 11, 18), "JOSÉ DA CONCEIÇÃO ");
  EXPECT_EQ(RecordNumberAt(line, RecordNumberColumn(ListKind::Register)), 123456);
}

}  // namespace
}  // namespace tv::ui
