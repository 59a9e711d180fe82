#include "platform/sys/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/sys/io_counters.h"

namespace tv::sys {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
// A new data file is the office's: its group may write it, others see nothing.
constexpr mode_t kNewFileMode = 0660;

struct flock OneByte(short type, int64_t offset) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = 1;
  return lock;
}

int OpenRetrying(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) CountOpen();
  return fd;
}

// A file this open creates gets kNewFileMode whatever the umask says: the
// exclusive create tells a new file from an existing one, whose mode stays.
int OpenOrCreate(const std::string& path, int flags) {
  if (!(flags & O_CREAT)) return OpenRetrying(path, flags);
  int fd = OpenRetrying(path, flags | O_EXCL);
  if (fd >= 0) {
    ::fchmod(fd, kNewFileMode);
    return fd;
  }
  return errno == EEXIST ? OpenRetrying(path, flags & ~O_CREAT) : -1;
}

}  // namespace

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    mode_ = other.mode_;
    pos_ = other.pos_;
    error_ = other.error_;
    inGate_ = std::exchange(other.inGate_, false);
    readBuf_ = std::move(other.readBuf_);
    readStart_ = other.readStart_;
    readLen_ = std::exchange(other.readLen_, 0);
    writeBuf_ = std::move(other.writeBuf_);
    other.writeBuf_.clear();
    writeStart_ = other.writeStart_;
  }
  return *this;
}

File File::Open(const std::string& path, int flags, Mode mode) {
  File f;
  f.fd_ = OpenOrCreate(path, flags);
  if (f.fd_ < 0) {
    f.error_ = errno;
    return f;
  }
  // Only a read-only open succeeds on a folder.
  struct stat st;
  if (mode == Mode::Read && ::fstat(f.fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(f.fd_);
    f.fd_ = -1;
    f.error_ = EISDIR;
    return f;
  }
  f.mode_ = mode;
  if (mode != Mode::Read && mode != Mode::Marks) {
    // The writer mark. A file system without locks is used all the same.
    struct flock mark = OneByte(F_RDLCK, kWriterMarkOffset);
    ::fcntl(f.fd_, F_OFD_SETLK, &mark);
  }
  return f;
}

File File::OpenForRead(const std::string& path) { return Open(path, O_RDONLY, Mode::Read); }

File File::OpenRegularForRead(const std::string& path) {
  File f;
  // Without O_NONBLOCK opening a FIFO waits for its writer.
  f.fd_ = OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  struct stat st;
  if (f.fd_ < 0 || ::fstat(f.fd_, &st) != 0) {
    f.error_ = errno;
    if (f.fd_ >= 0) ::close(f.fd_);
    f.fd_ = -1;
    return f;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(f.fd_);
    f.fd_ = -1;
    f.error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return f;
  }
  // Reads of a regular file never block; the flag only mattered for opening.
  ::fcntl(f.fd_, F_SETFL, ::fcntl(f.fd_, F_GETFL) & ~O_NONBLOCK);
  f.mode_ = Mode::Read;
  return f;
}

File File::OpenForUpdate(const std::string& path) { return Open(path, O_RDWR, Mode::Update); }

File File::OpenForMarks(const std::string& path) { return Open(path, O_RDWR, Mode::Marks); }

// Writers open for reading too: the shared writer mark needs a readable
// descriptor.
File File::OpenForAppend(const std::string& path) {
  return Open(path, O_RDWR | O_APPEND | O_CREAT, Mode::Append);
}

File File::OpenTruncate(const std::string& path) {
  return Open(path, O_RDWR | O_CREAT | O_TRUNC, Mode::Update);
}

bool File::Fail(int err) {
  error_ = err;
  return false;
}

size_t File::Read(void* data, size_t size) {
  if (fd_ < 0 || !FlushWrites()) return 0;
  char* out = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    if (pos_ >= readStart_ && pos_ < readStart_ + static_cast<int64_t>(readLen_)) {
      size_t offset = static_cast<size_t>(pos_ - readStart_);
      size_t n = std::min(size - done, readLen_ - offset);
      std::memcpy(out + done, readBuf_.data() + offset, n);
      done += n;
      pos_ += n;
      continue;
    }
    if (size - done >= kBufferSize) {  // the rest, or all up to the end of the file
      done += ReadAt(pos_, out + done, size - done);
      break;
    }
    readBuf_.resize(kBufferSize);
    ssize_t got = ::pread(fd_, readBuf_.data(), kBufferSize, pos_);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Fail(errno);
      readLen_ = 0;
      break;
    }
    CountBytesRead(got);
    readStart_ = pos_;
    readLen_ = static_cast<size_t>(got);
    if (got == 0) break;
  }
  return done;
}

size_t File::ReadAt(int64_t offset, void* data, size_t size) {
  if (fd_ < 0 || offset < 0 || !FlushWrites()) return 0;
  char* out = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t got = ::pread(fd_, out + done, size - done, offset + static_cast<int64_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) Fail(errno);
      break;
    }
    CountBytesRead(got);
    done += static_cast<size_t>(got);
  }
  pos_ = offset + static_cast<int64_t>(done);
  return done;
}

void File::Write(const void* data, size_t size) {
  if (fd_ < 0 || size == 0) return;
  readLen_ = 0;
  if (mode_ != Mode::Append && !writeBuf_.empty() &&
      pos_ != writeStart_ + static_cast<int64_t>(writeBuf_.size())) {
    FlushWrites();
  }
  if (writeBuf_.empty()) writeStart_ = pos_;
  writeBuf_.append(static_cast<const char*>(data), size);
  pos_ += static_cast<int64_t>(size);
  if (writeBuf_.size() >= kBufferSize && mode_ != Mode::Append) FlushWrites();
}

bool File::FlushWrites() {
  if (writeBuf_.empty()) return true;
  std::string pending;
  pending.swap(writeBuf_);
  size_t done = 0;
  while (done < pending.size()) {
    ssize_t n = mode_ == Mode::Append ? ::write(fd_, pending.data() + done, pending.size() - done)
                                      : ::pwrite(fd_, pending.data() + done, pending.size() - done,
                                                 writeStart_ + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int err = n < 0 ? errno : EIO;
      if (mode_ == Mode::Append) CutBackFailedAppend(done);
      return Fail(err);
    }
    done += static_cast<size_t>(n);
  }
  if (mode_ == Mode::Append) {
    off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (end < 0) return Fail(errno);
    pos_ = end;
  }
  return true;
}

// Inside the gate no other handle appends or cuts, so the bytes this
// handle wrote are the last `written` bytes of the file.
bool File::CutBackFailedAppend(size_t written) {
  if (!inGate_ || written == 0) return true;
  struct stat st;
  if (::fstat(fd_, &st) != 0 || st.st_size < static_cast<off_t>(written)) return false;
  off_t before = st.st_size - static_cast<off_t>(written);
  if (::ftruncate(fd_, before) != 0) return false;
  pos_ = before;
  return true;
}

bool File::Seek(int64_t offset, SeekFrom from) {
  if (fd_ < 0 || !FlushWrites()) return false;
  int64_t base = 0;
  if (from == SeekFrom::Current) base = pos_;
  if (from == SeekFrom::End) {
    base = Size();
    if (base < 0) return false;
  }
  if (base + offset < 0) return Fail(EINVAL);
  pos_ = base + offset;
  return true;
}

int64_t File::Size() {
  if (fd_ < 0 || !FlushWrites()) return -1;
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    Fail(errno);
    return -1;
  }
  return st.st_size;
}

bool File::Truncate(int64_t size) {
  if (fd_ < 0 || !FlushWrites()) return false;
  readLen_ = 0;
  if (::ftruncate(fd_, size) != 0) return Fail(errno);
  return true;
}

bool File::Flush() { return fd_ >= 0 && FlushWrites(); }

bool File::Sync() {
  if (!Flush()) return false;
  if (::fdatasync(fd_) != 0) return Fail(errno);
  return true;
}

bool File::Close() {
  if (fd_ < 0) return true;
  bool ok = FlushWrites();
  if (::close(fd_) != 0 && ok) ok = Fail(errno);
  fd_ = -1;
  readLen_ = 0;
  inGate_ = false;
  return ok;
}

bool File::LockByte(int64_t offset, bool exclusive, int waitMs) {
  if (fd_ < 0 || mode_ == Mode::Read) return Fail(EBADF);
  struct flock lock = OneByte(exclusive ? F_WRLCK : F_RDLCK, offset);
  int err = 0;
  bool taken = RetryUntil(waitMs, [&] {
    err = ::fcntl(fd_, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
    // Held elsewhere: EAGAIN or EACCES. Anything else ends the wait.
    return err != EAGAIN && err != EACCES && err != EINTR;
  });
  if (!taken) return Fail(EWOULDBLOCK);
  // No locks on this file system: go on as a single writer would.
  return err == 0 || err == EINVAL || err == ENOLCK || err == EOPNOTSUPP || Fail(err);
}

bool File::EnterWriterGate(int waitMs) {
  inGate_ = LockByte(kWriterGateOffset, true, waitMs);
  return inGate_;
}

bool HeldByWriter(const std::string& path) {
  int fd = OpenRetrying(path, O_RDONLY);
  if (fd < 0) return false;
  // F_OFD_GETLK needs no write access: it asks whether an exclusive lock
  // could be taken, that is whether some other handle holds the mark.
  struct flock probe = OneByte(F_WRLCK, kWriterMarkOffset);
  bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

}  // namespace tv::sys
