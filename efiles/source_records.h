#pragma once
// The records the files handed to government systems are built from (the
// files themselves are written whole by store/whole_file.h).
#include <string>

#include "registers/register_def.h"

namespace tv {

// Field `field` of a record's bytes as single bytes, trailing spaces
// removed; "" for a record that is not there.
std::string RecordField(const RegisterDef& def, const std::string& record, int field);

// The bytes of the employer record of a worker record (worker field 66 is
// the employer key); "" when there is none.
std::string EmployerOfWorker(const std::string& worker);

// The letters and digits of a text, in order.
std::string LettersAndDigits(const std::string& text);

}  // namespace tv
