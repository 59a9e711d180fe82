#include "platform/ui/requests.h"

#include "platform/ui/backend.h"

namespace tv::ui {

std::optional<std::string> ChoosePath(const PathRequest& r) {
  if (!HasBackend()) return std::nullopt;
  return CurrentBackend().ChoosePath(r);
}

std::optional<FontChoice> ChooseFont(const FontRequest& r) {
  if (!HasBackend()) return std::nullopt;
  return CurrentBackend().ChooseFont(r);
}

std::optional<std::string> ChoosePrinter(const PrinterRequest& r) {
  if (!HasBackend()) return std::nullopt;
  return CurrentBackend().ChoosePrinter(r);
}

}  // namespace tv::ui
