#pragma once
// BOX410, the SEFIP (command 410) and GRRF (command 412) dialog: the
// competence, collection code, modality and payment dates, the employers of
// the office to choose, and the counts and amounts of the employer under the
// cursor.
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kSefipCommand = 410;
constexpr int kGrrfCommand = 412;

long RunSefipDialog(ui::Window* owner, Session& s);

}  // namespace tv
