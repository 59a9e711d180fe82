#pragma once
// A file handle over a POSIX descriptor: move-only, closed by its destructor,
// 64-bit positions, reads buffered for sequential scans and writes gathered
// until Flush, Seek, Read or Close so that one record goes out in one write.
//
// Writers of a shared data folder meet on two bytes far beyond any record
// (record files stay below 2 GB, so these offsets never hold data):
//   kWriterMarkOffset  every open for writing holds a shared open-file-
//                      description lock (F_OFD_SETLK, F_RDLCK) on it while the
//                      file is open; HeldByWriter() tests it from any process.
//   kWriterGateOffset  an exclusive lock taken by EnterWriterGate() and kept
//                      until Close: appends, reuse of deleted places and
//                      compactions of one file run one at a time. The wait
//                      for it is bounded, so a stopped workstation that
//                      keeps the gate cannot freeze the others.
// The locks are advisory and work across processes and, through the lock
// manager of the server, across workstations on NFS and SMB mounts. A file
// system without locks opens the file all the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/bounded_wait.h"

namespace tv::sys {

constexpr int64_t kWriterMarkOffset = 0x7FFFFFFF00000000;
constexpr int64_t kWriterGateOffset = kWriterMarkOffset + 1;
// The data folder's run mark, on the employer file (store/data_folder_gates.h).
constexpr int64_t kRunMarkOffset = kWriterMarkOffset + 2;

enum class SeekFrom { Start, Current, End };

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // An existing file, read only ("rb").
  static File OpenForRead(const std::string& path);
  // An existing regular file, read only, for files the operator names: a
  // folder, a FIFO, a device or a socket gives a closed file (Error()
  // EISDIR for a folder, EINVAL for the others) without waiting for a
  // writer or reading without end.
  static File OpenRegularForRead(const std::string& path);
  // An existing file, read and write ("r+b").
  static File OpenForUpdate(const std::string& path);
  // Files these create are 0660: the office shares them by group, other
  // users of the machine see nothing.
  // Created when missing; every write goes to the end of the file ("ab").
  static File OpenForAppend(const std::string& path);
  // Created or emptied, read and write ("wb" and "w+b" alike).
  static File OpenTruncate(const std::string& path);
  // An existing file, only for LockByte: no writer mark, nothing written.
  static File OpenForMarks(const std::string& path);

  bool IsOpen() const { return fd_ >= 0; }
  explicit operator bool() const { return IsOpen(); }

  // Bytes read: fewer than asked at the end of the file or on an error.
  // Requests of a buffer's size or more go straight to the caller's memory.
  size_t Read(void* data, size_t size);
  // The bytes at `offset` in one read of the file, leaving the read-ahead
  // alone: for records picked here and there. Fewer at the end of the file
  // or on an error; the position moves past them.
  size_t ReadAt(int64_t offset, void* data, size_t size);
  // Forgets the bytes read ahead, so that the next read sees what other
  // handles wrote or cut meanwhile.
  void DiscardReadAhead() { readLen_ = 0; }
  // Buffered: a failure shows in Flush or Close. An append that fails
  // inside the writer gate cuts the file back to the size it had before, so
  // no partial record is left behind.
  void Write(const void* data, size_t size);
  void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
  bool Seek(int64_t offset, SeekFrom from = SeekFrom::Start);
  int64_t Tell() const { return pos_; }
  int64_t Size();  // -1 on error
  bool Truncate(int64_t size);
  bool Flush();
  // Flush, then wait until the data has reached the disk.
  bool Sync();
  // False when pending writes could not be written.
  bool Close();

  // Waits until no other handle of this file is inside its writer gate and
  // keeps the gate until Close. Needs a file open for writing. False, with
  // Error() EWOULDBLOCK, when another handle kept the gate for `waitMs`.
  bool EnterWriterGate(int waitMs = kBusyWaitMs);

  // Holds a shared or exclusive lock on the byte at `offset` (beyond any
  // record) until Close, waiting at most `waitMs` for other handles that
  // hold it otherwise. Needs a file open for writing. False, with Error()
  // EWOULDBLOCK, when they kept it; a file system without locks gives true.
  bool LockByte(int64_t offset, bool exclusive, int waitMs = kBusyWaitMs);

  int Error() const { return error_; }  // errno of the last failure, 0 if none

 private:
  enum class Mode { Read, Update, Append, Marks };
  static File Open(const std::string& path, int flags, Mode mode);
  bool FlushWrites();
  bool CutBackFailedAppend(size_t written);
  bool Fail(int err);

  int fd_ = -1;
  Mode mode_ = Mode::Read;
  int64_t pos_ = 0;  // logical position
  int error_ = 0;
  bool inGate_ = false;
  std::vector<char> readBuf_;
  int64_t readStart_ = 0;  // file offset of readBuf_[0]
  size_t readLen_ = 0;     // valid bytes in readBuf_
  std::string writeBuf_;
  int64_t writeStart_ = 0;  // file offset of writeBuf_[0] (ignored when appending)
};

// True when some handle, in this or another process, holds the file open for
// writing (the writer mark). A missing file is held by nobody.
bool HeldByWriter(const std::string& path);

}  // namespace tv::sys
