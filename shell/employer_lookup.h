#pragma once
// The few employer fields the shell itself reads: the code (the selection
// key) and the name (status area and title).
#include <string>
#include <vector>

#include "store/session.h"

namespace tv {

// Record number of the live employer whose code field equals `code`, or -1.
long FindEmployer(const std::string& code);
// Field 0 (code, trailing spaces removed) and field 1 (name) of record n.
std::string EmployerCode(long record);
std::string EmployerName(long record);
// The lines of the employer lists: "%-11s%-49s%ld" with code, name and
// record number, live records whose code or name begins with `reference`.
std::vector<std::string> EmployerListLines(const Session& s, const std::string& reference);

}  // namespace tv
