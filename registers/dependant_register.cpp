/*
 * Builds the layout of the dependant register once and hands every caller the same definition. The
 * table gives each field its offset, width, control, normaliser, label, group and choice list,
 * then the key parts, the named code and name fields, and field/text pairs. MakeDependantRegister
 * lists fields 0 to 36, then appends reserved filler and the deletion mark so the offsets reach
 * the record length. DependantRegister keeps the result in a function-local static, built on first
 * use.
 */
#include "registers/dependant_register.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;
using L = ChoiceList;

// Groups of BOX240A and BOX240B: 0 always shown; the family allowance and
// IRRF fields (1) are shown by BOX240A, the alimony fields (2) by BOX240B.
RegisterDef MakeDependantRegister() {
  // The key parts' second and third numbers match the offset and width of the kind (0, 1), worker
  // (502, 10) and code (1, 5) fields. In the last list, field 24 is the "Mensal" choice, given by
  // index because it has no named constant.
  RegisterDef def{
      kDependantFile,
      kDependantRecordLength,
      {
          {0, 1, C::Hidden, N::None, "", 0},
          {1, 5, C::Edit, N::NewCode5, "Código", 0},
          {6, 70, C::Edit, N::None, "Nome", 0},
          {76, 10, C::Edit, N::Date, "Data nasc", 0},
          {86, 14, C::Edit, N::CPF, "CPF", 0},
          {100, 1, C::Choice, N::None, "Sexo", 0, L::Sex},
          {101, 2, C::Choice, N::None, "Parentesco", 0, L::DependantType},
          {103, 1, C::Choice, N::None, "Idade", 1, L::DependantAgeRule},
          {104, 1, C::Choice, N::None, "Salário família", 1, L::NoYes},
          {105, 1, C::Choice, N::None, "IRRF", 1, L::NoYes},
          {106, 1, C::Choice, N::None, "Incapaz", 1, L::NoYes},
          {107, 10, C::Edit, N::Date, "Início", 0},
          {117, 10, C::Edit, N::Date, "Término", 0},
          {127, 60, C::Edit, N::None, "Descrição", 1},
          {187, 30, C::Edit, N::None, "Cartório", 1},
          {217, 8, C::Edit, N::None, "Livro", 1},
          {225, 8, C::Edit, N::None, "Folha", 1},
          {233, 32, C::Edit, N::None, "Matrícula certidão", 1},
          {265, 10, C::Edit, N::Date, "Entrega certidão", 1},
          {275, 10, C::Edit, N::Date, "Vacinação", 1},
          {285, 10, C::Edit, N::Date, "Frequência escolar", 1},
          {295, 6, C::Edit, N::Amount2, "Percentual", 2},
          {301, 2, C::Choice, N::None, "Base", 2, L::AlimonyBase},
          {303, 18, C::Edit, N::Amount2, "Valor fixo", 2},
          {321, 1, C::Choice, N::None, "Mensal", 2, L::NoYes},
          {322, 1, C::Choice, N::None, "13º salário", 2, L::NoYes},
          {323, 1, C::Choice, N::None, "Férias", 2, L::NoYes},
          {324, 1, C::Choice, N::None, "PLR", 2, L::NoYes},
          {325, 1, C::Choice, N::None, "Rescisão", 2, L::NoYes},
          {326, 3, C::Edit, N::Digits, "Banco", 2},
          {329, 5, C::Edit, N::Digits, "Agência", 2},
          {334, 13, C::Edit, N::Digits, "Conta", 2},
          {347, 2, C::Edit, N::None, "DV", 2},
          {349, 25, C::Edit, N::None, "Processo", 2},
          {374, 95, C::Edit, N::None, "Observação", 0},
          {469, 33, C::None, N::None, "", 0},
          {502, 10, C::Edit, N::None, "Trabalhador", 0},
      },
      500,
      KeySpec{{{100, 0, 1}, {136, 502, 10}, {101, 1, 5}}},
      kDependantCode,
      kDependantName,
      -1,
      502,
      10,
      0,
      {},
      {},
      {{kDependantAgeRule, "0"},
       {kDependantFamilyAllowance, "1"},
       {kDependantIrrf, "1"},
       {kDependantBase, "35"},
       {24, "1"}},
  };
  // Field 0, the record's first character, is what separates family records (0) from alimony
  // records (1) within the one file.
  def.kindField = kDependantKind;
  // Reserved to the end, then the deletion mark: 55 fields in all.
  for (int offset = 512; offset < 992; offset += 30)
    def.fields.push_back({offset, 30, C::None, N::None, "", 0});
  // The 16 fillers run from 512 to 992. These 7 bytes reach 999, and the one-byte mark after them
  // ends at 1000, which is kDependantRecordLength.
  def.fields.push_back({992, 7, C::None, N::None, "", 0});
  def.fields.push_back({999, 1, C::Hidden, N::None, "", 0});
  return def;
}

}  // namespace

const RegisterDef& DependantRegister() {
  // A function-local static is initialised once, even under concurrent first calls, and the
  // returned reference stays valid for the program's life.
  static const RegisterDef def = MakeDependantRegister();
  return def;
}

}  // namespace tv
