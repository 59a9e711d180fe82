#pragma once
// The yearly health and safety files "R63/F63YYYY.DAT": 652-byte records of
// 49 fields and seven kinds, each record in the file of the year of its
// date. Every kind shares fields 0 to 4 (the kind "%3d", the worker key,
// the record's number among the worker's records of its kind in the file,
// the number of the record it belongs to, the date) and the deletion mark
// (field 48); fields 5 to 47 belong to the kind.
#include <string>

#include "registers/register_def.h"

namespace tv {

constexpr int kHealthRecordLength = 652;
constexpr int kHealthFieldCount = 49;

enum HealthKind : int {
  kHealthCertificate = 100,    // atestado de saúde ocupacional (ASO), BOX252A
  kMedicalExam = 110,          // an exam of a certificate, BOX252B
  kToxicologicalExam = 120,    // BOX253
  kWorkCondition = 150,        // condições ambientais do trabalho, BOX255A
  kHarmfulAgent = 154,         // an agent of a condition, BOX255B
  kProtectiveEquipment = 156,  // equipment against an agent's condition, BOX255C
  kWorkAccident = 200,         // BOX256
};

enum HealthField : int {
  kHealthKindField = 0,
  kHealthWorker = 1,
  kHealthNumber = 2,  // six digits, given on the first save
  kHealthParent = 3,  // the certificate of an exam, the condition of an agent or equipment
  kHealthDate = 4,    // of the exam, the start or the accident
  kHealthFirstOwn = 5,
  kHealthMark = 48,
};

// The declaration of `kind` on `file` (a name of folder R63); the same
// object for the same pair.
const RegisterDef& HealthRegister(int kind, const std::string& file);

// The dialog template of a kind, nullptr for a kind the file does not hold.
const char* HealthTemplate(int kind);

// What the kind's date is the date of: "exame", "início" or "acidente".
const char* HealthDateNoun(int kind);

// The kind a record belongs to (110 to 100, 154 and 156 to 150), or 0.
int HealthParentKind(int kind);

}  // namespace tv
