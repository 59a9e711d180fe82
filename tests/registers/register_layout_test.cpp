// The declared registers agree with their record lengths and their dialog
// templates: every field the dialog shows or carries has its control, and
// reserved fields have none.
#include <gtest/gtest.h>

#include "platform/ui/dialog_template.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/record_length.h"

namespace tv {
namespace {

const ui::ControlTemplate* FindControl(const ui::DialogTemplate& t, int id) {
  for (const ui::ControlTemplate& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

struct Layout {
  const RegisterDef& def;
  const char* dialog;
  int fields;
};

class RegisterLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  static Layout Get(int i) {
    return i == 0 ? Layout{EmployerRegister(), "BOX101", 71}
                  : Layout{WorkerRegister(), "BOX201", 117};
  }
};

TEST_P(RegisterLayoutTest, FieldsTileTheRecordAndEndWithTheDeletionMark) {
  const Layout l = Get(GetParam());
  ASSERT_EQ(l.def.FieldCount(), l.fields);
  int offset = 0;
  for (int i = 0; i < l.def.FieldCount(); ++i) {
    EXPECT_EQ(l.def.OffsetOf(i), offset) << "field " << i;
    offset += l.def.WidthOf(i);
  }
  EXPECT_EQ(offset, l.def.recordLength);
  EXPECT_EQ(RecordLength(l.def.file), l.def.recordLength);
  EXPECT_EQ(l.def.WidthOf(l.def.FieldCount() - 1), 1);
}

TEST_P(RegisterLayoutTest, TemplateHasAControlForEveryFieldItShowsOrCarries) {
  resources::RegisterDialogs();
  const Layout l = Get(GetParam());
  const ui::DialogTemplate* t = ui::FindTemplate(l.dialog);
  ASSERT_NE(t, nullptr);
  for (int i = 0; i < l.def.FieldCount(); ++i) {
    const FieldDef& f = l.def.fields[static_cast<size_t>(i)];
    const ui::ControlTemplate* c = FindControl(*t, 100 + i);
    switch (f.control) {
      case FieldControl::Edit:
        ASSERT_NE(c, nullptr) << "field " << i;
        EXPECT_EQ(c->kind, ui::ControlKind::Edit) << "field " << i;
        break;
      case FieldControl::Choice:
        ASSERT_NE(c, nullptr) << "field " << i;
        EXPECT_EQ(c->kind, ui::ControlKind::Combo) << "field " << i;
        break;
      case FieldControl::Hidden:
        ASSERT_NE(c, nullptr) << "field " << i;
        EXPECT_TRUE(c->style & ui::kHidden) << "field " << i;
        break;
      case FieldControl::None:
        EXPECT_EQ(c, nullptr) << "reserved field " << i;
        break;
    }
    const bool labelled = f.control == FieldControl::Edit || f.control == FieldControl::Choice;
    if (labelled && *f.label)
      EXPECT_NE(FindControl(*t, l.def.labelBase + i), nullptr) << "label of " << i;
  }
  for (const GroupButton& b : l.def.groupButtons) EXPECT_NE(FindControl(*t, b.button), nullptr);
  for (const GroupControl& g : l.def.groupControls) EXPECT_NE(FindControl(*t, g.control), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Registers, RegisterLayoutTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace tv
