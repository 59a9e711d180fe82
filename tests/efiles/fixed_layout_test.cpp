// The fixed-width line engine: one declared table writes a line and reads it
// back; lines out of their layout are refused naming record and field; a file
// carries its final name only when it was written whole and read back.
#include "efiles/layout/fixed_layout.h"

#include <unistd.h>

#include "efiles/layout/layout_file.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

// A 40-character record whose fields are given as name, 1-based position, width, format, source
// and, optionally, whether blanks are allowed. The positions tile without gaps: 1+2=3, 3+5=8,
// 8+10=18, 18+8=26, 26+6=32 and 32+8=40, and the one-character end field sits at 40.
const RecordLayout kDemo{"DEMO",
                         "D1",
                         40,
                         {{"tipo", 1, 2, FieldFormat::kFixed, "D1"},
                          {"codigo", 3, 5, FieldFormat::kNumeric, "code"},
                          {"nome", 8, 10, FieldFormat::kAlpha, "name"},
                          {"data", 18, 8, FieldFormat::kDate, "date", true},
                          {"competencia", 26, 6, FieldFormat::kMonth, "competence"},
                          {"valor", 32, 8, FieldFormat::kCents, "amount", true},
                          {"fim", 40, 1, FieldFormat::kFixed, "*"}}};

// A four-character trailer; its empty constant is written as two spaces, as "D9  " shows further
// down.
const RecordLayout kTrailer{
    "DEMO",
    "D9",
    4,
    {{"tipo", 1, 2, FieldFormat::kFixed, "D9"}, {"brancos", 3, 2, FieldFormat::kFixed, ""}}};

TEST(FixedLayoutTest, WritesEachFormatAndReadsItBack) {
  // Each Set returns the line, so the calls chain; Text yields the whole padded record.
  std::string line = FixedLine(kDemo)
                         .Set("codigo", 42L)
                         .Set("nome", "joão ção")
                         .Set("data", "29022024")
                         .Set("competencia", "202413")
                         .SetCents("valor", 1234.565)
                         .Text();
  // 42 is zero-filled to 00042, and the name is uppercased, stripped of accents and padded to ten
  // characters. 1234.565 rounds to 123457 cents, which is zero-filled to eight digits.
  EXPECT_EQ(line, "D100042JOAO CAO  2902202420241300123457*");
  // CheckLine returns an empty string when the line fits its layout.
  EXPECT_EQ(CheckLine(kDemo, line), "");
  EXPECT_EQ(ReadField(kDemo, line, "nome"), "JOAO CAO  ");
  // ReadCents turns the stored 00123457 back into 1234.57.
  EXPECT_DOUBLE_EQ(ReadCents(kDemo, line, "valor"), 1234.57);
  // Empty fields: numbers zero-filled, blanks where the field allows them.
  EXPECT_EQ(FixedLine(kDemo).Set("competencia", "202401").Text(),
            "D100000                  202401        *");
  // A negative amount is never written; a letter outside ASCII is a space.
  EXPECT_EQ(ReadField(kDemo, FixedLine(kDemo).SetCents("valor", -5).Text(), "valor"), "00000000");
  EXPECT_EQ(ReadField(kDemo, FixedLine(kDemo).Set("nome", "Ñandú €").Text(), "nome"), "NANDU     ");
}

TEST(FixedLayoutTest, RefusesLinesOutOfTheirLayoutNamingRecordAndField) {
  // A line that passes CheckLine, used as the base that each case below corrupts.
  std::string good = FixedLine(kDemo).Set("data", "31012024").Set("competencia", "202401").Text();
  // at is a 0-based offset into the line, while the messages give 1-based positions. For example,
  // at 3 overwrites the second and third characters of codigo (position 3), turning 00000 into
  // 00A00.
  struct Case {
    size_t at;
    std::string bytes;
    std::string message;
  } cases[] = {
      {3, "0A",
       "DEMO, registro D1, campo \"codigo\" (posição 3, 5 caracteres): \"00A00\" não é numérico."},
      {17, "31022024",
       "DEMO, registro D1, campo \"data\" (posição 18, 8 caracteres): \"31022024\" não é uma "
       "data."},
      {25, "202400",
       "DEMO, registro D1, campo \"competencia\" (posição 26, 6 caracteres): \"202400\" não é uma "
       "competência."},
      {31, "1,00    ",
       "DEMO, registro D1, campo \"valor\" (posição 32, 8 caracteres): \"1,00    \" não é "
       "numérico."},
      {7, "abc",
       "DEMO, registro D1, campo \"nome\" (posição 8, 10 caracteres): \"abc       \" tem caractere "
       "inválido."},
      {39, "#",
       "DEMO, registro D1, campo \"fim\" (posição 40, 1 caracteres): \"#\" não é o texto fixo do "
       "leiaute."},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    // On a failure, the corrupting bytes are printed to identify the case.
    EXPECT_EQ(CheckLine(kDemo, bad), c.message) << c.bytes;
  }
  // A line of the wrong length is refused with the record's expected width rather than with a
  // field message.
  EXPECT_EQ(CheckLine(kDemo, good + " "),
            "DEMO, registro D1: linha de 41 caracteres, o leiaute pede 40.");
  // CheckLayoutTable checks the declared table itself, with each field expected to start where the
  // previous one ends.
  EXPECT_EQ(CheckLayoutTable(kDemo), "");
  RecordLayout gap = kDemo;
  // codigo ends at 7, so moving nome to 9 leaves a gap, and the message names the expected
  // position 8.
  gap.fields[2].position = 9;
  EXPECT_EQ(CheckLayoutTable(gap), "DEMO, registro D1: campo \"nome\" na posição 9, esperada 8.");
}

class LayoutFileTest : public test::XmlTest {
 protected:
  // access with F_OK tests only whether the path exists.
  bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
};

TEST_F(LayoutFileTest, FileAppearsOnlyWhenWholeAndReadBack) {
  std::string path = Folder() + "/demo.txt";
  {
    // The layouts given here are the records that Commit checks the lines against.
    LayoutFile file(path, {&kDemo, &kTrailer});
    ASSERT_TRUE(file.Open());
    file.Append(FixedLine(kDemo).Set("competencia", "202401"));
    file.Append(FixedLine(kTrailer));
    // Line returns a mutable reference, so a total can be patched into an appended line; Commit
    // checks the patched text.
    file.Line(0).replace(2, 5, "00007");  // a total written back
    // Before Commit, nothing exists under the final name.
    EXPECT_FALSE(Exists(path));
    // An empty result means every line passed and the file now exists under its final name, with
    // lines joined by CRLF.
    EXPECT_EQ(file.Commit(), "");
  }
  EXPECT_EQ(test::ReadFileBytes(path), "D100007                  202401        *\r\nD9  \r\n");
  // No .part file is left beside the committed file.
  EXPECT_FALSE(Exists(path + ".part"));

  LayoutFile bad(Folder() + "/bad.txt", {&kDemo, &kTrailer});
  ASSERT_TRUE(bad.Open());
  bad.Append(FixedLine(kDemo).Set("competencia", "202401"));
  bad.Line(0).replace(2, 1, "X");
  // Commit prefixes CheckLine's message with the 1-based line number, and a refused commit leaves
  // neither the final file nor the .part file.
  EXPECT_EQ(bad.Commit(),
            "Linha 1: DEMO, registro D1, campo \"codigo\" (posição 3, 5 caracteres): "
            "\"X0000\" não é numérico.");
  EXPECT_FALSE(Exists(Folder() + "/bad.txt"));
  EXPECT_FALSE(Exists(Folder() + "/bad.txt.part"));

  LayoutFile nowhere(Folder() + "/missing/x.txt", {&kDemo});
  // Open fails when the folder does not exist.
  EXPECT_FALSE(nowhere.Open());
}

}  // namespace
}  // namespace tv
