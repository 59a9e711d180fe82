/*
 * Runs `openssl req` through the shell to write a new 2048-bit RSA key without a passphrase and a
 * self-signed certificate valid for two days into the folder. The two paths are stored in `out`
 * before the command runs, and success means only that the command exited with 0; its output is
 * discarded.
 */
#include "tests/platform/xmlsig/test_certificate.h"

#include <cstdlib>

namespace tv::test {

bool MakeTestCertificate(const std::string& folder, TestCertificate& out) {
  out.key = folder + "/chave.pem";
  out.certificate = folder + "/certificado.pem";
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj "
      "'/C=BR/O=Teste/CN=EMPRESA TESTE:11222333000181' -keyout '" +
      out.key + "' -out '" + out.certificate + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

}  // namespace tv::test
