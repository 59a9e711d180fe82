/*
 * Describes the bank register layout once and opens it in the generic register dialog.
 * MakeBankRegister lists the edited fields by byte offset and width, fills the gaps with reserved
 * fields, and ends with two hidden fields. BankRegister keeps the result in a function-local
 * static, so every caller shares one definition.
 */
#include "registers/bank_register.h"

#include "registers/register_dialog.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

RegisterDef MakeBankRegister() {
  std::vector<FieldDef> fields = {
      {0, 11, C::Edit, N::Code5, "Código", 0},
      {11, 40, C::Edit, N::None, "Descrição", 0},
      {51, 5, C::Edit, N::Digits, "Agência", 0},
      {56, 1, C::Edit, N::None, "DV agência", 0},
      {57, 30, C::Edit, N::None, "Nome da agência", 0},
      {87, 3, C::Edit, N::Digits, "Cód", 0},
      {90, 12, C::Edit, N::Digits, "Conta", 0},
      {102, 1, C::Edit, N::None, "DV conta", 0},
      {103, 3, C::Edit, N::Digits, "Op", 0},
      {106, 4, C::Edit, N::None, "DDD", 0},
      {110, 41, C::Edit, N::None, "Fone", 0},
      {151, 40, C::Edit, N::None, "Contato", 0},
      {191, 60, C::Edit, N::None, "E-mail", 0},
  };
  // The 14 reserved fields make Convênio field 27, the index kBankAgreement names; the indices the
  // enum uses follow the order of this vector.
  AddReserved(fields, 14, 461);
  fields.push_back({461, 20, C::Edit, N::None, "Convênio", 0});
  fields.push_back({481, 6, C::Edit, N::Digits, "Remessa", 0});
  fields.push_back({487, 10, C::Edit, N::Date, "Data remessa", 0});
  fields.push_back({497, 40, C::Edit, N::None, "Nome", 0});
  // After 33 more reserved fields, the hidden field at 938 is index 64, kBankOwner, and the total
  // comes to 66 fields.
  AddReserved(fields, 33, 938);
  fields.push_back({938, 11, C::Hidden, N::None, "", 0});
  // This last field ends at byte 950, the record length given below.
  fields.push_back({949, 1, C::Hidden, N::None, "", 0});
  RegisterDef def{"F04R0.DAT",
                  950,
                  std::move(fields),
                  200,
                  // the code is unique among the banks of one employer
                  KeySpec{{{100, 0, 11}, {100 + kBankOwner, 938, 10}}},
                  kBankCode,
                  kBankDescription,
                  kBankOwner,
                  938,
                  11,
                  1,
                  {},
                  {},
                  {}};
  return def;
}

}  // namespace

const RegisterDef& BankRegister() {
  // Built on the first call; later calls return the same object.
  static const RegisterDef def = MakeBankRegister();
  return def;
}

void OpenBankDialog(ui::Window* owner, Session& s) {
  OpenRegisterDialog(owner, s, BankRegister(), "BOX141", NeedsEmployer::Any);
}

}  // namespace tv
