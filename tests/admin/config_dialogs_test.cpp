// The configuration, label-sheet and sequence dialogs driven by scripts.
#include <sys/stat.h>

#include "admin/config_dialog.h"
#include "admin/config_file.h"
#include "admin/counters.h"
#include "admin/label_geometry.h"
#include "admin/label_sheet_dialog.h"
#include "admin/print_fonts.h"
#include "admin/sequence_dialog.h"
#include "platform/sys/clock.h"
#include "tests/admin/user_fixture.h"

namespace tv {
namespace {

class ConfigDialogsTest : public test::UsersTest {};

TEST_F(ConfigDialogsTest, ConfigurationNeedsGroup22) {
  EnsureConfigFile(nullptr);
  AddUser("000", "Master", "");
  std::string perms(100, ' ');
  perms[22] = 'z';
  AddUser("001", "Ana", "", '0', perms);
  AddUser("002", "Bia", "", '0', "");
  RunConfigDialog(nullptr, 1);
  EXPECT_EQ(Output(), "[Usuário] Usuário não possui autorização. -> ok\n");
  EXPECT_TRUE(backend_.Opened().empty());
  Script("click 2\n");
  RunConfigDialog(nullptr, 2);
  Script("click 2\n");
  RunConfigDialog(nullptr, 0);
  EXPECT_EQ(backend_.Opened(), (std::vector<std::string>{"BOXCM2CON", "BOXCM2CON"}));
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ConfigDialogsTest, ConfigurationSavesLimitsAndPrinterMode) {
  EnsureConfigFile(nullptr);
  sys::FixToday(2025, 3, 20);
  std::string before = test::FileBytes(kConfigFileName);
  Script(
      "expect-control 122 \"1 - Selecionar\"\n"
      "set 112 5/3\n"
      "leave 112\n"
      "expect-control 112 05/03/2025\n"
      "set 113 31/02/2025\n"  // no such day: emptied
      "leave 113\n"
      "expect-control 113 \"\"\n"
      "set 114 7\n"
      "set 122 \"\"\n"
      "click 1\n");
  RunConfigDialog(nullptr, 0);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  std::string after = test::FileBytes(kConfigFileName);
  EXPECT_EQ(after.substr(66, 26), "05/03/2025          7     ");
  EXPECT_EQ(after[122], ' ');
  EXPECT_EQ(ReadPrinterMode(), 1);
  EXPECT_EQ(after.substr(0, 66) + after.substr(123), before.substr(0, 66) + before.substr(123));

  SetPrinterMode(nullptr, 2);
  Script(
      "expect-control 112 05/03/2025\n"
      "expect-control 114 7\n"
      "expect-control 122 \"2 - Padrão w11\"\n"
      "choose 122 3\n"
      "click 1\n");
  RunConfigDialog(nullptr, 0);
  EXPECT_EQ(ReadPrinterMode(), 3);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(ConfigDialogsTest, ConfigurationHelpAndFonts) {
  EnsureConfigFile(nullptr);
  Script(
      "click 310\n"
      "pick \"Liberation Mono:9\"\n"
      "click 311\n"
      "pick \"Liberation Serif:10\"\n"
      "click 312\n"
      "click 313\n"
      "click 314\n"
      "click 315\n"
      "click 2\n");
  RunConfigDialog(nullptr, 0);
  EXPECT_EQ(Output(),
            "[Datas] Datas inicial e final são independentes da data do computador.\\n\\n"
            "Dias antes e depois funcionam com a data do computador.\\n\\n"
            "Cada campo em branco deixa o respectivo bloqueio desabilitado. -> ok\n");
  EXPECT_EQ(Boxes()[0].flags, static_cast<unsigned>(ui::kIconInformation));
  EXPECT_EQ(LoadPrintFont(kFontKindFixed).font.face, "Liberation Mono");
  EXPECT_EQ(LoadPrintFont(kFontKindVariable).font.face, "Liberation Serif");
  EXPECT_EQ(LoadPrintFont(kFontKindVariable).font.height, -10);
}

TEST_F(ConfigDialogsTest, ConfigurationWriteFailureKeepsTheDialogOpen) {
  ASSERT_EQ(mkdir(kConfigFileName, 0755), 0);
  Script("click 1\nclick 2\n");
  RunConfigDialog(nullptr, 0);
  EXPECT_EQ(Output(), "[Configuração] Erro ao salvar a configuração. -> ok\n");
}

TEST_F(ConfigDialogsTest, LabelSheetLoadsAndSavesTheGeometry) {
  EnsureConfigFile(nullptr);
  Script(
      "expect-control 100 0,20\n"
      "expect-control 103 2,54\n"
      "expect-control 111 1\n"
      "choose 107 29,70\n"
      "set 100 0,35\n"
      "set 109 8\n"
      "click 1\n");
  EXPECT_EQ(RunLabelSheetDialog(nullptr), 1);
  LabelGeometry g = LoadLabelGeometry();
  EXPECT_EQ(g.leftMargin, 35);
  EXPECT_EQ(g.pageHeight, 2970);
  EXPECT_EQ(g.rowsPerPage, 8);
  EXPECT_EQ(g.labelWidth, 1000);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

TEST_F(ConfigDialogsTest, LabelSheetFont) {
  EnsureConfigFile(nullptr);
  Script("pick \"Liberation Sans:9\"\nclick 300\nclick 2\n");
  EXPECT_EQ(RunLabelSheetDialog(nullptr), 0);
  EXPECT_EQ(LoadPrintFont(kFontKindLabel).font.face, "Liberation Sans");
  EXPECT_EQ(LoadPrintFont(kFontKindLabel).font.height, -9);
  EXPECT_EQ(LoadLabelGeometry().labelsPerRow, 2);  // closing saves nothing
}

TEST_F(ConfigDialogsTest, SequenceShowsAndSetsTheLastNumber) {
  SetCounter("00001", "TRAB", 17);
  Script(
      "expect-control 100 00001\n"
      "expect-control 101 TRAB\n"
      "expect-control 102 17\n"
      "set 102 250\n"
      "click 1\n");
  EXPECT_EQ(RunSequenceDialog(nullptr, "00001", "TRAB"), 1);
  EXPECT_EQ(ReadCounter("00001", "TRAB"), 250);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
}

}  // namespace
}  // namespace tv
