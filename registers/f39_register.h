#pragma once
// The register file "F39.DAT": 500-byte records of several kinds. Every
// record begins with its kind in three characters (field 0, "%3d") and the
// key of its owner (field 1, ten characters): the employer for exemption
// certificates, digital certificates and processes, the worker for
// internships and additional links. Field 2 onwards belong to the kind; the
// last byte is the deletion mark.
#include <vector>

#include "registers/register_def.h"

namespace tv {

constexpr const char* kF39File = "F39.DAT";
constexpr int kF39RecordLength = 500;

enum F39Kind : int {
  kExemptionCertificateKind = 111,
  kEmployerCertificateKind = 200,
  kResponsibleCertificateKind = 201,
  kProcessKind = 250,
  kInternshipKind = 420,
  kAdditionalLinkKind = 421,
};

constexpr int kF39KindField = 0;
constexpr int kF39Owner = 1;

// Whose key field 1 holds.
enum class F39Owner { Employer, Worker };

// The declaration of one kind: fields 0 and 1, then `body` (from offset 13),
// reserved space up to the deletion mark at offset 499. The labels are
// controls 500+i.
RegisterDef MakeF39Register(F39Owner owner, std::vector<FieldDef> body, KeySpec codeKey,
                            int codeField, int nameField, std::vector<FieldDefault> defaults = {});

}  // namespace tv
