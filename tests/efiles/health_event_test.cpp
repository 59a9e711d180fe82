// S-2220: a periodic certificate with two exams and the coordinator of the
// health programme; a certificate without exams, doctor or procedure, or
// with a code outside its list, refused naming the worker; the event valid.
#include "efiles/health_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Fixture built on the event-lot fixture; each test writes into lot_ using the employer_,
// transmitter_ and choices_ it provides.
class HealthEventTest : public test::EventLotTest {
 protected:
  // Returns a fresh certificate on each call, so each refusal case spoils its own copy. The
  // coordinator fields end up in respMonit after the aso group, with the CPF stripped to digits.
  static HealthCertificateData Periodic() {
    HealthCertificateData c;
    c.worker = {"00007", "MARIA DA SILVA", "529.982.247-25", "101", "000123"};
    c.number = "000001";
    c.year = 2025;
    c.date = "10/03/2025";
    c.type = "1";
    c.result = "1";
    c.doctor = "DRA. ANA";
    c.doctorCrm = "12345";
    c.doctorUf = "SP";
    c.coordinatorCpf = "111.444.777-35";
    c.coordinator = "DR. PAULO";
    c.coordinatorCrm = "54321";
    c.coordinatorUf = "SP";
    // Exam fields are date, procedure, note, order and result. Procedure "295" is written
    // zero-padded as 0295; an empty note leaves out obsProc, and an empty order or result leaves
    // out ordExame or indResult, as the second exam shows.
    c.exams = {{"08/03/2025", "295", "", "2", "1"}, {"09/03/2025", "0693", "Audiometria", "", ""}};
    return c;
  }
};

TEST_F(HealthEventTest, PeriodicCertificateWithItsExams) {
  WriteS2220(nullptr, lot_, employer_, transmitter_, Periodic(), choices_);
  EXPECT_TRUE(Contains(
      "<exMedOcup>\r\n<tpExameOcup>1</tpExameOcup>\r\n<aso>\r\n<dtAso>2025-03-10</dtAso>\r\n"
      "<resAso>1</resAso>\r\n<exame>\r\n<dtExm>2025-03-08</dtExm>\r\n"
      "<procRealizado>0295</procRealizado>\r\n<ordExame>2</ordExame>\r\n"
      "<indResult>1</indResult>\r\n</exame>\r\n<exame>\r\n<dtExm>2025-03-09</dtExm>\r\n"
      "<procRealizado>0693</procRealizado>\r\n<obsProc>Audiometria</obsProc>\r\n</exame>\r\n"
      "<medico>\r\n<nmMed>DRA. ANA</nmMed>\r\n<nrCRM>12345</nrCRM>\r\n<ufCRM>SP</ufCRM>\r\n"
      "</medico>\r\n</aso>\r\n<respMonit>\r\n<cpfResp>11144477735</cpfResp>\r\n"
      "<nmResp>DR. PAULO</nmResp>\r\n<nrCRM>54321</nrCRM>\r\n<ufCRM>SP</ufCRM>\r\n"
      "</respMonit>\r\n</exMedOcup>"));
  // The lot must pass validation for evtMonit, and no message may have been printed.
  ExpectValidEvents("evtMonit");
  EXPECT_EQ(Output(), "");
}

TEST_F(HealthEventTest, CertificateTheLayoutCannotTakeIsRefused) {
  // Each case pairs a change that spoils a valid certificate with the tail of the refusal text
  // that follows the worker's key and name.
  const std::pair<void (*)(HealthCertificateData&), const char*> cases[] = {
      {[](HealthCertificateData& c) { c.type = "7"; },
       "tem o tipo do exame ocupacional \"7\", fora da tabela do eSocial."},
      {[](HealthCertificateData& c) { c.exams[0].result = "5"; },
       "tem o resultado do exame \"5\", fora da tabela do eSocial."},
      {[](HealthCertificateData& c) { c.exams.clear(); }, "tem o ASO de 10/03/2025 sem exames."},
      {[](HealthCertificateData& c) { c.doctor = ""; },
       "tem o ASO de 10/03/2025 sem o nome do médico."},
      {[](HealthCertificateData& c) { c.exams[1].procedure = ""; },
       "tem o ASO de 10/03/2025 com exame sem procedimento."},
  };
  for (const auto& [spoil, message] : cases) {
    HealthCertificateData c = Periodic();
    spoil(c);
    // Clears the error flag left by the previous case, so each refusal is observed on its own.
    SetXmlError(false);
    WriteS2220(nullptr, lot_, employer_, transmitter_, c, choices_);
    EXPECT_EQ(LastBoxText(), "O trabalhador 00007 - MARIA DA SILVA " + std::string(message));
  }
  // None of the refused certificates advanced the lot's sequence.
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
