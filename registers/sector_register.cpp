/*
 * Declares the sector register on top of the shared name-and-address fields, split into an
 * identification group and a lotação group, and opens it in BOX140. Two hooks are passed to the
 * dialog. CheckLotationCode refuses code 00001 for a lotação, and ProposeLotationCode turns an
 * offered 00001 into 00002 for a new lotação.
 */
#include "registers/sector_register.h"

#include <iterator>

#include "platform/ui/message_box.h"
#include "registers/party_fields.h"
#include "registers/register_dialog.h"
#include "text/numbers.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

// Groups of BOX140: 1 "I&dentificação", 2 "&Lotação"; 0 always shown.
enum { kAll = 0, kIdentification = 1, kLotation = 2 };

RegisterDef MakeSectorRegister() {
  std::vector<FieldDef> fields = PartyNameAndAddress("Contato", kIdentification);
  // Only the label of the shared name field changes.
  fields[kSectorName].label = "Descrição";
  const FieldDef more[] = {
      {232, 3, C::None, N::None, "", kAll},
      {235, 3, C::None, N::None, "", kAll},
      {238, 1, C::None, N::None, "", kAll},
      {239, 1, C::Hidden, N::None, "", kAll},
      {240, 10, C::None, N::None, "", kAll},
      {250, 18, C::Edit, N::CPFOrCNPJ, "CPF/CNPJ", kLotation},
      {268, 18, C::Edit, N::None, "CNO", kLotation},
      {286, 4, C::Edit, N::None, "DDD", kIdentification},
      {290, 41, C::Edit, N::None, "Fone", kIdentification},
      {331, 23, C::None, N::None, "", kAll},
      {354, 18, C::Edit, N::CPFOrCNPJ, "Proprietário", kLotation},
      {372, 60, C::Edit, N::None, "E-mail", kIdentification},
      {432, 60, C::None, N::None, "", kAll},
      {492, 10, C::Edit, N::Date, "Data início", kIdentification},
      {502, 10, C::Hidden, N::None, "", kAll},
      {512, 40, C::None, N::None, "", kAll},
      {552, 10, C::Edit, N::Date, "Data fim", kIdentification},
      {562, 51, C::None, N::None, "", kAll},
      {613, 18, C::Edit, N::CAEPF, "CAEPF", kLotation},
      {631, 7, C::Edit, N::Digits, "CNAE", kLotation},
      {638, 2, C::Choice, N::None, "Tipo", kLotation, L::LotationType},
      {640, 1, C::None, N::None, "", kAll},
      {641, 1, C::None, N::None, "", kAll},
      {642, 1, C::Choice, N::None, "RAT", kLotation, L::RatRate},
      {643, 3, C::Choice, N::None, "FPAS", kLotation, L::Fpas},
      {646, 4, C::None, N::None, "", kAll},
      {650, 4, C::Choice, N::None, "Terceiros", kLotation, L::OtherEntities},
      {654, 6, C::Edit, N::None, "FAP", kLotation},
      {660, 4, C::None, N::None, "", kAll},
      {664, 144, C::None, N::None, "", kAll},
      {808, 1, C::Hidden, N::None, "", kAll},
  };
  fields.insert(fields.end(), std::begin(more), std::end(more));
  // The owner is the employer key at offset 502, 10 wide, and the kind sits at offset 239; both
  // are also key parts, so codes are compared and offered per employer and kind.
  return RegisterDef{
      "F07R0.DAT",
      809,
      std::move(fields),
      200,
      // the code is unique among the records of one kind of one employer
      KeySpec{{{100, 0, 11}, {100 + kSectorEmployer, 502, 10}, {100 + kSectorKind, 239, 1}}},
      kSectorCode,
      kSectorName,
      kSectorEmployer,
      502,
      10,
      0,
      {{321, kIdentification}, {322, kLotation}},
      {{280, kIdentification}, {281, kLotation}},
      {},
      kSectorKind,
  };
}

// The employer itself is lotação 00001: no lotação record may take it.
bool CheckLotationCode(RegisterForm& form, ui::Dialog& d) {
  // Only a lotação whose code is exactly 00001 is refused; every other kind or code passes.
  if (LeadingInteger(form.Text(d, kSectorKind)) != kKindLotation ||
      form.Text(d, kSectorCode) != "00001")
    return true;
  ui::MessageBox(&d,
                 "O código 00001 não pode ser usado.\n\nO empregador é a lotação 00001, com tipo "
                 "01, 21 ou 24.\n\nSó é preciso cadastrar outros tipos de lotações.",
                 "Cadastro", ui::kIconError);
  // FocusField shows the code's group before focusing it.
  form.FocusField(d, kSectorCode);
  // Returning false stops the save after the message.
  return false;
}

// A new lotação is offered 00002 at the least: 00001 is the employer.
void ProposeLotationCode(RegisterForm& form, ui::Dialog& d) {
  // Only a new record whose code is still 00001 is changed, so a stored code stays as it is.
  if (!form.Opened() && LeadingInteger(form.Text(d, kSectorKind)) == kKindLotation &&
      form.Text(d, kSectorCode) == "00001")
    form.SetText(d, kSectorCode, "00002");
}

}  // namespace

const RegisterDef& SectorRegister() {
  static const RegisterDef def = MakeSectorRegister();
  return def;
}

void OpenSectorDialog(ui::Window* owner, Session& s) {
  // Lotações ask for NeedsEmployer::HeadOffice, while every other kind accepts NeedsEmployer::Any.
  const NeedsEmployer needs =
      s.registerKind == kKindLotation ? NeedsEmployer::HeadOffice : NeedsEmployer::Any;
  OpenRegisterDialog(owner, s, SectorRegister(), "BOX140", needs, CheckLotationCode,
                     ProposeLotationCode);
}

}  // namespace tv
