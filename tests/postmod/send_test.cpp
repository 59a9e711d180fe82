// The module end to end against esocial-local: a lot of table events signed,
// sent over mutual TLS, answered with its protocol and the receipts of its
// events; a lot still waiting answered later by a query; and each failure
// ending with its message and no result line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "efiles/employer_event.h"
#include "efiles/pay_item_event.h"
#include "postmod/esocial_service.h"
#include "postmod/lot_returns.h"
#include "postmod/module_run.h"
#include "postmod/return_line.h"
#include "postmod/soap.h"
#include "tests/efiles/event_lot_fixture.h"
#include "tests/postmod/local_service.h"

namespace tv {
namespace {

using ws::ReturnKind;
using ws::ReturnLine;

// Stopping the service here still runs after the failure test has already stopped it itself near
// its end.
class SendTest : public test::EventLotTest {
 protected:
  void TearDown() override {
    service_.Stop();
    test::EventLotTest::TearDown();
  }

  // Writes lot file 1 with exactly two events, an S1000 and one S1010 item, then closes the lot.
  // The sending tests rely on that count of two.
  void WriteLot() {
    EmployerEventData employer;
    employer.payrollRelief = "0";
    WriteS1000(nullptr, lot_, employer_, transmitter_, employer, choices_);
    WriteS1010(nullptr, lot_, employer_, transmitter_,
               {"001", "Salario", "1", "11", "11", "11", "1000"}, {}, choices_);
    // An ASSERT in a void helper only leaves the helper. A test calling WriteLot goes on after a
    // failed CloseLot unless it checks for fatal failures.
    ASSERT_TRUE(CloseLot(nullptr, lot_, false));
  }

  // The Ids of the events of lot file 1, in order.
  std::vector<std::string> EventIds() const {
    std::vector<std::string> ids;
    const std::string lot = test::ReadFileBytes(Folder() + "/1.xml");
    // Each match of the twelve-character marker `<evento Id="` puts the Id at at + 12, running to
    // the next quote. For `<evento Id="ID1">` that gives "ID1". Searching again from at + 1 moves
    // past the current match.
    for (size_t at = lot.find("<evento Id=\""); at != std::string::npos;
         at = lot.find("<evento Id=\"", at + 1))
      ids.push_back(lot.substr(at + 12, lot.find('"', at + 12) - at - 12));
    return ids;
  }

  // Starts from the service's default arguments for the operation and overrides each one whose
  // name appears in replaced. A replaced name with no default of that name is silently dropped,
  // not added.
  int Run(int operation, const std::string& xmlFolder, std::vector<ws::Argument> replaced = {}) {
    std::vector<ws::Argument> args = service_.Arguments(operation, xmlFolder);
    for (const ws::Argument& r : replaced)
      for (ws::Argument& a : args)
        if (a.name == r.name) a.value = r.value;
    ws::Command command;
    // Building and then parsing the command line puts the module through the same byte form the
    // executable receives.
    EXPECT_TRUE(ws::ParseCommandLine(ws::BuildCommandLine(operation, '2', args), command));
    // The module runs in this process with an empty path, and its exit code is compared with
    // kExitSuccess or kExitFailure.
    return ws::RunModule(command, "");
  }

  // A line belongs to a kind when its first character equals the enum value cast to char, so the
  // ReturnKind values must be those leading characters. Empty lines are skipped. The file is
  // reread on every call, and the tests expect it to hold only the latest run's lines.
  std::vector<ReturnLine> Lines(ReturnKind kind) const {
    std::vector<ReturnLine> out;
    std::ifstream in(ws::ExchangeFile("", ws::kReturnFile));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] == static_cast<char>(kind))
        out.push_back(ws::ParseReturnLine(line));
    return out;
  }

  // The whole message file is read as bytes. Tests compare it both exactly and by substring.
  std::string Message() const {
    return test::ReadFileBytes(ws::ExchangeFile("", ws::kMessageFile));
  }

  // Each test starts it with its own folders. The port, certificates and default arguments it
  // reports feed the module's command line and settings.
  test::LocalService service_;
};

TEST_F(SendTest, LotIsSignedSentAndItsEventsGetReceipts) {
  ASSERT_TRUE(service_.Start(Folder() + "/local", Folder()));
  WriteLot();
  // The Ids are read before sending so the event receipt lines can be matched to them in file
  // order.
  const std::vector<std::string> ids = EventIds();
  ASSERT_EQ(ids.size(), 2u);

  // The program's way: the executable with the command line, in this folder.
  sys::Process module = sys::Process::Start(
      TV_POSTMOD_PROGRAM, {ws::BuildCommandLine(ws::kSendEsocial, '2',
                                                service_.Arguments(ws::kSendEsocial, Folder()))});
  // The process gets up to 60000 ms. Its state is asserted as Exited before the exit code is read,
  // so any other outcome fails first.
  sys::ProcessStatus status = module.Wait(60000);
  ASSERT_EQ(status.state, sys::ProcessStatus::Exited);
  // On failure the message file is printed to show why the module failed.
  EXPECT_EQ(status.code, ws::kExitSuccess) << Message();

  auto lots = Lines(ReturnKind::Lot);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_EQ(lots[0].lot, "1");
  EXPECT_EQ(lots[0].code, "201");
  // The lot's protocol number starts with "1.2.". The date has ten characters, in the dd/mm/yyyy
  // form of the contract test.
  EXPECT_EQ(lots[0].number.substr(0, 4), "1.2.");
  EXPECT_EQ(lots[0].date.size(), 10u);
  auto events = Lines(ReturnKind::Event);
  ASSERT_EQ(events.size(), 2u);
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].eventId, ids[i]);
    EXPECT_EQ(events[i].code, "201");
    // Every event receipt number is 23 characters long, and the two receipts must differ.
    EXPECT_EQ(events[i].number.size(), 23u) << events[i].number;
  }
  EXPECT_NE(events[0].number, events[1].number);
  EXPECT_EQ(Message(), "Transmissão concluída: 1 lote(s) enviado(s).");

  // The same events again: refused as duplicates, without receipts.
  EXPECT_EQ(Run(ws::kSendEsocial, Folder()), ws::kExitSuccess) << Message();
  // Resending the same lot is still a successful run, because the refusal comes back as a result.
  // Each event gets code 401 with an empty number.
  events = Lines(ReturnKind::Event);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].number, "");
  EXPECT_EQ(events[0].code, "401");
  auto messages = Lines(ReturnKind::EventMessage);
  ASSERT_FALSE(messages.empty());
  // The occurrence code is followed by two spaces, the column form MessageLine writes ("143  Id
  // repetido." in the contract test).
  EXPECT_NE(messages.back().text.find("143  O identificador do evento"), std::string::npos)
      << messages.back().text;
}

TEST_F(SendTest, LotStillWaitingIsAnsweredByTheQuery) {
  // With these start arguments the send returns a protocol but no event lines yet, as the
  // assertions below require.
  ASSERT_TRUE(service_.Start(Folder() + "/local", Folder(), 2, 0));
  WriteLot();
  ASSERT_EQ(Run(ws::kSendEsocial, Folder()), ws::kExitSuccess) << Message();
  auto lots = Lines(ReturnKind::Lot);
  ASSERT_EQ(lots.size(), 1u);
  // The query document must carry this protocol for the service to find the lot.
  const std::string protocol = lots[0].number;
  EXPECT_FALSE(protocol.empty());
  EXPECT_TRUE(Lines(ReturnKind::Event).empty());

  // The query document the program writes from the register's lot record.
  const std::string queries = Folder() + "/query";
  std::filesystem::create_directories(queries);
  // The document uses CRLF line ends and is named 1.xml like the lot file.
  std::ofstream(queries + "/1.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eSocial xmlns=\"" << ws::kQueryNs
      << "\">\r\n<consultaLoteEventos>\r\n<protocoloEnvio>" << protocol
      << "</protocoloEnvio>\r\n</consultaLoteEventos>\r\n</eSocial>\r\n";
  // Waits a little over two seconds before querying, so that the query finds the lot's events that
  // were still missing when it was sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_EQ(Run(ws::kQueryEsocial, queries), ws::kExitSuccess) << Message();
  lots = Lines(ReturnKind::Lot);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_EQ(lots[0].code, "201");
  // The query answers under the same protocol the send returned.
  EXPECT_EQ(lots[0].number, protocol);
  auto events = Lines(ReturnKind::Event);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[1].number.empty());
}

TEST_F(SendTest, EachFailureEndsWithItsMessageAndNoResult) {
  ASSERT_TRUE(service_.Start(Folder() + "/local", Folder()));
  WriteLot();
  const std::string edited = Folder() + "/edited";
  std::filesystem::create_directories(edited);
  // An unclosed XML fragment is written as lot 1 of a separate folder, so only that case reads it.
  std::ofstream(edited + "/1.xml") << "<eSocial><envioLoteEventos";
  // The last argument is -1 here, against 30 for the other transmitter's certificate, so this
  // certificate is already past its validity when used.
  const std::string expired = service_.MakeCertificate("expired", test::kTransmitterCnpj, -1);
  ASSERT_FALSE(expired.empty());
  // Each case changes the folder or overrides arguments, and gives a substring that the failure
  // message must contain.
  struct Case {
    const char* what;
    std::string folder;
    std::vector<ws::Argument> args;
    const char* message;
  } cases[] = {
      {"wrong password", Folder(), {{"CertP", "errada"}}, "A senha do certificado está incorreta."},
      {"not PKCS#12",
       Folder(),
       {{"CertN", Folder() + "/1.xml"}},
       "não é um certificado A1 (PKCS#12)"},
      {"no certificate", Folder(), {{"CertN", ""}}, "Nenhum certificado do transmissor"},
      {"expired", Folder(), {{"CertN", expired}}, "O certificado venceu em "},
      {"environment 9", Folder(), {{"tpAmb", "9"}}, "O ambiente 9 não transmite ao eSocial."},
      {"lot edited by hand", edited, {}, "Lote 1: O arquivo do lote não é um documento XML"},
  };
  // Every case must exit with failure, leave its message and write no lot line.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(ws::kSendEsocial, c.folder, c.args), ws::kExitFailure) << c.what;
    EXPECT_NE(Message().find(c.message), std::string::npos) << c.what << ": " << Message();
    EXPECT_TRUE(Lines(ReturnKind::Lot).empty()) << c.what;
  }

  // A server whose chain the CA bundle does not know.
  test::WriteModuleSettings(Folder(), service_.Port(), "/etc/ssl/certs/ca-certificates.crt", 0);
  EXPECT_EQ(Run(ws::kSendEsocial, Folder()), ws::kExitFailure);
  EXPECT_NE(Message().find("não é confiável"), std::string::npos) << Message();

  // An address the server does not serve: an HTTP error without SOAP.
  {
    // The settings are written by hand so the send address names a path the server does not serve.
    // The block closes the stream, which flushes the file before the run reads it.
    std::ofstream cfg(Folder() + "/postmod.cfg");
    cfg << "esocial2.send=https://127.0.0.1:" << service_.Port() << "/servicos/nada.svc\n"
        << "cafile=" << service_.Certificates() << "/ca.pem\n";
  }
  EXPECT_EQ(Run(ws::kSendEsocial, Folder()), ws::kExitFailure);
  // The message carries the HTTP status exactly, here 404.
  EXPECT_EQ(Message(), "O servidor respondeu com o erro HTTP 404.");
  EXPECT_TRUE(Lines(ReturnKind::Lot).empty());

  // Nobody listening any more.
  test::WriteModuleSettings(Folder(), service_.Port(), service_.Certificates() + "/ca.pem", 0);
  service_.Stop();
  EXPECT_EQ(Run(ws::kSendEsocial, Folder()), ws::kExitFailure);
  EXPECT_NE(Message().find("Não foi possível conectar"), std::string::npos) << Message();
  EXPECT_TRUE(Lines(ReturnKind::Lot).empty());
}

TEST_F(SendTest, ACertificateOfAnotherTransmitterIsRefusedByTheService) {
  ASSERT_TRUE(service_.Start(Folder() + "/local", Folder()));
  WriteLot();
  // The certificate is made for another inscription, so the service, not the module, refuses it.
  const std::string other = service_.MakeCertificate("other", "99888777000166", 30);
  ASSERT_FALSE(other.empty());
  // The run still succeeds. The refusal comes back as a lot line with code 404 and no protocol,
  // two lot message lines with occurrence 148 in the second, and no event lines.
  EXPECT_EQ(Run(ws::kSendEsocial, Folder(), {{"CertN", other}}), ws::kExitSuccess) << Message();
  auto lots = Lines(ReturnKind::Lot);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_EQ(lots[0].code, "404");
  EXPECT_EQ(lots[0].number, "");
  auto messages = Lines(ReturnKind::LotMessage);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text.substr(0, 5), "148  ");
  EXPECT_TRUE(Lines(ReturnKind::Event).empty());
}

TEST(ServerAnswerTest, AnswersThatAreNotReturnsAreRefused) {
  std::string document, detail;
  // ExtractPayload sorts an answer into Invalid, Fault or a payload. A fault's text comes back in
  // detail with its angle brackets as given.
  EXPECT_EQ(ws::ExtractPayload("not xml at all", document, detail), ws::Payload::Invalid);
  EXPECT_EQ(ws::ExtractPayload(ws::FaultEnvelope("Falha <interna>"), document, detail),
            ws::Payload::Fault);
  EXPECT_EQ(detail, "Falha <interna>");
  // A well-formed response whose body is not the expected return element counts as Invalid, not as
  // a payload.
  EXPECT_EQ(
      ws::ExtractPayload(ws::ResponseEnvelope(ws::kSendServiceNs, "EnviarLoteEventos", "<outro/>"),
                         document, detail),
      ws::Payload::Invalid);
  ws::LotResult result;
  std::string error;
  // A return element with no content is refused with a schema message in error.
  EXPECT_FALSE(ws::ReadSendReturn(std::string("<eSocial xmlns=\"") + ws::kSendReturnNs +
                                      "\"><retornoEnvioLoteEventos/></eSocial>",
                                  result, error));
  EXPECT_NE(error.find("não é válida pelo schema"), std::string::npos) << error;
}

}  // namespace
}  // namespace tv
