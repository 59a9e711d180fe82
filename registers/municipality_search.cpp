/*
 * Resolves a typed name against the built-in municipality table. It tries an exact match in the
 * state first, then the first municipality of that state whose normalised name begins with the
 * typed text.
 */
#include "registers/municipality_search.h"

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "store/municipalities.h"

namespace tv {
namespace {

const Municipality* Find(const std::string& name, const std::string& uf) {
  if (const Municipality* exact = FindMunicipality(name, uf)) return exact;
  const std::string key = MunicipalityKey(name);
  // An empty key would be a prefix of every name, so a blank entry counts as not found instead of
  // picking the state's first municipality.
  if (key.empty()) return nullptr;
  for (const Municipality* m : MunicipalitiesOfState(uf))
    if (MunicipalityKey(m->name).rfind(key, 0) == 0) return m;
  return nullptr;
}

}  // namespace

bool SearchMunicipality(ui::Dialog& d, int nameControl, int stateControl) {
  // The state is uppercased first, so "sp" finds the same as "SP".
  const Municipality* m =
      Find(ui::GetText(d, nameControl), ui::Utf8Upper(ui::GetText(d, stateControl)));
  if (!m) {
    ui::MessageBox(&d, "Município não encontrado.", "Município", ui::kIconWarning);
    d.SetFocus(nameControl);
    return false;
  }
  ui::SetText(d, nameControl, std::string(m->name));
  ui::SetText(d, stateControl, std::string(m->uf));
  return true;
}

}  // namespace tv
