#pragma once
// BOX410, the SEFIP (command 410) and GRRF (command 412) dialog: the
// competence, collection code, modality and payment dates, the employers of
// the office to choose, and the counts and amounts of the employer under the
// cursor.
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kSefipCommand = 410;
constexpr int kGrrfCommand = 412;

long RunSefipDialog(ui::Window* owner, Session& s);

// Fills the list control with every employer of the office (code, name,
// CPF/CNPJ) and returns their record numbers in the order of its lines; the
// SEFIP, GRRF and RAIS dialogs choose employers from it.
std::vector<long> FillEmployerList(ui::Dialog& d, int list);

}  // namespace tv
