/*
 * Makes a new folder named prefix.pid.attempt under the temporary folder; the destructor first
 * returns to the folder that was current before the first Enter, then removes the scratch folder
 * and everything in it.
 */
#include "bench/scratch_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/sys/folder.h"

namespace bench {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::error_code error;
  const fs::path base = tv::sys::TempFolder();
  for (int attempt = 0; attempt < 1000 && path_.empty(); ++attempt) {
    fs::path candidate =
        base / (prefix + "." + std::to_string(::getpid()) + "." + std::to_string(attempt));
    // An existing name makes create_directory return false, so the next attempt is tried; if all
    // 1000 are taken, path_ stays empty.
    if (fs::create_directory(candidate, error)) path_ = candidate.string();
  }
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  if (!previous_.empty()) fs::current_path(previous_, error);
  if (!path_.empty()) fs::remove_all(path_, error);
}

bool ScratchFolder::Enter() {
  std::error_code error;
  // Only the first Enter records where to return.
  if (previous_.empty()) previous_ = fs::current_path(error).string();
  fs::current_path(path_, error);
  return !error;
}

}  // namespace bench
