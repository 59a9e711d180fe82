#include "admin/counters.h"

#include <sys/stat.h>

#include "platform/ui/controls.h"
#include "tests/admin/file_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

using test::FileBytes;
using test::PutFile;

class CountersTest : public test::HeadlessTest {};

TEST_F(CountersTest, NumbersRunPerScopeAndKey) {
  EXPECT_EQ(ReadCounter("00001", "TRAB"), 0);  // no file
  EXPECT_EQ(NextCounter("00001", "TRAB", 6), 1);
  EXPECT_EQ(NextCounter("00001", "TRAB", 6), 2);
  EXPECT_EQ(NextCounter("00002", "TRAB", 6), 1);
  EXPECT_EQ(NextCounter("00001", "RUBR", 6), 1);
  EXPECT_EQ(ReadCounter("00001", "trab"), 2);  // keys ignore case
  EXPECT_EQ(FileBytes(kCountersFileName),
            "00001     TRAB      2         "
            "00002     TRAB      1         "
            "00001     RUBR      1         ");
  EXPECT_EQ(Output(), "");
}

TEST_F(CountersTest, NextNumberWrapsAtTheLargestOfItsDigits) {
  struct Case {
    long stored;
    int digits;
    long next;
  };
  const Case cases[] = {{999, 3, 1},    {998, 3, 999},   {0, 3, 1},    {99999, 5, 1},
                        {999999, 0, 1}, {999999, 10, 1}, {1000, 3, 1}, {999999998, 9, 999999999},
                        {5, 1, 6},      {9, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetCounter("E", "K", c.stored), c.stored);
    EXPECT_EQ(NextCounter("E", "K", c.digits), c.next) << c.stored << " " << c.digits;
    EXPECT_EQ(ReadCounter("E", "K"), c.next);
  }
  EXPECT_EQ(SetCounter("E", "K", -4), 0);
  EXPECT_EQ(SetCounter("E", "K", 1000000000), 0);
}

TEST_F(CountersTest, ProposesTheNextCodeZeroFilled) {
  ui::Dialog& d = MakeDialog("DIALOG T \"t\" 0 0 100 50\nEDIT 100 \"\" 0 0 10 10\nEND\n");
  SetCounter("00001", "TRAB", 999);
  EXPECT_EQ(ProposeNextCode(d, 100, "00001", "TRAB", 3, false), 1);
  EXPECT_EQ(ui::GetText(d, 100), "001");
  EXPECT_EQ(ReadCounter("00001", "TRAB"), 999);  // a proposal stores nothing

  ui::SetText(d, 100, "0041");
  EXPECT_EQ(ProposeNextCode(d, 100, "00001", "TRAB", 6, true), 42);
  EXPECT_EQ(ui::GetText(d, 100), "000042");
  EXPECT_EQ(ReadCounter("00001", "TRAB"), 41);
  EXPECT_EQ(ProposeNextCode(d, 100, "00001", "NOVO", 12, false), 1);
  EXPECT_EQ(ui::GetText(d, 100), "000001");
}

TEST_F(CountersTest, RenamesOneScope) {
  NextCounter("00001", "A", 6);
  NextCounter("00002", "A", 6);
  NextCounter("00001", "B", 6);
  EXPECT_TRUE(RenameCounterScope("00001", "00009"));
  EXPECT_EQ(ReadCounter("00001", "A"), 0);
  EXPECT_EQ(ReadCounter("00009", "A"), 1);
  EXPECT_EQ(ReadCounter("00009", "B"), 1);
  EXPECT_EQ(ReadCounter("00002", "A"), 1);
  EXPECT_TRUE(RenameCounterScope("77777", "88888"));
  EXPECT_EQ(FileBytes(kCountersFileName).size(), 90u);
}

TEST_F(CountersTest, BrokenFilesNeverBreakTheCounters) {
  // Stored numbers outside the range read as 0.
  PutFile(kCountersFileName,
          "S         K         -5        "
          "S         L         99999999999"
          "S         M         abc       ");
  EXPECT_EQ(ReadCounter("S", "K"), 0);
  EXPECT_EQ(ReadCounter("S", "L"), 0);
  EXPECT_EQ(ReadCounter("S", "M"), 0);
  EXPECT_EQ(NextCounter("S", "L", 6), 1);

  // A torn last record is left out and replaced by the next new one.
  PutFile(kCountersFileName, "S         K         7         S   ");
  EXPECT_EQ(NextCounter("S", "N", 6), 1);
  EXPECT_EQ(FileBytes(kCountersFileName),
            "S         K         7         S         N         1         ");

  for (size_t size : {1u, 29u, 30u, 95u, 3000u}) {
    PutFile(kCountersFileName, test::Garbage(size, static_cast<unsigned>(size)));
    long read = ReadCounter("00001", "TRAB");
    EXPECT_TRUE(read >= 0 && read <= kMaxCounter) << size;
    EXPECT_GE(NextCounter("00001", "TRAB", 6), 1);
    EXPECT_EQ(FileBytes(kCountersFileName).size() % kCounterRecordSize, 0u);
  }
  EXPECT_EQ(Output(), "");
}

TEST_F(CountersTest, UnopenableFileIsTold) {
  ASSERT_EQ(mkdir(kCountersFileName, 0755), 0);
  EXPECT_EQ(ReadCounter("S", "K"), -1);
  EXPECT_EQ(NextCounter("S", "K", 6), -1);
  EXPECT_EQ(LastBoxText(), "Erro ao abrir ou posicionar arquivo de contadores.");
}

}  // namespace
}  // namespace tv
