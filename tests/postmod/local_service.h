#pragma once
// esocial-local started for a test on a free loopback port, with throwaway
// certificates made by scripts/esocial-local, and the module's settings
// pointing at it.
#include <string>

#include "platform/sys/process.h"
#include "postmod/ws_contract.h"

namespace tv::test {

constexpr char kTransmitterCnpj[] = "11222333000181";
constexpr char kCertificatePassword[] = "1234";

class LocalService {
 public:
  ~LocalService();
  // Makes the certificates in `folder`/certificates, starts the service with
  // its state in `folder`/state and writes postmod.cfg into `moduleFolder`
  // (where the module runs); false when the service did not come up within
  // a few seconds.
  bool Start(const std::string& folder, const std::string& moduleFolder, int delaySeconds = 0,
             int queryWaitSeconds = 5);
  void Stop();

  int Port() const { return port_; }
  std::string ClientCertificate() const { return folder_ + "/certificates/client.p12"; }
  std::string Certificates() const { return folder_ + "/certificates"; }
  // Another transmitter's certificate "<name>.p12" issued by the service's
  // CA for `cnpj`, valid for `days` (-1: expired yesterday); empty when
  // openssl failed.
  std::string MakeCertificate(const std::string& name, const std::string& cnpj, int days) const;
  // The command line arguments of a send or query with this certificate.
  std::vector<ws::Argument> Arguments(int operation, const std::string& xmlFolder) const;

 private:
  std::string folder_;
  sys::Process process_;
  int port_ = 0;
};

// Writes postmod.cfg into `folder` for the service on `port`.
void WriteModuleSettings(const std::string& folder, int port, const std::string& caFile,
                         int queryWaitSeconds);

}  // namespace tv::test
