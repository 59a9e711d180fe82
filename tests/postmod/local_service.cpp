/*
 * Runs the local eSocial service for a test: a script makes the certificates, the service is
 * started with server certificate, key, CA, state folder, port file and delay, and the port it
 * writes is read back into the module's postmod.cfg. MakeCertificate issues more client
 * certificates from the same CA through a shell, and Arguments builds a send or query argument
 * list with the client certificate. Start must come first, because every path derives from the
 * folder it stores; Stop kills the service and the destructor calls it.
 */
#include "tests/postmod/local_service.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "postmod/esocial_service.h"

namespace tv::test {

LocalService::~LocalService() { Stop(); }

void LocalService::Stop() {
  if (process_.IsStarted()) {
    process_.Kill();
    // Waits up to 2 s after the kill; resetting process_ lets a second Stop, such as the
    // destructor's, do nothing.
    process_.Wait(2000);
  }
  process_ = sys::Process();
}

bool LocalService::Start(const std::string& folder, const std::string& moduleFolder,
                         int delaySeconds, int queryWaitSeconds) {
  folder_ = folder;
  // Certificates() reads folder_, so folder_ is set first.
  const std::string certificates = Certificates();
  sys::Process make =
      sys::Process::Start(TV_ESOCIAL_LOCAL_SCRIPT,
                          {"certificates", certificates, kTransmitterCnpj, kCertificatePassword});
  // A script still running after 30 s fails the start before the service is launched.
  if (make.Wait(30000).state != sys::ProcessStatus::Exited) return false;
  const std::string portFile = folder + "/port";
  // A port file left by an earlier run is removed, so the wait below sees only the new process's
  // file.
  std::filesystem::remove(portFile);
  process_ = sys::Process::Start(
      TV_ESOCIAL_LOCAL_PROGRAM,
      {"--cert", certificates + "/server.pem", "--key", certificates + "/server.key", "--ca",
       certificates + "/ca.pem", "--state", folder + "/state", "--port-file", portFile, "--delay",
       std::to_string(delaySeconds)});
  // Polls up to 100 times every 50 ms, about 5 s in all.
  for (int i = 0; i < 100 && !std::filesystem::exists(portFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream(portFile) >> port_;
  // Without a readable port the start fails and no settings are written.
  if (port_ <= 0) return false;
  WriteModuleSettings(moduleFolder, port_, certificates + "/ca.pem", queryWaitSeconds);
  return true;
}

std::string LocalService::MakeCertificate(const std::string& name, const std::string& cnpj,
                                          int days) const {
  const std::string d = Certificates();
  // set -e stops at the first failing step: a CSR with CN "name:cnpj", signed by the service CA
  // for `days`, then exported to PKCS#12 with the shared password; name "outro" yields d +
  // "/outro.p12".
  const std::string commands =
      "set -e; cd '" + d + "'; openssl req -newkey rsa:2048 -nodes -subj '/CN=" + name + ":" +
      cnpj + "' -keyout " + name + ".key -out " + name + ".csr 2>/dev/null; " +
      "openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -days " +
      std::to_string(days) + " -out " + name + ".pem 2>/dev/null; openssl pkcs12 -export -inkey " +
      name + ".key -in " + name + ".pem -passout pass:" + kCertificatePassword + " -out " + name +
      ".p12";
  sys::Process p = sys::Process::Start("/bin/sh", {"-c", commands});
  sys::ProcessStatus s = p.Wait(30000);
  // The path is returned only when the shell exited with code 0.
  return s.state == sys::ProcessStatus::Exited && s.code == 0 ? d + "/" + name + ".p12" : "";
}

std::vector<ws::Argument> LocalService::Arguments(int operation,
                                                  const std::string& xmlFolder) const {
  // Operation code, environment 2, the XML folder, the client certificate with its password, and
  // the protocol value.
  return {{"ctr", std::to_string(operation)},
          {"tpAmb", "2"},
          {"Dir1", xmlFolder},
          {"CertN", ClientCertificate()},
          {"CertP", kCertificatePassword},
          {"Prot", ws::kProtValue}};
}

void WriteModuleSettings(const std::string& folder, int port, const std::string& caFile,
                         int queryWaitSeconds) {
  const std::string base = "https://127.0.0.1:" + std::to_string(port);
  std::ofstream(folder + "/postmod.cfg") << "esocial2.send=" << base << ws::kSendPath << "\n"
                                         << "esocial2.query=" << base << ws::kQueryPath << "\n"
                                         << "cafile=" << caFile << "\n"
                                         << "timeout=20\n"
                                         << "query.wait=" << queryWaitSeconds << "\n";
}

}  // namespace tv::test
