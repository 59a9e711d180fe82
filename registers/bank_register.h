#pragma once
// The bank register "F04R0.DAT": the employer's bank accounts (kind 0), 950
// bytes in 66 fields, edited in BOX141 "Cadastro de Banco". Records carry
// the kind digit and the employer key at offset 938 ("%1d%s").
#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

// Fields the program reads by name.
enum BankField : int {
  kBankCode = 0,
  kBankDescription = 1,
  kBankAgency = 2,
  kBankAgencyDigit = 3,
  kBankNumber = 5,
  kBankAccount = 6,
  kBankAccountDigit = 7,
  kBankOperation = 8,
  kBankAgreement = 27,
  kBankLastRemittance = 28,
  kBankName = 30,
  kBankOwner = 64,
};

const RegisterDef& BankRegister();

// BOX141 for a new bank of the selected employer or the session's record.
void OpenBankDialog(ui::Window* owner, Session& s);

}  // namespace tv
