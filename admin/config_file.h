#pragma once
// The configuration file C11.DAT: one record of exactly kConfigSize bytes in
// the working folder, no line ends, fields at fixed offsets, each read and
// written in place. There is no cached copy: every reader sees the last
// write. A file of any other size counts as unreadable (every setting blank)
// and is replaced by the defaults at the next EnsureConfigFile.
#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

constexpr const char* kConfigFileName = "C11.DAT";
constexpr int kConfigSize = 1070;
constexpr int kConfigFieldCount = 33;

// Fields the program uses; the others are reserved and stay blank.
constexpr int kCfgStartDate = 12;   // "&Data inicial:"
constexpr int kCfgEndDate = 13;     // "D&ata final:"
constexpr int kCfgDaysBefore = 14;  // "Dias a&ntes:"
constexpr int kCfgDaysAfter = 15;   // "Dias d&epois:"
constexpr int kCfgPrinterMode = 22;
constexpr int kCfgLabelGeometry = 28;
constexpr int kCfgFirstFont = 30;  // font kinds 0, 1 and 2 in fields 30 to 32

// Offset and width of a field; -1 and 0 outside 0..32.
int ConfigFieldOffset(int field);
int ConfigFieldWidth(int field);

// The record of a fresh configuration.
std::string DefaultConfigRecord();

// Writes the default record when the file is missing or its size is not
// kConfigSize. False after "Erro ao salvar a configuração.".
bool EnsureConfigFile(ui::Window* owner = nullptr);
// Writes the default record whatever is there (the reset at start-up).
bool WriteDefaultConfig(ui::Window* owner = nullptr);

// One field as text (trailing spaces removed); false when the file cannot be
// read. The dialog form also puts the text into `control` when it is > 0.
bool ReadConfigField(int field, std::string& text);
bool ReadConfigField(ui::Dialog& d, int field, int control);

// Raw bytes at an offset: nothing when the file cannot be read or has the
// wrong size.
std::optional<std::string> ReadConfigBytes(int offset, int width);

enum class ConfigWrite { Ok, OpenFailed, PositionFailed, WriteFailed };
// Writes bytes in place (a file of the wrong size is first replaced by the
// defaults). Shows nothing: callers word their own failure.
ConfigWrite WriteConfigBytes(int offset, const std::string& bytes);

// WriteConfigBytes, telling the user "Erro ao salvar a configuração." when it
// fails.
bool SaveConfigBytes(ui::Window* owner, int offset, const std::string& bytes);

// Controls 112 and 113 as "%-10s" and 114 and 115 as "%-3s" at offset 66.
bool SavePostingLimits(ui::Dialog& d);
// The first character of combo 122 as "%-1s" at offset 122.
bool SavePrinterMode(ui::Dialog& d);
// Mode 0..3 as "%-1d" at offset 122.
bool SetPrinterMode(ui::Window* owner, int mode);
// The stored printer mode 0..3; blank, anything else or an unreadable file
// give 1.
int ReadPrinterMode();

}  // namespace tv
