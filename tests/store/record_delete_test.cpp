#include "store/record_delete.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/controls.h"
#include "store/record_file.h"
#include "tests/store/record_fixture.h"

namespace tv {
namespace {

constexpr int kL = 20;
constexpr int kList = 400, kCount = 150;
const char kListTemplate[] = "LISTBOX 400 \"\" 0 0 100 100\nLTEXT 150 \"\" 0 0 10 10\n";

class RecordDeleteTest : public test::RecordStoreTest {
 protected:
  // A list of the records of F.DAT: "%-11s%-49s%ld" with the record number at
  // column 60.
  ui::Dialog& ListDialog(int records) {
    ui::Dialog& d = RegisterDialog(0, 0, kListTemplate);
    for (int i = 0; i < records; ++i) {
      char line[128];
      std::snprintf(line, sizeof line, "%-11s%-49s%d", ("C" + std::to_string(i)).c_str(), "NOME",
                    i);
      ui::AddItem(d, kList, line);
    }
    return d;
  }
  static std::string Line(int code, long number) {
    char line[128];
    std::snprintf(line, sizeof line, "%-11s%-49s%ld", ("C" + std::to_string(code)).c_str(), "NOME",
                  number);
    return line;
  }
};

TEST_F(RecordDeleteTest, DelItem2AMarksTheRecordAndRemovesItsLine) {
  WriteFile("F.DAT", Records(kL, 4));
  ui::Dialog& d = ListDialog(4);
  ASSERT_TRUE(DelItem2A(&d, "F.DAT", 3, kL, kList, 3, kCount));
  EXPECT_EQ(ReadFile("F.DAT"), Records(kL, 4, {3}));
  EXPECT_EQ(ui::ItemCount(d, kList), 3);
  EXPECT_EQ(ui::GetText(d, kCount), "3");
  EXPECT_EQ(ui::CurrentItem(d, kList), 2);
  EXPECT_EQ(d.Focus(), kList);

  const struct {
    const char* path;
    long n;
    const char* box;
  } failures[] = {
      {"F.DAT", 4, "[DelItem2A] Erro ao excluir o item."},
      {"F.DAT", -1, "[DelItem2A] Erro ao excluir o item."},
      {"MISSING.DAT", 0, "[DelItem2A] Erro ao abrir arquivo."},
  };
  for (const auto& f : failures) {
    EXPECT_FALSE(DelItem2A(&d, f.path, f.n, kL, kList, 0, kCount));
    EXPECT_EQ(LastBox(), f.box);
  }
  EXPECT_EQ(ReadFile("F.DAT"), Records(kL, 4, {3}));
  EXPECT_EQ(ui::ItemCount(d, kList), 3);
}

TEST_F(RecordDeleteTest, DelItem1MovesTheLastRecordAndRenumbersItsLine) {
  WriteFile("F.DAT", Records(kL, 10));
  ui::Dialog& d = ListDialog(10);
  ASSERT_TRUE(DelItem1(&d, "F.DAT", 2, kL, kList, 2, kCount, 60, ""));
  std::string bytes = ReadFile("F.DAT");
  ASSERT_EQ(bytes.size(), 9u * kL);
  EXPECT_EQ(bytes.substr(2 * kL, kL), Record(kL, "R9"));
  EXPECT_EQ(bytes.substr(0, 2 * kL), Records(kL, 2));
  ASSERT_EQ(ui::ItemCount(d, kList), 9);
  EXPECT_EQ(ui::ItemText(d, kList, 8), Line(9, 2));  // the line that showed 9
  EXPECT_EQ(ui::ItemText(d, kList, 2), Line(3, 3));
  EXPECT_EQ(ui::GetText(d, kCount), "9");
  EXPECT_EQ(ui::CurrentItem(d, kList), 2);

  ASSERT_TRUE(DelItem1(&d, "F.DAT", 8, kL, kList, 7, kCount, 60, ""));  // the last: cut only
  EXPECT_EQ(ReadFile("F.DAT"), bytes.substr(0, 8 * kL));
  EXPECT_EQ(ui::ItemCount(d, kList), 8);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordDeleteTest, DelItem1RenumbersOnlyTheLineWithTheTag) {
  WriteFile("F.DAT", Records(kL, 3));
  ui::Dialog& d = RegisterDialog(0, 0, kListTemplate);
  // The tag stands in the four columns before the number.
  for (const char* line : {"A     20242", "B     20252", "C     20250"})
    ui::AddItem(d, kList, line);
  ASSERT_TRUE(DelItem1(&d, "F.DAT", 0, kL, kList, 2, 0, 10, "2025"));
  ASSERT_EQ(ui::ItemCount(d, kList), 2);
  EXPECT_EQ(ui::ItemText(d, kList, 0), "A     20242");
  EXPECT_EQ(ui::ItemText(d, kList, 1), "B     20250");
}

TEST_F(RecordDeleteTest, DelItem1FailuresChangeNothing) {
  WriteFile("TORN.DAT", Records(kL, 3) + "torn");
  WriteFile("F.DAT", Records(kL, 3));
  const struct {
    const char* path;
    long n;
    const char* box;
  } cases[] = {
      {"TORN.DAT", 0, "[DelItem1] Erro ao excluir o item."},
      {"F.DAT", 3, "[DelItem1] Erro ao excluir o item."},
      {"F.DAT", -1, "[DelItem1] Erro ao excluir o item."},
      {"MISSING.DAT", 0, "[DelItem1] Erro ao abrir arquivo."},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DelItem1(nullptr, c.path, c.n, kL, 0, -1, 0, -1, ""));
    EXPECT_EQ(LastBox(), c.box);
  }
  EXPECT_EQ(ReadFile("TORN.DAT"), Records(kL, 3) + "torn");
  EXPECT_EQ(ReadFile("F.DAT"), Records(kL, 3));
}

TEST_F(RecordDeleteTest, DeleteByKeyMarksOrCompactsEveryLiveMatch) {
  // Key "00007" at offset 5; record 3 already deleted.
  std::string records = Record(kL, "AAAAA00007") + Record(kL, "BBBBB00008") +
                        Record(kL, "CCCCC00007") + Record(kL, "DDDDD00007", '+') +
                        Record(kL, "EEEEE00009") + Record(kL, "FFFFF00007");
  WriteFile("F.DAT", records);
  EXPECT_EQ(DeleteByKey(nullptr, "00007", "F.DAT", kL, 5, 5, true), 3);
  EXPECT_EQ(ReadFile("F.DAT"), Record(kL, "AAAAA00007", '+') + Record(kL, "BBBBB00008") +
                                   Record(kL, "CCCCC00007", '+') + Record(kL, "DDDDD00007", '+') +
                                   Record(kL, "EEEEE00009") + Record(kL, "FFFFF00007", '+'));

  WriteFile("F.DAT", records);
  EXPECT_EQ(DeleteByKey(nullptr, "00007", "F.DAT", kL, 5, 5, false), 3);
  // A gives its place to F, which matches and gives it to E; C gives its
  // place to D, which is deleted already and stays.
  EXPECT_EQ(ReadFile("F.DAT"),
            Record(kL, "EEEEE00009") + Record(kL, "BBBBB00008") + Record(kL, "DDDDD00007", '+'));
  EXPECT_TRUE(Boxes().empty());

  const struct {
    const char* key;
    int offset, width;
  } ignored[] = {{"", 5, 5}, {"00", 5, 2}, {"0000000000000000000000000", 0, 25}, {"1", 19, 3}};
  for (const auto& c : ignored) {
    EXPECT_EQ(DeleteByKey(nullptr, c.key, "F.DAT", kL, c.offset, c.width, true), 0);
  }
  EXPECT_EQ(DeleteByKey(nullptr, "00007", "MISSING.DAT", kL, 5, 5, true), 0);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace tv
