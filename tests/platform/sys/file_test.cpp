#include "platform/sys/file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/sys/file_attributes.h"
#include "tests/platform/sys/scratch_folder.h"

namespace tv::sys {
namespace {

using test::ScratchFolder;

std::string ReadAll(File& f, size_t n) {
  std::string s(n, '\0');
  s.resize(f.Read(s.data(), n));
  return s;
}

TEST(File, BufferedWritesAndReadsMeetAtTheirPositions) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "0123456789");
  File f = File::OpenForUpdate(path);
  ASSERT_TRUE(f);
  EXPECT_EQ(ReadAll(f, 3), "012");
  f.Write("ab");  // at position 3, after a buffered read
  EXPECT_EQ(f.Tell(), 5);
  EXPECT_EQ(ReadAll(f, 2), "56");
  ASSERT_TRUE(f.Seek(-2, SeekFrom::End));
  f.Write("XYZ");  // grows the file
  ASSERT_TRUE(f.Seek(0));
  EXPECT_EQ(ReadAll(f, 100), "012ab567XYZ");
  EXPECT_EQ(f.Size(), 11);
  ASSERT_TRUE(f.Truncate(4));
  ASSERT_TRUE(f.Seek(0));
  EXPECT_EQ(ReadAll(f, 100), "012a");
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(dir.Read("a.dat"), "012a");
}

TEST(File, AppendWritesAtTheEndWhateverThePosition) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "abc");
  File f = File::OpenForAppend(path);
  ASSERT_TRUE(f);
  ASSERT_TRUE(f.Seek(0));
  f.Write("de");
  ASSERT_TRUE(f.Flush());
  EXPECT_EQ(f.Tell(), 5);  // the end after the write
  f.Close();
  EXPECT_EQ(dir.Read("a.dat"), "abcde");
  EXPECT_TRUE(File::OpenForAppend(dir / "new.dat"));  // created when missing
  EXPECT_TRUE(Exists(dir / "new.dat"));
}

TEST(File, OpensThatFail) {
  ScratchFolder dir;
  EXPECT_FALSE(File::OpenForRead(dir / "missing.dat"));
  EXPECT_FALSE(File::OpenForUpdate(dir / "missing.dat"));
  EXPECT_FALSE(File::OpenForRead(dir.Path()));  // a folder is no file
}

TEST(File, PositionsBeyondFourGigabytes) {
  ScratchFolder dir;
  File f = File::OpenTruncate(dir / "big.dat");
  ASSERT_TRUE(f.Truncate(5000000000LL));  // sparse
  ASSERT_TRUE(f.Seek(-1, SeekFrom::End));
  EXPECT_EQ(f.Tell(), 4999999999LL);
  f.Write("+");
  ASSERT_TRUE(f.Seek(4999999999LL));
  EXPECT_EQ(ReadAll(f, 1), "+");
  EXPECT_EQ(FileSize(dir / "big.dat"), 5000000000LL);
}

// Runs `open` in a child process, lets the parent look while the file is
// open there, then lets the child close it.
void WithFileOpenInChild(const std::function<File()>& open, const std::function<void()>& look) {
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    File f = open();
    char c = f ? '1' : '0';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(done[0], &c, 1);
    f.Close();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, '1') << "the child could not open the file";
  look();
  (void)!::write(done[1], &c, 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

TEST(File, AnotherProcessSeesTheWritersOfAFile) {
  struct Case {
    const char* open;
    File (*how)(const std::string&);
    bool held;
  };
  const Case cases[] = {
      {"read", &File::OpenForRead, false},
      {"update", &File::OpenForUpdate, true},
      {"append", &File::OpenForAppend, true},
      {"truncate", &File::OpenTruncate, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    ScratchFolder dir;
    std::string path = dir.Write("F00R0.DAT", "x");
    EXPECT_FALSE(HeldByWriter(path));
    WithFileOpenInChild([&] { return c.how(path); },
                        [&] { EXPECT_EQ(HeldByWriter(path), c.held); });
    EXPECT_FALSE(HeldByWriter(path)) << "the mark must go with the child's close";
  }
}

TEST(File, HeldByWriterSeesHandlesOfThisProcessToo) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "x");
  {
    File writer = File::OpenForUpdate(path);
    File reader = File::OpenForRead(path);
    EXPECT_TRUE(HeldByWriter(path));
  }
  EXPECT_FALSE(HeldByWriter(path));
  EXPECT_FALSE(HeldByWriter(dir / "missing.dat"));
}

TEST(File, TheWriterGateLetsOneProcessInAtATime) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "");
  // The child enters the gate and writes "A" only after the parent, inside
  // the gate, has written "P" and closed.
  File parent = File::OpenForAppend(path);
  ASSERT_TRUE(parent.EnterWriterGate());
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    parent.Close();  // the inherited handle shares the parent's lock
    File child = File::OpenForAppend(path);
    bool ok = child.EnterWriterGate();
    child.Write("A");
    ::_exit(ok && child.Close() ? 0 : 1);
  }
  ::usleep(100 * 1000);  // give the child time to reach the gate
  parent.Write("P");
  parent.Close();
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.Read("a.dat"), "PA");
}

TEST(File, TheWaitForTheWriterGateIsBounded) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "");
  auto inGate = [&] {
    File f = File::OpenForAppend(path);
    return f.EnterWriterGate() ? std::move(f) : File();
  };
  WithFileOpenInChild(inGate, [&] {
    File f = File::OpenForAppend(path);
    EXPECT_FALSE(f.EnterWriterGate(50));
    EXPECT_EQ(f.Error(), EWOULDBLOCK);
  });
  File f = File::OpenForAppend(path);
  EXPECT_TRUE(f.EnterWriterGate(0)) << "a free gate needs no wait";
}

TEST(FileAttributes, ReadOnlyComesAndGoes) {
  ScratchFolder dir;
  std::string path = dir.Write("a.dat", "abc");
  EXPECT_FALSE(IsReadOnly(path));
  ASSERT_TRUE(SetReadOnly(path));
  EXPECT_TRUE(IsReadOnly(path));
  ASSERT_TRUE(ClearReadOnly(path));
  EXPECT_FALSE(IsReadOnly(path));
  EXPECT_FALSE(IsReadOnly(dir / "missing"));
  EXPECT_EQ(FileSize(path), 3);
  EXPECT_EQ(FileSize(dir / "missing"), -1);
}

}  // namespace
}  // namespace tv::sys
