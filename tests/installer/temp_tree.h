#pragma once
// A fresh folder tree for one test, removed afterwards, and the helpers the
// installer tests share.
#include <string>

namespace tv::test {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return root_; }
  // Creates `relative` (and its parents) below the root; returns its path.
  std::string Folder(const std::string& relative) const;
  // Writes a file below the root; returns its path.
  std::string File(const std::string& relative, const std::string& content) const;

 private:
  std::string root_;
};

std::string ReadFile(const std::string& path);
// Runs a shell command; its standard output and error, and its exit status.
std::string RunCommand(const std::string& command, int& status);
// True when the program is on the search path.
bool HasProgram(const std::string& name);

}  // namespace tv::test
