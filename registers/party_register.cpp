/*
 * Assembles the party register from the shared name-and-address fields plus its own, builds it
 * once and reuses it. The field numbers in party_register.h count across both lists. With 11
 * shared fields first, the kind at offset 239 is field 14, CPF/CNPJ at 250 is field 16 and CBO at
 * 638 is field 31. The last field ends at byte 813, matching the 814-byte record.
 */
#include "registers/party_register.h"

#include <iterator>

#include "registers/party_fields.h"
#include "registers/register_dialog.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

RegisterDef MakePartyRegister() {
  // Group 0 for the contact puts the address fields in the same group as code and name.
  std::vector<FieldDef> fields = PartyNameAndAddress("Contato", 0);
  const FieldDef more[] = {
      {232, 3, C::None, N::None, "", 0},
      {235, 3, C::None, N::None, "", 0},
      {238, 1, C::None, N::None, "", 0},
      {239, 1, C::Hidden, N::None, "", 0},
      {240, 10, C::None, N::None, "", 0},
      {250, 18, C::Edit, N::CPFOrCNPJ, "CPF/CNPJ", 0},
      {268, 18, C::Edit, N::None, "CEI/CNO", 0},
      {286, 4, C::Edit, N::None, "DDD", 0},
      {290, 41, C::Edit, N::None, "Fone", 0},
      {331, 23, C::None, N::None, "", 0},
      {354, 18, C::Edit, N::PIS, "NIT", 0},
      {372, 60, C::Edit, N::None, "E-mail", 0},
      {432, 60, C::None, N::None, "", 0},
      {492, 10, C::None, N::None, "", 0},
      {502, 10, C::None, N::None, "", 0},
      {512, 40, C::None, N::None, "", 0},
      {552, 10, C::None, N::None, "", 0},
      {562, 51, C::None, N::None, "", 0},
      {613, 18, C::Edit, N::CAEPF, "CAEPF", 0},
      {631, 7, C::Edit, N::Digits, "CNAE", 0},
      {638, 6, C::Choice, N::None, "CBO", 0, ChoiceList::Cbo},
      {644, 169, C::None, N::None, "", 0},
      {813, 1, C::Hidden, N::None, "", 0},
  };
  // The party fields must be appended after the shared ones: the enum values in the header rely on
  // the shared fields keeping the numbers 0 to 10.
  fields.insert(fields.end(), std::begin(more), std::end(more));
  return RegisterDef{
      "F01R0.DAT",
      814,
      std::move(fields),
      200,
      // the code is unique among the records of one kind
      KeySpec{{{100, 0, 11}, {100 + kPartyKind, 239, 1}}},
      kPartyCode,
      kPartyName,
      -1,
      -1,
      0,
      0,
      {},
      {},
      {},
      kPartyKind,
  };
}

}  // namespace

const RegisterDef& PartyRegister() {
  static const RegisterDef def = MakePartyRegister();
  return def;
}

void OpenPartyDialog(ui::Window* owner, Session& s) {
  // The records have no owner, so the dialog asks for no selected employer.
  OpenRegisterDialog(owner, s, PartyRegister(), "BOX162", NeedsEmployer::None);
}

}  // namespace tv
