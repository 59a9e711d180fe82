#pragma once
// Which folder a run in real windows works in.
#include <string>
#include <vector>

namespace tv {

// The folder the program was started in is its data folder, except a folder
// inside one of `buildTrees` (the source and build trees of a program run
// from its build): those get `defaultFolder`, so that no record file lands
// in the checkout. Paths are absolute, without a final "/".
std::string ChooseDataFolder(const std::string& startFolder,
                             const std::vector<std::string>& buildTrees,
                             const std::string& defaultFolder);

// Moves into the data folder chosen for the current folder, the default
// being <product root>/Tirvano (created when missing); `folder` names it.
// False when it cannot.
bool EnterDataFolder(std::string& folder);

}  // namespace tv
