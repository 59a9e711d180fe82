#include "store/record_search.h"

#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "store/record_file.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 30;

class RecordSearchTest : public test::RecordStoreTest {
 protected:
  void SetUp() override {
    RecordStoreTest::SetUp();
    // code (5), name (10), kind (3), ...; record 2 deleted.
    WriteFile("F.DAT", Record(kL, "00001JOS\xC9      100") + Record(kL, "00002MARIA     100") +
                           Record(kL, "00003JOSE      200", '+') +
                           Record(kL, "00004jos\xE9      200") + Record(kL, "00002MARIA     300"));
  }
};

TEST_F(RecordSearchTest, FindRecordIgnoresCaseAndAccentsAndSkipsDeletedRecords) {
  const struct {
    KeyPart key1, key2;
    long exclude;
    int mode;
    long found;  // -1: none
  } cases[] = {
      {{"jose", 5, 10}, {}, -1, 1, 0},
      {{"JOSÉ", 5, 10}, {"200", 15, 3}, -1, 1, 3},  // record 2 is deleted
      {{"josé", 5, 10}, {}, 0, 0, 3},               // a duplicate of record 0
      {{"josé", 5, 10}, {}, 0, 1, 0},               // mode 1: the first match
      {{"JOS", 5, 10}, {}, -1, 1, -1},              // padded: JOS is not JOSE
      {{"MARIA", 5, 10}, {"300", 15, 3}, -1, 1, 4},
      {{"00002", 0, 5}, {}, 1, 0, 4},
      {{"00003", 0, 5}, {}, -1, 1, -1},
      {{"x", 40, 5}, {}, -1, 1, -1},  // outside the record
  };
  sys::File file = OpenForRead("F.DAT");
  for (const auto& c : cases) {
    long n = -1;
    bool found = FindRecord(file, kL, c.exclude, c.mode, c.key1, c.key2, {}, n);
    EXPECT_EQ(found ? n : -1, c.found) << c.key1.value << " " << c.key2.value;
  }
}

TEST_F(RecordSearchTest, FindByKeyWantsAKeyThatFitsItsField) {
  const struct {
    const char* key;
    int offset, width;
    long found;
  } cases[] = {
      {"Maria", 5, 10, 1},    //
      {"00004", 0, 5, 3},     //
      {"", 0, 5, -1},         // empty
      {"     ", 0, 5, -1},    // all spaces
      {"000011", 0, 5, -1},   // longer than the field
      {"00001   ", 0, 5, 0},  // trailing spaces do not count
      {"MARIA", 5, 60, -1},   // beyond the record
  };
  for (const auto& c : cases) {
    long n = -1;
    bool found = FindByKey("F.DAT", kL, n, c.key, c.offset, c.width);
    EXPECT_EQ(found ? n : -1, c.found) << "[" << c.key << "]";
  }
  long n = -1;
  EXPECT_FALSE(FindByKey("MISSING.DAT", kL, n, "00001", 0, 5));
}

TEST_F(RecordSearchTest, CheckCodeRefusesDuplicatesOfOtherRecords) {
  const KeySpec code = {{{100, 0, 5}}};
  const struct {
    int limit;
    const char* typed;
    long current;
    bool refused;
    const char* box;
  } cases[] = {
      {0, "", -1, true, "[Cadastro] Código não informado."},
      {0, "00009", -1, false, ""},
      {0, "00001", 0, false, ""},   // the record being edited
      {0, "00003", -1, false, ""},  // only a deleted record has it
      {0, "00001", -1, true, "[Cadastro] Código já cadastrado."},
      {5, "00002", 1, true, "[Cadastro] O código 00002 já está cadastrado."},
  };
  for (const auto& c : cases) {
    ui::Dialog& d = RegisterDialog(2, c.limit);
    ui::SetText(d, 100, c.typed);
    d.SetFocus(101);
    size_t before = Boxes().size();
    EXPECT_EQ(CheckCode(d, "F.DAT", kL, c.current, 0, code), c.refused) << c.typed;
    if (*c.box) {
      EXPECT_EQ(LastBox(), c.box);
      EXPECT_EQ(Boxes().back().flags & ui::kIconMask, ui::kIconError);
    } else {
      EXPECT_EQ(Boxes().size(), before) << c.typed;
    }
    EXPECT_EQ(d.Focus(), c.limit > 0 ? 100 : 101) << c.typed;
  }
  ui::Dialog& d = RegisterDialog(1);
  ui::SetText(d, 100, "00001");
  EXPECT_FALSE(CheckCode(d, "MISSING.DAT", kL, -1, 0, code));
}

}  // namespace
}  // namespace tv
