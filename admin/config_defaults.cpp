// The record of a fresh configuration file.
#include "admin/config_file.h"
#include "admin/field_bytes.h"
#include "admin/label_geometry.h"
#include "admin/print_fonts.h"

namespace tv {

std::string DefaultConfigRecord() {
  // Fields 0-21 blank, printer mode 1, fields 23-27 blank.
  std::string record = FieldBytes("", ConfigFieldOffset(kCfgPrinterMode));
  record +=
      FieldBytes("1", ConfigFieldOffset(kCfgLabelGeometry) - ConfigFieldOffset(kCfgPrinterMode));
  for (const char* value : LabelGeometryDefaults()) record += FieldBytes(value, kLabelValueWidth);
  // The rest of the geometry field and field 29.
  record += FieldBytes("", ConfigFieldOffset(kCfgFirstFont) - static_cast<int>(record.size()));
  for (int kind = kFontKindFixed; kind <= kFontKindLabel; ++kind)
    record += FormatFontBlock(DefaultPrintFont(kind));
  return record;
}

}  // namespace tv
