/*
 * Declares the responsible register by appending its own fields to the shared name-and-address
 * fields, built once as a static RegisterDef on first use. The dialog always works on the file's
 * first live record. FirstResponsibleRecord finds that record and, on the way, moves an older job
 * title out of the transmitter bytes. RunResponsibleDialog opens that record, or a new one when
 * the file has none.
 */
#include "registers/responsible_register.h"

#include <iterator>

#include "registers/party_fields.h"
#include "registers/register_dialog.h"
#include "registers/register_records.h"
#include "store/field_text.h"
#include "store/record_file.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

RegisterDef MakeResponsibleRegister() {
  // The shared fields come first, so the entries below continue their field numbering.
  std::vector<FieldDef> fields = PartyNameAndAddress("Responsável", 0);
  const FieldDef more[] = {
      {232, 3, C::None, N::None, "", 0},       {235, 3, C::None, N::None, "", 0},
      {238, 1, C::None, N::None, "", 0},       {239, 1, C::None, N::None, "", 0},
      {240, 10, C::None, N::None, "", 0},      {250, 18, C::Edit, N::CPFOrCNPJ, "CPF/CNPJ", 0},
      {268, 18, C::None, N::None, "", 0},      {286, 4, C::Edit, N::None, "DDD", 0},
      {290, 41, C::Edit, N::None, "Fone", 0},  {331, 23, C::None, N::None, "", 0},
      {354, 18, C::Edit, N::CPF, "CPF", 0},    {372, 60, C::Edit, N::None, "E-mail", 0},
      {432, 60, C::Edit, N::None, "Cargo", 0}, {492, 10, C::Edit, N::Date, "Data nasc", 0},
      {502, 10, C::None, N::None, "", 0},      {512, 40, C::None, N::None, "", 0},
      {552, 10, C::None, N::None, "", 0},      {562, 51, C::None, N::None, "", 0},
      {613, 18, C::None, N::None, "", 0},      {631, 15, C::Edit, N::None, "CRC", 0},
      {646, 2, C::Edit, N::None, "UF", 0},     {648, 6, C::Edit, N::None, "Ramal", 0},
      {654, 1, C::Choice, N::None, "Transmissor do eSocial", 0, ChoiceList::EsocialTransmitter},
      {655, 139, C::None, N::None, "", 0},     {794, 205, C::None, N::None, "", 0},
      {999, 1, C::Hidden, N::None, "", 0},
  };
  fields.insert(fields.end(), std::begin(more), std::end(more));
  // The key is the code alone, at control 100, offset 0, width 11, and a new record's code is set
  // to 00001 by the last list.
  return RegisterDef{
      "F08R1.DAT",
      1000,
      std::move(fields),
      200,
      KeySpec{{{100, 0, 11}}},
      kResponsibleCode,
      kResponsibleName,
      -1,
      -1,
      0,
      0,
      {},
      {},
      {{kResponsibleCode, "00001"}},
  };
}

// Older versions kept a job title of 40 characters where the transmitter
// now is (offset 654): a text there that is not a transmitter moves to the
// job title field when that is empty.
constexpr size_t kOldJobTitleOffset = 654, kOldJobTitleWidth = 40;

void MoveJobTitleOutOfTransmitter(const RecordView& r) {
  const RegisterDef& def = ResponsibleRegister();
  const std::string old = FieldText(r.bytes.data() + kOldJobTitleOffset, kOldJobTitleWidth);
  // Empty text, a transmitter value of 1 or 2, or a job title that is already filled leave the
  // record as it is.
  if (old.empty() || old == "1" || old == "2" || !r.Field(def, kResponsibleJobTitle).empty())
    return;
  // The record is copied from the view. The old text, padded to the job title's width, is placed
  // there, and its 40 old bytes are then blanked.
  std::string record(r.bytes);
  const size_t width = static_cast<size_t>(def.WidthOf(kResponsibleJobTitle));
  record.replace(static_cast<size_t>(def.OffsetOf(kResponsibleJobTitle)), width,
                 PadField(record.substr(kOldJobTitleOffset, kOldJobTitleWidth), width));
  record.replace(kOldJobTitleOffset, kOldJobTitleWidth, kOldJobTitleWidth, ' ');
  long n = r.number;
  // The whole changed copy is written to record n; when the open fails nothing is written.
  sys::File out = fopen3(def.file, def.recordLength, n, 0, 0);
  if (out) out.Write(record);
}

}  // namespace

const RegisterDef& ResponsibleRegister() {
  static const RegisterDef def = MakeResponsibleRegister();
  return def;
}

long FirstResponsibleRecord() {
  long first = -1;
  ForEachRecord(ResponsibleRegister(), [&](const RecordView& r) {
    MoveJobTitleOutOfTransmitter(r);
    // Returning false stops at the first live record, so only that record is migrated and its
    // number returned.
    first = r.number;
    return false;
  });
  return first;
}

std::string ResponsibleKey() {
  std::string key;
  ForEachRecord(ResponsibleRegister(), [&](const RecordView& r) {
    // The code field has trailing spaces removed before the first 10 characters are taken.
    key = r.Field(ResponsibleRegister(), kResponsibleCode).substr(0, 10);
    return false;
  });
  return key;
}

long RunResponsibleDialog(ui::Window* owner, Session& s) {
  const long first = FirstResponsibleRecord();
  // The mode holds for the scope of the dialog: open when a live record exists, otherwise new with
  // currentRecord -1.
  DialogModeScope scope(s, first >= 0 ? kModeOpen : kModeNew);
  s.currentRecord = first;
  return OpenRegisterDialog(owner, s, ResponsibleRegister(), "BOX143", NeedsEmployer::None);
}

}  // namespace tv
