#include "payroll/termination/notice_dialog.h"

#include <gtest/gtest.h>

#include "registers/worker_register.h"
#include "resources/resources.h"
#include "tests/payroll/file_bytes.h"
#include "tests/registers/record_builder.h"
#include "tests/support/headless_fixture.h"

namespace tv {
namespace {

class NoticeDialogTest : public test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    resources::RegisterDialogs();
    auto worker = [](const char* code, const char* employer) {
      return test::BuildRecord(WorkerRegister(), {{kWorkerCode, code},
                                                  {kWorkerName, "ANA"},
                                                  {kWorkerEmployer, employer},
                                                  {kWorkerAdmissionDate, "15/11/2019"},
                                                  {kWorkerContractType, "1"},
                                                  {kWorkerLeavingCause, "02"}});
    };
    test::WriteFileBytes(kWorkerFile, worker("00001", "00001") + worker("00002", "00002"));
    s_.selectedEmployer = "00001";
    s_.selectedRecord = 0;
  }

  std::string WorkerFieldText(int field) {
    const std::string bytes = test::FileBytes(kWorkerFile);
    const RegisterDef& def = WorkerRegister();
    return bytes.substr(static_cast<size_t>(def.fields[field].offset),
                        static_cast<size_t>(def.fields[field].width));
  }

  Session s_;
};

TEST_F(NoticeDialogTest, ShowsThePeriodAndWritesTheThreeFields) {
  // Five full years at the end of the 30 days: 45 days from 16/03/2025.
  Script(
      "set 100 1\nleave 100\nexpect-control 107 ANA\nexpect-control 104 15/11/2019\n"
      "choose 101 2\nset 102 15/03/2025\nleave 102\n"
      "expect-control 105 16/03/2025\nexpect-control 106 29/04/2025\n"
      "set 103 30\nleave 103\nexpect-control 106 14/04/2025\nclick 300\n");
  EXPECT_EQ(RunNoticeDialog(nullptr, s_), 1);
  EXPECT_EQ(backend_.ExitStatus(), 0) << Output();
  EXPECT_EQ(Output(), "[Aviso Prévio] Aviso prévio salvo com sucesso. -> ok\n");
  EXPECT_EQ(WorkerFieldText(kWorkerNoticeOption), "2");
  EXPECT_EQ(WorkerFieldText(kWorkerNoticeDate), "15/03/2025");
  EXPECT_EQ(WorkerFieldText(kWorkerNoticeDays).substr(0, 3), "30 ");
  EXPECT_EQ(WorkerFieldText(kWorkerContractType), "1");  // the contract type stays
}

TEST_F(NoticeDialogTest, RefusesAWorkerOfAnotherEmployer) {
  const std::string before = test::FileBytes(kWorkerFile);
  Script(
      "set 100 2\nleave 100\nexpect-control 107 \"\"\nset 102 15/03/2025\nclick 300\n"
      "answer no\nclick 2\n");
  EXPECT_EQ(RunNoticeDialog(nullptr, s_), 0);
  EXPECT_EQ(Output(),
            "[Aviso Prévio] O código do trabalhador não foi encontrado. -> ok\n"
            "[Aviso Prévio] Deseja salvar as alterações? -> no\n");
  EXPECT_EQ(test::FileBytes(kWorkerFile), before);
}

}  // namespace
}  // namespace tv
