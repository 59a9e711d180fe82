// Speed of the eSocial table events: the S-1010 events of 999 pay items
// written into lots (20 lots of up to 50), each event signed, and each
// signed event checked against its published schema; events per second for
// each step. The signing rate is set beside that of the command
// `openssl dgst -sha256 -sign` with the same key over the same event
// documents in the same run (goal: at least 80 % of it), and, as the cost
// floor, beside an RSA-SHA256 signature of each document by OpenSSL in
// process.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/esocial_tables.h"
#include "bench/scratch_folder.h"
#include "efiles/pay_item_event.h"
#include "efiles/schema_check.h"
#include "efiles/xml_error.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/xmlsig/xml_signer.h"
#include "tests/platform/xmlsig/test_certificate.h"

namespace {

constexpr int kPayItems = 999;

using bench::Clock;
using bench::ReadFile;
using bench::Seconds;

// RSA-SHA256 signatures of the documents by OpenSSL in process; -1 on failure.
double InProcessSeconds(const std::string& keyFile, const std::vector<std::string>& documents) {
  FILE* f = std::fopen(keyFile.c_str(), "r");
  EVP_PKEY* key = f ? PEM_read_PrivateKey(f, nullptr, nullptr, nullptr) : nullptr;
  if (f) std::fclose(f);
  if (!key) return -1;
  Clock::time_point start = Clock::now();
  for (const std::string& d : documents) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[512];
    size_t size = sizeof signature;
    EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key);
    EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(d.data()),
                   d.size());
    EVP_MD_CTX_free(context);
  }
  double seconds = Seconds(start);
  EVP_PKEY_free(key);
  return seconds;
}

void Report(const char* step, int events, double seconds) {
  std::printf("%-44s %4d events %8.3f s %9.1f events/s\n", step, events, seconds, events / seconds);
}

}  // namespace

int main() {
  std::ostringstream boxes;
  tv::ui::HeadlessBackend backend(boxes);
  tv::ui::SetBackend(&backend);
  bench::ScratchFolder scratch("tv-esocial-bench");
  if (!scratch.ok()) return 1;
  const std::string lots = scratch.path() + "/lotes";
  std::filesystem::create_directories(lots);
  tv::test::TestCertificate certificate;
  if (!tv::test::MakeTestCertificate(scratch.path(), certificate)) {
    std::fprintf(stderr, "openssl req failed\n");
    return 1;
  }

  // 1. Writing.
  const tv::EmployerTables tables = bench::PayItemTables(kPayItems);
  Clock::time_point start = Clock::now();
  std::vector<std::string> lotFiles = bench::WritePayItemLots(tables, lots);
  double writeSeconds = Seconds(start);
  std::vector<std::string> events;
  for (const std::string& lot : lotFiles)
    for (std::string& e : tv::LotEventDocuments(ReadFile(lot), false)) events.push_back(e);
  const int count = static_cast<int>(events.size());
  if (tv::IsXmlError() || count != kPayItems) {
    std::fprintf(stderr, "writing failed: %d events\n%s", count, boxes.str().c_str());
    return 1;
  }

  // 2. Signing.
  std::string error;
  auto signer = tv::xmlsig::Signer::FromPemFiles(certificate.key, certificate.certificate, error);
  if (!signer) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<std::string> signedEvents(events.size());
  start = Clock::now();
  for (size_t i = 0; i < events.size(); ++i)
    if (!signer->Sign(events[i], signedEvents[i], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  double signSeconds = Seconds(start);

  // 3. Schema check.
  const std::string schema = tv::EsocialSchemaFolder() + "/v_S_01_03_00/evtTabRubrica.xsd";
  start = Clock::now();
  int invalid = 0;
  for (const std::string& e : signedEvents) invalid += !tv::CheckAgainstSchema(e, schema).empty();
  double checkSeconds = Seconds(start);

  // The same documents signed by the openssl command, one run per event.
  std::vector<std::string> files;
  for (size_t i = 0; i < events.size(); ++i) {
    files.push_back(scratch.path() + "/evento" + std::to_string(i) + ".xml");
    std::ofstream(files.back(), std::ios::binary) << events[i];
  }
  start = Clock::now();
  for (const std::string& file : files)
    if (bench::RunTimedMs("openssl", {"dgst", "-sha256", "-sign", certificate.key, "-out",
                                      file + ".sig", file}) < 0) {
      std::fprintf(stderr, "openssl dgst failed\n");
      return 1;
    }
  double opensslSeconds = Seconds(start);
  double inProcessSeconds = InProcessSeconds(certificate.key, events);

  std::printf("eSocial S-1010 table: %d pay items, %zu lots\n", count, lotFiles.size());
  Report("written into lots", count, writeSeconds);
  Report("signed (libxmlsec1, enveloped RSA-SHA256)", count, signSeconds);
  Report("checked against evtTabRubrica.xsd", count, checkSeconds);
  Report("openssl dgst -sha256 -sign (a run each)", count, opensslSeconds);
  Report("RSA-SHA256 by OpenSSL in process", count, inProcessSeconds);
  std::printf("signing rate vs openssl dgst: %.0f %% (goal: at least 80 %%)\n",
              100.0 * opensslSeconds / signSeconds);
  std::printf("signing rate vs OpenSSL in process: %.0f %%\n",
              100.0 * inProcessSeconds / signSeconds);
  std::printf("invalid signed events: %d\n", invalid);
  return invalid == 0 ? 0 : 1;
}
