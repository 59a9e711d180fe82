// Every kind of event the program writes, signed with a throwaway
// certificate, is valid against its published schema with its real
// signature, and the signature checks; the lot check reports the lines of
// the errors it finds.
#include <gtest/gtest.h>

#include "efiles/admission_event.h"
#include "efiles/contract_event.h"
#include "efiles/employer_event.h"
#include "efiles/establishment_event.h"
#include "efiles/exposure_event.h"
#include "efiles/health_event.h"
#include "efiles/leave_event.h"
#include "efiles/lotation_event.h"
#include "efiles/pay_item_event.h"
#include "efiles/payroll_event.h"
#include "efiles/period_event.h"
#include "efiles/personal_data_event.h"
#include "efiles/process_event.h"
#include "efiles/schema_check.h"
#include "efiles/termination_event.h"
#include "efiles/toxicological_event.h"
#include "efiles/tsv_event.h"
#include "platform/xmlsig/xml_signer.h"
#include "tests/efiles/event_lot_fixture.h"
#include "tests/platform/xmlsig/test_certificate.h"

namespace tv {
namespace {

// Fixture over EventLotTest whose helper fills the fixture's lot_ with one event of each kind, so
// both tests below start from the same lot.
class SignedEventsTest : public test::EventLotTest {
 protected:
  // Writes 21 events into lot_, each with the fixture's employer_, transmitter_ and choices_. The
  // order of these calls is the order of events in the lot, and the first test pairs event i with
  // elements[i]. A writer added, removed or moved here must be mirrored in that array, or the size
  // check or the schema checks fail.
  void WriteOneOfEachKind() {
    EmployerEventData employer;
    employer.payrollRelief = "0";
    WriteS1000(nullptr, lot_, employer_, transmitter_, employer, choices_);
    WriteS1005(nullptr, lot_, employer_, transmitter_, {"4711302", "2", "1,0000", "0", "0", ""}, {},
               choices_);
    // This description holds an accent, '&', '<' and '>'. The first test finds it in events[2] as
    // "Salario   adicionais  noturno": the accent is dropped, '&' and '<' become spaces, and '>'
    // does not survive.
    WriteS1010(nullptr, lot_, employer_, transmitter_,
               {"001", "Salário & adicionais <noturno>", "1", "11", "11", "11", "1000"}, {},
               choices_);
    WriteS1020(nullptr, lot_, employer_, transmitter_,
               {"00001", "01", "", {}, "515", "0115", "", ""}, {}, choices_);
    EmployerProcess process;
    process.type = "1";
    process.number = "12345678901234567";
    process.matter = "7";
    WriteS1070(nullptr, lot_, employer_, transmitter_, process, choices_);
    // Two period events. By their places in elements, the call with an empty list and false gives
    // evtReabreEvPer, and the call with {1} and true gives evtFechaEvPer.
    WritePeriodEvent(nullptr, lot_, employer_, transmitter_, choices_, false, {}, false);
    WritePeriodEvent(nullptr, lot_, employer_, transmitter_, choices_, false, {1}, true);
    LeaveEventData vacation;
    vacation.source = LeaveSource::Vacation;
    // Later events copy this worker, so the same person runs through leave, health, exposure,
    // admission, termination and payroll.
    vacation.worker = {"00007", "MARIA", "529.982.247-25", "103", "000123"};
    vacation.start = "20/07/2025";
    vacation.end = "18/08/2025";
    vacation.acquisitionStart = "01/02/2024";
    vacation.acquisitionEnd = "31/01/2025";
    WriteS2230(nullptr, lot_, employer_, transmitter_, vacation, {}, choices_);
    HealthCertificateData aso;
    aso.worker = vacation.worker;
    aso.date = "10/03/2025";
    aso.type = "0";
    aso.doctor = "DRA. ANA";
    aso.exams = {{"08/03/2025", "0295", "", "", ""}};
    WriteS2220(nullptr, lot_, employer_, transmitter_, aso, choices_);
    // Exposure is built with empty agent lists. One agent is then added, so it is written with its
    // code.
    ExposureEventData exposure{vacation.worker, "000001", 2025, "01/03/2025", "1", "Produção", "1",
                               test::kCompanyCnpj, "Prensa", "111.444.777-35", {}, {}};
    exposure.agents.emplace_back();
    exposure.agents[0].code = "09.01.001";
    WriteS2240(nullptr, lot_, employer_, transmitter_, exposure, choices_);
    WriteS2221(nullptr, lot_, employer_, transmitter_,
               {vacation.worker, "000001", 2025, "05/03/2025", test::kCompanyCnpj, "AB123456789",
                "DR. PAULO", "", ""},
               choices_);
    AdmissionEventData admission;
    admission.worker = vacation.worker;
    admission.sex = "F";
    admission.race = "2";
    admission.education = "09";
    admission.birthDate = "01/01/1990";
    admission.nationality = "1";
    admission.admissionDate = "02/01/2025";
    admission.salaryUnit = "1";
    admission.salary = 1500;
    admission.unionCnpj = test::kCompanyCnpj;
    admission.dependants = {{"03", "ANA", "01/01/2020", "", "F", "1", "1", "0"}};
    WriteS2190(nullptr, lot_, employer_, transmitter_, admission, choices_);
    WriteS2200(nullptr, lot_, employer_, transmitter_, admission, choices_);
    WriteS2205(nullptr, lot_, employer_, transmitter_, admission, "01/06/2025", choices_);
    WriteS2206(nullptr, lot_, employer_, transmitter_, admission, "01/06/2025", choices_);
    // The TSV data starts from a copy of the admission data. Setting category 901 on that copy
    // changes only the TSV events; the admission events above were already written with 103.
    TsvEventData intern{admission, {}, "30/06/2025"};
    intern.internship.nature = "N";
    intern.internship.end = "31/12/2025";
    intern.internship.school = test::kCompanyCnpj;
    intern.person.worker.category = "901";
    WriteS2300(nullptr, lot_, employer_, transmitter_, intern, choices_);
    WriteS2306(nullptr, lot_, employer_, transmitter_, intern, "01/06/2025", choices_);
    WriteS2399(nullptr, lot_, employer_, transmitter_, intern, choices_);
    TerminationEventData termination;
    termination.worker = vacation.worker;
    termination.cause = "02";
    termination.leavingDate = "01/03/2025";
    termination.noticeEnd = "31/03/2025";
    termination.lotation = "00001";
    termination.receiptId = "202503-0";
    termination.entries = {{"405", 30, 1500, "1000"}};
    WriteS2299(nullptr, lot_, employer_, transmitter_, termination, choices_);
    // One receipt fills both lists of the payroll data, so S-1200 and S-1210 are written from the
    // same amounts.
    PayrollReceipt receipt{"202501-0", {1, 1, 2025}, {5, 1, 2025},
                           false,      1500,         {{"001", 30, 1500, "1000"}}};
    PayrollEventData payroll{vacation.worker, "00001", {receipt}, {receipt}};
    // Value-initialised counts are given to both payroll writers.
    PeriodCounts counts{};
    WriteS1200(nullptr, lot_, employer_, transmitter_, payroll, choices_, counts);
    WriteS1210(nullptr, lot_, employer_, transmitter_, payroll, choices_, counts);
  }
};

TEST_F(SignedEventsTest, EveryEventSignedIsValidAndChecks) {
  WriteOneOfEachKind();
  // An XML error raised by any writer fails here, before the lot is closed, and the fixture's
  // output is printed.
  ASSERT_FALSE(IsXmlError()) << Output();
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  test::TestCertificate certificate;
  // A throwaway key and certificate are written into the test folder. The signer reads them from
  // there, and the verification below reads the same certificate.
  ASSERT_TRUE(test::MakeTestCertificate(Folder(), certificate));
  std::string error;
  auto signer = xmlsig::Signer::FromPemFiles(certificate.key, certificate.certificate, error);
  ASSERT_TRUE(signer) << error;
  const char* elements[] = {
      "evtInfoEmpregador", "evtTabEstab",     "evtTabRubrica",    "evtTabLotacao",  "evtTabProcesso",
      "evtReabreEvPer",    "evtFechaEvPer",   "evtAfastTemp",     "evtMonit",       "evtExpRisco",
      "evtToxic",          "evtAdmPrelim",    "evtAdmissao",      "evtAltCadastral", "evtAltContratual",
      "evtTSVInicio",      "evtTSVAltContr",  "evtTSVTermino",    "evtDeslig",      "evtRemun",
      "evtPgtos"};
  // The closed lot 1.xml is split back into its event documents. There must be exactly as many
  // documents as names in elements.
  auto events = LotEventDocuments(test::ReadFileBytes(Folder() + "/1.xml"), false);
  ASSERT_EQ(events.size(), std::size(elements));
  for (size_t i = 0; i < events.size(); ++i) {
    std::string signedEvent;
    // Each event is signed on its own. The signed text is then checked against the v_S_01_03_00
    // schema named by elements[i], and its signature is checked against the same certificate.
    ASSERT_TRUE(signer->Sign(events[i], signedEvent, error)) << error;
    EXPECT_EQ(test::SchemaErrors(signedEvent, test::EsocialSchemaFolder() + "/v_S_01_03_00/" +
                                                  elements[i] + ".xsd"),
              std::vector<std::string>())
        << signedEvent;
    EXPECT_TRUE(xmlsig::VerifySignature(signedEvent, certificate.certificate, error)) << error;
  }
  // events[2] is the S-1010 document, taken before signing.
  EXPECT_NE(events[2].find("<dscRubr>Salario   adicionais  noturno</dscRubr>"), std::string::npos);
}

TEST_F(SignedEventsTest, LotCheckGivesTheLinesOfItsErrors) {
  WriteOneOfEachKind();
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  std::string lot = test::ReadFileBytes(Folder() + "/1.xml");
  // The untouched lot gives no errors, so the single error below can only come from the edit.
  EXPECT_TRUE(CheckEsocialLot(lot).empty());
  // A pay item nature of three digits, as an edited file could hold it.
  size_t at = lot.find("<natRubr>1000</natRubr>");
  ASSERT_NE(at, std::string::npos);
  // 23 is the length of "<natRubr>1000</natRubr>" (9 + 4 + 10). Only the first occurrence, at
  // position at, is replaced.
  lot.replace(at, 23, "<natRubr>100</natRubr>");
  int line = 1;
  // Counts the newlines before the element to get its 1-based line. For example, with two newlines
  // before at, line is 3.
  for (size_t i = 0; i < at; ++i) line += lot[i] == '\n';
  auto errors = CheckEsocialLot(lot);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, line);
  EXPECT_NE(errors[0].message.find("natRubr"), std::string::npos) << errors[0].message;
  // Cutting the lot from "</eventos>" to its end leaves it unclosed. The first error reported then
  // lies past the natRubr line, so broken structure is also reported with a line.
  lot.erase(lot.find("</eventos>"));
  errors = CheckEsocialLot(lot);
  ASSERT_FALSE(errors.empty());
  EXPECT_GT(errors[0].line, line);
}

}  // namespace
}  // namespace tv
