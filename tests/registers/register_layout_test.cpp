// The declared registers agree with their record lengths and their dialog
// templates: every field the dialog shows or carries has its control, and
// reserved fields have none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/dialog_template.h"
#include "registers/bank_register.h"
#include "registers/dependant_register.h"
#include "registers/digital_certificate_register.h"
#include "registers/employer_register.h"
#include "registers/exemption_certificate_register.h"
#include "registers/health_register.h"
#include "registers/job_title_register.h"
#include "registers/leave_register.h"
#include "registers/loan_register.h"
#include "registers/party_register.h"
#include "registers/process_register.h"
#include "registers/responsible_register.h"
#include "registers/schedule_register.h"
#include "registers/sector_register.h"
#include "registers/settings_register.h"
#include "registers/worker_link_register.h"
#include "registers/worker_register.h"
#include "resources/resources.h"
#include "store/record_length.h"

namespace tv {
namespace {

// Returns the first control with the id, or null.
const ui::ControlTemplate* FindControl(const ui::DialogTemplate& t, int id) {
  for (const ui::ControlTemplate& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// All seven health registers share this one file.
constexpr const char* kHealthFile = "R63/F632026.DAT";

// Holds a register, the dialog template that edits it, and its expected field count.
struct Layout {
  const RegisterDef& def;
  const char* dialog;
  int fields;
};

// Every declared register with its dialog and field count.
std::vector<Layout> Layouts() {
  // The list is built afresh on each call. The dependant register is checked against two
  // templates, and the health register once per kind.
  return {
      {EmployerRegister(), "BOX101", 71},    {WorkerRegister(), "BOX201", 117},
      {BankRegister(), "BOX141", 66},        {SectorRegister(), "BOX140", 42},
      {JobTitleRegister(), "BOX154", 9},     {ScheduleRegister(), "BOX155A", 10},
      {ResponsibleRegister(), "BOX143", 37}, {PartyRegister(), "BOX162", 34},
      {DependantRegister(), "BOX240A", 55},  {DependantRegister(), "BOX240B", 55},
      {LeaveRegister(), "BOX259", 16},       {LoanRegister(), "BOX260", 16},
      {SettingsRegister(), "BOX801", 62},
      {ExemptionCertificateRegister(), "BOX157", 13},
      {DigitalCertificateRegister(), "BOX153", 9},
      {ProcessRegister(), "BOX159", 22},
      {InternshipRegister(), "BOX232", 13},
      {AdditionalLinkRegister(), "BOX233", 10},
      {HealthRegister(kHealthCertificate, kHealthFile), "BOX252A", 49},
      {HealthRegister(kMedicalExam, kHealthFile), "BOX252B", 49},
      {HealthRegister(kToxicologicalExam, kHealthFile), "BOX253", 49},
      {HealthRegister(kWorkCondition, kHealthFile), "BOX255A", 49},
      {HealthRegister(kHarmfulAgent, kHealthFile), "BOX255B", 49},
      {HealthRegister(kProtectiveEquipment, kHealthFile), "BOX255C", 49},
      {HealthRegister(kWorkAccident, kHealthFile), "BOX256", 49},
  };
}

// The test parameter is an index into Layouts().
class RegisterLayoutTest : public ::testing::TestWithParam<int> {
 protected:
  static Layout Get(int i) { return Layouts()[static_cast<size_t>(i)]; }
};

// Each field must start where the previous one ended, and the widths must add up to the declared
// record length. That length must also match RecordLength for the register's file, and the last
// field, the deletion mark, must be one byte.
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

// Field i maps to control 100 + i. An Edit field needs an edit control, a Choice field a combo,
// and a Hidden field a hidden control. A None field is reserved and must have no control at all.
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
    // Only edit and choice fields with a non-empty label need a label control, at labelBase + i.
    if (labelled && *f.label) {
      EXPECT_NE(FindControl(*t, l.def.labelBase + i), nullptr) << "label of " << i;
    }
  }
  // Every group button and group control the register names must exist in the template.
  for (const GroupButton& b : l.def.groupButtons) EXPECT_NE(FindControl(*t, b.button), nullptr);
  for (const GroupControl& g : l.def.groupControls) EXPECT_NE(FindControl(*t, g.control), nullptr);
}

// Creates one test instance for each entry of Layouts().
INSTANTIATE_TEST_SUITE_P(Registers, RegisterLayoutTest,
                         ::testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace tv
