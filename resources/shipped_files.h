#pragma once
// The files the product ships with the program. They belong to the product,
// not to one data folder: the option texts "D01.DEN", the manual "Tv0.html"
// and the initial registers ("*.DA2", turned into record files of a new data
// folder). An installed program (<prefix>/bin/tv0) finds them in
// <prefix>/share/tirvano; a program run from its build finds them in the
// source tree it was built from (resources/data and resources/help).
#include <string>
#include <vector>

namespace tv::resources {

// The folders that hold the shipped files, searched in this order.
std::vector<std::string> ShippedFolders();
// The path of a shipped file in the first folder that holds it; when none
// does, the path it would have in the first folder (opening it fails).
std::string ShippedFile(const std::string& name);
// The shipped files whose names match a mask ("*.DA2"), full paths.
std::vector<std::string> ShippedFiles(const std::string& mask);
// Makes `folder` the only folder searched (tests); empty restores the
// program's own folders.
void SetShippedFolder(const std::string& folder);

// The source and build trees of a program run from its build, which no data
// folder may lie in; empty for an installed program.
std::vector<std::string> BuildTrees();

}  // namespace tv::resources
