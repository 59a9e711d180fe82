#include "shell/data_folder_choice.h"

#include <filesystem>
#include <system_error>

#include "platform/sys/folder.h"
#include "resources/shipped_files.h"
#include "store/data_folder.h"

namespace tv {
namespace {

bool Inside(const std::string& folder, const std::string& tree) {
  return !tree.empty() && folder.compare(0, tree.size(), tree) == 0 &&
         (folder.size() == tree.size() || folder[tree.size()] == '/');
}

std::string Canonical(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

}  // namespace

std::string ChooseDataFolder(const std::string& startFolder,
                             const std::vector<std::string>& buildTrees,
                             const std::string& defaultFolder) {
  for (const std::string& tree : buildTrees)
    if (Inside(startFolder, tree)) return defaultFolder;
  return startFolder;
}

bool EnterDataFolder(std::string& folder) {
  std::vector<std::string> trees;
  for (const std::string& tree : resources::BuildTrees()) trees.push_back(Canonical(tree));
  const std::string start = Canonical(sys::CurrentFolder());
  folder = ChooseDataFolder(start, trees, ProductRoot() + "/Tirvano");
  if (folder == start) return true;
  sys::MakeFolder(ProductRoot());
  std::error_code ec;
  if (!sys::MakeFolder(folder)) return false;
  std::filesystem::current_path(folder, ec);
  return !ec;
}

}  // namespace tv
