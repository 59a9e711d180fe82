/*
 * Posts one SOAP body through libcurl's easy interface and fills HttpsAnswer. Collect stores the
 * answer through a Sink that caps its size, and Message turns a curl failure into a user message
 * naming the URL. libcurl is initialised once per process on the first call; each request gets its
 * own handle, cleaned up on return.
 */
#include "postmod/https_client.h"

#include <curl/curl.h>

#include <memory>

namespace tv::ws {

namespace {

struct Sink {
  std::string* body;
  size_t limit;
  bool tooBig = false;
};

// Returning 0 makes libcurl abort with a write error; tooBig lets PostSoap report the size limit
// instead. With the 8 MiB default, a 5 MiB body followed by a 4 MiB chunk is refused.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  Sink* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  if (sink->body->size() + n > sink->limit) {
    sink->tooBig = true;
    return 0;
  }
  sink->body->append(data, n);
  return n;
}

std::string Message(CURLcode code, const HttpsRequest& r, const char* detail) {
  // Holds the whole URL, not just the host.
  std::string host = r.url;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return "Não foi possível conectar ao servidor " + host +
             ".\n\nVerifique a conexão com a internet.";
    case CURLE_OPERATION_TIMEDOUT:
      return "O servidor não respondeu no tempo limite (" + std::to_string(r.totalSeconds) +
             " segundos): " + host;
    case CURLE_PEER_FAILED_VERIFICATION:
      return "O certificado do servidor não é confiável (cadeia não reconhecida): " + host +
             "\n\nInstale a cadeia de certificados do servidor.";
    case CURLE_SSL_CERTPROBLEM:
      return "O certificado do transmissor não pôde ser usado na conexão.";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return std::string("A conexão segura foi recusada pelo servidor ") + host + ": " + detail;
    default:
      return std::string("Erro na comunicação com o servidor ") + host + ": " + detail;
  }
}

}  // namespace

bool PostSoap(const HttpsRequest& r, HttpsAnswer& answer, std::string& error) {
  // A function-local static runs curl_global_init once, even across threads. If that failed, every
  // later call fails as well.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(initialised ? curl_easy_init() : nullptr,
                                              curl_easy_cleanup);
  if (!curl) {
    error = "Não foi possível iniciar a comunicação (libcurl).";
    return false;
  }
  // Reset so that no earlier answer carries over; after a failure, body may hold what arrived
  // before it.
  answer = HttpsAnswer();
  Sink sink{&answer.body, r.maxAnswerBytes};
  char detail[CURL_ERROR_SIZE] = {};
  const std::string action = "SOAPAction: \"" + r.soapAction + "\"";
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
  headers = curl_slist_append(headers, action.c_str());
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
  // libcurl does not copy POSTFIELDS, so r.body must outlive curl_easy_perform, which it does
  // here. The explicit size sends the whole body even if it holds NUL bytes.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, r.body.c_str());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
  curl_easy_setopt(c, CURLOPT_SSLCERT, r.certificateFile.c_str());
  curl_easy_setopt(c, CURLOPT_KEYPASSWD, r.certificatePassword.c_str());
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // TLS 1.2 is the lowest version accepted.
  curl_easy_setopt(c, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  if (!r.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, r.caFile.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, r.connectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, r.totalSeconds);
  // Keeps libcurl from using signals for its timeouts, which matters in threaded programs.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  CURLcode code = curl_easy_perform(c);
  curl_slist_free_all(headers);
  // Checked before the curl code, because the aborted write shows up as CURLE_WRITE_ERROR.
  if (sink.tooBig) {
    error = "A resposta do servidor excede o tamanho permitido (" +
            std::to_string(r.maxAnswerBytes / (1024 * 1024)) + " MB).";
    return false;
  }
  if (code != CURLE_OK) {
    // Prefers libcurl's detailed error buffer and falls back to the generic text for the code.
    error = Message(code, r, detail[0] ? detail : curl_easy_strerror(code));
    return false;
  }
  // Any HTTP status counts as an answer, including a 500 that carries a SOAP fault; the caller
  // judges answer.status.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  return true;
}

}  // namespace tv::ws
