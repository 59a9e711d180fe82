#pragma once
// The label-sheet geometry kept in the configuration: twelve values of five
// characters, centimetres with a decimal comma for the first eight, whole
// numbers for the last four; bound in the label-sheet dialog to controls
// 100 to 111.
#include <array>

#include "platform/ui/dialog.h"

namespace tv {

constexpr int kLabelValueCount = 12;
constexpr int kLabelValueWidth = 5;

// "0,20", "0,70", "10,70", "2,54", "10,00", "2,54", "21,59", "27,94", "2",
// "10", "1", "1".
const std::array<const char*, kLabelValueCount>& LabelGeometryDefaults();

// The geometry as the print engine uses it: lengths in tenths of a
// millimetre, never negative. All zero when the configuration cannot be read.
struct LabelGeometry {
  int leftMargin = 0, topMargin = 0;
  int horizontalPitch = 0, verticalPitch = 0;  // from one label to the next
  int labelWidth = 0, labelHeight = 0;
  int pageWidth = 0, pageHeight = 0;
  int labelsPerRow = 0, rowsPerPage = 0;
  int startColumn = 0, startRow = 0;
};

LabelGeometry LoadLabelGeometry();
// Into controls 100..111; false when the configuration cannot be read.
bool LoadLabelGeometry(ui::Dialog& d);
// Controls 100..111 as "%-5s" each; false after "Erro ao salvar a
// configuração.".
bool SaveLabelGeometry(ui::Dialog& d);

}  // namespace tv
