#pragma once
// The register of sectors (kind 0) and tax allocation units (lotações
// tributárias, kind 1) "F07R0.DAT": 809 bytes in 42 fields, edited in
// BOX140. Records carry the employer key at offset 502 and the kind in
// field 14. Fields 16, 17 and 29 hold the inscriptions at the same field
// numbers as the employer record, so that the inscription of a lotação is
// read as an employer's.
#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum SectorField : int {
  kSectorCode = 0,
  kSectorName = 1,
  kSectorKind = 14,
  kSectorDocument = 16,  // CPF or CNPJ
  kSectorCno = 17,
  kSectorOwnerDocument = 21,  // the owner of a construction work
  kSectorEmployer = 25,
  kSectorCaepf = 29,
  kSectorType = 31,  // tipo de lotação, 2 digits
  kSectorRat = 34,
  kSectorFpas = 35,
  kSectorOtherEntities = 37,
  kSectorFap = 38,
};

constexpr int kKindSector = 0;
constexpr int kKindLotation = 1;

const RegisterDef& SectorRegister();

// BOX140 for a new sector or lotação of the selected employer (a lotação
// needs a head office) or for the session's record; a lotação may not take
// the code 00001, which is the employer itself.
void OpenSectorDialog(ui::Window* owner, Session& s);

}  // namespace tv
