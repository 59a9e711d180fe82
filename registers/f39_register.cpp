/*
 * Builds the declaration of one F39 kind: the shared kind and owner fields, then the kind's body,
 * then reserved space and the deletion byte. Every kind therefore shares the same 500-byte frame.
 */
#include "registers/f39_register.h"

#include <utility>

namespace tv {

RegisterDef MakeF39Register(F39Owner owner, std::vector<FieldDef> body, KeySpec codeKey,
                            int codeField, int nameField, std::vector<FieldDefault> defaults) {
  const bool employer = owner == F39Owner::Employer;
  // For an employer-owned kind the owner key stays hidden. For a worker-owned kind it is an
  // editable "Trabalhador" field.
  std::vector<FieldDef> fields = {
      {0, 3, FieldControl::Hidden, Normaliser::None, "", 0},
      employer ? FieldDef{3, 10, FieldControl::Hidden, Normaliser::None, "", 0}
               : FieldDef{3, 10, FieldControl::Edit, Normaliser::None, "Trabalhador", 0},
  };
  fields.insert(fields.end(), body.begin(), body.end());
  AddReserved(fields, 1, kF39RecordLength - 1);
  // Offset 499 is the deletion mark, so the body and the reserved space must end before it.
  fields.push_back({kF39RecordLength - 1, 1, FieldControl::Hidden, Normaliser::None, "", 0});
  RegisterDef def{kF39File,
                  kF39RecordLength,
                  std::move(fields),
                  500,
                  std::move(codeKey),
                  codeField,
                  nameField,
                  employer ? kF39Owner : -1,
                  0,
                  13,
                  3,
                  {},
                  {},
                  std::move(defaults)};
  def.kindField = kF39KindField;
  return def;
}

}  // namespace tv
