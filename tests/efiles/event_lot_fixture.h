#pragma once
// Fixture of the event writer tests: a run started in the working folder
// for a company employer that transmits itself, and the check of every
// event of a lot file against its published schema.
#include <string>
#include <vector>

#include "efiles/employer_process.h"
#include "efiles/event_envelope.h"
#include "tests/efiles/schema_check.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv::test {

constexpr char kCompanyCnpj[] = "11.222.333/0001-81";

// A process of the employer with the fields the table events read most.
inline EmployerProcess Process(int usage, const std::string& type, const std::string& number,
                               const std::string& suspension = "", const std::string& extent = "",
                               const std::string& otherEntities = "") {
  EmployerProcess p;
  p.usage = usage;
  p.type = type;
  p.number = number;
  p.suspension = suspension;
  p.extent = extent;
  p.otherEntities = otherEntities;
  return p;
}

class EventLotTest : public XmlTest {
 protected:
  void SetUp() override {
    XmlTest::SetUp();
    ASSERT_TRUE(StartLots(nullptr, lot_, Folder(), {{13, 12, 2026}, {4, 50, 7, 0}}));
    choices_.environment = 2;
    choices_.year = 2025;
    choices_.month = 1;
    choices_.validity = {"01/2025", ""};
  }
  // Closes the run's lot and checks each event of lot file `number` against
  // the schema of `element`.
  void ExpectValidEvents(const std::string& element, int number = 1) {
    ASSERT_TRUE(CloseLot(nullptr, lot_, false));
    auto events = LotEventsWithPlaceholderSignature(
        ReadFileBytes(Folder() + "/" + std::to_string(number) + ".xml"));
    ASSERT_FALSE(events.empty());
    const std::string schema = EsocialSchemaFolder() + "/v_S_01_03_00/" + element + ".xsd";
    for (const std::string& event : events)
      EXPECT_EQ(SchemaErrors(event, schema), std::vector<std::string>()) << event;
  }
  bool Contains(const std::string& lines) const {
    return lot_.file.Text().find(lines) != std::string::npos;
  }

  LotState lot_;
  EventEmployer employer_{"00001", {0, kCompanyCnpj, "", ""}, {kCompanyCnpj, "2062"}, "99"};
  Transmitter transmitter_{"1", {}};
  EventChoices choices_;
};

}  // namespace tv::test
