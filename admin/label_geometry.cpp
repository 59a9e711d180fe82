#include "admin/label_geometry.h"

#include <cmath>
#include <string>

#include "admin/config_file.h"
#include "admin/field_bytes.h"
#include "platform/ui/controls.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr int kFirstControl = 100;
constexpr int kCentimetreValues = 8;

// The twelve values as text, or nothing when the configuration cannot be read.
std::optional<std::array<std::string, kLabelValueCount>> ReadValues() {
  auto bytes =
      ReadConfigBytes(ConfigFieldOffset(kCfgLabelGeometry), kLabelValueCount * kLabelValueWidth);
  if (!bytes) return std::nullopt;
  std::array<std::string, kLabelValueCount> values;
  for (int i = 0; i < kLabelValueCount; ++i)
    values[i] = FieldText(bytes->substr(i * kLabelValueWidth, kLabelValueWidth));
  return values;
}

int TenthsOfMillimetre(const std::string& centimetres) {
  double tenths = std::round(ParseNumber(centimetres) * 100);
  return tenths > 0 && tenths < 1e9 ? static_cast<int>(tenths) : 0;
}

int WholeNumber(const std::string& text) {
  long long n = LeadingInteger(text);
  return n > 0 && n < 1000000000 ? static_cast<int>(n) : 0;
}

}  // namespace

const std::array<const char*, kLabelValueCount>& LabelGeometryDefaults() {
  static const std::array<const char*, kLabelValueCount> defaults = {
      "0,20", "0,70", "10,70", "2,54", "10,00", "2,54", "21,59", "27,94", "2", "10", "1", "1"};
  return defaults;
}

LabelGeometry LoadLabelGeometry() {
  LabelGeometry g;
  auto values = ReadValues();
  if (!values) return g;
  int* lengths[kCentimetreValues] = {&g.leftMargin,    &g.topMargin,  &g.horizontalPitch,
                                     &g.verticalPitch, &g.labelWidth, &g.labelHeight,
                                     &g.pageWidth,     &g.pageHeight};
  int* counts[kLabelValueCount - kCentimetreValues] = {&g.labelsPerRow, &g.rowsPerPage,
                                                       &g.startColumn, &g.startRow};
  for (int i = 0; i < kCentimetreValues; ++i) *lengths[i] = TenthsOfMillimetre((*values)[i]);
  for (int i = kCentimetreValues; i < kLabelValueCount; ++i)
    *counts[i - kCentimetreValues] = WholeNumber((*values)[i]);
  return g;
}

bool LoadLabelGeometry(ui::Dialog& d) {
  auto values = ReadValues();
  if (!values) return false;
  for (int i = 0; i < kLabelValueCount; ++i) ui::SetText(d, kFirstControl + i, (*values)[i]);
  return true;
}

bool SaveLabelGeometry(ui::Dialog& d) {
  std::string bytes;
  for (int i = 0; i < kLabelValueCount; ++i)
    bytes += FieldBytes(ui::GetText(d, kFirstControl + i), kLabelValueWidth);
  return SaveConfigBytes(&d, ConfigFieldOffset(kCfgLabelGeometry), bytes);
}

}  // namespace tv
