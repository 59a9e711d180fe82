/*
 * Builds the field layout of the settings file once and looks up its one record by the code "01".
 * AutomaticCalculations reads field 14 straight from that record, so callers get the switch
 * without opening the dialog.
 */
#include "registers/settings_register.h"

#include "store/record_data.h"
#include "store/record_search.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

RegisterDef MakeSettingsRegister() {
  RegisterDef def{
      kSettingsFile,
      kSettingsRecordLength,
      {
          {0, 10, C::Hidden, N::None, "", 0},
          {10, 2, C::Hidden, N::None, "", 0},
          {12, 5, C::None, N::None, "", 0},
          {17, 5, C::None, N::None, "", 0},
          {22, 5, C::None, N::None, "", 0},
          {27, 5, C::None, N::None, "", 0},
          {32, 5, C::None, N::None, "", 0},
          {37, 5, C::Edit, N::None, "Margem esquerda", 0},
          {42, 5, C::Edit, N::None, "Margem superior", 0},
          {47, 5, C::None, N::None, "", 0},
          {52, 5, C::None, N::None, "", 0},
          {57, 2, C::Edit, N::Digits, "Modelo", 0},
          {59, 1, C::None, N::None, "", 0},
          {60, 200, C::Edit, N::None, "Mensagem", 0},
          {260, 1, C::Hidden, N::None, "", 0},
      },
      500,
      KeySpec{{{101, 10, 2}}},
      kSettingsCode,
      kSettingsMessage,
      -1,
      0,
      0,
      0,
      {},
      {},
      {{kSettingsCode, kSettingsRecordCode}, {kSettingsAutomatic, "1"}},
  };
  // Reserved to the end, then the deletion mark: 62 fields in all.
  for (int offset = 261; offset < 981; offset += 16)
    def.fields.push_back({offset, 16, C::None, N::None, "", 0});
  // The 45 reserved 16-byte blocks end at offset 981, so this 18-byte block reaches 999 and the
  // one-byte mark closes the 1000-byte record.
  def.fields.push_back({981, 18, C::None, N::None, "", 0});
  def.fields.push_back({999, 1, C::Hidden, N::None, "", 0});
  return def;
}

}  // namespace

const RegisterDef& SettingsRegister() {
  static const RegisterDef def = MakeSettingsRegister();
  return def;
}

long FindSettingsRecord() {
  const RegisterDef& def = SettingsRegister();
  long n = -1;
  // FindByKey leaves the record number in n; on a miss the function returns -1 whatever n holds.
  return FindByKey(def.file, def.recordLength, n, kSettingsRecordCode, def.OffsetOf(kSettingsCode),
                   def.WidthOf(kSettingsCode))
             ? n
             : -1;
}

bool AutomaticCalculations() {
  const RegisterDef& def = SettingsRegister();
  const long n = FindSettingsRecord();
  std::string text;
  if (n >= 0)
    ReadField(nullptr, nullptr, n, text, kSettingsAutomatic, 0, def.file, def.recordLength,
              def.Widths());
  // With no record, text stays empty and the switch counts as on; only an exact "0" turns it off.
  return text != "0";
}

}  // namespace tv
