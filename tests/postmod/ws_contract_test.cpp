// The command line and the return lines shared by the program and the
// module: exact bytes, and reading back what was written.
#include "postmod/ws_contract.h"

#include <gtest/gtest.h>

#include "postmod/return_line.h"

namespace tv::ws {
namespace {

TEST(WsContractTest, CommandLineBytesAndReadingThemBack) {
  const std::string line = BuildCommandLine(
      kSendEsocial, '2',
      {{"ctr", "301"}, {"tpAmb", "2"}, {"Dir1", "/d/xml"}, {"CertN", "N"}, {"CertP", ""}});
  // After the operation and selector, each argument is its name and value joined and followed by
  // byte 1. CertP, whose value is empty, is left out of the bytes entirely.
  EXPECT_EQ(line, std::string("1.043012\1ctr301\1tpAmb2\1Dir1/d/xml\1CertNN\1"));
  Command c;
  ASSERT_TRUE(ParseCommandLine(line, c));
  EXPECT_EQ(c.operation, 301);
  EXPECT_EQ(c.selector, '2');
  EXPECT_EQ(c.Arg("Dir1"), "/d/xml");
  EXPECT_EQ(c.Arg("CertN"), "N");
  // An argument absent from the line reads back as "", the same as an empty value.
  EXPECT_EQ(c.Arg("CertP"), "");
  // A line with no arguments still parses. kCertificateInfo reads back as 153.
  EXPECT_TRUE(ParseCommandLine(BuildCommandLine(kCertificateInfo, '0', {}), c));
  EXPECT_EQ(c.operation, 153);
  // Empty, truncated and malformed lines are all refused, including one whose last argument lacks
  // its closing byte 1.
  for (const char* bad :
       {"", "1.0430", "1.05301 2\1", "1.04301 2\1Foo1\1", "1.04x012\1", "1.043012\1ctr301"})
    EXPECT_FALSE(ParseCommandLine(bad, c)) << bad;
}

TEST(WsContractTest, ReturnLinesKeepTheirColumns) {
  ReturnLine lot;
  lot.kind = ReturnKind::Lot;
  lot.lot = "1";
  lot.date = "13/12/2026";
  lot.time = "10:11:12";
  lot.code = "201";
  lot.number = "1.2.202612.0000000000000000001";
  const std::string text = FormatReturnLine(lot);
  // The kind and lot fill the first 11 columns. The date starts at column 71, and the code is
  // padded to four columns at 93.
  EXPECT_EQ(text.substr(0, 11), "01         ");
  EXPECT_EQ(text.substr(71, 10), "13/12/2026");
  EXPECT_EQ(text.substr(93, 4), "201 ");
  // The number runs from column 101 to the end of the line.
  EXPECT_EQ(text.substr(101), "1.2.202612.0000000000000000001");
  ReturnLine back = ParseReturnLine(text);
  EXPECT_EQ(back.number, lot.number);
  EXPECT_EQ(back.time, lot.time);

  const std::string id(36, 'I');
  ReturnLine message = MessageLine(ReturnKind::EventMessage, "2", id, 143, "Id repetido.");
  const std::string m = FormatReturnLine(message);
  // On a message line the 36-character event Id takes columns 11 to 46. The code, padded to five,
  // and the text start at 75.
  EXPECT_EQ(m.substr(11, 36), id);
  EXPECT_EQ(m.substr(75), "143  Id repetido.");
  EXPECT_EQ(ParseReturnLine(m).eventId, id);
  message.text = std::string(10000, 'x');
  // Text that is too long is cut so the whole line is exactly kReturnLineMax characters.
  EXPECT_EQ(FormatReturnLine(message).size(), static_cast<size_t>(kReturnLineMax));
  // A line holding only a kind character parses to empty fields rather than failing.
  EXPECT_EQ(ParseReturnLine("0").lot, "");
}

}  // namespace
}  // namespace tv::ws
