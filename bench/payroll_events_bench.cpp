// Speed of the monthly S-1200: 10,000 workers with one receipt of 12
// entries each, written into lots, each event signed, and each signed event
// checked against its published schema; events per second for each step and
// the three together (goal: at most 10 s). Beside the wall time each step
// gives the processor time it took, which a loaded machine does not inflate.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/scratch_folder.h"
#include "efiles/payroll_event_run.h"
#include "efiles/schema_check.h"
#include "efiles/xml_error.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/xmlsig/xml_signer.h"
#include "tests/platform/xmlsig/test_certificate.h"

namespace {

// The check after writing compares the number of events read back against this count, one event
// per worker.
constexpr int kWorkers = 10000;
constexpr int kEntries = 12;
const char kCnpj[] = "11.222.333/0001-81";

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Divides the clock ticks used since from by CLOCKS_PER_SEC, giving seconds of processor time
// rather than wall time.
double CpuSeconds(std::clock_t from) {
  return static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC;
}

// A valid CPF for worker n: nine digits and their two check digits.
std::string Cpf(int n) {
  char digits[12];
  std::snprintf(digits, sizeof digits, "%09d", 100000000 + n);
  std::string cpf(digits);
  // Two passes append the two check digits. The first weighs nine digits from 10 down to 2, and
  // the second weighs ten digits from 11 down to 2. A digit above 9 becomes 0. For n 1,
  // "100000001" sums to 12, giving d 10, so 0 is appended. The second pass sums to 14, giving 8,
  // so the result is "10000000108".
  for (int length = 9; length <= 10; ++length) {
    int sum = 0;
    for (int i = 0; i < length; ++i) sum += (cpf[i] - '0') * (length + 1 - i);
    int d = 11 - sum % 11;
    cpf += static_cast<char>('0' + (d > 9 ? 0 : d));
  }
  return cpf;
}

tv::PayrollEventSources Sources() {
  tv::PayrollEventSources s;
  s.tables.employer = {"00001", {0, kCnpj, "", ""}, {kCnpj, "2062"}, "99"};
  s.tables.transmitter = {"1", {}};
  for (int n = 1; n <= kWorkers; ++n) {
    char key[8];
    // %05d gives the keys "00001" to "10000" for 10,000 workers, which fit the 8-byte buffer.
    std::snprintf(key, sizeof key, "%05d", n);
    tv::PayrollReceipt receipt{"202503-0", {1, 3, 2025}, {}, false, 0, {}};
    for (int e = 1; e <= kEntries; ++e) {
      char code[8];
      std::snprintf(code, sizeof code, "%03d", e);
      // Amounts vary by worker and entry: worker 7, entry 3 gets 100 × 3 + 7 = 307.
      receipt.entries.push_back({code, 30, 100.0 * e + n % 100, "1000"});
    }
    s.workers.push_back({{key, "TRABALHADOR", Cpf(n), "101", key}, "00001", {receipt}, {}});
  }
  return s;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Report(const char* step, int events, double seconds, double cpu) {
  std::printf("%-36s %6d events %8.3f s %9.1f events/s  (processor %.3f s)\n", step, events,
              seconds, events / seconds, cpu);
}

}  // namespace

int main() {
  std::ostringstream boxes;
  tv::ui::HeadlessBackend backend(boxes);
  tv::ui::SetBackend(&backend);
  bench::ScratchFolder scratch("tv-payroll-events-bench");
  if (!scratch.ok()) return 1;
  const std::string lots = scratch.path() + "/lotes";
  std::filesystem::create_directories(lots);
  tv::test::TestCertificate certificate;
  if (!tv::test::MakeTestCertificate(scratch.path(), certificate)) return 1;

  const tv::PayrollEventSources sources = Sources();
  // Every worker is chosen, by index from 0 up to the last one, in order.
  std::vector<size_t> chosen(sources.workers.size());
  for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
  tv::EventChoices choices;
  choices.environment = 2;
  choices.year = 2025;
  choices.month = 3;
  tv::PeriodCounts counts{};
  Clock::time_point start = Clock::now();
  std::clock_t cpu = std::clock();
  const std::vector<std::string> lotFiles =
      tv::WritePayrollEvents(nullptr, sources, chosen, false, false, choices, lots,
                             {{13, 12, 2026}, {4, 50, 7, 0}}, counts);
  const double writeSeconds = Seconds(start), writeCpu = CpuSeconds(cpu);
  std::vector<std::string> events;
  // The events are taken back out of the lot files on disk, so signing and checking work on what
  // was actually written.
  for (const std::string& lot : lotFiles)
    for (std::string& e : tv::LotEventDocuments(ReadFile(lot), false)) events.push_back(e);
  const int count = static_cast<int>(events.size());
  // Writing counts as failed when an XML error was flagged or when the number of events differs
  // from one per worker. The headless message text is printed with the count.
  if (tv::IsXmlError() || count != kWorkers) {
    std::fprintf(stderr, "writing failed: %d events\n%s", count, boxes.str().c_str());
    return 1;
  }

  std::string error;
  // The signer is built before the timer starts, so loading the key and certificate is not part of
  // the signing figure.
  auto signer = tv::xmlsig::Signer::FromPemFiles(certificate.key, certificate.certificate, error);
  if (!signer) return 1;
  std::vector<std::string> signedEvents(events.size());
  start = Clock::now();
  cpu = std::clock();
  for (size_t i = 0; i < events.size(); ++i)
    if (!signer->Sign(events[i], signedEvents[i], error)) return 1;
  const double signSeconds = Seconds(start), signCpu = CpuSeconds(cpu);

  const std::string schema = tv::EsocialSchemaFolder() + "/v_S_01_03_00/evtRemun.xsd";
  start = Clock::now();
  cpu = std::clock();
  int invalid = 0;
  // Only an empty result from CheckAgainstSchema counts as valid; any returned text counts that
  // event once as invalid.
  for (const std::string& e : signedEvents) invalid += !tv::CheckAgainstSchema(e, schema).empty();
  const double checkSeconds = Seconds(start), checkCpu = CpuSeconds(cpu);

  std::printf("eSocial S-1200: %d workers, %d entries each, %zu lots\n", count, kEntries,
              lotFiles.size());
  Report("written into lots", count, writeSeconds, writeCpu);
  Report("signed (libxmlsec1)", count, signSeconds, signCpu);
  Report("checked against evtRemun.xsd", count, checkSeconds, checkCpu);
  // The combined line sums the three timed steps only, leaving out the reading of the lots and the
  // creation of the signer between them.
  Report("the three together (goal: 10 s)", count, writeSeconds + signSeconds + checkSeconds,
         writeCpu + signCpu + checkCpu);
  std::printf("invalid signed events: %d\n", invalid);
  // The exit status depends only on schema validity here, since failures in writing or signing
  // already returned earlier.
  return invalid == 0 ? 0 : 1;
}
