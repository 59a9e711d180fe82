/*
 * Builds the loan register layout once and shares it. Sixteen fields tile bytes 0 to 454, matching
 * the 455-byte record length, and the key is worker (offset 0, 10 characters) plus loan code
 * (offset 10, 5 characters). Unlike the leave register, the key has no kind prefix.
 */
#include "registers/loan_register.h"

namespace tv {

namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

RegisterDef MakeLoanRegister() {
  return RegisterDef{
      kLoanFile,
      kLoanRecordLength,
      {
          {0, 10, C::Edit, N::None, "Trabalhador", 0},
          {10, 5, C::Edit, N::NewCode5, "Código", 0},
          {15, 20, C::Edit, N::None, "Contrato", 0},
          {35, 3, C::Edit, N::Digits, "Banco", 0},
          {38, 40, C::Edit, N::None, "Instituição", 0},
          {78, 1, C::Choice, N::None, "Tipo", 0, L::LoanKind},
          {79, 10, C::Edit, N::Date, "Primeira parcela", 0},
          {89, 3, C::Edit, N::Digits, "Parcelas", 0},
          {92, 18, C::Edit, N::Amount2, "Valor da parcela", 0},
          {110, 6, C::Edit, N::Amount2, "Percentual", 0},
          {116, 18, C::Edit, N::Amount2, "Saldo devedor", 0},
          {134, 18, C::Edit, N::Amount2, "Valor total", 0},
          {152, 10, C::Edit, N::Date, "Quitação", 0},
          {162, 100, C::Edit, N::None, "Observação", 0},
          {262, 192, C::None, N::None, "", 0},
          {454, 1, C::Hidden, N::None, "", 0},
      },
      500,
      KeySpec{{{100, 0, 10}, {101, 10, 5}}},
      kLoanCode,
      kLoanInstitution,
      -1,
      0,
      10,
      0,
      {},
      {},
      {{kLoanKindField, "1"}},
  };
}

}  // namespace

const RegisterDef& LoanRegister() {
  // A function-local static is built on the first call and reused by every caller.
  static const RegisterDef def = MakeLoanRegister();
  return def;
}

}  // namespace tv
