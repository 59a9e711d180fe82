#pragma once
// A throwaway RSA key and self-signed certificate made by `openssl req`, for
// the signing tests and benchmark.
#include <string>

namespace tv::test {

struct TestCertificate {
  std::string key;          // PEM private key file
  std::string certificate;  // PEM certificate file
};

// Writes the key and the certificate into `folder`; false when openssl
// failed.
bool MakeTestCertificate(const std::string& folder, TestCertificate& out);

}  // namespace tv::test
