#include "admin/permissions.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(Permissions, OperationsAskForLevels) {
  const int required[][2] = {{3, 0}, {2, 10}, {1, 20}, {4, 30}, {6, 40}, {5, 45}, {0, 90}, {7, 90}};
  for (const auto& r : required) EXPECT_EQ(RequiredLevel(r[0]), r[1]) << r[0];
}

TEST(Permissions, StoredCharactersGrantDownwards) {
  struct Case {
    char32_t stored;
    int operation;
    bool granted;
  };
  const Case cases[] = {
      {' ', kOpFull, true}, {0, kOpFull, true},    {'*', kOpOpen, true}, {'*', kOpFull, false},
      {'4', kOpNew, true},  {'4', kOpOpen, false}, {'z', kOpNew, false}, {'z', 9, true},
      {'{', 9, false},      {0xE9, 9, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelGrants(LevelOfChar(c.stored), c.operation), c.granted)
        << static_cast<int>(c.stored) << " op " << c.operation;
  for (const PermissionLabel& l : PermissionLabels())
    EXPECT_EQ(LevelOfChar(static_cast<unsigned char>(CharOfLevel(l.level))), l.level);
  EXPECT_EQ(CharOfLevel(45), 'M');
}

TEST(Permissions, LabelsOfferedPerGroup) {
  auto texts = [](const std::vector<PermissionLabel>& labels) {
    std::string s;
    for (const auto& l : labels) s += std::string(l.text) + "|";
    return s;
  };
  EXPECT_EQ(texts(LabelsForGroup(kGroupConfigBackup, false)), "0 - Tudo|9 - Nenhum|");
  EXPECT_EQ(texts(LabelsForGroup(kGroupConfigBackup, true)), "0 - Tudo|9 - Nenhum|");
  EXPECT_EQ(texts(LabelsForGroup(kGroupUsers, true)), "0 - Tudo|");
  EXPECT_EQ(LabelsForGroup(5, false).size(), 7u);
  // A stored level between two labels shows the stricter one.
  auto two = LabelsForGroup(kGroupConfigBackup, false);
  EXPECT_STREQ(LabelForLevel(two, 0).text, "0 - Tudo");
  EXPECT_STREQ(LabelForLevel(two, 10).text, "9 - Nenhum");
  EXPECT_STREQ(LabelForLevel(LabelsForGroup(5, false), 33).text, "4 - Relatórios");
  EXPECT_STREQ(LabelForLevel(LabelsForGroup(5, false), 200).text, "9 - Nenhum");
}

}  // namespace
}  // namespace tv
