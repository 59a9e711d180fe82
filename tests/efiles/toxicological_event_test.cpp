// S-2221: a driver's toxicological exam, and an exam without laboratory,
// with a malformed code or without doctor refused naming the worker; the
// event valid.
#include "efiles/toxicological_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Fixture for S-2221. Exam() holds the worker, then the exam's fields in the order the writer's
// output shows them.
class ToxicologicalEventTest : public test::EventLotTest {
 protected:
  static ToxicologicalExamData Exam() {
    return {{"00007", "MARIA DA SILVA", "529.982.247-25", "101", "000123"},
            "000001",
            2025,
            "05/03/2025",
            test::kCompanyCnpj,
            "AB123456789",
            "DR. PAULO",
            "54321",
            "SP"};
  }
};

TEST_F(ToxicologicalEventTest, ExamOfADriver) {
  WriteS2221(nullptr, lot_, employer_, transmitter_, Exam(), choices_);
  EXPECT_TRUE(Contains(
      "<matricula>000123</matricula>\r\n</ideVinculo>\r\n<toxicologico>\r\n"
      "<dtExame>2025-03-05</dtExame>\r\n<cnpjLab>11222333000181</cnpjLab>\r\n"
      "<codSeqExame>AB123456789</codSeqExame>\r\n<nmMed>DR. PAULO</nmMed>\r\n"
      "<nrCRM>54321</nrCRM>\r\n<ufCRM>SP</ufCRM>\r\n</toxicologico>"));
  ExpectValidEvents("evtToxic");
  EXPECT_EQ(Output(), "");
}

// Each case spoils one field of a fresh Exam(). The XML error flag is cleared before each write,
// so every refusal is seen on its own.
TEST_F(ToxicologicalEventTest, ExamTheLayoutCannotTakeIsRefused) {
  const std::pair<void (*)(ToxicologicalExamData&), const char*> cases[] = {
      {[](ToxicologicalExamData& x) { x.laboratory = ""; }, "sem CNPJ do laboratório."},
      {[](ToxicologicalExamData& x) { x.code = "A1234567890"; },
       "com o código \"A1234567890\" inválido."},
      {[](ToxicologicalExamData& x) { x.doctor = ""; }, "sem o nome do médico."},
  };
  for (const auto& [spoil, message] : cases) {
    ToxicologicalExamData x = Exam();
    spoil(x);
    SetXmlError(false);
    WriteS2221(nullptr, lot_, employer_, transmitter_, x, choices_);
    // The refusal names the worker's code and name and gives the exam date in dd/mm/yyyy, followed
    // by the case's reason.
    EXPECT_EQ(LastBoxText(), "O trabalhador 00007 - MARIA DA SILVA tem o exame toxicológico de "
                             "05/03/2025 " + std::string(message));
  }
  // After all three refusals nothing has entered the lot.
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
