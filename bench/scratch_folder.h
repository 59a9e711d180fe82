#pragma once
// A fresh folder under the temporary folder, removed with everything in it
// when the object goes; Enter makes it the current folder until then.
#include <string>

namespace bench {

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  bool Enter();

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace bench
