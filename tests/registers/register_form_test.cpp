// The generic register procedure, run through the employer and worker
// declarations: fields carried through a read and a save, reserved fields
// blanked, deleted places reused, normalisers, and lists by owner.
#include "registers/register_form.h"

#include "registers/employer_dialog.h"
#include "registers/employer_register.h"
#include "registers/field_normalisers.h"
#include "registers/register_list.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class RegisterFormTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
  }

  // The mode and record go into the session before the dialog opens; the script drives the dialog,
  // and a zero exit status is expected.
  void RunEmployer(int mode, long record, const std::string& script) {
    s_.dialogMode = mode;
    s_.currentRecord = record;
    Script(script);
    OpenEmployerDialog(nullptr, s_, {});
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  // Returns the bytes of one field of record n. Record n starts at n times recordLength, and the
  // field starts at OffsetOf within it. With 1000-byte records, as the two-record file of 2000
  // bytes shows, field 0 of record 1 starts at byte 1000.
  std::string Field(long n, int field) {
    const RegisterDef& def = EmployerRegister();
    return test::FileBytes(kEmployerFile)
        .substr(static_cast<size_t>(n * def.recordLength + def.OffsetOf(field)),
                static_cast<size_t>(def.WidthOf(field)));
  }

  Session s_;
};

// Fields 6, 28 and 31 come back as they were read, 31 as its list code 99. Fields 36 and 69 are
// blanked. The name is written with Ã as the single byte C3.
TEST_F(RegisterFormTest, HiddenFieldsTravelThroughASaveAndReservedOnesAreBlanked) {
  test::WriteFileBytes(kEmployerFile,
                       test::BuildRecord(EmployerRegister(), {{0, "00001"},
                                                              {1, "PADARIA PÃO QUENTE"},
                                                              {6, "H6"},
                                                              {16, "11.222.333/0001-81"},
                                                              {28, "OPAQUE 28"},
                                                              {36, "R"},
                                                              {57, "0"},
                                                              {69, "LEFTOVER"},
                                                              {31, "99"}}));
  // The name control shows the stored bytes as UTF-8 text, and button 300 saves.
  RunEmployer(kModeOpen, 0, "expect-control 101 \"PADARIA PÃO QUENTE\"\nclick 300\n");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Field(0, 6), "H6     ");
  EXPECT_EQ(Field(0, 28).substr(0, 9), "OPAQUE 28");
  EXPECT_EQ(Field(0, 31), "99") << "a list field keeps its code";
  EXPECT_EQ(Field(0, 36), " ");
  EXPECT_EQ(Field(0, 69), std::string(240, ' '));
  EXPECT_EQ(Field(0, 1).substr(0, 18), "PADARIA P\xC3O QUENTE") << "stored as single bytes";
}

// The first record carries + in field 70, its deletion mark. A new employer reuses that place, so
// the file stays at 2000 bytes and record 0 gets code 00009 with the mark cleared.
TEST_F(RegisterFormTest, NewRecordTakesTheFirstDeletedPlace) {
  test::WriteFileBytes(
      kEmployerFile,
      test::BuildRecord(EmployerRegister(), {{0, "00005"}, {70, "+"}}) +
          test::BuildRecord(EmployerRegister(), {{0, "00006"}, {16, "11.222.333/0001-81"}}));
  // Leaving 116 normalises the CNPJ before the save.
  RunEmployer(kModeNew, -1,
              "set 100 9\nset 101 NOVA\nset 116 12345678000195\nleave 116\nclick 300\n");
  EXPECT_EQ(test::FileBytes(kEmployerFile).size(), 2000u);
  EXPECT_EQ(Field(0, 0), "00009      ");
  EXPECT_EQ(Field(0, 70), " ");
  EXPECT_EQ(Field(0, 57), "0") << "a new employer starts as head office";
  EXPECT_EQ(s_.currentRecord, 0);
}

// Each value is normalised when its control is left. A code is padded to five digits, and 0
// becomes 00001. Eleven digits become a CPF, fourteen a CNPJ, and eight a CEP. A list code is
// replaced by its text.
TEST_F(RegisterFormTest, FieldsAreNormalisedWhenLeft) {
  RunEmployer(kModeNew, -1,
              "set 100 7\nleave 100\nexpect-control 100 00007\n"
              "set 100 0\nleave 100\nexpect-control 100 00001\n"
              "set 116 12345678909\nleave 116\nexpect-control 116 123.456.789-09\n"
              "set 116 11222333000181\nleave 116\nexpect-control 116 11.222.333/0001-81\n"
              "set 121 11144477735\nleave 121\nexpect-control 121 111.444.777-35\n"
              "set 108 01310100\nleave 108\nexpect-control 108 01310-100\n"

              "set 131 21\nleave 131\nexpect-control 131 \"21 - Pessoa Física, exceto segurado "
              "especial\"\n");
}

// A value refused on leaving its control is kept, selected, with a message
// naming the field; the save stops on it; nothing is written.
TEST_F(RegisterFormTest, RefusedValuesAreKeptForCorrectionAndStopTheSave) {
  // The CNPJ with a bad check digit is kept as typed. The bad date is kept too and is refused
  // again on save. Cancelling with 2 asks whether to save, and the no answer writes nothing.
  RunEmployer(kModeNew, -1,
              "set 100 7\nset 101 NOVA\n"
              "set 116 11222333000182\nleave 116\nexpect-control 116 11222333000182\n"
              "set 116 11222333000181\nleave 116\n"
              "set 124 31/02/2025\nleave 124\nexpect-control 124 31/02/2025\n"
              "click 300\nanswer no\nclick 2\n");
  EXPECT_EQ(Output(),
            "[CPF/CNPJ] CPF/CNPJ inválido. -> ok\n"
            "[Data início] Data inválida. -> ok\n"
            "[Data início] Data inválida. -> ok\n"
            "[Cadastro de Empregador] Deseja salvar as alterações? -> no\n");
  EXPECT_EQ(test::FileBytes(kEmployerFile), "");
}

// A date stored as 31/02/2025 is not checked when its control is left unchanged, so the save goes
// through and keeps it. lastSaved records the date, the register, the code and the name.
TEST_F(RegisterFormTest, AValueTheRecordWasOpenedWithIsLeftAsStored) {
  test::WriteFileBytes(kEmployerFile,
                       test::BuildRecord(EmployerRegister(), {{0, "00001"},
                                                              {1, "PADARIA"},
                                                              {16, "11.222.333/0001-81"},
                                                              {24, "31/02/2025"},
                                                              {57, "0"}}));
  RunEmployer(kModeOpen, 0, "set 101 OUTRA\nleave 124\nclick 300\n");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Field(0, 24), "31/02/2025");
  EXPECT_EQ(s_.lastSaved.rfind("Salvo em " + FormatDate(Today()) + " às ", 0), 0u) << s_.lastSaved;
  EXPECT_NE(s_.lastSaved.find(": Cadastro de Empregador 00001 OUTRA"), std::string::npos)
      << s_.lastSaved;
}

// Punctuation is dropped, exactly eleven digits are needed, and the check digit must match;
// otherwise the result is empty.
TEST(NormalisePIS, TenDigitsDashCheckDigit) {
  EXPECT_EQ(NormalisePIS("12056412545"), "1205641254-5");
  EXPECT_EQ(NormalisePIS("120.56412.54-5"), "1205641254-5");
  EXPECT_EQ(NormalisePIS("12056412547"), "");
  EXPECT_EQ(NormalisePIS("1205641254"), "");
}

// Field 66 is the owner and field 116 the deletion mark, so CARLA is left out. Each line is the
// code padded to 11, then the name padded to 49 characters, then the record's place in the file.
// ANTÔNIO, record 3, gets 42 spaces to ANA's 46 because the padding counts characters, not UTF-8
// bytes.
TEST_F(RegisterFormTest, ListsShowTheOwnersRecordsOnly) {
  const RegisterDef& w = WorkerRegister();
  test::WriteFileBytes(
      kWorkerFile,
      test::BuildRecord(w, {{0, "00001"}, {1, "ANA"}, {66, "00001"}}) +
          test::BuildRecord(w, {{0, "00002"}, {1, "BRUNO"}, {66, "00010"}}) +
          test::BuildRecord(w, {{0, "00003"}, {1, "CARLA"}, {66, "00001"}, {116, "+"}}) +
          test::BuildRecord(w, {{0, "00004"}, {1, "ANTÔNIO"}, {66, "00001"}}));
  EXPECT_EQ(
      RegisterListLines(w, "00001", ""),
      (std::vector<std::string>{std::string("00001      ANA") + std::string(46, ' ') + "0",
                                std::string("00004      ANTÔNIO") + std::string(42, ' ') + "3"}));
  // The filter anto matches ANTÔNIO alone.
  EXPECT_EQ(RegisterListLines(w, "00001", "anto").size(), 1u) << "accents and case ignored";
  EXPECT_EQ(RegisterListLines(w, "00010", "").size(), 1u);
}

}  // namespace
}  // namespace tv
