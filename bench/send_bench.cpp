// Sending eSocial lots end to end: lots of 50 S-1010 events written, then
// `postmod` signs, sends and queries them against `esocial-local` on
// loopback (mutual TLS, schema and signature checks on the service's side).
// Reported: events per second end to end, the share of the time the
// signing alone takes (measured apart over the same lots), and the largest
// memory the module held.
//
//   send_bench [LOTS]      (default 20 lots: 1,000 events)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/child_process.h"
#include "bench/esocial_tables.h"
#include "bench/scratch_folder.h"
#include "efiles/xml_error.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/xmlsig/xml_signer.h"
#include "postmod/lot_signing.h"
#include "postmod/ws_contract.h"
#include "tests/postmod/local_service.h"

using bench::Clock;
using bench::ReadFile;
using bench::Seconds;

int main(int argc, char** argv) {
  const int lots = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::ostringstream boxes;
  tv::ui::HeadlessBackend backend(boxes);
  tv::ui::SetBackend(&backend);
  bench::ScratchFolder scratch("tv-send-bench");
  if (!scratch.ok() || !scratch.Enter()) return 1;
  tv::test::LocalService service;
  if (!service.Start(scratch.path() + "/local", scratch.path(), 0, 60)) {
    std::fprintf(stderr, "esocial-local did not start\n");
    return 1;
  }

  const tv::EmployerTables tables = bench::PayItemTables(lots * tv::kEsocialEventsPerLot);
  const std::string folder = scratch.path() + "/lotes";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> lotFiles = bench::WritePayItemLots(tables, folder);
  if (tv::IsXmlError() || lotFiles.size() != static_cast<size_t>(lots)) {
    std::fprintf(stderr, "writing failed\n%s", boxes.str().c_str());
    return 1;
  }

  // The signing alone, over the same lots.
  std::string error;
  auto signer = tv::xmlsig::Signer::FromPkcs12File(service.ClientCertificate(),
                                                   tv::test::kCertificatePassword, error);
  if (!signer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Clock::time_point start = Clock::now();
  for (const std::string& lot : lotFiles) {
    std::string signedLot;
    if (!tv::ws::SignLot(ReadFile(lot), *signer, signedLot, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  const double signing = Seconds(start);

  // The module end to end: sign, send, query, write the answers.
  const std::string commandLine = tv::ws::BuildCommandLine(
      tv::ws::kSendEsocial, '2', service.Arguments(tv::ws::kSendEsocial, folder));
  start = Clock::now();
  const pid_t module = bench::Spawn(TV_POSTMOD_PROGRAM, {commandLine}, true);
  const int code = bench::WaitFor(module);
  const double total = Seconds(start);
  if (code != tv::ws::kExitSuccess) {
    std::fprintf(stderr, "postmod ended with %d: %s\n", code,
                 ReadFile(tv::ws::ExchangeFile("", tv::ws::kMessageFile)).c_str());
    return 1;
  }
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  const int events = lots * tv::kEsocialEventsPerLot;
  std::printf("lots %d, events %d\n", lots, events);
  std::printf("end to end      %8.2f s  %8.1f events/s\n", total, events / total);
  std::printf("signing alone   %8.2f s  %5.1f %% of the time\n", signing, 100 * signing / total);
  std::printf("TLS, service and waiting %8.2f s  %5.1f %%\n", total - signing,
              100 * (total - signing) / total);
  std::printf("largest child's peak memory %.1f MB\n", children.ru_maxrss / 1024.0);
  return 0;
}
