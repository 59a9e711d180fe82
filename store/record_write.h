#pragma once
// The one way whole records reach their files. Records are built as the
// program's text (UTF-8, one character per byte of the file); here they
// become the files' single bytes (Latin-1 / code page 1252, as field values
// are cleaned) and a record that does not come to exactly the file's record
// length is refused before anything is written, so that no writer can tear
// a file by padding in bytes what counts in characters.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/window.h"

namespace tv {

// The single bytes of a record text. False after "Erro ao escrever no
// arquivo: o registro tem %d bytes em vez de %d.\n\nNada foi gravado."
// (caption `caption`) when they are not exactly L.
bool RecordBytes(ui::Window* owner, const std::string& text, int L, const char* caption,
                 std::string& bytes);

// Writes the record text as record n (fopen3 with mode and reuse; n is set
// for a new record) in one write, then closes the file. False after a
// message: the length refusal, fopen3's reasons, or `failText` (caption
// `caption`) when the bytes could not be written.
bool WriteRecord(ui::Window* owner, const std::string& path, int L, long& n, int mode, int reuse,
                 const std::string& text, const char* caption, const std::string& failText);

// Record n open for a read-modify-write: inside the file's writer gate, so
// that what is read of it now stays until the caller writes and closes.
// `bytes` holds the record as read now, L bytes (a torn last record
// completed with spaces). A closed file after telling the user why (fopen3's
// reasons, "Sistema ocupado, tente novamente.").
sys::File OpenRecordInGate(const std::string& path, int L, long n, std::string& bytes);

// Record n of a file from OpenRecordInGate rewritten with the record text,
// then the file closed (leaving the gate). False after a message as for
// WriteRecord.
bool RewriteInGate(ui::Window* owner, sys::File& file, int L, long n, const std::string& text,
                   const char* caption, const std::string& failText);

// The message of a rewrite refused because another workstation saved the
// record since it was read.
constexpr char kChangedElsewhereText[] =
    "Este registro foi alterado em outra estação.\n\nAbra-o novamente e repita a operação.";

}  // namespace tv
