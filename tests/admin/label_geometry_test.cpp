#include "admin/label_geometry.h"

#include "admin/config_file.h"
#include "admin/field_bytes.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class LabelGeometryTest : public test::HeadlessTest {};

std::vector<int> Values(const LabelGeometry& g) {
  return {g.leftMargin,   g.topMargin,   g.horizontalPitch, g.verticalPitch,
          g.labelWidth,   g.labelHeight, g.pageWidth,       g.pageHeight,
          g.labelsPerRow, g.rowsPerPage, g.startColumn,     g.startRow};
}

TEST_F(LabelGeometryTest, NumbersInTenthsOfMillimetre) {
  EXPECT_EQ(Values(LoadLabelGeometry()), std::vector<int>(12, 0));  // no file
  EnsureConfigFile(nullptr);
  EXPECT_EQ(Values(LoadLabelGeometry()),
            (std::vector<int>{20, 70, 1070, 254, 1000, 254, 2159, 2794, 2, 10, 1, 1}));

  const char* odd[] = {"-1,5", "abc", "3.81", "1,004", "", "", "", "", "-2", "x", "99", "7a"};
  std::string bytes;
  for (const char* v : odd) bytes += FieldBytes(v, kLabelValueWidth);
  ASSERT_EQ(WriteConfigBytes(ConfigFieldOffset(kCfgLabelGeometry), bytes), ConfigWrite::Ok);
  EXPECT_EQ(Values(LoadLabelGeometry()),
            (std::vector<int>{0, 0, 381, 100, 0, 0, 0, 0, 0, 0, 99, 7}));
}

}  // namespace
}  // namespace tv
