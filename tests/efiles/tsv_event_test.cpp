// S-2300, S-2306 and S-2399: a director (721) with his fees and an intern
// (901) with the internship, their change and end; an internship without
// its planned end or of a nature outside the table refused naming the
// worker; every event valid.
#include "efiles/tsv_event.h"

#include "tests/efiles/event_lot_fixture.h"

namespace tv {
namespace {

// Fixture for the TSV events. The director and the intern go through the same writers with
// different categories.
class TsvEventTest : public test::EventLotTest {
 protected:
  // Director: category 721, no registration number, one dependant. leavingDate is used only by
  // S-2399.
  static TsvEventData Director() {
    TsvEventData t;
    AdmissionEventData& a = t.person;
    a.worker = {"00011", "CARLOS DIRETOR", "529.982.247-25", "721", ""};
    a.sex = "M";
    a.race = "1";
    a.education = "09";
    a.birthDate = "01/01/1970";
    a.nationality = "1";
    a.admissionDate = "01/02/2025";
    a.salaryUnit = "1";
    a.salary = 9000;
    a.dependants = {{"03", "ANA", "01/01/2020", "", "F", "1", "1", "0"}};
    t.leavingDate = "31/03/2025";
    return t;
  }
  // The intern is made from the director. Worker and category become 901, salaryUnit is cleared,
  // dependants are dropped and the internship is filled; the aggregate's order follows the tags
  // checked in the test.
  static TsvEventData Intern() {
    TsvEventData t = Director();
    t.person.worker = {"00012", "BIA ESTAGIARIA", "111.444.777-35", "901", ""};
    t.person.salaryUnit = "";
    t.person.dependants.clear();
    t.internship = {"O",           "4", "Contabilidade", "", "31/12/2025", test::kCompanyCnpj,
                    "",            "11.444.777/0001-61", "529.982.247-25"};
    return t;
  }
};

TEST_F(TsvEventTest, DirectorAndInternStartChangeAndEnd) {
  WriteS2300(nullptr, lot_, employer_, transmitter_, Director(), choices_);
  EXPECT_TRUE(Contains(
      "<paisNac>105</paisNac>\r\n</nascimento>\r\n<dependente>\r\n<tpDep>03</tpDep>\r\n"
      "<nmDep>ANA</nmDep>\r\n<dtNascto>2020-01-01</dtNascto>\r\n<depIRRF>S</depIRRF>\r\n"));
  // salaryUnit "1" comes out as undSalFixo 5, and the salary 9000 as 9000.00.
  EXPECT_TRUE(Contains(
      "<infoTSVInicio>\r\n<cadIni>N</cadIni>\r\n<codCateg>721</codCateg>\r\n"
      "<dtInicio>2025-02-01</dtInicio>\r\n<infoComplementares>\r\n<remuneracao>\r\n"
      "<vrSalFx>9000.00</vrSalFx>\r\n<undSalFixo>5</undSalFixo>\r\n</remuneracao>\r\n"
      "</infoComplementares>\r\n</infoTSVInicio>"));
  WriteS2300(nullptr, lot_, employer_, transmitter_, Intern(), choices_);
  // With salaryUnit empty, infoComplementares goes straight to infoEstagiario, with no
  // remuneracao. CNPJs and the supervisor's CPF lose their punctuation.
  EXPECT_TRUE(Contains(
      "<codCateg>901</codCateg>\r\n<dtInicio>2025-02-01</dtInicio>\r\n<infoComplementares>\r\n"
      "<infoEstagiario>\r\n<natEstagio>O</natEstagio>\r\n<nivEstagio>4</nivEstagio>\r\n"
      "<areaAtuacao>Contabilidade</areaAtuacao>\r\n<dtPrevTerm>2025-12-31</dtPrevTerm>\r\n"
      "<instEnsino>\r\n<cnpjInstEnsino>11222333000181</cnpjInstEnsino>\r\n</instEnsino>\r\n"
      "<ageIntegracao>\r\n<cnpjAgntInteg>11444777000161</cnpjAgntInteg>\r\n"
      "</ageIntegracao>\r\n<supervisorEstagio>\r\n<cpfSupervisor>52998224725</cpfSupervisor>"));
  WriteS2306(nullptr, lot_, employer_, transmitter_, Intern(), "01/06/2025", choices_);
  EXPECT_TRUE(Contains(
      "<ideTrabSemVinculo>\r\n<cpfTrab>11144477735</cpfTrab>\r\n<codCateg>901</codCateg>\r\n"
      "</ideTrabSemVinculo>\r\n<infoTSVAlteracao>\r\n<dtAlteracao>2025-06-01</dtAlteracao>\r\n"
      "<infoComplementares>\r\n<infoEstagiario>"));
  WriteS2399(nullptr, lot_, employer_, transmitter_, Director(), choices_);
  // The director's leavingDate 31/03/2025 becomes dtTerm 2025-03-31.
  EXPECT_TRUE(Contains("</ideTrabSemVinculo>\r\n<infoTSVTermino>\r\n<dtTerm>2025-03-31</dtTerm>"
                       "\r\n</infoTSVTermino>"));
  ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  // The four events are read back in writing order, each with a placeholder signature, and
  // validated against the schema its position names.
  auto events = test::LotEventsWithPlaceholderSignature(test::ReadFileBytes(Folder() + "/1.xml"));
  const char* elements[] = {"evtTSVInicio", "evtTSVInicio", "evtTSVAltContr", "evtTSVTermino"};
  ASSERT_EQ(events.size(), std::size(elements));
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(test::SchemaErrors(events[i], test::EsocialSchemaFolder() + "/v_S_01_03_00/" +
                                                elements[i] + ".xsd"),
              std::vector<std::string>())
        << events[i];
  EXPECT_EQ(Output(), "");
}

// The intern is spoiled in one field at a time. The same message must come from S-2300 and from
// S-2306, so both writers apply the same internship checks.
TEST_F(TsvEventTest, InternshipOutsideTheTablesOrWithoutItsEndIsRefused) {
  const std::pair<void (*)(InternshipData&), const char*> cases[] = {
      {[](InternshipData& i) { i.nature = "X"; },
       "O trabalhador 00012 - BIA ESTAGIARIA tem a natureza do estágio \"X\", fora da tabela do "
       "eSocial."},
      {[](InternshipData& i) { i.level = "5"; },
       "O trabalhador 00012 - BIA ESTAGIARIA tem o nível do estágio \"5\", fora da tabela do "
       "eSocial."},
      {[](InternshipData& i) { i.end = ""; },
       "O trabalhador 00012 - BIA ESTAGIARIA não tem o término previsto do estágio."},
  };
  for (const auto& [spoil, message] : cases) {
    TsvEventData t = Intern();
    spoil(t.internship);
    SetXmlError(false);
    WriteS2300(nullptr, lot_, employer_, transmitter_, t, choices_);
    EXPECT_EQ(LastBoxText(), message);
    SetXmlError(false);
    WriteS2306(nullptr, lot_, employer_, transmitter_, t, "01/06/2025", choices_);
    EXPECT_EQ(LastBoxText(), message);
  }
  // Three cases times two writers give six message boxes. The sequence of 0 shows that no refused
  // event entered the lot.
  EXPECT_EQ(Boxes().size(), 6u);
  EXPECT_EQ(lot_.sequence, 0);
}

}  // namespace
}  // namespace tv
