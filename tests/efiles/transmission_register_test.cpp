// The result window's register update: accepted lots appended with their
// events, refused lots and lots whose every event was refused left out,
// Ids matched without regard to case, and a later query rewriting the
// return of the records in place.
#include "efiles/transmission_register.h"

#include <gtest/gtest.h>

#include "efiles/send_lots.h"
#include "postmod/return_line.h"
#include "tests/efiles/xml_test_fixture.h"

namespace tv {
namespace {

using ws::ReturnKind;

// Fixture that builds a run's list of lot and event lines and feeds it return lines as the
// transmission service would.
class TransmissionRegisterTest : public test::XmlTest {
 protected:
  // Each line is appended under the current lot_. Lines are therefore indexed in call order: the
  // lot first, then its events.
  void AddLot(int number) {
    lot_.lotNumber = number;
    run_.lines.push_back(RunListLine(run_.context, lot_, "", "", 0));
  }
  void AddEvent(const std::string& id) {
    lot_.itemCode = "00001";
    run_.lines.push_back(RunListLine(run_.context, lot_, "S-1010", id, 1));
  }
  // Date and time are fixed, so the return lines differ only in kind, lot, Id, code and number.
  static std::string Result(ReturnKind kind, const std::string& lot, const std::string& id,
                            const std::string& code, const std::string& number) {
    ws::ReturnLine r;
    r.kind = kind;
    r.lot = lot;
    r.eventId = id;
    r.date = "13/12/2026";
    r.time = "10:00:00";
    r.code = code;
    r.number = number;
    return ws::FormatReturnLine(r);
  }

  void SetUp() override {
    test::XmlTest::SetUp();
    run_.context = {"00003", false, 2, "13/12/2026", "09:59:00", 2026};
  }

  TransmissionRun run_;
  LotState lot_;
};

TEST_F(TransmissionRegisterTest, AcceptedLotsAreAppendedAndQueriesUpdateThemInPlace) {
  AddLot(1);
  AddEvent("IDA1");
  AddEvent("IDA2");
  AddLot(2);
  AddEvent("IDB1");
  AddLot(3);
  AddEvent("IDC1");
  // Six returns cover each case. Event "ida1" must match IDA1 without regard to case. IDA2 is
  // refused but its lot was accepted. Lot 2 has no protocol. Lot 3 is accepted, but its only event
  // is refused.
  const std::vector<std::string> returns = {
      Result(ReturnKind::Lot, "1", "", "201", "1.2.202612.0000000000000000001"),
      Result(ReturnKind::Event, "1", "ida1", "201", "1.2.0000000000000000001"),
      Result(ReturnKind::Event, "1", "IDA2", "401", ""),
      Result(ReturnKind::Lot, "2", "", "402", ""),  // refused: no protocol
      Result(ReturnKind::Lot, "3", "", "201", "1.2.202612.0000000000000000002"),
      Result(ReturnKind::Event, "3", "IDC1", "401", ""),  // its only event refused
  };
  int width = 0;
  for (int w : kTransmissionWidths) width += w;
  // The field widths must add up to the record length, or the field offsets used by
  // TransmissionField would not fit the records.
  ASSERT_EQ(width, kTransmissionRecordLength);
  ASSERT_TRUE(RegisterReturns(nullptr, run_, returns)) << Output();
  std::vector<std::string> records = ReadTransmissions(2026);
  // Three records remain: lot 1, IDA1 and IDA2. Lot 2 and lot 3 with its event are left out.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(TransmissionField(records[0], kTrNumber), "1.2.202612.0000000000000000001");
  EXPECT_EQ(TransmissionField(records[0], kTrLotSequence), "1");
  // The stored Id is the run's own "IDA1", not the lowercase Id of the return.
  EXPECT_EQ(TransmissionField(records[1], kTrEventId), "IDA1");
  EXPECT_EQ(TransmissionField(records[1], kTrNumber), "1.2.0000000000000000001");
  EXPECT_EQ(TransmissionField(records[2], kTrReturnCode), "401");
  EXPECT_EQ(TransmissionField(records[2], kTrNumber), "");
  EXPECT_EQ(RunColumnValue(run_.lines[2], "record"), "2");
  EXPECT_EQ(RunColumnValue(run_.lines[3], "record"), "-1");

  // The query of lot 1 later gives the second event its receipt; the lot's
  // code did not change, so its record is left as it was.
  TransmissionRun query = run_;
  // The query keeps only lot 1 and its two events.
  query.lines.resize(3);
  ASSERT_TRUE(
      RegisterReturns(nullptr, query,
                      {Result(ReturnKind::Lot, "1", "", "201", ""),
                       Result(ReturnKind::Event, "1", "IDA2", "201", "1.2.0000000000000000009")}));
  const std::vector<std::string> after = ReadTransmissions(2026);
  ASSERT_EQ(after.size(), 3u);
  // The lot's return has the same code and no number, and IDA1 has no return, so both records stay
  // byte for byte. Only IDA2's record is rewritten in place, and the count stays three.
  EXPECT_EQ(after[0], records[0]);
  EXPECT_EQ(after[1], records[1]);
  EXPECT_EQ(TransmissionField(after[2], kTrNumber), "1.2.0000000000000000009");
  EXPECT_EQ(TransmissionField(after[2], kTrReturnCode), "201");
  EXPECT_EQ(after[2].substr(0, 250), records[2].substr(0, 250));
}

TEST_F(TransmissionRegisterTest, ResultLinesListMessagesByLotAndEvent) {
  AddLot(1);
  AddEvent("IDA1");
  const std::vector<std::string> returns = {
      ws::FormatReturnLine(ws::MessageLine(ReturnKind::LotMessage, "1", "", 201, "Lote ok.")),
      ws::FormatReturnLine(
          ws::MessageLine(ReturnKind::EventMessage, "1", "ida1", 143, "Id \x01repetido \xff.")),
  };
  // ResultLines only builds display lines and writes nothing. The register stays empty, as the
  // last check shows.
  const std::vector<std::string> shown = ResultLines(run_, returns);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].substr(0, 7), "Lote   ");
  EXPECT_NE(shown[0].find("201  Lote ok."), std::string::npos);
  EXPECT_EQ(shown[1].substr(0, 7), "S-1010 ");
  // Both control bytes, \x01 and \xff, are shown as spaces. "ida1" is still shown under its
  // event's code S-1010.
  EXPECT_NE(shown[1].find("143  Id  repetido  ."), std::string::npos) << shown[1];
  EXPECT_EQ(ReadTransmissions(2026).size(), 0u);
}

}  // namespace
}  // namespace tv
