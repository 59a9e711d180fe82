#pragma once
// Libraries loaded by name while the program runs (dlopen), looked for first
// in the folder of the running program, then in the system's search path.
#include <string>

namespace tv::sys {

class SharedLibrary {
 public:
  // `folder` empty: the program's folder, then the search path; otherwise
  // only "<folder>/<name>".
  SharedLibrary(const std::string& name, const std::string& folder = "");
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // The address of an exported function, nullptr when it is missing.
  void* Symbol(const char* name) const;
  // Releases the library; true when it was released (or never loaded).
  bool Free();

 private:
  void* handle_ = nullptr;
};

}  // namespace tv::sys
