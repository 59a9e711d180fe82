#pragma once
// The worker register "F16R0.DAT": 2000-byte records of 117 fields, edited
// in BOX201 "Cadastro de Trabalhador" (labels are controls 500+i). Workers of
// every employer share the file; field 66 holds the employer key. The first
// 10 characters of the code are the worker key.
#include <string>

#include "platform/sys/file.h"
#include "platform/ui/window.h"
#include "registers/register_def.h"
#include "registers/register_delete.h"

namespace tv {

constexpr const char* kWorkerFile = "F16R0.DAT";
constexpr int kWorkerRecordLength = 2000;

// Fields the program reads by name.
enum WorkerField : int {
  kWorkerCode = 0,
  kWorkerName = 1,
  kWorkerCpf = 18,
  kWorkerNoticeOption = 45,  // one character, written by the notice dialog
  kWorkerEmployer = 66,
  kWorkerAdmissionDate = 68,
  kWorkerAdmissionType = 72,
  kWorkerTransferDate = 73,
  kWorkerContractType = 76,
  kWorkerContractEnd = 77,
  kWorkerJobTitle = 87,  // a code of the employer's job titles
  kWorkerRegistration = 95,
  kWorkerVacationStart = 96,  // the start of the next acquisition period
  kWorkerNoticeDate = 98,
  kWorkerNoticeDays = 99,
  kWorkerLeavingDate = 100,
  kWorkerLeavingCause = 101,  // a code of the eSocial Tabela 19
  kWorkerSalaryType = 113,
  kWorkerBaseSalary = 114,  // the amount that opens the fixed entry block
  kWorkerFixedEntries = 115,
};

// Where the fixed pay item block starts: the base salary field.
constexpr int kWorkerEntryBlockOffset = 1380;

const RegisterDef& WorkerRegister();

// The workers of an employer, as a cascade or a refusal looks for them.
const CascadeStep& WorkerOwnerStep();

// Field `fieldIndex` of worker record n, through `file` when given; when
// controlId is not 0 the text also goes into that control of `owner`.
bool ReadWorkerField(ui::Window* owner, sys::File* file, long n, std::string& text, int fieldIndex,
                     int controlId);

}  // namespace tv
