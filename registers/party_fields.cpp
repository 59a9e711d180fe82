/*
 * Produces the shared leading fields of party records. They cover offsets 0 to 231 without gaps,
 * so each register appends its own fields from offset 232.
 */
#include "registers/party_fields.h"

namespace tv {

std::vector<FieldDef> PartyNameAndAddress(const char* contactLabel, int group) {
  using C = FieldControl;
  using N = Normaliser;
  return {
      {0, 11, C::Edit, N::Code5, "Código", 0},
      {11, 40, C::Edit, N::None, "Nome", 0},
      {51, 40, C::Edit, N::None, contactLabel, group},
      {91, 40, C::Edit, N::None, "Endereço", group},
      {131, 5, C::Edit, N::None, "Núm", group},
      {136, 18, C::Edit, N::None, "Complem.", group},
      {154, 7, C::Hidden, N::None, "", 0},
      {161, 30, C::Edit, N::None, "Bairro", group},
      {191, 9, C::Edit, N::CEP, "CEP", group},
      {200, 30, C::Edit, N::None, "Município", group},
      {230, 2, C::Edit, N::None, "Estado", group},
  };
}

}  // namespace tv
