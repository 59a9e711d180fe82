#pragma once
// The transmitter's A1 certificate: a PKCS#12 file and its password, read
// with OpenSSL before anything is signed or sent, so that a wrong file, a
// wrong password or an expired certificate is told apart.
#include <string>

namespace tv::ws {

struct CertificateInfo {
  std::string subject;   // the common name
  std::string serial;    // hexadecimal
  std::string notAfter;  // DD/MM/YYYY
};

// False, with the message for the user in `error`, when the file cannot be
// read, is not PKCS#12, the password is wrong, it holds no key and
// certificate, or the certificate is not valid today.
bool ReadCertificate(const std::string& file, const std::string& password, CertificateInfo& out,
                     std::string& error);

}  // namespace tv::ws
