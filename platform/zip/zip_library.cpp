// libJ58.so: packs and unpacks the backup archives on libzip. Loaded by name
// at run time; see zip_exports.h for the contract of each export.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/zip/zip_exports.h"
#include "platform/zip/zip_names.h"

#define TV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Joins with "/" unless the folder part is empty, so a top-level name stays bare: Join("",
// "a.dat") is "a.dat" and Join("bak", "a.dat") is "bak/a.dat".
std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

// The regular files below `folder` that match the masks, as relative paths
// in name order. Symbolic links are neither followed nor packed.
bool CollectFiles(const std::string& folder, const std::string& relative,
                  const std::vector<std::string>& masks, bool recurse,
                  std::vector<std::string>& files) {
  DIR* dir = ::opendir(Join(folder, relative).c_str());
  if (!dir) return false;
  std::vector<std::string> names;
  while (struct dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
      names.push_back(e->d_name);
    }
  }
  ::closedir(dir);
  // All names are read and sorted before any is examined, so the archive order is byte order and
  // does not depend on readdir. Uppercase names come before lowercase ones.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string path = Join(relative, name);
    struct stat st;
    // lstat, not stat, so a symbolic link falls into neither branch below. A single name that
    // cannot be examined, or a subfolder that cannot be opened, fails the whole collection. Masks
    // are matched against the bare name; folders are walked whatever their names.
    if (::lstat(Join(folder, path).c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
      if (recurse && !CollectFiles(folder, path, masks, recurse, files)) return false;
    } else if (S_ISREG(st.st_mode) && tv::zip::MatchesAnyMask(name, masks)) {
      files.push_back(path);
    }
  }
  return true;
}

// Maps a libzip error code onto ZipResult. Missing or unopenable files become kZipCannotRead.
// Write, temporary-file, rename, close and memory failures become kZipCannotWrite. Every other
// code, such as an inconsistent archive or a CRC error, becomes kZipDamaged.
int ResultOf(int libzipError) {
  switch (libzipError) {
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
      return kZipCannotRead;
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_MEMORY:
      return kZipCannotWrite;
    default:
      return kZipDamaged;
  }
}

bool NoPassword(const char* password) { return !password || !*password; }

// Owns an open zip_t. Unless Close succeeded, the destructor discards it, so an early return never
// leaves a half-written archive and a read-only archive is simply released.
class Archive {
 public:
  explicit Archive(zip_t* z) : zip_(z) {}
  ~Archive() {
    if (zip_) zip_discard(zip_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  zip_t* get() const { return zip_; }
  int Close() {  // libzip error code, ZIP_ER_OK when written
    int error = zip_close(zip_) == 0 ? ZIP_ER_OK : zip_error_code_zip(zip_get_error(zip_));
    // On failure the handle is kept so that the destructor still discards it.
    if (error == ZIP_ER_OK) zip_ = nullptr;
    return error;
  }

 private:
  zip_t* zip_;
};

class Entry {
 public:
  // A failed open leaves file_ null, which Read reports as -1, so an entry that cannot be opened
  // counts as damaged.
  Entry(zip_t* z, zip_uint64_t index) : file_(zip_fopen_index(z, index, 0)) {}
  ~Entry() {
    if (file_) zip_fclose(file_);
  }
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;
  // Bytes read, 0 at the end, -1 when the data are damaged (libzip checks
  // the CRC when the end is reached).
  zip_int64_t Read(char* buffer, size_t size) {
    return file_ ? zip_fread(file_, buffer, size) : -1;
  }

 private:
  zip_file_t* file_;
};

constexpr size_t kBufferSize = 256 * 1024;
// Unpacked data files are the office's: group-writable, hidden from others.
constexpr mode_t kFileMode = 0660;
constexpr mode_t kFolderMode = 0770;
constexpr mode_t kArchiveMode = 0600;
constexpr zip_uint32_t kCompressionLevel = 6;

// On success the caller must hand *z to an Archive; on failure *z is null and libzip's code is
// translated.
int OpenArchive(const char* zipPath, int flags, zip_t** z) {
  int error = ZIP_ER_OK;
  *z = zip_open(zipPath, flags, &error);
  return *z ? kZipOk : ResultOf(error);
}

bool IsLinkOrDevice(zip_t* z, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return true;
  if (system != ZIP_OPSYS_UNIX) return false;
  // Unix entries keep the file mode in the high 16 bits of the external attributes. Links,
  // devices, fifos and sockets are rejected. Type 0 and non-Unix entries pass, and attributes that
  // cannot be read count as unsafe.
  mode_t type = (attributes >> 16) & S_IFMT;
  return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// Stops at the first bad entry. Names are taken raw, exactly as stored, the same way ExtractEntry
// takes them. Encrypted entries are a bad argument because no password is supported. Each entry is
// read to its end so libzip checks its CRC, and the byte count must equal the stated size.
int CheckArchive(zip_t* z) {
  std::vector<char> buffer(kBufferSize);
  zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, i, ZIP_FL_ENC_RAW, &st) != 0) return kZipDamaged;
    if (!tv::zip::IsSafeEntryName(st.name) || IsLinkOrDevice(z, i)) return kZipUnsafeEntry;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
      return kZipBadArgument;
    }
    Entry entry(z, i);
    zip_uint64_t total = 0;
    for (zip_int64_t got; (got = entry.Read(buffer.data(), buffer.size())) != 0; total += got) {
      if (got < 0) return kZipDamaged;
    }
    if ((st.valid & ZIP_STAT_SIZE) && total != st.size) return kZipDamaged;
  }
  return kZipOk;
}

// Creates the folders of `relative` below `target` one by one. An existing
// part must be a real folder, not a link that leads elsewhere.
int MakeFolders(const std::string& target, const std::string& relative) {
  // Each prefix ending at a "/" is a folder: "a/b/c.dat" makes "a" and then "a/b", and the folder
  // entry "a/b/" makes both. A last part with no "/" after it is left to the caller.
  for (size_t slash = relative.find('/'); slash != std::string::npos;
       slash = relative.find('/', slash + 1)) {
    std::string path = Join(target, relative.substr(0, slash));
    // chmod after mkdir sets 0770 whatever the umask.
    if (::mkdir(path.c_str(), kFolderMode) == 0 && ::chmod(path.c_str(), kFolderMode) == 0) continue;
    struct stat st;
    // An existing path is examined with lstat, so a link in its place is reported as unsafe rather
    // than followed.
    if (errno != EEXIST || ::lstat(path.c_str(), &st) != 0) return kZipCannotWrite;
    if (!S_ISDIR(st.st_mode)) return kZipUnsafeEntry;
  }
  return kZipOk;
}

// Repeats partial writes and retries after EINTR; a write of zero bytes counts as a failure.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Expects CheckArchive to have approved the name already.
int ExtractEntry(zip_t* z, zip_uint64_t index, const std::string& target,
                 std::vector<char>& buffer) {
  zip_stat_t st;
  if (zip_stat_index(z, index, ZIP_FL_ENC_RAW, &st) != 0) return kZipDamaged;
  std::string name = st.name;
  if (int r = MakeFolders(target, name)) return r;
  // back() is valid because IsSafeEntryName rejects empty names.
  if (name.back() == '/') return kZipOk;  // a folder entry
  std::string path = Join(target, name);
  // O_NOFOLLOW makes a link already at the final path fail with ELOOP, which is reported as
  // unsafe. An existing regular file is truncated and overwritten.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) return errno == ELOOP ? kZipUnsafeEntry : kZipCannotWrite;
  ::fchmod(fd, kFileMode);  // whatever the umask says
  int result = kZipOk;
  Entry entry(z, index);
  for (zip_int64_t got; result == kZipOk && (got = entry.Read(buffer.data(), buffer.size())) != 0;) {
    if (got < 0) result = kZipDamaged;
    else if (!WriteAll(fd, buffer.data(), static_cast<size_t>(got))) result = kZipCannotWrite;
  }
  // The stored time is set as both access and modification time, and only when the data were
  // written completely.
  if (result == kZipOk && (st.valid & ZIP_STAT_MTIME)) {
    const struct timespec times[2] = {{st.mtime, 0}, {st.mtime, 0}};
    ::futimens(fd, times);
  }
  if (::close(fd) != 0 && result == kZipOk) result = kZipCannotWrite;
  // Only this entry's partial file is removed; files written for earlier entries stay.
  if (result != kZipOk) ::unlink(path.c_str());
  return result;
}

}  // namespace

TV_EXPORT int Zip(const char* folder, const char* masks, const char* zipPath, int recurse,
                  int reserved, const char* password) {
  if (!folder || !masks || !zipPath || !*zipPath || reserved != 0 || !NoPassword(password)) {
    return kZipBadArgument;
  }
  std::vector<std::string> files;
  std::string root = *folder ? folder : ".";
  // Files are collected before the archive is created, so a read failure leaves no archive. An
  // empty folder means ".", which gives disk paths like "./a.dat" while the stored name stays
  // "a.dat".
  if (!CollectFiles(root, "", tv::zip::SplitMasks(masks), recurse != 0, files)) {
    return kZipCannotRead;
  }
  zip_t* z = nullptr;
  if (int r = OpenArchive(zipPath, ZIP_CREATE | ZIP_TRUNCATE, &z)) return r;
  Archive archive(z);
  for (const std::string& name : files) {
    zip_source_t* source = zip_source_file(z, Join(root, name).c_str(), 0, 0);
    zip_int64_t index = source ? zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
      // When zip_file_add fails, the source still belongs to the caller and is freed here; on
      // success the archive owns it. Returning here lets Archive discard everything added so far.
      if (source) zip_source_free(source);
      return kZipCannotRead;
    }
    // Level 6, as the zip program packs: libzip's own default is the slow 9.
    zip_set_file_compression(z, index, ZIP_CM_DEFLATE, kCompressionLevel);
    struct stat st;
    // Records the file as a Unix regular file with its permission bits. If stat fails, libzip's
    // default attributes stay.
    if (::stat(Join(root, name).c_str(), &st) == 0) {
      zip_file_set_external_attributes(z, index, 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFREG | (st.st_mode & 0777)) << 16);
    }
  }
  int error = archive.Close();
  // An archive is a copy of the office's records: only its owner reads it.
  if (error == ZIP_ER_OK && ::chmod(zipPath, kArchiveMode) != 0) error = ZIP_ER_WRITE;
  if (error != ZIP_ER_OK) {
    ::unlink(zipPath);
    return ResultOf(error);
  }
  return kZipOk;
}

TV_EXPORT int TestZip(const char* zipPath, const char* password) {
  if (!zipPath || !NoPassword(password)) return kZipBadArgument;
  zip_t* z = nullptr;
  // ZIP_CHECKCONS makes libzip check the archive's consistency as it opens.
  if (int r = OpenArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z)) return r;
  Archive archive(z);
  return CheckArchive(z);
}

TV_EXPORT int ListZip(const char* zipPath, ZipEntryFunction entry, void* context) {
  if (!zipPath || !entry) return kZipBadArgument;
  zip_t* z = nullptr;
  if (int r = OpenArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z)) return r;
  Archive archive(z);
  zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    // Stops at the first entry without a name, after the earlier entries have already been passed
    // to the callback; sizes that are not known are reported as 0.
    if (zip_stat_index(z, i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      return kZipDamaged;
    }
    entry(context, st.name, (st.valid & ZIP_STAT_SIZE) ? st.size : 0,
          (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0);
  }
  return kZipOk;
}

TV_EXPORT int Unzip(const char* zipPath, const char* target, const char* password) {
  if (!zipPath || !target || !NoPassword(password)) return kZipBadArgument;
  zip_t* z = nullptr;
  if (int r = OpenArchive(zipPath, ZIP_RDONLY | ZIP_CHECKCONS, &z)) return r;
  Archive archive(z);
  // Every entry is read through once to check it before anything is written, and read again when
  // it is extracted.
  if (int r = CheckArchive(z)) return r;
  std::string folder = *target ? target : ".";
  // Only the target folder itself is created, not its parents.
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return kZipCannotWrite;
  std::vector<char> buffer(kBufferSize);
  zip_int64_t count = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    // One buffer serves every entry. The first failure stops extraction and leaves the entries
    // already written in place.
    if (int r = ExtractEntry(z, i, folder, buffer)) return r;
  }
  return kZipOk;
}
