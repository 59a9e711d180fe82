#pragma once
// The register of unions (kind 0), professionals (kind 2) and companies
// (kind 3) "F01R0.DAT": 814 bytes in 34 fields, edited in BOX162. The kind
// is field 14; the records have no owner. Fields 16, 17 and 29 hold the
// inscriptions at the same field numbers as the employer record.
#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum PartyField : int {
  kPartyCode = 0,
  kPartyName = 1,
  kPartyKind = 14,
  kPartyDocument = 16,  // CPF or CNPJ
  kPartyCno = 17,
  kPartyNit = 21,
  kPartyCaepf = 29,
  kPartyCbo = 31,
};

const RegisterDef& PartyRegister();

// BOX162 for a new record of the session's kind or the session's record.
void OpenPartyDialog(ui::Window* owner, Session& s);

}  // namespace tv
