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
      {"expect \"sem fim\n", 1},      // unclosed quote
  };
  for (const Case& c : cases) {
    std::vector<ScriptAction> actions;
    LineError err;
    EXPECT_FALSE(ParseScript(c.text, actions, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
  }
}

}  // namespace
}  // namespace tv::ui
