#pragma once
// Sheets of adhesive labels in the configured label geometry and the label
// font (kind 2): address labels and time-card labels, one label per selected
// line of a label window's list, continuing row by row and sheet by sheet
// from the configured starting column and row.
#include <functional>
#include <string>
#include <vector>

#include "admin/label_geometry.h"
#include "platform/ui/window.h"
#include "print/print_context.h"

namespace tv {

// The texts of an address label in a list line: characters 0-39, 52-91,
// 93-132, 134-163 and 165 to the end, trailing spaces removed.
std::vector<std::string> AddressLabelTexts(const std::string& line);

// Address labels: `copies` labels for each line (below 1 counts as 1). The
// texts of one label are shrunk together, down to 6 points, until each fits
// the label's width, one text a line; the next label starts at the former
// size.
bool PrintAddressLabels(ui::Window* owner, const std::vector<std::string>& lines, int copies);

// Time-card labels, one a line: the name of the employer whose key stands at
// character 117, "<inscription> - Comp: <competence>", and the line's texts
// at characters 0-39, 41-70 and 72-111, each clipped to the label's width.
bool PrintTimeCardLabels(ui::Window* owner, const std::vector<std::string>& lines,
                         const std::string& competence);

// The labels into an open job with its first page started: `draw` prints the
// label of a line at (x, y), `width` pixels wide.
using LabelPainter =
    std::function<void(PrintContext& ctx, int x, int y, int width, const std::string& line)>;
void PrintLabelSheet(PrintContext& ctx, const LabelGeometry& g,
                     const std::vector<std::string>& lines, int copies, const LabelPainter& draw);

}  // namespace tv
