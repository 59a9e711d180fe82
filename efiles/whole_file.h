#pragma once
// Files handed to government systems: written under a temporary name, read
// back and renamed only when whole, and the records they are built from.
#include <string>

#include "registers/register_def.h"

namespace tv {

// Writes `bytes` to "<path>.part", syncs it, reads it back and renames it to
// `path`. False when any step failed; nothing is then left under either
// name and an earlier `path` stays as it was.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// Field `field` of a record's bytes as single bytes, trailing spaces
// removed; "" for a record that is not there.
std::string RecordField(const RegisterDef& def, const std::string& record, int field);

// The bytes of the employer record of a worker record (worker field 66 is
// the employer key); "" when there is none.
std::string EmployerOfWorker(const std::string& worker);

// The letters and digits of a text, in order.
std::string LettersAndDigits(const std::string& text);

}  // namespace tv
