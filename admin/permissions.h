#pragma once
// Permission levels of the operators. Each access group has one character in
// the user's permission string; its level is (character code - 32), so a
// blank character is level 0. A lower level grants more: an operation asks
// for a required level and the user passes when his level is not above it.
#include <string>
#include <vector>

namespace tv {

// Operations the guarded commands ask for.
constexpr int kOpNew = 1;
constexpr int kOpOpen = 2;
constexpr int kOpFull = 3;  // delete, and everything else

// Access groups of this system.
constexpr int kGroupConfigBackup = 22;
constexpr int kGroupUsers = 28;
constexpr int kGroupCount = 100;  // characters of the permission string

struct PermissionLabel {
  const char* text;  // "0 - Tudo"
  int level;
};

// The labels the user register offers, lowest level first.
const std::vector<PermissionLabel>& PermissionLabels();

struct AccessGroup {
  int number;
  const char* name;
};

// The groups shown in the user register, in order.
const std::vector<AccessGroup>& AccessGroups();

// 3 -> 0, 2 -> 10, 1 -> 20, 4 -> 30, 6 -> 40, 5 -> 45, any other -> 90.
int RequiredLevel(int operation);
// A character of the permission string (a Latin-1 code) as a level; codes
// up to 32 (blank, or past the end of a short field) are level 0.
int LevelOfChar(char32_t c);
char CharOfLevel(int level);
bool LevelGrants(int storedLevel, int operation);

// The labels offered for a group: groups 22 and 28 offer only "0 - Tudo"
// and "9 - Nenhum", and group 28 not "9 - Nenhum" to the Master user.
std::vector<PermissionLabel> LabelsForGroup(int group, bool masterUser);
// The label shown for a stored level among `labels`: the first one whose
// level is at or above it (so showing and saving it never widens the
// user's rights), or the last one.
PermissionLabel LabelForLevel(const std::vector<PermissionLabel>& labels, int level);

}  // namespace tv
