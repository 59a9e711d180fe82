#pragma once
// The job title register "F35R0.DAT": job titles with their CBO occupation
// (kind 0), 250 bytes in 9 fields, edited in BOX154 "Cadastro de Cargo /
// CBO". Records carry the kind in field 2 and the employer key at offset 52.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum JobTitleField : int {
  kJobTitleCode = 0,
  kJobTitleName = 1,
  kJobTitleKind = 2,
  kJobTitleEmployer = 3,
  kJobTitleCbo = 4,
};

const RegisterDef& JobTitleRegister();

// The names of the employer's job titles of these codes, in their order; a
// code the register does not hold stays as it is.
std::vector<std::string> JobTitleNames(const std::string& employerKey,
                                       const std::vector<std::string>& codes);

// BOX154 for a new job title of the selected employer or the session's record.
void OpenJobTitleDialog(ui::Window* owner, Session& s);

}  // namespace tv
