#pragma once
// The records of the bank salary-credit files, declared once: the
// remittance's header (A), detail (E) and trailer (Z) of bank 104 and of the
// other banks, 150 characters each, and the credit line of the 150-character
// return. docs/BANK_FILES.md lists the same tables.
#include "efiles/bank/fixed_layout.h"

namespace tv {

constexpr int kCaixaBank = 104;
constexpr int kBankLineLength = 150;

const BankRecordLayout& RemittanceHeader(int bank);
const BankRecordLayout& RemittanceDetail(int bank);
const BankRecordLayout& RemittanceTrailer(int bank);
// A credit line ('E' or 'F') of the return.
const BankRecordLayout& ReturnCredit();

}  // namespace tv
