/*
 * Serializes a Windows shortcut into a byte string. First comes the header with flags, attributes,
 * three equal file times and the file size. Then come the item-ID list, the LinkInfo block, the
 * relative path and working folder as counted strings, and a closing zero block. Bytes appends
 * little-endian integers and raw or text runs, and its Item wraps a nested Bytes behind a size
 * that counts itself. The list and LinkInfo builders return their blocks as strings that
 * ShellLinkBytes appends in this order.
 */
#include "installer/shell_link.h"

#include <ctime>
#include <vector>

namespace tv::installer {
namespace {

constexpr uint32_t kHeaderSize = 0x4C;
constexpr unsigned char kShellLinkClass[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// "My Computer", the root of a local path in an item-ID list.
constexpr unsigned char kMyComputerClass[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                                                0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
enum LinkFlags : uint32_t {
  kHasLinkTargetIdList = 0x01,
  kHasLinkInfo = 0x02,
  kHasRelativePath = 0x08,
  kHasWorkingDir = 0x10,
};
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeArchive = 0x20;
constexpr uint32_t kShowNormal = 1;
constexpr uint32_t kLinkInfoHeaderSize = 0x1C;
constexpr uint32_t kVolumeIdAndLocalBasePath = 0x01;
constexpr uint32_t kDriveFixed = 3;
constexpr uint32_t kVolumeIdHeaderSize = 0x10;

// Integers are written low byte first: U32(0x12345678) appends 78 56 34 12.
class Bytes {
 public:
  void U8(unsigned v) { s_ += static_cast<char>(v & 0xFF); }
  void U16(unsigned v) { U8(v), U8(v >> 8); }
  void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  void U64(uint64_t v) { U32(static_cast<uint32_t>(v)), U32(static_cast<uint32_t>(v >> 32)); }
  void Raw(const unsigned char* p, size_t n) { s_.append(reinterpret_cast<const char*>(p), n); }
  void Text(const std::string& t) { s_ += t; }
  void TextZ(const std::string& t) { s_ += t, s_ += '\0'; }
  void Zeros(size_t n) { s_.append(n, '\0'); }
  // A size-prefixed item: the 16-bit size counts itself.
  void Item(const Bytes& body) { U16(static_cast<unsigned>(body.s_.size() + 2)), s_ += body.s_; }
  size_t Size() const { return s_.size(); }
  const std::string& Str() const { return s_; }

 private:
  std::string s_;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Splits on backslashes and drops empty pieces, so "C:\Tavu\\Tirvano\Tv0.exe" gives "C:", "Tavu",
// "Tirvano" and "Tv0.exe"; a trailing backslash adds nothing.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = path.find('\\', start)) != std::string::npos; start = end + 1)
    if (end > start) parts.push_back(path.substr(start, end - start));
  if (start < path.size()) parts.push_back(path.substr(start));
  return parts;
}

// 100-nanosecond intervals since 1601-01-01.
uint64_t FileTime(int64_t unixSeconds) {
  // A Unix time of 0 gives 116444736000000000.
  return static_cast<uint64_t>(unixSeconds + 11644473600LL) * 10000000ULL;
}

// MS-DOS date and time (local to UTC here), as a file entry item keeps them.
void DosDateTime(Bytes& b, int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // The year field counts from 1980, and earlier years are written as 0; seconds are stored
  // halved, so 59 seconds are written as 29.
  unsigned year = tm.tm_year >= 80 ? static_cast<unsigned>(tm.tm_year - 80) : 0;
  b.U16((year << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
  b.U16((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

// My Computer, the volume and one file entry per folder and for the file.
std::string ItemIdList(const ShellLinkTarget& t, const std::vector<std::string>& parts) {
  Bytes list;
  Bytes root;
  root.U8(0x1F), root.U8(0x50), root.Raw(kMyComputerClass, sizeof kMyComputerClass);
  list.Item(root);
  Bytes volume;
  // The drive text with its backslash is padded with zeros to 22 bytes: "C:" gives "C:\" followed
  // by 19 zeros.
  volume.U8(0x2F), volume.Text(parts[0] + "\\"), volume.Zeros(22 - parts[0].size() - 1);
  list.Item(volume);
  for (size_t i = 1; i < parts.size(); ++i) {
    // Every part after the drive is a folder entry except the last one, which is the file and is
    // the only entry carrying the size and the archive attribute.
    bool file = i + 1 == parts.size();
    Bytes entry;
    entry.U8(file ? 0x32 : 0x31), entry.U8(0);
    entry.U32(file ? t.fileSize : 0);
    DosDateTime(entry, t.time);
    entry.U16(file ? kAttributeArchive : kAttributeDirectory);
    entry.TextZ(Upper(parts[i]));
    // Entries are padded to an even length after the NUL-terminated name.
    if (entry.Size() % 2) entry.U8(0);
    list.Item(entry);
  }
  list.U16(0);  // terminal item
  Bytes sized;
  // The whole list, terminal item included, is prefixed with its 16-bit length.
  sized.U16(static_cast<unsigned>(list.Size())), sized.Text(list.Str());
  return sized.Str();
}

std::string LinkInfo(const std::string& localPath) {
  Bytes volume;  // a fixed drive with no label
  // The VolumeID block is its 16-byte header plus one zero byte for the empty label, and the label
  // offset points just past the header; the serial number is 0.
  volume.U32(kVolumeIdHeaderSize + 1), volume.U32(kDriveFixed), volume.U32(0), volume.U32(kVolumeIdHeaderSize);
  volume.U8(0);
  // Offsets count from the start of LinkInfo. For "C:\Tavu\Tirvano\Tv0.exe" (23 characters) the
  // VolumeID takes 17 bytes, so the local path offset is 28+17=45, the suffix offset is 45+24=69
  // and the total size is 70.
  const uint32_t localOffset = kLinkInfoHeaderSize + static_cast<uint32_t>(volume.Size());
  const uint32_t suffixOffset = localOffset + static_cast<uint32_t>(localPath.size() + 1);
  Bytes info;
  // The header fields in order are: total size, header size, flags, VolumeID offset, local path
  // offset, 0 for no network part, and suffix offset.
  info.U32(suffixOffset + 1), info.U32(kLinkInfoHeaderSize), info.U32(kVolumeIdAndLocalBasePath);
  info.U32(kLinkInfoHeaderSize), info.U32(localOffset), info.U32(0), info.U32(suffixOffset);
  info.Text(volume.Str());
  info.TextZ(localPath);
  info.TextZ("");  // the common path suffix
  return info.Str();
}

// A counted string is a 16-bit length followed by the text's bytes, with no terminator.
void StringData(Bytes& b, const std::string& s) { b.U16(static_cast<unsigned>(s.size())), b.Text(s); }

}  // namespace

std::string ShellLinkBytes(const ShellLinkTarget& t) {
  std::vector<std::string> parts = Split(t.path);  // "C:", folders..., file
  Bytes b;
  b.U32(kHeaderSize), b.Raw(kShellLinkClass, sizeof kShellLinkClass);
  b.U32(kHasLinkTargetIdList | kHasLinkInfo | kHasRelativePath | kHasWorkingDir);
  b.U32(kAttributeArchive);
  for (int i = 0; i < 3; ++i) b.U64(FileTime(t.time));
  b.U32(t.fileSize);
  b.U32(0);  // icon index
  b.U32(kShowNormal);
  b.U16(0), b.U16(0), b.U32(0), b.U32(0);  // hot key and reserved
  b.Text(ItemIdList(t, parts));
  b.Text(LinkInfo(t.path));
  // "C:\Tavu\Tirvano\Tv0.exe" gives "..\..\TAVU\TIRVANO\TV0.EXE".
  std::string relative = "..\\..";
  for (size_t i = 1; i < parts.size(); ++i) relative += "\\" + Upper(parts[i]);
  StringData(b, relative);
  StringData(b, t.workingFolder);
  b.U32(0);  // terminal block: no extra data
  return b.Str();
}

}  // namespace tv::installer
