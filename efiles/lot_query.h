#pragma once
// The lot-status query of the transmission report: the run rebuilt from
// the register (the lot record and the live event records of the same lot
// that follow it) and the query document written as lot file 1.
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

// The run's lines of the query of lot record `n` among `records` (the
// register of `year`): each keeps its record number, and all carry lot
// number 1, the number of the query file.
std::vector<std::string> QueryRunLines(const std::vector<std::string>& records, int year, long n);

// Empties `folder` and writes into it "1.xml", the ConsultaLoteEventos
// document for `protocol`. False, with no file written, after the writer's
// message.
bool WriteLotQuery(ui::Window* owner, const std::string& folder, const std::string& protocol);

}  // namespace tv
