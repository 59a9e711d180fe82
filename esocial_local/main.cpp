// esocial-local: the eSocial lot services on this computer, for tests and
// for rehearsing a month's sending without the government's servers.
//
//   esocial-local --cert server.pem --key server.key --ca ca.pem
//                 --state FOLDER [--port N] [--port-file FILE] [--delay SECONDS]
//
// HTTPS on 127.0.0.1 only; a client must present a certificate issued by
// the CA given. With --port 0 (the default) a free port is taken and
// written into the port file.
#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "esocial_local/lot_service.h"
#include "postmod/esocial_service.h"

namespace {

// The inscription after the last ':' of the client certificate's common
// name, as the ICP-Brasil certificates carry it.
std::string ClientInscription(const httplib::Request& request) {
  if (!request.ssl) return {};
  X509* cert = SSL_get1_peer_certificate(request.ssl);
  if (!cert) return {};
  char name[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, name, sizeof name);
  X509_free(cert);
  std::string cn = name;
  size_t colon = cn.rfind(':');
  return colon == std::string::npos ? std::string() : cn.substr(colon + 1);
}

int Usage() {
  std::cerr << "uso: esocial-local --cert server.pem --key server.key --ca ca.pem --state PASTA"
               " [--port N] [--port-file ARQUIVO] [--delay SEGUNDOS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options{{"--port", "0"}, {"--delay", "0"}};
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  for (const char* required : {"--cert", "--key", "--ca", "--state"})
    if (options[required].empty()) return Usage();

  httplib::SSLServer server(options["--cert"].c_str(), options["--key"].c_str(),
                            options["--ca"].c_str());
  if (!server.is_valid()) {
    std::cerr << "esocial-local: o certificado, a chave ou a CA não puderam ser lidos.\n";
    return 1;
  }
  tv::local::LotService service(options["--state"], std::atoi(options["--delay"].c_str()));
  server.set_payload_max_length(20 * 1024 * 1024);
  server.set_read_timeout(30, 0);
  const auto answer = [](httplib::Response& response, const std::string& envelope) {
    response.set_content(envelope, "text/xml; charset=utf-8");
  };
  server.Post(tv::ws::kSendPath, [&](const httplib::Request& request, httplib::Response& response) {
    answer(response, service.Receive(request.body, ClientInscription(request)));
  });
  server.Post(tv::ws::kQueryPath,
              [&](const httplib::Request& request, httplib::Response& response) {
                answer(response, service.Query(request.body));
              });

  int port = std::atoi(options["--port"].c_str());
  if (port == 0) {
    port = server.bind_to_any_port("127.0.0.1");
  } else if (!server.bind_to_port("127.0.0.1", port)) {
    port = -1;
  }
  if (port <= 0) {
    std::cerr << "esocial-local: a porta não pôde ser aberta.\n";
    return 1;
  }
  if (!options["--port-file"].empty()) {
    std::ofstream(options["--port-file"] + ".part") << port << "\n";
    std::rename((options["--port-file"] + ".part").c_str(), options["--port-file"].c_str());
  }
  std::cout << "esocial-local: https://127.0.0.1:" << port << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
