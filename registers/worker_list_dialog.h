#pragma once
// "&Trab" of the employer dialog: the workers of one employer.
#include <string>

#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// BOX101W "Trabalhadores do Empregador": code, name and record number of
// every live worker whose employer key is `employerKey`, searched by the
// reference typed.
void RunWorkerListOf(ui::Window* owner, Session& s, const std::string& employerKey);

}  // namespace tv
