#include "store/municipality_register.h"

#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "resources/resources.h"
#include "store/municipalities.h"
#include "store/municipality_dialog.h"
#include "store/record_length.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr char kAlreadyRegistered[] = "Este município já está cadastrado.";
constexpr char kInBuiltInTable[] =
    "Este município já existe na tabela interna.\n\nNão é preciso cadastrá-lo.";
constexpr char kCodeMissing[] = "Informe o código IBGE do município, com 7 dígitos.";
constexpr char kStateMissing[] = "Informe a sigla do estado (UF) do município.";
constexpr char kCodeOfOtherState[] = "Este código IBGE não é de município do estado informado.";
constexpr char kNameMissing[] = "É obrigatório informar o nome.";

// Codes the built-in table does not have, of SP and MG.
constexpr char kNovaAurora[] = "3599990";
constexpr char kFreeSpCode[] = "3599991";
constexpr char kFreeMgCode[] = "3199990";

// One 220-byte record (Latin-1): code, name, state, blank reserved field and
// the deletion mark.
std::string MunicipalityRecord(const std::string& code, const std::string& name,
                               const std::string& uf, bool deleted = false) {
  std::string r = code;
  r.resize(7, ' ');
  r += ui::Utf8ToLatin1(name);
  r.resize(67, ' ');
  r += uf;
  r.resize(kMunicipalityRecordLength - 1, ' ');
  return r + (deleted ? '+' : ' ');
}

class MunicipalityRegisterTest : public test::RecordStoreTest {
 protected:
  void SetUp() override {
    RecordStoreTest::SetUp();
    resources::RegisterDialogs();
  }

  // Runs BOX152 in `mode` on `record` with the script's actions.
  void Run(int mode, long record, const std::string& script) {
    s_.dialogMode = mode;
    s_.currentRecord = record;
    Script(script);
    OpenMunicipalityDialog(nullptr, s_);
    EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  }

  // Types code, name and state into a new record and saves.
  void SaveNew(const std::string& code, const std::string& name, const std::string& uf) {
    Run(kModeNew, -1,
        "set 100 \"" + code + "\"\nset 101 \"" + name + "\"\nset 102 \"" + uf + "\"\nclick 300\n");
  }

  Session s_;
};

TEST_F(MunicipalityRegisterTest, LayoutFillsTheRecordLengthOfTheFile) {
  EXPECT_EQ(RecordLength(kMunicipalityFile), kMunicipalityRecordLength);
  int sum = 0;
  for (int width : kMunicipalityWidths) sum += width;
  EXPECT_EQ(sum, kMunicipalityRecordLength);
}

TEST_F(MunicipalityRegisterTest, NewMunicipalityIsSavedListedAndFound) {
  ASSERT_EQ(FindMunicipality(3599990), nullptr);
  SaveNew(kNovaAurora, "  Nova Aurora Paulista ", "sp");
  EXPECT_TRUE(Boxes().empty()) << Output();
  EXPECT_EQ(ReadFile(kMunicipalityFile),
            MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP"));
  EXPECT_EQ(s_.currentRecord, 0);

  EXPECT_EQ(MunicipalityListLines(s_, ""), std::vector<std::string>{ui::RegisterListLine(
                                               kNovaAurora, "Nova Aurora Paulista - SP", 0)});

  const auto byCode = FindMunicipalityOrRegistered(3599990);
  ASSERT_TRUE(byCode);
  EXPECT_TRUE(byCode->registered);
  EXPECT_EQ(byCode->name, "Nova Aurora Paulista");
  EXPECT_EQ(byCode->uf, "SP");
  const auto byName = FindMunicipalityOrRegistered("NOVA ÁURORA-paulista", "sp");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->code, 3599990);
}

TEST_F(MunicipalityRegisterTest, BuiltInTableComesFirstInLookups) {
  // A stale register record that repeats a code of the table.
  WriteFile(kMunicipalityFile, MunicipalityRecord("3550308", "Sampa", "SP"));
  const auto sp = FindMunicipalityOrRegistered(3550308);
  ASSERT_TRUE(sp);
  EXPECT_FALSE(sp->registered);
  EXPECT_EQ(sp->name, "São Paulo");
  const auto byName = FindMunicipalityOrRegistered("sao paulo", "SP");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->code, 3550308);
  const struct {
    const char* name;
    const char* uf;
  } misses[] = {{"Nova Aurora Paulista", "SP"}, {"Sampa", "RJ"}, {"", "SP"}, {"Sampa", "S"}};
  for (const auto& m : misses) EXPECT_FALSE(FindMunicipalityOrRegistered(m.name, m.uf)) << m.name;
  EXPECT_FALSE(FindMunicipalityOrRegistered(3599990));
  EXPECT_FALSE(FindMunicipalityOrRegistered(0));
}

TEST_F(MunicipalityRegisterTest, RefusesWhatIsKnownOrIncomplete) {
  const std::string before = MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP") +
                             MunicipalityRecord(kFreeMgCode, "Velho", "MG", true);
  const struct {
    const char *code, *name, *uf, *message;
  } cases[] = {
      {kNovaAurora, "Outro Nome", "SP", kAlreadyRegistered},
      {kFreeSpCode, "nova aurora PAULISTA", "sp", kAlreadyRegistered},
      {kFreeSpCode, "Nová Áurora Paulista", "SP", kAlreadyRegistered},
      {"3550308", "Qualquer Um", "SP", kInBuiltInTable},
      {kFreeSpCode, "SAO PAULO", "sp", kInBuiltInTable},
      {kFreeSpCode, "são  paulo", "SP", kInBuiltInTable},
      {"", "Vila Nova", "SP", kCodeMissing},
      {"359999", "Vila Nova", "SP", kCodeMissing},
      {kFreeSpCode, "   ", "SP", kNameMissing},
      {kFreeSpCode, "Vila Nova", "", kStateMissing},
      {kFreeSpCode, "Vila Nova", "XX", kStateMissing},
      {kFreeSpCode, "Vila Nova", "RJ", kCodeOfOtherState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.name + " " + c.uf);
    WriteFile(kMunicipalityFile, before);
    const size_t shown = Boxes().size();
    SaveNew(c.code, c.name, c.uf);
    ASSERT_EQ(Boxes().size(), shown + 1) << Output();
    EXPECT_EQ(Boxes().back().text, c.message);
    EXPECT_EQ(Boxes().back().caption, "Cadastro");
    EXPECT_EQ(ReadFile(kMunicipalityFile), before);
  }
}

TEST_F(MunicipalityRegisterTest, SameNameInAnotherStateAndDeletedPlacesAreReused) {
  WriteFile(kMunicipalityFile, MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP") +
                                   MunicipalityRecord(kFreeMgCode, "Velho", "MG", true));
  SaveNew(kFreeMgCode, "Nova Aurora Paulista", "mg");
  EXPECT_TRUE(Boxes().empty()) << Output();
  EXPECT_EQ(s_.currentRecord, 1);
  EXPECT_EQ(RecordAt(kMunicipalityFile, kMunicipalityRecordLength, 1),
            MunicipalityRecord(kFreeMgCode, "Nova Aurora Paulista", "MG"));
}

TEST_F(MunicipalityRegisterTest, OpenedRecordChangesInPlaceAndKeepsTheReservedField) {
  std::string first = MunicipalityRecord(kNovaAurora, "Nova Aurora", "SP");
  first.replace(100, 9, "guardado!");
  WriteFile(kMunicipalityFile,
            first + MunicipalityRecord(kFreeMgCode, "Serra Clara de Minas", "MG"));
  Run(kModeOpen, 0,
      "expect-control 100 3599990\nexpect-control 101 \"Nova Aurora\"\nexpect-control 102 SP\n"
      "click 300\n");
  EXPECT_TRUE(Boxes().empty()) << Output();  // its own record is no duplicate
  Run(kModeOpen, 0, "set 101 \"serra clara de minas\"\nset 102 mg\nset 100 3199991\nclick 300\n");
  ASSERT_EQ(Boxes().size(), 1u) << Output();
  EXPECT_EQ(Boxes()[0].text, kAlreadyRegistered);
  Run(kModeOpen, 0, "set 101 \"Nova Aurora Paulista\"\nclick 300\n");
  EXPECT_EQ(Boxes().size(), 1u) << Output();
  std::string expected = MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP");
  expected.replace(100, 9, "guardado!");
  EXPECT_EQ(RecordAt(kMunicipalityFile, kMunicipalityRecordLength, 0), expected);
  EXPECT_EQ(ReadFile(kMunicipalityFile).size(), 2u * kMunicipalityRecordLength);
}

TEST_F(MunicipalityRegisterTest, ListFiltersByCodeOrNameIgnoringCaseAndAccents) {
  WriteFile(kMunicipalityFile, MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP") +
                                   MunicipalityRecord(kFreeMgCode, "Águas Claras do Norte", "MG") +
                                   MunicipalityRecord(kFreeSpCode, "Apagado", "SP", true) +
                                   MunicipalityRecord("3199991", "Nova Era de Minas", "MG"));
  const std::string aguas = ui::RegisterListLine(kFreeMgCode, "Águas Claras do Norte - MG", 1);
  const std::string novaAurora = ui::RegisterListLine(kNovaAurora, "Nova Aurora Paulista - SP", 0);
  const std::string novaEra = ui::RegisterListLine("3199991", "Nova Era de Minas - MG", 3);
  const struct {
    const char* reference;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {aguas, novaAurora, novaEra}},
      {"  NOVA ", {novaAurora, novaEra}},
      {"aguas", {aguas}},
      {"ÁGUAS CLARAS", {aguas}},
      {"3199", {aguas, novaEra}},
      {"Apagado", {}},
      {"Z", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MunicipalityListLines(s_, c.reference), c.lines) << c.reference;
}

TEST_F(MunicipalityRegisterTest, DeletesOnceConfirmed) {
  WriteFile(kMunicipalityFile, MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP") +
                                   MunicipalityRecord(kFreeMgCode, "Águas Claras", "MG"));
  ui::Dialog& list = MakeDialog(
      "DIALOG LIST \"Cadastro\" 0 0 200 100\nLISTBOX 400 \"\" 0 0 200 80 FIXED\n"
      "LTEXT 150 \"2\" 0 90 20 8\nEND\n");
  for (const std::string& line : MunicipalityListLines(s_, "")) ui::AddItem(list, 400, line);

  s_.currentRecord = 0;  // second line: the list is in name order
  backend_.QueueAnswer(ui::kAnswerNo);
  EXPECT_FALSE(DeleteMunicipality(list, s_, 1));
  backend_.QueueAnswer(ui::kAnswerYes);
  EXPECT_TRUE(DeleteMunicipality(list, s_, 1));
  ASSERT_EQ(Boxes().size(), 2u) << Output();
  EXPECT_EQ(Boxes()[1].caption, "Confirmar Exclusão");
  EXPECT_EQ(Boxes()[1].text, "3599990 Nova Aurora Paulista - SP");
  EXPECT_EQ(ui::ItemCount(list, 400), 1);
  EXPECT_EQ(ui::GetText(list, 150), "1");
  EXPECT_EQ(ReadFile(kMunicipalityFile)[kMunicipalityRecordLength - 1], '+');
  EXPECT_FALSE(FindMunicipalityOrRegistered(3599990));

  EXPECT_FALSE(DeleteMunicipality(list, s_, 0));  // already gone
  EXPECT_EQ(Boxes().back().text, "Este item já foi excluído.");
}

TEST_F(MunicipalityRegisterTest, DamagedRegisterNeverFails) {
  std::string garbage = MunicipalityRecord("35x9\n", std::string("\0\xff\x01", 3), "??");
  WriteFile(kMunicipalityFile, MunicipalityRecord(kNovaAurora, "Nova Aurora Paulista", "SP") +
                                   garbage +
                                   MunicipalityRecord(kFreeMgCode, "Cortado", "MG").substr(0, 90));
  EXPECT_EQ(ReadMunicipalityRegister().size(), 2u);
  EXPECT_EQ(MunicipalityListLines(s_, "").size(), 2u);
  EXPECT_FALSE(FindMunicipalityOrRegistered(3199990));
  EXPECT_TRUE(FindMunicipalityOrRegistered(3599990));

  Run(kModeOpen, 9, "");  // a record beyond the end
  ASSERT_EQ(Boxes().size(), 1u) << Output();
  EXPECT_EQ(Boxes()[0].caption, "ReadData");

  SaveNew(kFreeSpCode, "Vila Nova Paulista", "SP");
  EXPECT_EQ(Boxes().size(), 1u) << Output();
  const auto saved = FindMunicipalityOrRegistered(3599991);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->name, "Vila Nova Paulista");
  EXPECT_EQ(ReadFile(kMunicipalityFile).size() % kMunicipalityRecordLength, 0u);
}

}  // namespace
}  // namespace tv
