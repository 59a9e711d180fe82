// libJ58.so through its exports: standard archives both ways, entries that
// would leave the target folder, damaged archives and a disk that fills.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sys/shared_library.h"
#include "platform/zip/zip_exports.h"
#include "tests/platform/sys/scratch_folder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
  std::string output;
  // Standard error is merged into the output, so a tool's complaints appear in the compared text.
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The raw status from pclose is appended, so a clean exit reads "status 0".
  output += "status " + std::to_string(::pclose(pipe));
  return output;
}

// The names and contents below a folder, one "name=contents" line each.
std::string Tree(const std::string& folder) {
  std::string lines;
  // A folder that was never created gives the empty string, the same as an empty folder.
  if (!fs::exists(folder)) return lines;
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).string());
  // Sorted relative paths make the result independent of the order the directory is walked.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::ifstream file(folder + "/" + name, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Contents of up to 20 bytes are shown as they are, longer ones as a hash, e.g. "A.DAT=first"
    // but "f16r0.dat=<hash>".
    lines += name + "=" + (bytes.size() <= 20 ? bytes : std::to_string(std::hash<std::string>()(bytes))) + "\n";
  }
  return lines;
}

// An archive written with libzip itself, entries as given.
void WriteArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                  bool lastIsLink = false) {
  int error = 0;
  // ZIP_TRUNCATE replaces an archive left by an earlier loop iteration.
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, data] : entries) {
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    // Names are stored raw, without encoding conversion, so "..\\evil.DAT" and "C:/evil.DAT" reach
    // the archive as written.
    zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_RAW);
    ASSERT_GE(i, 0) << name;
    if (lastIsLink && name == entries.back().first) {
      // Unix external attributes keep the file mode in their upper 16 bits; a symlink type there
      // makes the entry a link.
      zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Bytes that do not compress.
std::string Noise(size_t size) {
  std::string noise(size, ' ');
  uint32_t x = 12345;
  // Each step keeps the top byte of a fixed-seed sequence, so the same bytes come out on every
  // run.
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245 + 12345) >> 24);
  return noise;
}

class ZipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.Loaded());
    // All three entry points are resolved by name, and the test stops unless each was found.
    zip_ = reinterpret_cast<ZipFunction>(library_.Symbol("Zip"));
    unzip_ = reinterpret_cast<UnzipFunction>(library_.Symbol("Unzip"));
    test_ = reinterpret_cast<TestZipFunction>(library_.Symbol("TestZip"));
    ASSERT_TRUE(zip_ && unzip_ && test_);
  }
  // Record files in several letter cases, in folders, and files that are not.
  void WriteData() {
    // Four files match the masks (F00R0.DAT, f16r0.dat, C11.Dat, R61/202503.DAT); the jpg, the txt
    // and the ".DAT.bak" do not, since the name must end in the extension.
    scratch_.Write("data/F00R0.DAT", "employer\n");
    scratch_.Write("data/f16r0.dat", std::string(100000, 'w'));
    scratch_.Write("data/C11.Dat", "config");
    scratch_.Write("data/R61/202503.DAT", "march");
    scratch_.Write("data/X01/16/00001.jpg", "picture");
    scratch_.Write("data/notes.txt", "not a record file");
    scratch_.Write("data/F00R0.DAT.bak", "neither");
  }
  std::string Unpack(const std::string& zipPath, const std::string& target) {
    // The code comes back as text, so it compares with "0" or with std::to_string of a named code.
    return std::to_string(unzip_(zipPath.c_str(), target.c_str(), ""));
  }

  sys::SharedLibrary library_{"libJ58.so", TV_ZIP_LIBRARY_FOLDER};
  ZipFunction zip_ = nullptr;
  UnzipFunction unzip_ = nullptr;
  TestZipFunction test_ = nullptr;
  test::ScratchFolder scratch_;
};

// Every letter case of the extension, in one semicolon-separated list.
constexpr char kMasks[] = "*.DAT;*.DAt;*.DaT;*.Dat;*.dAT;*.dAt;*.daT;*.dat";

TEST_F(ZipLibraryTest, PacksRecordFilesOfEveryCaseIntoAStandardArchiveAndBack) {
  WriteData();
  std::string archive = scratch_ / "Tavu01.zip";
  // The fourth argument 1 asks for subfolders; the later call with 0 packs only the top folder.
  ASSERT_EQ(zip_((scratch_ / "data").c_str(), kMasks, archive.c_str(), 1, 0, ""), kZipOk);
  EXPECT_NE(Shell("unzip -t " + archive).find("No errors detected"), std::string::npos);
  // Entries are listed in byte order, capitals before lowercase, and the subfolder file keeps its
  // relative path.
  EXPECT_EQ(Shell("zipinfo -1 " + archive),
            "C11.Dat\nF00R0.DAT\nR61/202503.DAT\nf16r0.dat\nstatus 0");
  // 100020 bytes is 9 ("employer\n") + 100000 + 6 ("config") + 5 ("march").
  EXPECT_EQ(Shell("zipinfo -t " + archive).substr(0, 36), "4 files, 100020 bytes uncompressed, ");

  ASSERT_EQ(Unpack(archive, scratch_ / "back"), "0");
  // The files the masks left out are removed from the source, so both trees hold the same four
  // files.
  fs::remove_all(scratch_ / "data/X01");
  fs::remove(scratch_ / "data/notes.txt");
  fs::remove(scratch_ / "data/F00R0.DAT.bak");
  EXPECT_EQ(Tree(scratch_ / "back"), Tree(scratch_ / "data"));
  auto drift = fs::last_write_time(scratch_ / "back/C11.Dat") - fs::last_write_time(scratch_ / "data/C11.Dat");
  EXPECT_LE(std::chrono::abs(drift), std::chrono::seconds(2))
      << "the time of the last change is kept (to the two seconds of a zip entry)";

  // Without recursion only the top folder is packed.
  ASSERT_EQ(zip_((scratch_ / "data").c_str(), "*.dat", archive.c_str(), 0, 0, ""), kZipOk);
  EXPECT_EQ(Shell("zipinfo -1 " + archive), "C11.Dat\nF00R0.DAT\nf16r0.dat\nstatus 0");
}

TEST_F(ZipLibraryTest, RestoresAnArchiveMadeByZip) {
  WriteData();
  std::string archive = scratch_ / "made-by-zip.zip";
  // zip packs everything from inside the data folder, the jpg, txt and .bak included, so the
  // unpacked tree must equal the whole source tree.
  ASSERT_EQ(Shell("cd " + scratch_.Path() + "/data && zip -r -q " + archive + " ."), "status 0");
  ASSERT_EQ(test_(archive.c_str(), ""), kZipOk);
  ASSERT_EQ(Unpack(archive, scratch_ / "back"), "0");
  EXPECT_EQ(Tree(scratch_ / "back"), Tree(scratch_ / "data"));
}

TEST_F(ZipLibraryTest, RefusesEntriesThatLeaveTheTargetBeforeWritingAnything) {
  struct Case {
    const char* name;
    bool link;
  } cases[] = {
      {"../evil.DAT", false},   {"/tmp/evil.DAT", false}, {"R61/../../evil.DAT", false},
      {"R61//evil.DAT", false}, {"..\\evil.DAT", false},  {"C:/evil.DAT", false},
      {"./evil.DAT", false},    {"link.DAT", true},
  };
  for (const Case& c : cases) {
    std::string archive = scratch_ / "evil.zip";
    WriteArchive(archive, {{"F00R0.DAT", "good"}, {c.name, "evil"}}, c.link);
    EXPECT_EQ(test_(archive.c_str(), ""), kZipUnsafeEntry) << c.name;
    EXPECT_EQ(Unpack(archive, scratch_ / "target/in"), std::to_string(kZipUnsafeEntry)) << c.name;
    // The sound first entry is missing too, so the refusal comes before any file is written.
    EXPECT_FALSE(fs::exists(scratch_ / "target/in/F00R0.DAT")) << c.name << ": nothing is written";
    EXPECT_FALSE(fs::exists(scratch_ / "target/evil.DAT")) << c.name;
  }
  // A folder of the target that is a link to elsewhere is not followed.
  fs::create_directories(scratch_ / "target/in");
  fs::create_directories(scratch_ / "elsewhere");
  // A folder link inside the target: an entry reaching through it is refused and nothing appears
  // in the folder it points to.
  fs::create_directory_symlink(scratch_ / "elsewhere", scratch_ / "target/in/X01");
  WriteArchive(scratch_ / "x.zip", {{"X01/f.DAT", "evil"}});
  EXPECT_EQ(Unpack(scratch_ / "x.zip", scratch_ / "target/in"), std::to_string(kZipUnsafeEntry));
  EXPECT_EQ(Tree(scratch_ / "elsewhere"), "");
}

TEST_F(ZipLibraryTest, FindsTruncatedAndCorruptArchivesBeforeWritingAnything) {
  scratch_.Write("data/A.DAT", "first");
  // 20000 incompressible bytes make the second entry's stored data long enough to hold the offset
  // changed below.
  scratch_.Write("data/B.DAT", Noise(20000));
  std::string archive = scratch_ / "Tavu01.zip";
  ASSERT_EQ(zip_((scratch_ / "data").c_str(), kMasks, archive.c_str(), 1, 0, ""), kZipOk);
  std::string bytes = scratch_.Read("Tavu01.zip");

  // Half of the archive is gone, taking its end with it, and the test reports damage.
  scratch_.Write("cut.zip", bytes.substr(0, bytes.size() / 2));
  EXPECT_EQ(test_((scratch_ / "cut.zip").c_str(), ""), kZipDamaged);

  // One byte changed inside the data of the second entry: only its CRC tells.
  std::string flipped = bytes;
  // The first "B.DAT" is the name in the entry's local header; 10000 bytes further on lies inside
  // its stored data, and XOR with 0x55 always changes the byte.
  size_t at = bytes.find("B.DAT") + 10000;
  flipped[at] = static_cast<char>(flipped[at] ^ 0x55);
  scratch_.Write("flipped.zip", flipped);
  EXPECT_EQ(test_((scratch_ / "flipped.zip").c_str(), ""), kZipDamaged);
  EXPECT_EQ(Unpack(scratch_ / "flipped.zip", scratch_ / "back"), std::to_string(kZipDamaged));
  // The damage is found before writing, so even A.DAT is absent.
  EXPECT_EQ(Tree(scratch_ / "back"), "") << "not even the sound first entry is written";

  // A missing file cannot be read; a password on this archive is refused as a bad argument.
  EXPECT_EQ(test_((scratch_ / "missing.zip").c_str(), ""), kZipCannotRead);
  EXPECT_EQ(test_(archive.c_str(), "secret"), kZipBadArgument);
}

TEST_F(ZipLibraryTest, AFullDiskFailsTheUnpackAndTheZipAndLeavesNoPartialFile) {
  // 3 << 20 is 3 MiB of noise, over the 1 MiB limit set in the child; small.DAT stays under it.
  scratch_.Write("data/big.DAT", Noise(3 << 20));
  scratch_.Write("data/small.DAT", "small");
  std::string archive = scratch_ / "Tavu01.zip";
  ASSERT_EQ(zip_((scratch_ / "data").c_str(), "*.DAT", archive.c_str(), 1, 0, ""), kZipOk);
  // The file-size limit is set only in a forked child, so the test process keeps writing normally.
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
    struct rlimit limit = {1 << 20, 1 << 20};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int unpacked = unzip_(archive.c_str(), (scratch_ / "back").c_str(), "");
    int packed = zip_((scratch_ / "data").c_str(), "*.DAT", (scratch_ / "new.zip").c_str(), 1, 0, "");
    ::_exit(unpacked * 10 + packed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kZipCannotWrite * 10 + kZipCannotWrite);
  // Neither the unpacked big.DAT nor the new archive is left behind as a partial file.
  EXPECT_FALSE(fs::exists(scratch_ / "back/big.DAT"));
  EXPECT_FALSE(fs::exists(scratch_ / "new.zip"));
}

}  // namespace
}  // namespace tv
