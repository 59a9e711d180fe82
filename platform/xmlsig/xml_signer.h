#pragma once
// Enveloped XML signatures as the eSocial requires them: the Signature is
// appended as the last child of the document's root element and signs the
// whole document (Reference URI=""), with the enveloped-signature and
// inclusive C14N (REC-xml-c14n-20010315) transforms, a SHA-256 digest, an
// RSA-SHA256 signature over the inclusive C14N of SignedInfo, and the
// signer's certificate in KeyInfo/X509Data.
#include <memory>
#include <string>

namespace tv::xmlsig {

class Signer {
 public:
  ~Signer();
  Signer(const Signer&) = delete;
  Signer& operator=(const Signer&) = delete;

  // A signer on a PEM private key and its PEM certificate; nullptr, with
  // the reason in `error`, when either cannot be read or they do not match.
  static std::unique_ptr<Signer> FromPemFiles(const std::string& keyFile,
                                              const std::string& certificateFile,
                                              std::string& error);
  // A signer on a PKCS#12 file (the A1 certificate of the employer or the
  // accounting office) and its password.
  static std::unique_ptr<Signer> FromPkcs12File(const std::string& file,
                                                const std::string& password, std::string& error);

  // Signs the document `xml`; false, with the reason in `error`, when it is
  // not well-formed or cannot be signed. `signedXml` is the document with
  // its Signature, in UTF-8.
  bool Sign(const std::string& xml, std::string& signedXml, std::string& error) const;

 private:
  explicit Signer(void* key) : key_(key) {}
  // Takes a loaded key (an xmlSecKeyPtr); nullptr, with the error naming
  // `source`, when none was loaded.
  static std::unique_ptr<Signer> Adopt(void* key, const std::string& source, std::string& error);
  void* key_;  // xmlSecKeyPtr, kept out of this header
};

// Checks the enveloped signature of `xml` with the public key of a PEM
// certificate: true when the document was signed by that key and not
// changed since. The certificate's trust is not examined.
bool VerifySignature(const std::string& xml, const std::string& certificateFile,
                     std::string& error);

}  // namespace tv::xmlsig
