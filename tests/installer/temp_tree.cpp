#include "tests/installer/temp_tree.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tv::test {

namespace fs = std::filesystem;

TempTree::TempTree() {
  std::string pattern = (fs::temp_directory_path() / "tv-installer-XXXXXX").string();
  root_ = ::mkdtemp(pattern.data()) ? pattern : "";
}

TempTree::~TempTree() {
  std::error_code ec;
  if (!root_.empty()) fs::remove_all(root_, ec);
}

std::string TempTree::Folder(const std::string& relative) const {
  fs::create_directories(root_ + "/" + relative);
  return root_ + "/" + relative;
}

std::string TempTree::File(const std::string& relative, const std::string& content) const {
  std::string path = root_ + "/" + relative;
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) {
    status = -1;
    return output;
  }
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  int raw = ::pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

bool HasProgram(const std::string& name) {
  int status = 0;
  RunCommand("command -v " + name, status);
  return status == 0;
}

}  // namespace tv::test
