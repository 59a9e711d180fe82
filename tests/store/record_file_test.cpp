#include "store/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ui/message_box.h"
#include "store/field_text.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

class RecordFileTest : public test::RecordStoreTest {};

TEST(CleanFieldText, OneBytePerCharacterAndNoControlBytes) {
  const struct {
    const char* text;
    const char* bytes;
  } cases[] = {
      {"ação", "a\xE7\xE3o"},
      {"JOSÉ", "JOS\xC9"},
      {"a\tb\nc\rd", "a b c d"},
      {"x\xC2\x85y", "x y"},             // U+0085: a C1 control
      {"1 €", "1 ?"},                    // beyond Latin-1
      {"caf\xE9", "caf\xE9"},            // already a single byte
      {"\xC3", "\xC3"},                  // a lead byte alone
      {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},  // the ends of the range
  };
  for (const auto& c : cases) EXPECT_EQ(CleanFieldText(c.text), c.bytes) << c.text;
}

TEST(FieldText, StopsAtALineFeedAndDropsTrailingSpaces) {
  EXPECT_EQ(FieldText("JOS\xC9   ", 7), "JOSÉ");
  EXPECT_EQ(FieldText("ab\ncd  ", 7), "ab");
  EXPECT_EQ(FieldText("   ", 3), "");
}

TEST_F(RecordFileTest, CheckRegAddsTheWidths) {
  const int good[] = {11, 40, 949};
  const int short999[] = {11, 40, 948};
  int maxWidth = 0;
  EXPECT_TRUE(CheckReg(nullptr, 1000, good, maxWidth));
  EXPECT_EQ(maxWidth, 949);
  EXPECT_TRUE(CheckReg(nullptr, 0, short999, maxWidth));  // L 0: any sum
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(CheckReg(nullptr, 1000, short999, maxWidth));
  EXPECT_EQ(LastBox(), "[CheckReg] Erro nas posições do arquivo.");
  EXPECT_EQ(Boxes().back().flags & ui::kIconMask, ui::kIconError);
}

TEST_F(RecordFileTest, IsDeletedReadsTheLastByteOfTheRecord) {
  WriteFile("F.DAT", Records(10, 3, {1}) + "torn");
  const struct {
    long n;
    bool deleted;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {-1, false}, {99, false}};
  sys::File file = OpenForRead("F.DAT");
  for (const auto& c : cases) {
    EXPECT_EQ(IsDeleted("F.DAT", c.n, 10), c.deleted) << c.n;
    EXPECT_EQ(IsDeleted(file, c.n, 10), c.deleted) << c.n;
  }
  EXPECT_FALSE(IsDeleted("MISSING.DAT", 0, 10));
  EXPECT_FALSE(IsDeleted("F.DAT", 1, 0));
}

TEST_F(RecordFileTest, ATornFileIsCompletedBeforeTheNewRecord) {
  WriteFile("F.DAT", std::string(2500, 'x'));
  long n = 0;
  sys::File file = fopen3("F.DAT", 1000, n, 1, 0);
  ASSERT_TRUE(file);
  EXPECT_EQ(n, 3);
  file.Write(Record(1000, "NEW"));
  ASSERT_TRUE(file.Close());
  std::string bytes = ReadFile("F.DAT");
  ASSERT_EQ(bytes.size(), 4000u);
  EXPECT_EQ(bytes.substr(2000, 1000), std::string(500, 'x') + std::string(500, ' '));
  EXPECT_EQ(bytes.substr(3000, 3), "NEW");
  EXPECT_FALSE(IsDeleted("F.DAT", 2, 1000));  // a live blank record
}

TEST_F(RecordFileTest, NewRecordsTakeDeletedPlacesAsReuseSays) {
  const struct {
    int reuse;
    long n;
    long expected;
  } cases[] = {
      {1, 0, 4},   // the first deleted place
      {1, 5, 4},   // reuse 1 scans from 0 whatever n
      {2, 5, 7},   // reuse 2 starts after n
      {2, 0, 4},   // ... but from 0 when n is 0
      {2, 7, 10},  // none after n: appended
      {0, 0, 10},  // never reused
  };
  for (const auto& c : cases) {
    WriteFile("F.DAT", Records(100, 10, {4, 7}));
    long n = c.n;
    sys::File file = fopen3("F.DAT", 100, n, 1, c.reuse);
    ASSERT_TRUE(file);
    EXPECT_EQ(n, c.expected) << "reuse " << c.reuse << " n " << c.n;
    file.Write(Record(100, "NEW"));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(RecordAt("F.DAT", 100, c.expected), Record(100, "NEW"));
    EXPECT_EQ(ReadFile("F.DAT").size(), c.expected == 10 ? 1100u : 1000u);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordFileTest, RewritesNeedAnExistingRecord) {
  WriteFile("F.DAT", Records(100, 3));
  const struct {
    const char* path;
    long n;
    const char* box;
  } cases[] = {
      {"F.DAT", 3, "[fopen3] Erro ao posicionar arquivo."},
      {"F.DAT", -1, "[fopen3] Erro ao posicionar arquivo."},
      {"MISSING.DAT", 0, "[fopen3] Arquivo inexistente."},
  };
  for (const auto& c : cases) {
    long n = c.n;
    EXPECT_FALSE(fopen3(c.path, 100, n, 0, 0));
    EXPECT_EQ(LastBox(), c.box);
  }
  long n = 2;
  sys::File file = fopen3("f.dat", 100, n, 0, 0);  // found without regard to case
  ASSERT_TRUE(file);
  EXPECT_EQ(file.Tell(), 200);
}

TEST_F(RecordFileTest, ReadOnlyFilesAreMadeWritable) {
  WriteFile("F.DAT", Records(100, 1));
  ASSERT_EQ(::chmod("F.DAT", 0444), 0);
  long n = 0;
  EXPECT_TRUE(fopen3("F.DAT", 100, n, 0, 0));
  struct stat st;
  ASSERT_EQ(::stat("F.DAT", &st), 0);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

// Sparse files of the sizes around the limits.
TEST_F(RecordFileTest, LargeFilesAreQuestionedAndRefused) {
  const struct {
    long long size;
    int answer;  // to the 512 MB question, 0 when none is expected
    bool accepted;
    const char* box;
  } cases[] = {
      {512000000, 0, true, ""},
      {512000000 + 1000, ui::kAnswerNo, false,
       "[fopen3] O arquivo já possui mais de 512 MB.\nTamanho: 512.001.000 bytes\n\nAvise o "
       "suporte técnico.\n\nDeseja continuar?"},
      {512000000 + 1000, ui::kAnswerYes, true, ""},
      {2000000000, ui::kAnswerYes, true, ""},
      {2000000001, 0, false,
       "[fopen3] O arquivo ultrapassou o limite permitido (2 GB).\nTamanho: 2.000.000.001 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    WriteFile("BIG.DAT", "");
    ASSERT_EQ(::truncate("BIG.DAT", c.size), 0);
    size_t before = Boxes().size();
    if (c.answer) backend_.QueueAnswer(c.answer);
    long n = 0;
    sys::File file = fopen3("BIG.DAT", 1000, n, 1, 0);
    EXPECT_EQ(static_cast<bool>(file), c.accepted);
    if (c.answer) {
      ASSERT_EQ(Boxes().size(), before + 1);
      EXPECT_EQ(Boxes().back().flags, ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2);
    }
    if (*c.box) {
      EXPECT_EQ(LastBox(), c.box);
    } else if (!c.answer) {
      EXPECT_EQ(Boxes().size(), before);
    }
    if (file) {
      EXPECT_EQ(n, static_cast<long>((c.size + 999) / 1000));
      file.Write(Record(1000, "NEW"));
      ASSERT_TRUE(file.Close());
    }
  }
}

TEST_F(RecordFileTest, FileBusyGivesUpWhileAnotherProcessWrites) {
  WriteFile("F.DAT", Records(100, 1));
  EXPECT_FALSE(FileBusy("F.DAT", 1));
  EXPECT_FALSE(FileBusy("MISSING.DAT", 1));
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sys::File writer = OpenForUpdate("F.DAT");
    char c = writer ? '1' : '0';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(done[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, '1');
  const struct {
    int mode;
    bool busy;
    const char* box;
  } cases[] = {
      {0, true, ""},
      {1, true, "[FileBusy] Sistema ocupado, tente novamente."},
      {2, false, ""},
  };
  for (const auto& m : cases) {
    size_t before = Boxes().size();
    EXPECT_EQ(FileBusy("F.DAT", m.mode), m.busy) << m.mode;
    EXPECT_EQ(Boxes().size(), before + (*m.box ? 1 : 0)) << m.mode;
    if (*m.box) {
      EXPECT_EQ(LastBox(), m.box);
      EXPECT_EQ(Boxes().back().flags & ui::kIconMask, ui::kIconWarning);
    }
  }
  (void)!::write(done[1], &c, 1);
  ::waitpid(pid, nullptr, 0);
  EXPECT_FALSE(FileBusy("F.DAT", 1));
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

}  // namespace
}  // namespace tv
