#include "admin/config_file.h"

#include "admin/field_bytes.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "store/record_file.h"

namespace tv {
namespace {

constexpr int kWidths[kConfigFieldCount] = {
    10,  8,   10,  8, 10,  8, 1, 1, 2, 1, 1, 6,  // 0-11 reserved
    10,  10,  3,   3,                            // 12-15 posting limits
    6,   2,   2,   5, 10,  5,                    // 16-21 reserved
    1,                                           // 22 printer mode
    32,  1,   1,   1, 197,                       // 23-27 reserved
    80,  80,                                     // 28 label geometry, 29 reserved
    185, 185, 185,                               // 30-32 printing fonts
};

constexpr const char* kCaption = "Configuração";

void SayNotSaved(ui::Window* owner) {
  ui::MessageBox(owner, "Erro ao salvar a configuração.", kCaption, ui::kIconError);
}

int64_t ConfigFileSize() { return sys::FileSize(sys::ResolveCase(kConfigFileName)); }

bool WriteDefaults() {
  sys::File f = OpenTruncate(kConfigFileName);
  if (!f) return false;
  f.Write(DefaultConfigRecord());
  return f.Close();
}

}  // namespace

int ConfigFieldOffset(int field) {
  if (field < 0 || field >= kConfigFieldCount) return -1;
  int offset = 0;
  for (int i = 0; i < field; ++i) offset += kWidths[i];
  return offset;
}

int ConfigFieldWidth(int field) {
  return field < 0 || field >= kConfigFieldCount ? 0 : kWidths[field];
}

bool EnsureConfigFile(ui::Window* owner) {
  if (ConfigFileSize() == kConfigSize) return true;
  return WriteDefaultConfig(owner);
}

bool WriteDefaultConfig(ui::Window* owner) {
  if (WriteDefaults()) return true;
  SayNotSaved(owner);
  return false;
}

std::optional<std::string> ReadConfigBytes(int offset, int width) {
  if (offset < 0 || width <= 0 || offset + width > kConfigSize) return std::nullopt;
  sys::File f = OpenForRead(kConfigFileName);
  if (!f || f.Size() != kConfigSize || !f.Seek(offset)) return std::nullopt;
  std::string bytes(width, ' ');
  if (f.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

bool ReadConfigField(int field, std::string& text) {
  text.clear();
  auto bytes = ReadConfigBytes(ConfigFieldOffset(field), ConfigFieldWidth(field));
  if (!bytes) return false;
  text = FieldText(*bytes);
  return true;
}

bool ReadConfigField(ui::Dialog& d, int field, int control) {
  std::string text;
  if (!ReadConfigField(field, text)) return false;
  if (control > 0) ui::SetText(d, control, text);
  return true;
}

ConfigWrite WriteConfigBytes(int offset, const std::string& bytes) {
  if (offset < 0 || offset + static_cast<int64_t>(bytes.size()) > kConfigSize)
    return ConfigWrite::PositionFailed;
  if (ConfigFileSize() != kConfigSize && !WriteDefaults()) return ConfigWrite::OpenFailed;
  sys::File f = OpenForUpdate(kConfigFileName);
  if (!f) return ConfigWrite::OpenFailed;
  if (!f.Seek(offset)) return ConfigWrite::PositionFailed;
  f.Write(bytes);
  return f.Close() ? ConfigWrite::Ok : ConfigWrite::WriteFailed;
}

bool SaveConfigBytes(ui::Window* owner, int offset, const std::string& bytes) {
  if (WriteConfigBytes(offset, bytes) == ConfigWrite::Ok) return true;
  SayNotSaved(owner);
  return false;
}

bool SavePostingLimits(ui::Dialog& d) {
  std::string bytes;
  for (int field = kCfgStartDate; field <= kCfgDaysAfter; ++field)
    bytes += FieldBytes(ui::GetText(d, 100 + field), ConfigFieldWidth(field));
  return SaveConfigBytes(&d, ConfigFieldOffset(kCfgStartDate), bytes);
}

bool SavePrinterMode(ui::Dialog& d) {
  return SaveConfigBytes(&d, ConfigFieldOffset(kCfgPrinterMode),
                         FieldBytes(ui::GetText(d, 100 + kCfgPrinterMode, 1), 1));
}

bool SetPrinterMode(ui::Window* owner, int mode) {
  if (mode < 0 || mode > 3) {
    SayNotSaved(owner);
    return false;
  }
  return SaveConfigBytes(owner, ConfigFieldOffset(kCfgPrinterMode), std::to_string(mode));
}

int ReadPrinterMode() {
  std::string text;
  if (!ReadConfigField(kCfgPrinterMode, text) || text.size() != 1 || text[0] < '0' || text[0] > '3')
    return 1;
  return text[0] - '0';
}

}  // namespace tv
