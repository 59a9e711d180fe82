// The whole path through the program: tv0 --script registers the
// transmitter's certificate, generates the table event S-1000 in
// environment 2 and sends it through postmod to esocial-local; the
// transmission register then holds the lot with its protocol and the event
// with its receipt.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "efiles/transmission_register.h"
#include "platform/sys/process.h"
#include "tests/efiles/xml_test_fixture.h"
#include "tests/postmod/local_service.h"

namespace tv {
namespace {

class ProgramSendTest : public test::XmlTest {
 protected:
  // Runs tv0 --script with `lines` in the working folder; its exit status.
  int RunProgram(const std::string& lines) {
    std::ofstream(Folder() + "/case.tvs") << lines;
    // No keyring: the password is kept in the record only when asked to.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Folder() + "/no-bus").c_str(), 1);
    sys::Process p = sys::Process::Start(TV_PROGRAM, {"--script", Folder() + "/case.tvs"});
    sys::ProcessStatus s = p.Wait(120000);
    return s.state == sys::ProcessStatus::Exited ? s.code : -1;
  }

  std::string Prepare(test::LocalService& service, int delaySeconds = 0, int queryWait = 5) {
    std::filesystem::copy_file(std::string(TV_E2E_FIXTURES) + "/two_employers/F00R0.DAT",
                               Folder() + "/F00R0.DAT");
    EXPECT_TRUE(service.Start(Folder() + "/local", Folder(), delaySeconds, queryWait));
    return std::string("today 13/12/2026\n") +
           "command 143\nset 101 \"ESCRITORIO\"\nset 133 1\nclick 300\n"
           "command 101\nset 100 3\nset 101 \"INDUSTRIA E COMERCIO LTDA\"\n"
           "set 116 11222333000181\nleave 116\nchoose 131 99\nclick 300\n" +
           kSelectEmployer;
  }

  static constexpr char kSelectEmployer[] = "command 104\nchoose 400 00003\ndblclick 400\n";

  // `keep`: the answer to keeping the password in the record, as there is
  // no keyring.
  static std::string Certificate(const std::string& file, const std::string& password,
                                 const char* keep = "yes") {
    return "command 153\nclick 330\nset 102 1\nleave 102\nset 103 \"" + file + "\"\nset 310 \"" +
           password + "\"\nanswer " + keep + "\nclick 300\nclick 2\n";
  }

  static constexpr char kSendS1000[] =
      "command 416\nclick 301\nset 104 01/2025\nchoose 110 2\nchoose 400 S-1000\nclick 300\n";
};

TEST_F(ProgramSendTest, TableEventIsSentAndRegisteredWithProtocolAndReceipt) {
  test::LocalService service;
  std::string script = Prepare(service);
  script += Certificate(service.ClientCertificate(), test::kCertificatePassword) + kSendS1000 +
            "click 2\nclick 2\nclick 2\ncommand 999\n";
  ASSERT_EQ(RunProgram(script), 0);
  const std::vector<std::string> records = ReadTransmissions(2026);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(TransmissionField(records[0], kTrLineKind), "0");
  EXPECT_EQ(TransmissionField(records[0], kTrLotSequence), "1");
  EXPECT_EQ(TransmissionField(records[0], kTrReturnCode), "201");
  EXPECT_EQ(TransmissionField(records[0], kTrNumber).substr(0, 4), "1.2.");
  EXPECT_EQ(TransmissionField(records[1], kTrLineKind), "1");
  EXPECT_EQ(TransmissionField(records[1], kTrEventCode), "S-1000");
  EXPECT_EQ(TransmissionField(records[1], kTrLotSequence), "1");
  EXPECT_EQ(TransmissionField(records[1], kTrNumber).size(), 23u);
  for (const std::string& r : records) EXPECT_EQ(r.size(), 500u);
}

// A password kept neither in a keyring nor in the record is asked for when
// the lots are sent; cancelling the question sends nothing.
TEST_F(ProgramSendTest, APasswordNotKeptIsAskedForWhenSending) {
  test::LocalService service;
  std::string script = Prepare(service);
  script += Certificate(service.ClientCertificate(), test::kCertificatePassword, "no") +
            kSendS1000 + "click 2\nclick 300\nset 101 \"" + test::kCertificatePassword +
            "\"\nclick 1\nclick 2\nclick 2\nclick 2\ncommand 999\n";
  ASSERT_EQ(RunProgram(script), 0);
  const std::vector<std::string> records = ReadTransmissions(2026);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(TransmissionField(records[0], kTrReturnCode), "201");
}

TEST_F(ProgramSendTest, AFailedSendShowsTheModuleMessageAndWritesNothing) {
  test::LocalService service;
  std::string script = Prepare(service);
  script +=
      Certificate(service.ClientCertificate(), "errada") + kSendS1000 +
      "expect \"A senha do certificado está incorreta.\"\nclick 2\nclick 2\nclick 2\ncommand 999\n";
  ASSERT_EQ(RunProgram(script), 0);
  EXPECT_TRUE(ReadTransmissions(2026).empty());
}

TEST_F(ProgramSendTest, ALotStillBeingProcessedGetsItsReceiptFromTheReportsQuery) {
  test::LocalService service;
  std::string script = Prepare(service, 2, 0);
  script += Certificate(service.ClientCertificate(), test::kCertificatePassword) + kSendS1000 +
            "click 2\nclick 2\nclick 2\ncommand 999\n";
  ASSERT_EQ(RunProgram(script), 0);
  std::vector<std::string> records = ReadTransmissions(2026);
  ASSERT_EQ(records.size(), 2u);
  const std::string protocol = TransmissionField(records[0], kTrNumber);
  EXPECT_FALSE(protocol.empty());
  EXPECT_EQ(TransmissionField(records[1], kTrNumber), "");

  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_EQ(RunProgram(std::string("today 13/12/2026\n") + kSelectEmployer +
                       "command 416\nclick 305\n"
                       "choose 400 \"1         Evento\"\nclick 301\n"
                       "expect \"A consulta é feita por lote.\\n\\nSelecione um lote (este "
                       "arquivo é de evento).\"\n"
                       "choose 400 \"1         Lote\"\nclick 301\nclick 2\n"
                       "click 2\nclick 2\ncommand 999\n"),
            0);
  records = ReadTransmissions(2026);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(TransmissionField(records[0], kTrNumber), protocol);
  EXPECT_EQ(TransmissionField(records[1], kTrReturnCode), "201");
  EXPECT_EQ(TransmissionField(records[1], kTrNumber).size(), 23u);
}

}  // namespace
}  // namespace tv
