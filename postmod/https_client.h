#pragma once
// One SOAP 1.1 request over HTTPS with libcurl on OpenSSL: the client
// authenticates with the transmitter's PKCS#12 certificate, the server's
// chain is checked against the CA bundle given (never switched off), and
// every wait is bounded.
#include <string>

namespace tv::ws {

struct HttpsRequest {
  std::string url;
  std::string soapAction;
  std::string body;
  std::string certificateFile;  // PKCS#12
  std::string certificatePassword;
  std::string caFile;  // empty: the system's store
  long connectSeconds = 15;
  long totalSeconds = 60;
  size_t maxAnswerBytes = 8 * 1024 * 1024;
};

struct HttpsAnswer {
  long status = 0;  // HTTP status; 0 when no answer came
  std::string body;
};

// False, with the message for the user in `error`, when no HTTP answer
// came: no connection, refused TLS, a time limit passed, an answer too big.
bool PostSoap(const HttpsRequest& request, HttpsAnswer& answer, std::string& error);

}  // namespace tv::ws
