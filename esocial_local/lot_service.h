#pragma once
// The government's side of the eSocial lot services, for rehearsal and
// tests: a lot received is checked against the lot schema, its transmitter
// against the client's certificate, and each event against its schema, its
// signature and the Ids already accepted; it gets a protocol at once and
// its events' results (receipts or the refusals) when queried. Everything
// accepted is kept in the state folder, so a restarted service answers the
// same queries.
#include <mutex>
#include <string>

namespace tv::local {

// Answer codes of the local service. Lots: received, wrong content, schema
// invalid, certificate; queries: waiting, processed, unknown protocol,
// schema invalid. Events: success, refused; with these occurrence codes.
constexpr int kLotWrongContent = 401;
constexpr int kLotSchemaInvalid = 402;
constexpr int kLotCertificate = 404;
constexpr int kQueryUnknown = 501;
constexpr int kQuerySchemaInvalid = 502;
constexpr int kEventSuccess = 201;
constexpr int kEventRefused = 401;
constexpr int kOccurrenceSchema = 105;
constexpr int kOccurrenceSignature = 142;
constexpr int kOccurrenceDuplicateId = 143;
constexpr int kOccurrenceNotAuthorised = 148;
constexpr int kOccurrenceUnknownEvent = 109;

class LotService {
 public:
  // `delaySeconds`: how long a lot stays "waiting" before its results are
  // given.
  LotService(const std::string& stateFolder, int delaySeconds);

  // The answers, as SOAP envelopes, to a send and to a query.
  // `clientInscription` is the inscription in the client certificate's
  // name ("NAME:NUMBER"), empty when it has none.
  std::string Receive(const std::string& envelope, const std::string& clientInscription);
  std::string Query(const std::string& envelope);

 private:
  long NextNumber(const char* counter);
  std::string Now() const;

  std::string folder_;
  int delaySeconds_;
  std::mutex mutex_;
};

}  // namespace tv::local
