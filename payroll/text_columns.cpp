#include "payroll/text_columns.h"

#include "platform/ui/utf8.h"

namespace tv {

std::string CharSlice(const std::string& text, size_t from, size_t count) {
  return ui::Utf8Prefix(text.substr(ui::Utf8Prefix(text, from).size()), count);
}

std::string LeftIn(const std::string& text, size_t width) {
  std::string cut = ui::Utf8Prefix(text, width);
  return cut + std::string(width - ui::Utf8Length(cut), ' ');
}

std::string RightIn(const std::string& text, size_t width) {
  std::string cut = ui::Utf8Prefix(text, width);
  return std::string(width - ui::Utf8Length(cut), ' ') + cut;
}

}  // namespace tv
