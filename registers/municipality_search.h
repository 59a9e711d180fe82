#pragma once
// "&Procurar" beside a municipality edit: the typed name, in the typed state,
// found in the built-in municipality table.
#include "platform/ui/dialog.h"

namespace tv {

// The municipality whose name equals, or else begins with, the text of
// `nameControl` in the state of `stateControl` (case, accents and
// punctuation ignored): its official name and state are written back. None:
// "Município não encontrado." (caption "Município") and the focus goes to
// the name. True when found.
bool SearchMunicipality(ui::Dialog& d, int nameControl, int stateControl);

}  // namespace tv
