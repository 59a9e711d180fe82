#include "admin/permissions.h"

namespace tv {

const std::vector<PermissionLabel>& PermissionLabels() {
  static const std::vector<PermissionLabel> labels = {
      {"0 - Tudo", 0},    {"1 - Abrir", 10},      {"2 - Novo", 20},
      {"3 - Baixar", 30}, {"4 - Relatórios", 40}, {"5 - Relatórios (tela)", 45},
      {"9 - Nenhum", 90},
  };
  return labels;
}

const std::vector<AccessGroup>& AccessGroups() {
  static const std::vector<AccessGroup> groups = {
      {kGroupConfigBackup, "Config/Backup"},
      {kGroupUsers, "Usuário"},
  };
  return groups;
}

int RequiredLevel(int operation) {
  switch (operation) {
    case 3:
      return 0;
    case 2:
      return 10;
    case 1:
      return 20;
    case 4:
      return 30;
    case 6:
      return 40;
    case 5:
      return 45;
    default:
      return 90;
  }
}

int LevelOfChar(char32_t c) { return c <= 32 ? 0 : static_cast<int>(c) - 32; }

char CharOfLevel(int level) { return static_cast<char>(level + 32); }

bool LevelGrants(int storedLevel, int operation) { return storedLevel <= RequiredLevel(operation); }

std::vector<PermissionLabel> LabelsForGroup(int group, bool masterUser) {
  const auto& all = PermissionLabels();
  if (group != kGroupConfigBackup && group != kGroupUsers) return all;
  std::vector<PermissionLabel> labels = {all.front()};
  if (!(group == kGroupUsers && masterUser)) labels.push_back(all.back());
  return labels;
}

PermissionLabel LabelForLevel(const std::vector<PermissionLabel>& labels, int level) {
  for (const PermissionLabel& l : labels)
    if (l.level >= level) return l;
  return labels.back();
}

}  // namespace tv
