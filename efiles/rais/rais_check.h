#pragma once
// "Conferência" of RAIS: per establishment and worker the remunerations the
// file declares, month by month, with the thirteenth salary and the year's
// total, in a report window that prints as a listing (or to PDF).
#include <string>
#include <vector>

#include "efiles/rais/rais_writer.h"
#include "platform/ui/window.h"

namespace tv {

// Per establishment a line "=" inscription type, number and name; per
// worker a line with PIS and name and three lines of amounts: January to
// June, July to December, the thirteenth salary (advance, final) and the
// year's total.
std::vector<std::string> RaisCheckLines(const RaisYear& data);

void RunRaisCheckWindow(ui::Window* owner, const RaisYear& data, int year);

}  // namespace tv
