#include "resources/shipped_files.h"

#include <filesystem>
#include <system_error>

#include "platform/sys/file_attributes.h"
#include "platform/sys/folder.h"
#include "platform/sys/system_info.h"

namespace tv::resources {
namespace {

namespace fs = std::filesystem;

std::string& Override() {
  static std::string folder;
  return folder;
}

// <prefix>/share/tirvano beside the program's <prefix>/bin, or empty; the
// program does not move while it runs.
const std::string& InstalledFolder() {
  static const std::string folder = [] {
    const std::string bin = sys::ProgramFolder();
    if (bin.empty()) return std::string();
    std::error_code ec;
    fs::path shared = fs::path(bin).parent_path() / "share" / "tirvano";
    return fs::is_directory(shared, ec) ? shared.string() : std::string();
  }();
  return folder;
}

bool RunsFromBuild() { return InstalledFolder().empty(); }

}  // namespace

std::vector<std::string> ShippedFolders() {
  if (!Override().empty()) return {Override()};
  if (!RunsFromBuild()) return {InstalledFolder()};
  return {std::string(TV_SOURCE_TREE) + "/resources/data",
          std::string(TV_SOURCE_TREE) + "/resources/help"};
}

std::string ShippedFile(const std::string& name) {
  const std::vector<std::string> folders = ShippedFolders();
  for (const std::string& folder : folders) {
    std::string path = sys::ResolveCase(folder + "/" + name);
    if (sys::Exists(path)) return path;
  }
  return folders.front() + "/" + name;
}

std::vector<std::string> ShippedFiles(const std::string& mask) {
  std::vector<std::string> paths;
  for (const std::string& folder : ShippedFolders())
    for (const sys::FolderEntry& e : sys::ListFolder(folder, mask))
      if (!e.isDirectory) paths.push_back(folder + "/" + e.name);
  return paths;
}

void SetShippedFolder(const std::string& folder) { Override() = folder; }

std::vector<std::string> BuildTrees() {
  if (!RunsFromBuild()) return {};
  return {TV_SOURCE_TREE, TV_BUILD_TREE};
}

}  // namespace tv::resources
