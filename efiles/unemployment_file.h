#pragma once
// The unemployment-insurance request file "SeguroDesemprego.SD": three lines
// of 300 characters (header, the worker, trailer), the first two ending in
// CR LF. The layouts are declared once here, for the writer and for the
// readers of the tests (docs/RECORD_FORMATS.md).
#include <map>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

inline constexpr char kUnemploymentFileName[] = "SeguroDesemprego.SD";
inline constexpr size_t kUnemploymentLineLength = 300;

enum class SdItem {
  Constant,  // the text given
  Digits,    // the value's digits, the last `width` of them, zero-filled on the left
  Text,      // the value cut to `width`, space-padded
};

struct SdField {
  const char* name;  // the key of its value; the constant for SdItem::Constant
  int width;
  SdItem item;
};

const std::vector<SdField>& SdHeaderLayout();
const std::vector<SdField>& SdWorkerLayout();
const std::vector<SdField>& SdTrailerLayout();

// A line of `layout` with the values by name (Latin-1 text), padded with
// spaces to 300 characters.
std::string SdLine(const std::vector<SdField>& layout,
                   const std::map<std::string, std::string>& values);
// The values of a line of `layout`, by name, as they stand in the line.
std::map<std::string, std::string> ReadSdLine(const std::vector<SdField>& layout,
                                              const std::string& line);

// What the request window gives the file: its three salaries (controls 140
// to 142, as typed) and the indemnified-notice choice (control 135).
struct SdWindowValues {
  std::string salaries[3];  // third-to-last, second-to-last, last
  std::string indemnifiedNotice;
};

// The whole file for the worker of record `workerRecord` and his employer,
// or "" after `refusal` was set: "O CNPJ/CEI do empregador é obrigatório.",
// "O nome da mãe é obrigatório." or "A CTPS (número, série e UF) é
// obrigatória." (caption "SD").
std::string BuildUnemploymentFile(long workerRecord, const SdWindowValues& window,
                                  std::string& refusal);

// Builds the file and writes it in the data folder under a temporary name,
// reads it back and renames it: on any refusal or failure nothing is left
// and a file written before stays as it was. The messages are shown; true
// when the file was written.
bool WriteUnemploymentFile(ui::Window* owner, long workerRecord, const SdWindowValues& window);

}  // namespace tv
