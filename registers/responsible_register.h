#pragma once
// The register of the person responsible for the payroll "F08R1.DAT": one
// record, 1000 bytes in 37 fields, edited in BOX143 "Responsável". Fields 0
// to 24 sit at the field numbers and offsets of the employer record, so that
// the inscription of the responsible (field 16) is read as an employer's.
#include <string>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum ResponsibleField : int {
  kResponsibleCode = 0,
  kResponsibleName = 1,
  kResponsiblePerson = 2,
  kResponsibleDocument = 16,  // CPF or CNPJ of the office or person
  kResponsibleCpf = 21,       // CPF of the person responsible
  kResponsibleJobTitle = 23,
  kResponsibleBirth = 24,
  kResponsibleCrc = 30,
  kResponsibleTransmitter = 33,  // eSocial transmitter: 1 the employer, 2 the responsible
};

const RegisterDef& ResponsibleRegister();

// The number of the register's first live record, -1 when there is none.
// A job title an older version kept in the transmitter field is moved to
// the job title field first.
long FirstResponsibleRecord();

// The key of the person responsible (the first 10 characters of the
// register's first live record), "" when there is none.
std::string ResponsibleKey();

// BOX143 on the register's record: the first live one, or a new one when
// there is none. Returns 1 when it was saved.
long RunResponsibleDialog(ui::Window* owner, Session& s);

}  // namespace tv
