/*
 * Opens a PKCS#12 file with OpenSSL and checks it in order: the file, its format, the MAC under
 * the password, parsing, the presence of key and certificate, and the validity dates. The first
 * failure sets a Portuguese message for the user. The unique_ptr holders free the OpenSSL objects
 * on every return. Subject, serial and expiry are filled in before the dates are checked, so they
 * are set even for an expired certificate.
 */
#include "postmod/certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace tv::ws {

namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using P12 = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void FreeChain(STACK_OF(X509) * chain) { sk_X509_pop_free(chain, X509_free); }

std::string Date(const ASN1_TIME* t) {
  struct tm tm {};
  if (!ASN1_TIME_to_tm(t, &tm)) return {};
  char text[40];
  // For example, 20301231235959Z gives "31/12/2030"; the result is empty when the time cannot be
  // converted.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return text;
}

std::string CommonName(X509* cert) {
  char name[256] = {};
  // Without a common name the zeroed buffer gives an empty string; longer names are cut to the
  // buffer.
  X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, name, sizeof name);
  return name;
}

std::string Serial(X509* cert) {
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr);
  if (!bn) return {};
  char* hex = BN_bn2hex(bn);
  std::string s = hex ? hex : "";
  OPENSSL_free(hex);
  BN_free(bn);
  return s;
}

}  // namespace

bool ReadCertificate(const std::string& file, const std::string& password, CertificateInfo& out,
                     std::string& error) {
  ERR_clear_error();
  Bio in(BIO_new_file(file.c_str(), "rb"));
  if (!in) {
    error = "O arquivo do certificado não foi encontrado: " + file;
    return false;
  }
  P12 p12(d2i_PKCS12_bio(in.get(), nullptr));
  if (!p12) {
    error = "O arquivo do certificado não é um certificado A1 (PKCS#12): " + file;
    return false;
  }
  // Checking the MAC first tells a wrong password apart from a parse failure.
  if (!PKCS12_verify_mac(p12.get(), password.c_str(), static_cast<int>(password.size()))) {
    error = "A senha do certificado está incorreta.";
    return false;
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  STACK_OF(X509)* chain = nullptr;
  if (!PKCS12_parse(p12.get(), password.c_str(), &key, &cert, &chain)) {
    error = "O certificado não pôde ser lido (senha incorreta ou formato não suportado).";
    return false;
  }
  Key keyHolder(key);
  Cert certHolder(cert);
  // The chain is not used and is freed at once.
  FreeChain(chain);
  if (!key || !cert) {
    error = "O arquivo do certificado não contém a chave e o certificado.";
    return false;
  }
  out.subject = CommonName(cert);
  out.serial = Serial(cert);
  out.notAfter = Date(X509_get0_notAfter(cert));
  // X509_cmp_current_time returns 0 on error, so an unreadable expiry date also counts as expired
  // here, and an unreadable start date as not yet valid below.
  if (X509_cmp_current_time(X509_get0_notAfter(cert)) <= 0) {
    error = "O certificado venceu em " + out.notAfter + ".";
    return false;
  }
  if (X509_cmp_current_time(X509_get0_notBefore(cert)) >= 0) {
    error = "O certificado só é válido a partir de " + Date(X509_get0_notBefore(cert)) + ".";
    return false;
  }
  return true;
}

}  // namespace tv::ws
