// Whole records written from the program's text: one byte per character in
// the file, and a record of the wrong length refused before anything is
// written.
#include "store/record_write.h"

#include <gtest/gtest.h>

#include "platform/ui/utf8.h"
#include "store/field_text.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 20;

class RecordWriteTest : public test::RecordStoreTest {};

TEST_F(RecordWriteTest, AccentedTextBecomesOneBytePerCharacter) {
  WriteFile("F.DAT", Records(kL, 2));
  long n = 1;
  ASSERT_TRUE(
      WriteRecord(nullptr, "F.DAT", kL, n, 0, 0, ui::LeftIn("Açú ção", kL), "Teste", "falhou"));
  ASSERT_EQ(ReadFile("F.DAT").size(), 2u * kL);
  EXPECT_EQ(RecordAt("F.DAT", kL, 1), "A\xE7\xFA \xE7\xE3o             ");
  EXPECT_EQ(FieldText(RecordAt("F.DAT", kL, 1).data(), kL), "Açú ção");
  EXPECT_EQ(RecordAt("F.DAT", kL, 0), Record(kL, "R0"));

  n = -1;
  ASSERT_TRUE(WriteRecord(nullptr, "F.DAT", kL, n, 1, 0, "Ñ" + std::string(kL - 1, '.'), "Teste",
                          "falhou"));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(ReadFile("F.DAT").size(), 3u * kL);
  EXPECT_EQ(Output(), "");
}

// A record padded in bytes where the file counts characters (UTF-8 padded
// to L bytes is fewer than L characters), or simply too long, would tear the
// file: nothing is written and the user is told.
TEST_F(RecordWriteTest, RecordOfTheWrongLengthIsRefusedBeforeWriting) {
  const std::string before = Records(kL, 2);
  const struct {
    const char* what;
    std::string text;
    int mode;
    const char* message;
  } cases[] = {
      {"padded in bytes, rewrite", PadField("Açú", kL), 0,
       "[Teste] Erro ao escrever no arquivo: o registro tem 18 bytes em vez de 20.\n\nNada foi "
       "gravado."},
      {"padded in bytes, append", PadField("ção ção", kL), 1,
       "[Teste] Erro ao escrever no arquivo: o registro tem 16 bytes em vez de 20.\n\nNada foi "
       "gravado."},
      {"too long", std::string(kL + 2, 'x'), 1,
       "[Teste] Erro ao escrever no arquivo: o registro tem 22 bytes em vez de 20.\n\nNada foi "
       "gravado."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("F.DAT", before);
    long n = c.mode == 1 ? -1 : 0;
    EXPECT_FALSE(WriteRecord(nullptr, "F.DAT", kL, n, c.mode, 0, c.text, "Teste", "falhou"));
    EXPECT_EQ(ReadFile("F.DAT"), before);
    EXPECT_EQ(LastBox(), c.message);
  }
}

// A read-modify-write: the record read inside the gate, the rewrite in one
// piece, the record beside it untouched.
TEST_F(RecordWriteTest, RewriteInsideTheGateReadsTheRecordAsItIsNow) {
  WriteFile("F.DAT", Records(kL, 3));
  std::string bytes;
  sys::File file = OpenRecordInGate("F.DAT", kL, 1, bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(bytes, Record(kL, "R1"));
  ASSERT_TRUE(RewriteInGate(nullptr, file, kL, 1, ui::LeftIn("É1", kL), "Teste", "falhou"));
  EXPECT_EQ(RecordAt("F.DAT", kL, 1), Record(kL,
                                             "\xC9"
                                             "1"));
  EXPECT_EQ(RecordAt("F.DAT", kL, 2), Record(kL, "R2"));
  EXPECT_FALSE(OpenRecordInGate("F.DAT", kL, 3, bytes));
  EXPECT_EQ(LastBox(), "[fopen3] Erro ao posicionar arquivo.");
}

}  // namespace
}  // namespace tv
