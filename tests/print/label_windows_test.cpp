// The label windows list the employers or the selected employer's workers
// and print the chosen lines.
#include <gtest/gtest.h>

#include "print/forms/label_windows.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "tests/payroll/file_bytes.h"
#include "tests/print/print_fixture.h"
#include "tests/registers/record_builder.h"

namespace tv::test {
namespace {

class LabelWindows : public PrintTest {
 protected:
  // One employer, 001, and three workers, two of them of 001. The numbered fields carry the
  // street, number, city, state and admission date that the labels print.
  void SetUp() override {
    PrintTest::SetUp();
    auto worker = [](const char* code, const char* name, const char* employer) {
      return BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                            {kWorkerName, name},
                                            {kWorkerEmployer, employer},
                                            {3, "Rua B"},
                                            {4, "7"},
                                            {9, "Olinda"},
                                            {10, "PE"},
                                            {68, "02/01/2024"}});
    };
    WriteFileBytes(kEmployerFile,
                   BuildRecord(EmployerRegister(), {{kEmployerCode, "001"},
                                                    {kEmployerName, "Padaria"},
                                                    {kEmployerDocument, "11.222.333/0001-81"}}));
    WriteFileBytes(kWorkerFile, worker("00001", "Ana", "001") + worker("00002", "Bia", "002") +
                                    worker("00003", "Caio", "001"));
    s_.selectedEmployer = "001";
    s_.selectedRecord = 0;
    s_.workingDate = {15, 3, 2025};
  }
  std::vector<std::string> Printed() {
    std::vector<std::string> texts;
    // Only the texts of the last document the driver recorded are returned.
    for (const gdi::RecordedText& t : driver_->documents.back()->texts) texts.push_back(t.text);
    return texts;
  }
  Session s_;
};

TEST_F(LabelWindows, AddressLabelsOfTheChosenWorkersWithAtLeastOneCopy) {
  s_.dialogMode = kWorkerAddressLabels;
  // The script picks Caio in list 400, sets the copies in control 104 to 0 and prints with 330.
  // The window must then have raised control 104 to 1 before control 2 is clicked.
  Script("choose 400 Caio\nset 104 0\nclick 330\n"
         "expect-control 104 1\nclick 2\n");
  RunAddressLabelWindow(nullptr, s_);
  ASSERT_EQ(driver_->documents.size(), 1u) << Output();
  // An address label prints the name, the street with its number, and the city with its state.
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Caio", "Rua B 7", "Olinda - PE"}));
}

TEST_F(LabelWindows, TimeCardLabelsCarryTheCompetenceOfTheWindow) {
  // The competence typed in control 102 is printed instead of the working date's 03/2025.
  Script("choose 400 Ana\nset 102 04/2025\nclick 330\nclick 2\n");
  RunTimeCardLabelWindow(nullptr, s_);
  ASSERT_EQ(driver_->documents.size(), 1u) << Output();
  // No job title was written, so its line stays empty, and the last line shows the admission date.
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Padaria", "11.222.333/0001-81 - Comp: 04/2025",
                                                 "Ana", "", "Admissão: 02/01/2024"}));
}

// The first run chooses nothing, and the second has no employer selected. Each run ends in its own
// message, in that order, and nothing is printed.
TEST_F(LabelWindows, NothingChosenOrNoEmployerSelectedPrintsNothing) {
  Script("click 330\nclick 2\n");
  RunTimeCardLabelWindow(nullptr, s_);
  s_.selectedEmployer.clear();
  RunTimeCardLabelWindow(nullptr, s_);
  EXPECT_TRUE(driver_->documents.empty());
  EXPECT_EQ(Output(),
            "[Etiquetas] Nenhum item selecionado. -> ok\n"
            "[Tirvano] É preciso selecionar um empregador. -> ok\n");
}

}  // namespace
}  // namespace tv::test
