#include "platform/gdi/paper.h"

#include <gtest/gtest.h>

namespace tv::gdi {
namespace {

TEST(PaperTable, SizesInTenthsOfMillimetreBecomeThePaperOfTheDriver) {
  struct Case {
    int w, h;
    PaperChoice expected;
  } cases[] = {
      {2100, 2970, {PaperKind::A4, 0, 0, Orientation::Portrait}},
      {2159, 2794, {PaperKind::Letter, 0, 0, Orientation::Portrait}},
      {2970, 2100, {PaperKind::User, 2970, 2100, Orientation::Keep}},  // driver's orientation
      {1000, 1500, {PaperKind::User, 1000, 1500, Orientation::Portrait}},
      {1000, 1000, {PaperKind::User, 1000, 1000, Orientation::Keep}},
      {-1, 0, {PaperKind::PrinterDefault, 0, 0, Orientation::Landscape}},
      {-2, 0, {}},
      {0, 0, {}},
      {2100, 0, {}},
      {-5, 2970, {}},
  };
  for (const Case& c : cases) EXPECT_TRUE(ChoosePaper(c.w, c.h) == c.expected) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace tv::gdi
