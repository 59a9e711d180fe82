#pragma once
// Fixed-width record files: a plain sequence of records of one length L, no
// header, no separators. Record n occupies bytes n*L to n*L+L-1; a record is
// deleted when its last byte is "+". Fields are single-byte text, left-
// justified and space-padded to their widths, which add up to L.
//
// Sharing a data folder between workstations: appends go through an append-
// mode file and never overwrite existing bytes, a rewrite touches exactly
// one record, and appends, reuse of deleted places and compactions of one
// file pass one at a time through the file's writer gate (platform/sys).
// Every operation opens, works on and closes its file, and reports its own
// failures in a message box captioned with its name.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/file.h"
#include "platform/ui/window.h"

namespace tv {

constexpr char kDeletedMark = '+';

// The field width table of a file kind: constant data of the program.
struct FieldWidths {
  const int* widths = nullptr;
  int count = 0;

  FieldWidths() = default;
  template <size_t N>
  constexpr FieldWidths(const int (&table)[N]) : widths(table), count(static_cast<int>(N)) {}
  FieldWidths(const std::vector<int>& table)
      : widths(table.data()), count(static_cast<int>(table.size())) {}

  int operator[](int i) const { return widths[i]; }
  int64_t OffsetOf(int field) const;  // sum of the widths before it
};

// Opens of record files. Names are found without regard to case ("F00R0.DAT"
// opens "f00r0.dat" when that is the file on disk); the writers first clear
// a read-only attribute.
sys::File OpenForRead(const std::string& path);
sys::File OpenForUpdate(const std::string& path);
sys::File OpenForAppend(const std::string& path);
sys::File OpenTruncate(const std::string& path);

// Clears the read-only attribute of an existing file.
void MakeWritable(const std::string& path);

// Bounded wait while another handle holds the file open for writing: about
// a second (the 21 tries 50 ms apart of the rule), looked at again every few
// milliseconds. mode 0: quiet; 1: "Sistema ocupado, tente novamente." when
// giving up; 2: never busy (waits, then goes on). True when busy.
bool FileBusy(const std::string& path, int mode);

// Enters the writer gate of a file open for writing, waiting as long as
// FileBusy. When another workstation keeps it that long: "Sistema ocupado,
// tente novamente.", the file is closed and false.
bool EnterWriterGate(sys::File& file);

// Sums the widths and gives the largest; when L is not 0 and the sum
// differs, "Erro nas posições do arquivo." and false.
bool CheckReg(ui::Window* owner, int L, FieldWidths widths, int& maxWidth);

// True only when the last byte of record n reads "+"; a missing file, a
// record outside it or a failed read count as not deleted.
bool IsDeleted(sys::File& file, long n, int L);
bool IsDeleted(const std::string& path, long n, int L);

// A buffer of `size` bytes; false after "Memória insuficiente." (caption
// `caption`) when it cannot be had.
bool AllocateBuffer(ui::Window* owner, size_t size, std::string& buffer, const char* caption);

// Opens the file positioned where record n is to be written. mode 1 adds a
// new record and sets n: with reuse 1 (or 2, starting after n) at the first
// deleted place when the file is free, else at the end, completing a torn
// last record with spaces first. Any other mode rewrites the existing record
// n. Returns a closed file after telling the user why.
sys::File fopen3(const std::string& path, int L, long& n, int mode, int reuse);

}  // namespace tv
