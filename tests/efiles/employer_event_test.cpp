// S-1000: the members each kind of employer gets, every generated event
// valid against the published schema.
#include "efiles/employer_event.h"

#include "tests/efiles/schema_check.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

// Formatted inscriptions; the events carry only their digits.
const char kCnpj[] = "11.222.333/0001-81";
const char kCpf[] = "123.456.789-09";

// One employer variant: action 1 is inclusion, 2 alteration and 3 exclusion. Each case comes with
// its validity, the new validity used by an alteration, and the text expected in the event.
struct Case {
  const char* name;
  EventEmployer employer;
  EmployerEventData data;
  int action;
  Validity validity, newValidity;
  const char* expected;  // the lines from infoEmpregador on
};

// FPAS is always 515, and the PIS and EFR inscriptions default to empty. A company with workClass
// "41" gets indConstr 1, and size "1" gets indPorte S. For the public body, cooperative "9"
// becomes indCoop 3 and relief "1" becomes indDesFolha 2.
EmployerEventData Data(const char* cooperative, const char* workClass, const char* relief,
                       const char* size, const char* pis = "", const char* efr = "") {
  EmployerEventData d;
  d.cooperative = cooperative;
  d.workClass = workClass;
  d.payrollRelief = relief;
  d.fpas = "515";
  d.size = size;
  d.pisOnPayroll = pis;
  d.efrCnpj = efr;
  return d;
}

// A charity with an exemption certificate. Its dd/mm/yyyy dates come out as yyyy-mm-dd in
// dadosIsencao, and its two empty fields add no members.
EmployerEventData Charity() {
  EmployerEventData d = Data("0", "0", "0", "3");
  d.hasCertificate = true;
  d.certificate = {"1", "CEBAS 123/2020", "10/01/2020", "09/01/2026", "", "", "15/01/2020", "42"};
  return d;
}

// A company employer under key 00001; the nature decides the groups, such as 5002 for
// infoOrgInternacional.
EventEmployer Company(const char* classTrib, const char* nature) {
  return {"00001", {0, kCnpj, "", ""}, {kCnpj, nature}, classTrib};
}

const Case kCases[] = {
    // The schema requires the electronic register option for every validity.
    {"validity from 2026 on",
     Company("99", "2062"),
     Data("0", "0", "0", "3"),
     1,
     {"03/2026", ""},
     {},
     "<iniValid>2026-03</iniValid>\r\n</idePeriodo>\r\n<infoCadastro>\r\n"
     "<classTrib>99</classTrib>\r\n<indCoop>0</indCoop>\r\n<indConstr>0</indConstr>\r\n"
     "<indDesFolha>0</indDesFolha>\r\n<indOptRegEletron>1</indOptRegEletron>\r\n"
     "</infoCadastro>\r\n"},
    {"company",
     Company("99", "2062"),
     Data("0", "41", "1", "1"),
     1,
     {"01/2025", ""},
     {},
     "<infoEmpregador>\r\n<inclusao>\r\n<idePeriodo>\r\n<iniValid>2025-01</iniValid>\r\n"
     "</idePeriodo>\r\n<infoCadastro>\r\n<classTrib>99</classTrib>\r\n<indCoop>0</indCoop>\r\n"
     "<indConstr>1</indConstr>\r\n<indDesFolha>1</indDesFolha>\r\n<indPorte>S</indPorte>\r\n"
     "<indOptRegEletron>1</indOptRegEletron>\r\n</infoCadastro>\r\n</inclusao>\r\n"
     "</infoEmpregador>\r\n"},
    {"public body",
     Company("85", "1031"),
     Data("9", "0", "1", "3", "1", "00394460000141"),
     1,
     {"01/2024", "12/2025"},
     {},
     "<infoCadastro>\r\n<classTrib>85</classTrib>\r\n<indCoop>3</indCoop>\r\n"
     "<indConstr>0</indConstr>\r\n<indDesFolha>2</indDesFolha>\r\n"
     "<indOptRegEletron>1</indOptRegEletron>\r\n<cnpjEFR>00394460000141</cnpjEFR>\r\n"
     "<indTribFolhaPisPasep>S</indTribFolhaPisPasep>\r\n</infoCadastro>\r\n"},
    {"person",
     {"00002", {0, kCpf, "", ""}, {kCpf, ""}, "21"},
     Data("", "", "0", "1"),
     1,
     {"03/2025", ""},
     {},
     "<infoCadastro>\r\n<classTrib>21</classTrib>\r\n<indDesFolha>0</indDesFolha>\r\n"
     "<indOptRegEletron>1</indOptRegEletron>\r\n</infoCadastro>\r\n"},
    {"charity",
     Company("80", "3999"),
     Charity(),
     1,
     {"01/2025", ""},
     {},
     "<dadosIsencao>\r\n<ideMinLei>1</ideMinLei>\r\n<nrCertif>CEBAS 123/2020</nrCertif>\r\n"
     "<dtEmisCertif>2020-01-10</dtEmisCertif>\r\n<dtVencCertif>2026-01-09</dtVencCertif>\r\n"
     "<dtDou>2020-01-15</dtDou>\r\n<pagDou>42</pagDou>\r\n</dadosIsencao>\r\n"},
    {"international",
     Company("99", "5002"),
     Data("0", "0", "0", "3"),
     1,
     {"01/2025", ""},
     {},
     "<infoOrgInternacional>\r\n<indAcordoIsenMulta>0</indAcordoIsenMulta>\r\n"
     "</infoOrgInternacional>\r\n</infoCadastro>\r\n"},
    {"alteration",
     Company("99", "2062"),
     Data("0", "0", "0", "3"),
     2,
     {"01/2025", ""},
     {"02/2025", ""},
     "</infoCadastro>\r\n<novaValidade>\r\n<iniValid>2025-02</iniValid>\r\n</novaValidade>\r\n"
     "</alteracao>\r\n"},
    {"exclusion",
     Company("99", "2062"),
     Data("0", "0", "0", "3"),
     3,
     {"01/2025", "06/2025"},
     {},
     "<exclusao>\r\n<idePeriodo>\r\n<iniValid>2025-01</iniValid>\r\n<fimValid>2025-06</fimValid>"
     "\r\n</idePeriodo>\r\n</exclusao>\r\n"},
};

class EmployerEventTest : public test::XmlTest {};

TEST_F(EmployerEventTest, EachKindOfEmployerGetsItsMembersAndValidates) {
  const std::string schema = test::EsocialSchemaFolder() + "/v_S_01_03_00/evtInfoEmpregador.xsd";
  for (const Case& c : kCases) {
    LotState lot;
    // Each case gets a fresh run in the test folder, so its single event lands in 1.xml when the
    // lot closes.
    ASSERT_TRUE(StartLots(nullptr, lot, Folder(), {{13, 12, 2026}, {4, 50, 7, 0}}));
    EventChoices choices;
    choices.environment = 2;
    choices.tableAction = c.action;
    choices.validity = c.validity;
    choices.newValidity = c.newValidity;
    // The file text can be searched before the lot is closed.
    WriteS1000(nullptr, lot, c.employer, {"1", {}}, c.data, choices);
    EXPECT_NE(lot.file.Text().find(c.expected), std::string::npos) << c.name << "\n"
                                                                   << lot.file.Text();
    ASSERT_TRUE(CloseLot(nullptr, lot, false));
    // A placeholder signature is inserted so the event can be checked against its schema.
    auto events = test::LotEventsWithPlaceholderSignature(test::ReadFileBytes(Folder() + "/1.xml"));
    ASSERT_EQ(events.size(), 1u) << c.name;
    EXPECT_EQ(test::SchemaErrors(events[0], schema), std::vector<std::string>()) << c.name;
    // The lot keeps the item code, and the validity start as day 01 of the given month.
    EXPECT_EQ(lot.itemCode, c.employer.code);
    EXPECT_EQ(lot.validityStart, "01/" + std::string(c.validity.start));
  }
  EXPECT_FALSE(IsXmlError());
  EXPECT_EQ(Output(), "");
}

// An end month of 02/2024 closes on the 29th because 2024 is a leap year; an empty end stays
// empty.
TEST_F(EmployerEventTest, ValidityEndsOnTheLastDayOfItsMonth) {
  LotState lot;
  SetEventItem(lot, "00001", "0", "", {"02/2024", "02/2024"});
  EXPECT_EQ(lot.validityStart, "01/02/2024");
  EXPECT_EQ(lot.validityEnd, "29/02/2024");
  SetEventItem(lot, "00001", "0", "", {"03/2025", ""});
  EXPECT_EQ(lot.validityEnd, "");
}

// No StartLots was called, so nothing is written and the sequence stays at 0.
TEST_F(EmployerEventTest, NothingWithoutAnOpenLot) {
  LotState lot;
  WriteS1000(nullptr, lot, Company("99", "2062"), {"1", {}}, Data("0", "0", "0", "3"), {});
  EXPECT_EQ(lot.file.Text(), "");
  EXPECT_EQ(lot.sequence, 0);
}

}  // namespace
}  // namespace tv
