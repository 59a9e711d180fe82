#pragma once
// The employer register "F00R0.DAT": 1000-byte records of 71 fields, edited
// in BOX101 "Cadastro de Empregador". The first 10 characters of the code
// are the employer key by which the other files refer to an employer.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/window.h"
#include "registers/register_def.h"

namespace tv {

constexpr const char* kEmployerFile = "F00R0.DAT";
constexpr int kEmployerRecordLength = 1000;
constexpr int kEmployerKeyWidth = 10;

// Fields the program reads by name.
enum EmployerField : int {
  kEmployerCode = 0,
  kEmployerName = 1,
  kEmployerCity = 9,
  kEmployerState = 10,
  kEmployerDocument = 16,  // CPF or CNPJ in display form
  kEmployerPhone = 19,
  kEmployerStart = 24,
  kEmployerClosing = 27,
  kEmployerTaxClass = 31,
  kEmployerHeadOffice = 57,  // "0" head office, "1" branch
  kEmployerFap = 63,
};

const RegisterDef& EmployerRegister();

// Field `fieldIndex` of employer record n, through `file` when given; when
// controlId is not 0 the text also goes into that control of `owner`.
bool ReadEmployerField(ui::Window* owner, sys::File* file, long n, std::string& text,
                       int fieldIndex, int controlId);

// The head-office value of record n: "1" gives 1, "9" gives 9, anything
// else 0; a negative record number gives -1.
int EmployerHeadOffice(long n);

}  // namespace tv
