#include <gtest/gtest.h>

#include "platform/ui/headless/script.h"

namespace tv::ui {
namespace {

TEST(ScriptParse, ReadsActionsWithQuotedTexts) {
  std::vector<ScriptAction> actions;
  LineError err;
  ASSERT_TRUE(ParseScript("# comentário\ntoday 15/01/2025\nlogin 001 abc\nset 101 \"João da Silva\"\nshow\n",
                          actions, err));
  ASSERT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions[1].args, (std::vector<std::string>{"001", "abc"}));
  EXPECT_EQ(actions[2].args[1], "João da Silva");
  EXPECT_EQ(actions[2].line, 4);
}

TEST(ScriptParse, RejectsBadLinesNamingThem) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"show\nclik 1\n", 2},          // typo
      {"set 100\n", 1},               // missing text
      {"click abc\n", 1},             // id not a number
      {"answer talvez\n", 1},         // not an answer
      {"today 2025-01-15\n", 1},      // not DD/MM/YYYY
      {"today ab/cd/efgh\n", 1},      // not digits
      {"today 99/99/9999\n", 1},      // no such day
      {"today 29/02/2023\n", 1},      // not a leap year
      {"today 31/04/2025\n", 1},      // April has 30 days
      {"today 01/01/1899\n", 1},      // before the calendar the program keeps
      {"today 1/01/20255\n", 1},      // digits in the wrong places
      {"expect \"sem fim\n", 1},      // unclosed quote
  };
  for (const Case& c : cases) {
    std::vector<ScriptAction> actions;
    LineError err;
    EXPECT_FALSE(ParseScript(c.text, actions, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
  }
}

TEST(ScriptParse, AcceptsCalendarDates) {
  for (const char* date : {"29/02/2024", "31/12/2099", "01/01/1900", "29/02/2000"}) {
    std::vector<ScriptAction> actions;
    LineError err;
    ASSERT_TRUE(ParseScript(std::string("today ") + date + "\n", actions, err)) << date;
    int d = 0, m = 0, y = 0;
    EXPECT_TRUE(actions[0].Date(d, m, y));
    EXPECT_EQ(std::to_string(y), std::string(date).substr(6)) << date;
  }
}

}  // namespace
}  // namespace tv::ui
