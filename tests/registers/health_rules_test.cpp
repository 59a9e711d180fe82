// The dates of the yearly health and safety records, and where their
// records carry the worker the worker's deletion looks for.
#include "registers/health_rules.h"

#include <gtest/gtest.h>

#include "registers/health_dialog.h"
#include "registers/health_register.h"

namespace tv {
namespace {

TEST(HealthRules, DateGivenKeptInItsYearAndTheCertificatesYear) {
  // The second field of HealthDates is the date checked. An empty or impossible date such as
  // 31/02/2026 asks for the date, worded by kind. A harmful agent's start moved from 2026 to 2027
  // is refused, while an accident date may move within 2026. A medical exam must fall in the
  // certificate's year, and a toxicological exam in 2026.
  struct Case {
    HealthDates dates;
    const char* problem;
  } cases[] = {
      {{kHealthCertificate, "", "", 2026, ""}, "Informe a data do exame."},
      {{kWorkCondition, "31/02/2026", "", 2026, ""}, "Informe a data do início."},
      {{kWorkAccident, "", "", 2026, ""}, "Informe a data do acidente."},
      {{kHealthCertificate, "10/02/2026", "", 2026, ""}, ""},
      {{kHarmfulAgent, "01/01/2027", "01/12/2026", 2026, ""},
       "Não é permitido mudar o ano da data do início."},
      {{kWorkAccident, "31/12/2026", "01/01/2026", 2026, ""}, ""},
      {{kMedicalExam, "01/01/2025", "", 2026, "10/02/2026"},
       "A data do exame deve ser no mesmo ano do ASO."},
      {{kMedicalExam, "31/12/2026", "", 2026, "10/02/2026"}, ""},
      {{kToxicologicalExam, "10/02/2025", "", 2026, ""},
       "A data do exame deve ser do ano de 2026."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HealthDateProblem(c.dates), c.problem) << c.dates.kind << " " << c.dates.date;
}

TEST(HealthRules, RecordsCarryTheWorkerAfterTheKindAsTheWorkerDeletionReadsIt) {
  for (int kind : {kHealthCertificate, kMedicalExam, kToxicologicalExam, kWorkCondition,
                   kHarmfulAgent, kProtectiveEquipment, kWorkAccident}) {
    // Every kind lays the worker out at offset 3, width 10, in 652-byte records. The file comes
    // from the argument, and a repeated call with the same kind and file returns the same
    // definition object.
    const RegisterDef& def = HealthRegister(kind, "R63/F632026.DAT");
    EXPECT_STREQ(def.file, "R63/F632026.DAT");
    EXPECT_EQ(def.OffsetOf(kHealthWorker), 3);
    EXPECT_EQ(def.WidthOf(kHealthWorker), 10);
    EXPECT_EQ(def.recordLength, 652);
    EXPECT_EQ(&def, &HealthRegister(kind, "R63/F632026.DAT"));
  }
  EXPECT_STREQ(HealthRegister(kWorkAccident, "R63/F632025.DAT").file, "R63/F632025.DAT");
  // The year is read from the file name, so "R63/F632025.DAT" gives 2025.
  EXPECT_EQ(HealthFileYear("R63/F632025.DAT"), 2025);
}

}  // namespace
}  // namespace tv
