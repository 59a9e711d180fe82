// List lines with record numbers, combo boxes chosen by typing and the
// message pump of long loops.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/main_window.h"
#include "platform/ui/message_pump.h"
#include "tests/support/headless_fixture.h"

namespace tv::ui {
namespace {

const char* kList = R"(
DIALOG L "Lista" 0 0 200 100
COMBO 101 "" 0 0 80 60
LISTBOX 400 "" 0 20 180 60 FIXED
LISTBOX 401 "" 0 20 180 60 MULTISEL
END
)";

class ListHelpersTest : public test::HeadlessTest {};

std::string Line(const char* code, const char* name, long n) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%-11s%-49s%ld", code, name, n);
  return buf;
}

TEST_F(ListHelpersTest, RecordNumberComesFromItsColumnWhateverTheTextSays) {
  Dialog& d = MakeDialog(kList);
  AddLine(d, 400, Line("00007", "EMPRESA 99", 12));
  AddLine(d, 400, std::string(66, ' ') + "2024" + "5");
  int year = 0;
  EXPECT_EQ(LineRecordNumber(d, 0, &year, ListKind::Register), 12);
  EXPECT_EQ(LineRecordNumber(d, 1, &year, ListKind::Yearly), 5);
  EXPECT_EQ(year, 2024);
  EXPECT_EQ(LineRecordNumber(d, -1, &year, ListKind::Register), -1);
}

TEST_F(ListHelpersTest, ChosenLineWithNothingChosenSaysSo) {
  Dialog& d = MakeDialog(kList);
  EXPECT_EQ(ChosenLine(d, 400), -1);
  AddLine(d, 400, "a");
  EXPECT_EQ(ChosenLine(d, 400), -1);
  EXPECT_EQ(Output(), "[Seleção] Nenhuma correspondência -> ok\n[Seleção] Nenhuma correspondência -> ok\n");
  SelectLine(d, 400, 0);
  EXPECT_EQ(ChosenLine(d, 400), 0);
}

TEST_F(ListHelpersTest, ReplaceChosenLineKeepsOrMovesThePlace) {
  Dialog& d = MakeDialog(kList);
  for (const char* t : {"a", "b", "c"}) AddLine(d, 401, t);
  SelectAll(d, 401);
  SetCurrentItem(d, 401, 1);
  ReplaceChosenLine(d, 401, "B", 3);
  EXPECT_EQ(ItemText(d, 401, 1), "B");
  EXPECT_EQ(ChosenCount(d, 401), 1);
  ReplaceChosenLine(d, 401, "B2", 0);
  EXPECT_EQ(ItemText(d, 401, 2), "B2");
}

TEST_F(ListHelpersTest, RenumberLinesStopsAtTheLargestNumberAndLongLines) {
  Dialog& d = MakeDialog(kList);
  for (int i = 0; i < 12; ++i) AddLine(d, 400, "0 x");
  ASSERT_TRUE(RenumberLines(d, 400, 2, 0, 1));
  EXPECT_EQ(ItemText(d, 400, 0), "1 x");
  EXPECT_EQ(ItemText(d, 400, 11), "9 x");  // one digit stops at 9
  AddLine(d, 400, "0 " + std::string(146, 'y'));
  EXPECT_FALSE(RenumberLines(d, 400, 2, 0, 1));
  EXPECT_EQ(LastBoxText(), "Erro no tamanho da string.");
}

TEST_F(ListHelpersTest, TypingInAComboSelectsTheFirstItemThatBeginsWithIt) {
  Dialog& d = MakeDialog(kList);
  AddItem(d, 101, "JOAO");
  AddItem(d, 101, "JOSE");
  SetText(d, 101, "jo");
  EXPECT_EQ(ChooseByTyping(d, 101, 0), 1);
  EXPECT_EQ(CurrentItem(d, 101), 0);
  EXPECT_EQ(GetText(d, 101), "JOAO");
  SetText(d, 101, "  MARIA");
  EXPECT_EQ(ChooseByTyping(d, 101, 0), 0);
  EXPECT_EQ(GetText(d, 101), "MARIA");
  SetText(d, 101, "MARIA");
  EXPECT_EQ(ChooseByTypingOrEmpty(d, 101, 0), 0);
  EXPECT_EQ(GetText(d, 101), "");
}

TEST_F(ListHelpersTest, EscStopsAnInterruptibleLoopAndIsDroppedOtherwise) {
  backend_.PostKey(kVkEscape);
  EXPECT_FALSE(PeekMessage2(nullptr, false));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(PeekMessage2(nullptr, true));  // the key was lost with the first pump

  int done = 0;
  for (int record = 0; record < 100; ++record) {
    if (record == 40) backend_.PostKey(kVkEscape);
    if (PeekMessage2(nullptr, true)) break;
    ++done;
  }
  EXPECT_EQ(done, 40);
  EXPECT_EQ(Output(), "[PeekMessage2] Interrompido. -> ok\n");
  EXPECT_EQ(backend_.BeepCount(), 1);
}

TEST_F(ListHelpersTest, FontsInPoints) {
  EXPECT_EQ(FontHeight(9, 96), -12);
  EXPECT_EQ(FontHeight(9, 0), -12);
  EXPECT_EQ(FontHeight(10, 600), -83);
  EXPECT_EQ(PixelsToPoints(-12, 96), 9);
}

}  // namespace
}  // namespace tv::ui
