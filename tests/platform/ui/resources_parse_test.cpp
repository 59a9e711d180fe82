// Template, menu and accelerator resources: what they read and how a bad
// line is named.
#include <gtest/gtest.h>

#include "platform/ui/dialog_template.h"
#include "platform/ui/main_window.h"

namespace tv::ui {
namespace {

TEST(TemplateParse, ReadsControlsStylesAndLimits) {
  DialogTemplate t;
  TemplateError e;
  ASSERT_TRUE(ParseTemplate(R"(DIALOG BOXX "Permissão" 0 0 220 90
FONT 8 "MS Shell Dlg"
LTEXT -1 "&Usuário:" 7 10 40 8
COMBO 120 "" 50 8 160 100 DROPLIST
EDIT 121 "" 50 26 60 12 PASSWORD LIMIT=8
LTEXT -1 "&Senha:" 7 28 40 8
END
)", "boxx.dlg", t, e)) << e.Describe();
  EXPECT_EQ(t.caption, "Permissão");
  ASSERT_EQ(t.controls.size(), 4u);
  EXPECT_TRUE(t.controls[1].style & kDropList);
  EXPECT_EQ(t.controls[2].limit, 8);
}

TEST(TemplateParse, ListColumnsAndTheButtonEnterPresses) {
  DialogTemplate t;
  TemplateError e;
  ASSERT_TRUE(ParseTemplate(R"(DIALOG BOXL "Cadastro" 0 0 380 232
EDIT 100 "" 52 7 120 12 LIMIT=40 ENTER=300
LISTBOX 400 "" 7 26 366 172 FIXED SORTABLE GROW
COLUMN 400 "Código" 11
COLUMN 400 "Descrição" 49
END
)", "boxl.dlg", t, e)) << e.Describe();
  EXPECT_EQ(t.controls[0].enterCommand, 300);
  EXPECT_EQ(t.controls[0].limit, 40);
  EXPECT_TRUE(t.controls[1].style & kSortable);
  EXPECT_TRUE(t.controls[1].style & kGrow);
  ASSERT_EQ(t.controls[1].columns.size(), 2u);
  EXPECT_EQ(t.controls[1].columns[1].heading, "Descrição");
  EXPECT_EQ(t.controls[1].columns[1].width, 49);
}

TEST(TemplateParse, NamesTheFileAndLineOfAnError) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"DIALOG A \"a\" 0 0 1 1\nEDTI 100 \"\" 0 0 1 1\nEND\n", 2, "unknown control kind 'EDTI'"},
      {"DIALOG A \"a\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1\nEND\n", 3,
       "duplicate control id 100"},
      {"DIALOG A \"a\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1 BOLD\nEND\n", 2, "unknown style 'BOLD'"},
      {"DIALOG A \"a\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1\n", 2, "missing END"},
      {"DIALOG A \"a\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1\nCOLUMN 100 \"x\" 5\nEND\n", 3,
       "COLUMN of 100, which is no list declared before it"},
      {"DIALOG A \"a\" 0 0 1 1\nLISTBOX 400 \"\" 0 0 1 1\nCOLUMN 400 \"x\" 0\nEND\n", 3,
       "expected COLUMN ID \"Heading\" WIDTH"},
      {"DIALOG A \"a\" 0 0 1 1\nEDIT 100 \"\" 0 0 1 1 ENTER=x\nEND\n", 2, "bad ENTER value"},
  };
  for (const Case& c : cases) {
    DialogTemplate t;
    TemplateError e;
    EXPECT_FALSE(ParseTemplate(c.text, "a.dlg", t, e));
    EXPECT_EQ(e.Describe(), "a.dlg:" + std::to_string(c.line) + ": " + c.message);
  }
}

TEST(MenuParse, BuildsTheTreeAndChecksNesting) {
  std::vector<MenuItem> menu;
  std::string error;
  ASSERT_TRUE(ParseMenu("POPUP \"&Empregador\"\n ITEM 101 \"&Novo\\tF2\"\n SEPARATOR\n"
                        " POPUP \"Dados\"\n  ITEM 159 \"&Processo\"\n END\nEND\n",
                        menu, error));
  EXPECT_EQ(menu[0].children[0].text, "&Novo\tF2");
  EXPECT_TRUE(menu[0].children[1].IsSeparator());
  EXPECT_EQ(MenuCommands(menu), (std::vector<int>{101, 159}));
  EXPECT_FALSE(ParseMenu("POPUP \"x\"\n ITEM 1 \"a\"\n", menu, error));
  EXPECT_EQ(error, "missing END");
}

TEST(AcceleratorParse, FunctionKeysAndControlCharacters) {
  std::vector<Accelerator> acc;
  std::string error;
  ASSERT_TRUE(ParseAccelerators("F1 901\nShift+F2 104\nCtrl+G 400\n", acc, error));
  MainWindow w;
  w.accelerators = acc;
  EXPECT_EQ(w.CommandForKey(kVkF1 + 1, kModShift), 104);
  EXPECT_EQ(w.CommandForKey('G', kModCtrl), 400);
  EXPECT_TRUE(acc[2].character);
  EXPECT_EQ(acc[2].key, 7);
  EXPECT_EQ(acc[2].Describe(), "Ctrl+G");
  EXPECT_FALSE(ParseAccelerators("F1 901\nHyper+X 3\n", acc, error));
  EXPECT_EQ(error, "line 2: unknown key 'Hyper+X'");
}

}  // namespace
}  // namespace tv::ui
