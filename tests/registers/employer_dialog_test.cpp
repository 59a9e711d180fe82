// The buttons of the employer dialog besides "Salvar": the messaging link,
// the municipality search and the establishments of the company.
#include "registers/employer_dialog.h"

#include "registers/employer_register.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class EmployerDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }

  // The script drives the controls of the headless dialog, which opens as a new record. A nonzero
  // exit status fails the test and prints what the script produced.
  void Run(const std::string& script) {
    s_.dialogMode = kModeNew;
    Script(script);
    OpenEmployerDialog(nullptr, s_, links_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  Session s_;
  std::string chatPhone_ = "(none)";
  // The messaging link only records the phone it receives. The "(none)" start value shows when the
  // link was never called.
  EmployerDialogLinks links_{[this](ui::Window*, const std::string& phone) { chatPhone_ = phone; }};
};

TEST_F(EmployerDialogTest, ChatGoesToThePhoneTyped) {
  // Field 118 gets 11 and field 119 the number, yet the link receives only the text of 119.
  Run("set 118 11\nset 119 \"98765-4321\"\nclick 309\n");
  EXPECT_EQ(chatPhone_, "98765-4321");
}

TEST_F(EmployerDialogTest, MunicipalitySearchWritesTheOfficialName) {
  // The loose "sao paul" / "sp" pair is replaced by the official name and the upper-case state. An
  // unknown name raises one message box, which the script answers ok.
  Run("set 109 \"sao paul\"\nset 110 sp\nclick 311\nexpect-control 109 \"São Paulo\"\n"
      "expect-control 110 SP\nset 109 \"nowhere\"\nclick 311\n");
  EXPECT_EQ(Output(), "[Município] Município não encontrado. -> ok\n");
}

TEST_F(EmployerDialogTest, EstablishmentsOfTheCompanyAreShown) {
  const RegisterDef& e = EmployerRegister();
  test::WriteFileBytes(
      kEmployerFile,
      test::BuildRecord(e, {{0, "00001"}, {1, "MATRIZ"}, {16, "11.222.333/0001-81"}}) +
          test::BuildRecord(e, {{0, "00002"}, {1, "OUTRA"}, {16, "12.345.678/0001-95"}}) +
          test::BuildRecord(e, {{0, "00003"}, {1, "FILIAL"}, {16, "11.222.333/0002-62"}}));
  // With the head office's CNPJ in field 116, button 312 lists 00001 and 00003, which share root
  // 11.222.333, and leaves out 00002. With the field empty, a message replaces the list.
  Run("set 116 11222333000181\nleave 116\nclick 312\nset 116 \"\"\nclick 312\n");
  EXPECT_EQ(Output(),
            "[Estabelecimentos] 00001      MATRIZ\\n00003      FILIAL -> ok\n"
            "[Estabelecimentos] Nenhum estabelecimento cadastrado com este CPF/CNPJ. -> ok\n");
}

}  // namespace
}  // namespace tv
