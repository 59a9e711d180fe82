#pragma once
// Choices the program asks of the operator through the backend: a file, a
// folder, a font, a printer. An empty optional means the operator cancelled.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv::ui {

struct FileFilter {
  std::string label;                  // "Arquivos Zip (*.zip)"
  std::vector<std::string> patterns;  // {"*.zip"}
};

struct PathRequest {
  Window* owner = nullptr;
  std::string title;
  std::string startPath;
  std::vector<FileFilter> filters;
  bool folder = false;  // choose a folder
  bool save = false;    // the file may not exist yet
};

struct FontChoice {
  std::string face;
  int points = 10;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool fixedPitch = false;
  long color = 0;
};

struct FontRequest {
  Window* owner = nullptr;
  FontChoice initial;
  int minPoints = 0, maxPoints = 0;  // 0: no limit
  bool fixedPitchOnly = false;
};

struct PrinterRequest {
  Window* owner = nullptr;
  std::string initial;
  std::vector<std::string> printers;  // names offered
};

std::optional<std::string> ChoosePath(const PathRequest& r);
std::optional<FontChoice> ChooseFont(const FontRequest& r);
std::optional<std::string> ChoosePrinter(const PrinterRequest& r);

}  // namespace tv::ui
